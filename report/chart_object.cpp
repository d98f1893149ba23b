#include "report/chart_object.h"

#include "charts/series_setup.h"

#include <qcustomplot.h>

namespace report {

QSizeF chart_object::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    return format.property(size_property).toSizeF();
}

void chart_object::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
    auto* plot = static_cast<QCustomPlot*>(format.property(plot_property).value<void*>());
    if (!plot || !painter_ || painter != painter_)
        return;
    const int width = static_cast<int>(rect.width());
    charts::fit_legend_columns(plot, width);
    painter->save();
    painter->translate(rect.topLeft());
    plot->toPainter(painter_, width, static_cast<int>(rect.height()));
    painter->restore();
}

} // namespace report
