#pragma once

#include "report/report_document.h"

#include <QObject>
#include <QTextObjectInterface>

#include <vector>

class QCPPainter;

namespace report {

// Draws the drawings of a text document at the places of their object characters. The
// number of the drawing and its size travel in the character format of the object character.
class chart_object : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int type = QTextFormat::UserObject + 1;
    static constexpr int drawing_property = QTextFormat::UserProperty + 1;
    static constexpr int size_property = QTextFormat::UserProperty + 2;

    using QObject::QObject;
    // Keeps draw; the number to put in the object's drawing_property.
    int add(drawing draw);
    QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
    // Drawn only with the painter given here: the painter the document is drawn with.
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                    const QTextFormat& format) override;
    void set_painter(QCPPainter* painter) { painter_ = painter; }

private:
    std::vector<drawing> drawings_;
    QCPPainter* painter_ = nullptr;
};

} // namespace report
