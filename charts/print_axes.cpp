/*
 * Fits axes to round ends for print. fit_print_axes takes the extents of a chart's shown lines,
 * and round_axis_ends adds a margin and widens the result to multiples of a round step.
 */
#include "charts/print_axes.h"

#include "charts/chart_scaling.h"

#include <qcustomplot.h>

#include <cmath>

namespace charts {
namespace {

constexpr double margin_share = 0.03;
// About this many steps across an axis.
constexpr double steps_per_axis = 12.0;

// The least round step of at least `raw`.
double round_step(double raw) {
    // The power of ten at or below raw: 4.38 gives 1 and the step 5, while 0.088 gives 0.01,
    // passes 0.05 and ends at 0.1.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    return 10.0 * power;
}

} // namespace

void fit_print_axis(QCPAxis* axis, const extent& values) {
    const axis_ends ends = round_axis_ends(values.lowest, values.highest);
    set_axis_range(axis, ends.lower, ends.upper);
}

axis_ends round_axis_ends(double lowest, double highest) {
    // Equal ends count as a span of 1, which keeps the logarithm's argument above zero: 0..0
    // becomes -0.1..0.1.
    const double span = highest > lowest ? highest - lowest : 1.0;
    const double margin = margin_share * span;
    const double step = round_step((span + 2.0 * margin) / steps_per_axis);
    return {std::floor((lowest - margin) / step) * step,
            std::ceil((highest + margin) / step) * step};
}

void fit_print_axes(const chart_set& set, int mode) {
    const std::optional<shown_extents> extents = extents_of_shown_lines(set, mode);
    if (!extents)
        return;
    QCustomPlot* chart = set.chart(mode);
    fit_print_axis(chart->xAxis2, extents->values);
    fit_print_axis(chart->yAxis, extents->depths);
}

} // namespace charts
