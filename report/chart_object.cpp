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
    painter_->save();
    painter_->translate(rect.topLeft());
    drawings_[static_cast<std::size_t>(index)](*painter_, static_cast<int>(rect.width()),
                                               static_cast<int>(rect.height()));
    painter_->restore();
}

} // namespace report
