#include "charts/chart_set.h"

#include <qcustomplot.h>

#include <algorithm>

namespace charts {

void set_line_active(const chart_set& set, int mode, int index, bool active) {
    const std::vector<QCPGraph*>& lines = set.curv(mode);
    lines[static_cast<std::size_t>(index)]->setVisible(active);
    if (index >= calc::data_line_count(mode))
        return;
    // A line added to the legend would go to its end; the legend is rebuilt instead, so it
    // keeps the lines' own order.
    for (int k = 0; k < calc::data_line_count(mode); ++k)
        lines[static_cast<std::size_t>(k)]->removeFromLegend();
    for (int k = 0; k < calc::data_line_count(mode); ++k) {
        if (lines[static_cast<std::size_t>(k)]->visible())
            lines[static_cast<std::size_t>(k)]->addToLegend();
    }
}

namespace {

// Whether a line of a chart shows a pressure: then its points are kept in MPa and shown
// scaled to the unit chosen. Zero lines and forces are shown as drawn.
bool is_pressure_line(int mode, int index) {
    return calc::shows_pressure(mode) && index < calc::data_line_count(mode);
}

} // namespace

void chart_sink::clear(int series) {
    set_.curv(mode_)[static_cast<std::size_t>(series)]->data()->clear();
    if (is_pressure_line(mode_, series))
        set_.drawn[static_cast<std::size_t>(mode_ - 1)][static_cast<std::size_t>(series)].clear();
    set_.chart(mode_)->replot(QCustomPlot::rpQueuedReplot);
}

void chart_sink::add(int series, double x, double y) {
    // Lines are keyed by depth, which never decreases along a line, so the points stay in
    // the order added and the chart can thin out the thousands of nodes per pixel.
    QCPGraph* line = set_.curv(mode_)[static_cast<std::size_t>(series)];
    if (!is_pressure_line(mode_, series)) {
        line->addData(y, x);
        return;
    }
    set_.drawn[static_cast<std::size_t>(mode_ - 1)][static_cast<std::size_t>(series)].push_back(
        {y, x});
    line->addData(y, x * set_.pressure_scale);
}

void chart_sink::set_active(int series, bool active) {
    set_line_active(set_, mode_, series, active);
}

void set_axis_range(QCPAxis* axis, double a, double b) {
    constexpr double min_spread = 1e-10;
    double lower = std::min(a, b);
    double upper = std::max(a, b);
    if (upper - lower < min_spread)
        upper = lower + min_spread;
    axis->setRange(lower, upper);
}

void set_title_first_line(QCPTextElement* title, const QString& line) {
    QStringList lines = title->text().split(QLatin1Char('\n'));
    lines[0] = line;
    title->setText(lines.join(QLatin1Char('\n')));
}

void set_title_out_of_date(QCPTextElement* title, bool out_of_date) {
    const QString note = QStringLiteral("(не пересчитано)");
    QStringList lines = title->text().split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last() == note)
        lines.removeLast();
    if (out_of_date)
        lines << note;
    title->setText(lines.join(QLatin1Char('\n')));
}

} // namespace charts
