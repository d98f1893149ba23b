/*
 * Decides which lines of the four charts are on and fits the axes to them. Each chart holds its
 * lines twice, first in MPa and then, unit_offset places further on, in atmospheres; switching the
 * unit shows one half and hides the other. Scaling looks only at visible lines, so visibility has
 * to be set before scale_chart runs. The resulting limits are then read back from the axes into
 * the range fields.
 */
#include "results/chart_scaling.h"

#include "calc/number_format.h"
#include "results/chart_gestures.h"

#include <QLineEdit>
#include <qcustomplot.h>

#include <algorithm>

namespace results {
namespace {

const char* mpa_title = "МПа (МН/м2)";
const char* atm_title = "Атм (кгс/см2)";

// Largest pressure and depth of a line; an empty line counts as the point (0, 0).
std::pair<double, double> largest_values(const QCPGraph* line) {
    if (line->data()->isEmpty())
        return {0.0, 0.0};
    // Starting from the first point rather than from 0 keeps the true maximum of a line whose
    // values are all negative.
    double x = line->data()->constBegin()->value;
    double y = line->data()->constBegin()->key;
    for (const QCPGraphData& point : *line->data()) {
        x = std::max(x, point.value);
        y = std::max(y, point.key);
    }
    return {x, y};
}

} // namespace

std::vector<bool> unit_visibility(int mode, bool mpa, bool bop_line_checked) {
    const int offset = calc::unit_offset(mode);
    std::vector<bool> on(static_cast<std::size_t>(calc::data_line_count(mode)), false);
    for (int k = 0; k < offset; ++k)
        on[static_cast<std::size_t>(mpa ? k : k + offset)] = true;
    // Set after the loop, so the check box has the last word over the unit switch.
    if (mode == 1)
        on[static_cast<std::size_t>(mpa ? calc::bop_line : calc::bop_line + offset)] =
            bop_line_checked;
    return on;
}

void show_unit(const chart_set& set, bool mpa, bool bop_line_checked) {
    for (int mode = 1; mode <= 4; ++mode) {
        set_title_first_line(set.titles[static_cast<std::size_t>(mode - 1)],
                             QString::fromUtf8(mpa ? mpa_title : atm_title));
        const std::vector<bool> on = unit_visibility(mode, mpa, bop_line_checked);
        for (std::size_t k = 0; k < on.size(); ++k)
            set_line_active(set, mode, static_cast<int>(k), on[k]);
        set.chart(mode)->replot(QCustomPlot::rpQueuedReplot);
    }
}

void show_bop_line(const chart_set& set, bool mpa, bool bop_line_checked) {
    const int offset = calc::unit_offset(1);
    // At most one of the two BOP lines is on; with the box unticked both go off, whatever the
    // unit.
    set_line_active(set, 1, calc::bop_line, mpa && bop_line_checked);
    set_line_active(set, 1, calc::bop_line + offset, !mpa && bop_line_checked);
    set.chart(1)->replot(QCustomPlot::rpQueuedReplot);
}

void scale_chart(const chart_set& set, int mode, bool has_result) {
    if (mode < 1 || mode > 4 || !has_result)
        return;
    double max_x = -10000.0;
    double max_y = -10000.0;
    const std::vector<QCPGraph*>& lines = set.curv(mode);
    for (int k = 0; k < calc::data_line_count(mode); ++k) {
        const QCPGraph* line = lines[static_cast<std::size_t>(k)];
        if (!line->visible())
            continue;
        const auto [x, y] = largest_values(line);
        max_x = std::max(max_x, x);
        max_y = std::max(max_y, y);
    }
    QCustomPlot* chart = set.chart(mode);
    // The margin is a tenth of the maximum on both sides: a largest pressure of 50 gives an axis
    // from -5 to 55.
    set_axis_range(chart->xAxis2, -0.1 * max_x, 1.1 * max_x);
    set_axis_range(chart->yAxis, -0.1 * max_y, 1.1 * max_y);
    chart_gestures::forget_zoom(chart);
    // Must follow the two range changes, since it takes the limits from the axes.
    show_axis_limits(set, mode);
    chart->replot(QCustomPlot::rpQueuedReplot);
}

void show_axis_limits(const chart_set& set, int mode) {
    QCustomPlot* chart = set.chart(mode);
    // Limits, place names and range fields share one order (X from, X to, Y from, Y to) and are
    // matched by index.
    const std::array<double, 4> limits = {chart->xAxis2->range().lower,
                                          chart->xAxis2->range().upper, chart->yAxis->range().lower,
                                          chart->yAxis->range().upper};
    const std::array<const char*, 4> places = {"Поле «Х от»", "Поле «Х до»", "Поле «Y от»",
                                               "Поле «Y до»"};
    for (std::size_t i = 0; i < limits.size(); ++i)
        calc::finite_result(limits[i], places[i]); // no field changes unless all can
    const auto& fields = set.range_fields[static_cast<std::size_t>(mode - 1)];
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString::fromStdString(calc::format_fixed(limits[i])));
}

} // namespace results
