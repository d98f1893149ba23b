#pragma once

#include <QString>

class QCustomPlot;

namespace charts {

// Red marks on a chart where a check first finds its limit exceeded, each with a label that
// says the depth and the load there. The chart owns the items; they are named
// exceedance_mark_name so they can be told from the chart's other items.
inline constexpr const char* exceedance_mark_name = "exceedance_mark";

// "превышение: z=… м, P=… <unit>"; the load in the chart's unit.
QString exceedance_label(double depth, double load, const QString& unit);

// A mark at the load (along the top axis) and depth (down the left axis) with its label, tied
// to it by a short stroke. At each layout of the chart the labels are placed anew: below and
// beside their marks, on the left of a mark in the right half so that they stay inside the
// chart, and each lower than a label above it that it would cover, as the first nodes over a
// limit with and without the safety factor often lie close.
void add_exceedance_mark(QCustomPlot* chart, double load, double depth, const QString& label);

// Removes every exceedance mark of the chart.
void clear_exceedance_marks(QCustomPlot* chart);

} // namespace charts
