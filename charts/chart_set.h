#pragma once

#include "calc/chart_fill.h"

#include <QString>
#include <array>
#include <vector>

class QCustomPlot;
class QCPGraph;
class QCPAxis;
class QCPTextElement;
class QLineEdit;

namespace charts {

// A point of a line as it was drawn: the pressure in MPa (or the force in kN).
struct drawn_point {
    double depth = 0.0;
    double value = 0.0;
};

// The result charts with their lines and range fields. Tab mode 1-5 addresses a chart.
// Each line is keyed by depth on the left axis with the pressure on the top axis as value;
// the lines of a chart are numbered as calc/chart_lines.h says.
struct chart_set {
    std::array<QCustomPlot*, calc::chart_count> charts{};
    std::array<QCPTextElement*, calc::chart_count> titles{};
    // Pressure from, pressure to, depth from, depth to.
    std::array<std::array<QLineEdit*, 4>, calc::chart_count> range_fields{};
    std::array<std::vector<QCPGraph*>, calc::chart_count> lines;
    // The points of each pressure line in MPa, as drawn. The lines hold them in the unit shown;
    // a unit switch scales these again, so no value is scaled twice.
    std::array<std::vector<std::vector<drawn_point>>, calc::chart_count> drawn;
    // What a pressure in MPa is multiplied by to be shown: 1, or calc::atm_per_mpa.
    double pressure_scale = 1.0;

    QCustomPlot* chart(int mode) const { return charts[static_cast<std::size_t>(mode - 1)]; }
    std::vector<QCPGraph*>& curv(int mode) { return lines[static_cast<std::size_t>(mode - 1)]; }
    const std::vector<QCPGraph*>& curv(int mode) const {
        return lines[static_cast<std::size_t>(mode - 1)];
    }
};

// Switches a line on or off; a line that is off leaves the legend, zero lines never enter it.
void set_line_active(const chart_set& set, int mode, int index, bool active);

// Puts the points of a drawing step on one chart's lines, pressures in the unit shown, and
// queues a repaint.
class chart_sink : public calc::series_sink {
public:
    chart_sink(chart_set& set, int mode) : set_(set), mode_(mode) {}
    void clear(int series) override;
    void add(int series, double x, double y) override;
    void set_active(int series, bool active) override;

private:
    chart_set& set_;
    int mode_;
};

// Sets an axis range in ascending order, at least 1e-10 wide.
void set_axis_range(QCPAxis* axis, double a, double b);

// Replaces the first line of a chart title.
void set_title_first_line(QCPTextElement* title, const QString& line);

// Adds or removes the last title line saying the chart no longer matches the inputs.
void set_title_out_of_date(QCPTextElement* title, bool out_of_date);

} // namespace charts
