#pragma once

#include "charts/chart_set.h"
#include "io/settings_groups.h"

namespace charts {

// Gives each chart its axes (depth down the inverted left axis, pressure along the top),
// title and legend below, and creates every line with its role's title and look, all on
// and empty. Called once at start-up.
void series_setup(chart_set& set);

// The title a stored line title is shown as: the line's title of today where the stored one is
// the title the program gave that line by default before (older files hold it: the burst limit
// was once called a tension limit), else the stored title itself, as the user typed it. mode is
// the chart (1-5), index the line.
QString shown_title(int mode, int index, const QString& stored);

// The looks of every line as series_setup gives them, stored as settings_of stores them with
// the unit shown (MPa when mpa).
io::chart_line_settings first_looks(bool mpa);

// A bold title row above the chart's axes and the legend in a row below them, in as many
// columns as fit the chart's width at each redraw; returns the title.
QCPTextElement* setup_title_and_legend(QCustomPlot* chart);

// Two legend columns where the longest line titles fit a chart drawn `width` pixels wide, else
// one, so that no title is cut at the chart's edge. A chart on screen does this before each
// redraw; a chart drawn elsewhere at another width calls it first.
void fit_legend_columns(QCustomPlot* chart, int width);

} // namespace charts
