#pragma once

#include <QPoint>
#include <QString>

#include <array>

class QCPGraph;
class QCustomPlot;
class QPlainTextEdit;

namespace charts {

// The readout of a point on a chart line: a cross on the point and a box beside the mouse
// with the line's title and the point's pressure and depth.

// A horizontal and a vertical stroke; one per chart, as a line cannot move between charts.
using readout_cross = std::array<QCPGraph*, 2>;

// A hidden cross on a layer of its own above the data lines, so they never hide it.
readout_cross add_readout_cross(QCustomPlot* chart);

// Centres the cross on a point and shows it; each stroke spans a tenth of its axis.
void place_readout_cross(const readout_cross& cross, double pressure, double depth);

// The line's title, then the pressure as x and the depth as y.
QString readout_text(const QString& title, double pressure, double depth);

// Shows the text in the box, its corner 20 px right of and below `at` (in the box's parent).
// The box grows to show every line whole and unwrapped, and never shrinks below its minimum
// size.
void show_readout_box(QPlainTextEdit* box, const QString& text, QPoint at);

} // namespace charts
