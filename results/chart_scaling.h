#pragma once

#include "results/chart_set.h"

namespace results {

// The lines the unit switch turns on for one chart, indexed as the chart's data lines.
// On chart 1 the BOP line of the shown unit follows its check box.
std::vector<bool> unit_visibility(int mode, bool mpa, bool bop_line_checked);

// Titles every chart with the unit and shows the lines of that unit.
void show_unit(const chart_set& set, bool mpa, bool bop_line_checked);

// Shows or hides the BOP line of the current unit on chart 1, without rescaling.
void show_bop_line(const chart_set& set, bool mpa, bool bop_line_checked);

// Fits the pressure and depth axes of a calculated chart to its lines that are on, from
// -0,1 to 1,1 times the largest value, and writes the limits into its range fields.
// A chart without a calculation (has_result false) keeps its axes and fields.
void scale_chart(const chart_set& set, int mode, bool has_result);

// Writes the current axis limits of a chart into its four range fields; a limit that is not
// finite throws calc::non_finite_error naming its field, and no field changes.
void show_axis_limits(const chart_set& set, int mode);

} // namespace results
