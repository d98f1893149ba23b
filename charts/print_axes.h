#pragma once

#include "charts/chart_scaling.h"
#include "charts/chart_set.h"

namespace charts {

// The range a printed axis gives the values lowest..highest: a few per cent of their span as
// margin on either side, then widened to whole steps of a round size (1, 2, 2,5 or 5 times a
// power of ten), so -9,6..40 prints as -15..45.
struct axis_ends {
    double lower = 0.0;
    double upper = 0.0;
};
axis_ends round_axis_ends(double lowest, double highest);

// An axis to the round ends of the values it has to show.
void fit_print_axis(QCPAxis* axis, const extent& values);

// Fits both axes of a chart on paper to every point of its lines that are on, zero included,
// negative values too; with no line on the axes stay.
void fit_print_axes(const chart_set& set, int mode);

} // namespace charts
