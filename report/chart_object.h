#pragma once

#include <QObject>
#include <QTextObjectInterface>

class QCustomPlot;
class QCPPainter;

namespace report {

// Draws a chart inside a text document as vector graphics. The chart and its size travel in
// the character format of the object character.
class chart_object : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int type = QTextFormat::UserObject + 1;
    static constexpr int plot_property = QTextFormat::UserProperty + 1;
    static constexpr int size_property = QTextFormat::UserProperty + 2;

    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
    // Charts are drawn only by the chart library's painter given here: the painter the
    // document is drawn with.
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                    const QTextFormat& format) override;
    void set_painter(QCPPainter* painter) { painter_ = painter; }

private:
    QCPPainter* painter_ = nullptr;
};

} // namespace report
