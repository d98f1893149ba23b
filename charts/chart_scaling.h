#pragma once

#include "charts/chart_set.h"

#include <optional>

namespace charts {

// The unit written after a value of the chart: kN on the tension chart, else the pressure unit
// shown.
QString value_unit(int mode, bool mpa);

// Titles every chart with the unit and shows the pressure lines' points in it, scaled from
// the MPa they were drawn in. A line switched off in the line editor stays off; on chart 1
// the BOP line follows its check box.
void show_unit(chart_set& set, bool mpa, bool bop_line_checked);

// Shows every line of one chart, those switched off in the line editor too (a line that is
// off answers no click, so this is the way back to it); the BOP line follows its check box.
void show_all_lines(const chart_set& set, int mode, bool bop_line_checked);

// Shows or hides the BOP line on chart 1, without rescaling.
void show_bop_line(const chart_set& set, bool bop_line_checked);

// The values an axis has to show, zero included, so that a chart of positive loads starts at
// zero as the profiles do.
struct extent {
    double lowest = 0.0;
    double highest = 0.0;
    void cover(double value);
};

// What the lines of a chart that are on cover: values (pressure or force) and depths.
struct shown_extents {
    extent values;
    extent depths;
};

// Every point of the chart's data lines that are on; nothing when no line is on.
std::optional<shown_extents> extents_of_shown_lines(const chart_set& set, int mode);

// Fits the pressure and depth axes of a calculated chart to every point of its lines that are
// on, zero included, with a tenth of the covered width as margin on both sides (0 to 100 fits
// -10 to 110, -70 to 40 fits -81 to 51), and writes the limits into its range fields. With no
// line on, the axes stay. A chart without a calculation (has_result false) keeps its axes and
// fields.
void scale_chart(const chart_set& set, int mode, bool has_result);

// Writes the current axis limits of a chart into its four range fields; a limit that is not
// finite throws calc::non_finite_error naming its field, and no field changes.
void show_axis_limits(const chart_set& set, int mode);

} // namespace charts
