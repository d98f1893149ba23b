/*
 * Prepares charts for paper, where colour may be lost. print_dashes supplies the patterns,
 * apply_print_looks hands them to a chart's visible lines in order, and use_print_grid lightens
 * the grid.
 */
#include "charts/print_looks.h"

#include "calc/chart_lines.h"

#include <qcustomplot.h>

#include <algorithm>

namespace charts {
namespace {

// The darkest a grey BOP line may stay on paper, as HSV value, and its least width.
constexpr int bop_value = 64;
constexpr double bop_width = 3.0;
const QColor print_grid(215, 215, 215);

QPen custom_dash(const QVector<qreal>& pattern) {
    QPen pen;
    pen.setDashPattern(pattern);
    return pen;
}

void copy_dash(const QPen& from, QPen& to) {
    // A custom pattern does not travel with the style alone; setting the pattern also switches the
    // pen to the custom style.
    if (from.style() == Qt::CustomDashLine)
        to.setDashPattern(from.dashPattern());
    else
        to.setStyle(from.style());
}

} // namespace

std::vector<QPen> print_dashes() {
    return {QPen(Qt::SolidLine),
            QPen(Qt::DashLine),
            QPen(Qt::DotLine),
            QPen(Qt::DashDotLine),
            QPen(Qt::DashDotDotLine),
            custom_dash({10, 3}),
            custom_dash({6, 2, 6, 2, 1, 2}),
            custom_dash({1, 1})};
}

void apply_print_looks(const chart_set& set, int mode) {
    const std::vector<QPen> dashes = print_dashes();
    std::size_t drawn = 0;
    for (int k = 0; k < calc::data_line_count(mode); ++k) {
        QCPGraph* line = set.curv(mode)[static_cast<std::size_t>(k)];
        if (!line->visible())
            continue;
        QPen pen = line->pen();
        copy_dash(dashes[drawn++ % dashes.size()], pen);
        if (mode == 1 && k == calc::bop_line) {
            const QColor colour = pen.color().toHsv();
            // A grey of value 128 and width 2 becomes 64 and 3. Being limits and not factors, min
            // and max change nothing on a second call.
            pen.setColor(QColor::fromHsv(colour.hsvHue(), colour.hsvSaturation(),
                                         std::min(colour.value(), bop_value)));
            pen.setWidthF(std::max(pen.widthF(), bop_width));
        }
        line->setPen(pen);
    }
    use_print_grid(set.chart(mode));
}

void use_print_grid(QCustomPlot* chart) {
    // Width 0 is a cosmetic pen, one pixel wide at any scale.
    for (QCPAxis* axis : chart->axisRect()->axes())
        axis->grid()->setPen(QPen(print_grid, 0, Qt::DotLine));
}

} // namespace charts
