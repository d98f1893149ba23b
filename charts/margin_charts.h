#pragma once

#include "checks/margin_profile.h"

class QCustomPlot;

namespace charts {

// The window and the report draw a string's margins through these, so both show the same. Each
// replaces whatever the chart showed. Every case keeps its colour and its own pen on both charts
// (a dash pattern, past the patterns a marker too), so a grey print tells the lines apart.

// "Запас прочности по глубине": the design factor of each check along the top against depth
// downward, gaps where a node carries no load, the required factors as labelled vertical lines,
// the lowest factor marked and named under the title.
void draw_margin_chart(QCustomPlot* chart, const checks::margin_chart& margins);

// "Эллипс пластичности": ΔP = Pi − Pe against the axial force F, each section's ellipse and box
// of limits and each pressure case's loads over the depth.
void draw_ellipse_chart(QCustomPlot* chart, const checks::ellipse_chart& ellipse);

} // namespace charts
