#include "report/chart_object.h"

#include <qcustomplot.h>

namespace report {

int chart_object::add(drawing draw) {
    drawings_.push_back(std::move(draw));
    return static_cast<int>(drawings_.size()) - 1;
}

QSizeF chart_object::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    return format.property(size_property).toSizeF();
}

void chart_object::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
    const int index = format.property(drawing_property).toInt();
    if (!painter_ || painter != painter_ || index < 0 ||
        index >= static_cast<int>(drawings_.size()))
        return;
    // A drawing the page break moved to the next page still belongs to a block that starts on
    // this one, and the chart library's painting sets clips of its own: only the page whose
    // clip holds it draws it (a pixel's rounding at the page's edges aside).
    if (painter->hasClipping() &&
        !painter->clipBoundingRect().adjusted(0, 1, 0, -1).intersects(rect))
        return;
    painter_->save();
    painter_->translate(rect.topLeft());
    drawings_[static_cast<std::size_t>(index)](*painter_, static_cast<int>(rect.width()),
                                               static_cast<int>(rect.height()));
    painter_->restore();
}

} // namespace report
