#pragma once

#include "charts/chart_set.h"

namespace charts {

// Gives each chart its axes (depth down the inverted left axis, pressure along the top),
// title and legend below, and creates every line with its role's title and look, all on
// and empty. Called once at start-up.
void series_setup(chart_set& set);

// Two legend columns where the longest line titles fit a chart drawn `width` pixels wide, else
// one, so that no title is cut at the chart's edge. A chart on screen does this before each
// redraw; a chart drawn elsewhere at another width calls it first.
void fit_legend_columns(QCustomPlot* chart, int width);

} // namespace charts
