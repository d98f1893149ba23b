/*
 * Switches the pressure unit of the charts, turns their lines on or off and fits their axes. The
 * points kept in MPa are the source for a unit switch, while the extents are read from the graphs
 * themselves and so are already in the unit shown. A unit switch changes points and titles but not
 * the axis ranges; scale_chart has to follow where the axes should fit the new numbers. It sets
 * the axes, drops the stored zoom and then copies the limits to the fields, in that order.
 */
#include "charts/chart_scaling.h"

#include "calc/calc_state.h"
#include "calc/number_format.h"
#include "charts/chart_gestures.h"

#include <QLineEdit>
#include <qcustomplot.h>

#include <algorithm>

namespace charts {
namespace {

const char* mpa_title = "МПа (МН/м2)";
const char* force_title = "кН";

// Sets the axis to the extent with a tenth of its width as margin on either side.
void fit_axis(QCPAxis* axis, const extent& values) {
    // An extent of no width gives no margin, and set_axis_range then opens it to 1e-10.
    const double margin = 0.1 * (values.highest - values.lowest);
    set_axis_range(axis, values.lowest - margin, values.highest + margin);
}

// Puts the lines' drawn points on the chart again, each pressure scaled to the unit shown.
void rescale_pressure_lines(const chart_set& set, int mode) {
    if (!calc::shows_pressure(mode))
        return;
    const auto& drawn = set.drawn[static_cast<std::size_t>(mode - 1)];
    for (int k = 0; k < calc::data_line_count(mode); ++k) {
        QVector<QCPGraphData> points;
        points.reserve(static_cast<int>(drawn[static_cast<std::size_t>(k)].size()));
        for (const drawn_point& point : drawn[static_cast<std::size_t>(k)])
            points.push_back({point.depth, point.value * set.pressure_scale});
        // Replaces the graph's points; true promises they are sorted by depth already, which rests
        // on their having been added in that order.
        set.curv(mode)[static_cast<std::size_t>(k)]->data()->set(points, true);
    }
}

} // namespace

QString value_unit(int mode, bool mpa) {
    if (!calc::shows_pressure(mode))
        return QString::fromUtf8(force_title);
    return mpa ? QStringLiteral("МПа") : QString::fromUtf8(calc::atm_unit_name);
}

void show_unit(chart_set& set, bool mpa, bool bop_line_checked) {
    // Stored before the loop, as rescale_pressure_lines reads it; chart_sink also uses it for
    // points added later.
    set.pressure_scale = mpa ? 1.0 : calc::atm_per_mpa;
    for (int mode = 1; mode <= calc::chart_count; ++mode) {
        const char* unit = !calc::shows_pressure(mode) ? force_title
                           : mpa                       ? mpa_title
                                                       : calc::atm_unit_name;
        // Only the first line changes, so a note that the chart is out of date stays below it.
        set_title_first_line(set.titles[static_cast<std::size_t>(mode - 1)],
                             QString::fromUtf8(unit));
        rescale_pressure_lines(set, mode);
        set.chart(mode)->replot(QCustomPlot::rpQueuedReplot);
    }
    show_bop_line(set, bop_line_checked);
}

void show_all_lines(const chart_set& set, int mode, bool bop_line_checked) {
    for (int k = 0; k < calc::data_line_count(mode); ++k)
        set_line_active(set, mode, k, true);
    if (mode == 1)
        set_line_active(set, 1, calc::bop_line, bop_line_checked);
    set.chart(mode)->replot(QCustomPlot::rpQueuedReplot);
}

void show_bop_line(const chart_set& set, bool bop_line_checked) {
    set_line_active(set, 1, calc::bop_line, bop_line_checked);
    set.chart(1)->replot(QCustomPlot::rpQueuedReplot);
}

void extent::cover(double value) {
    // With the kept bound as first argument, std::min and std::max return it when the value is not
    // a number, so such a point widens nothing.
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
}

std::optional<shown_extents> extents_of_shown_lines(const chart_set& set, int mode) {
    shown_extents extents;
    bool any_shown = false;
    const std::vector<QCPGraph*>& lines = set.curv(mode);
    for (int k = 0; k < calc::data_line_count(mode); ++k) {
        const QCPGraph* line = lines[static_cast<std::size_t>(k)];
        if (!line->visible())
            continue;
        // A line that is on but holds no points counts too; with no other line on, the extents
        // stay 0 to 0.
        any_shown = true;
        for (const QCPGraphData& point : *line->data()) {
            extents.values.cover(point.value);
            extents.depths.cover(point.key);
        }
    }
    if (!any_shown)
        return std::nullopt;
    return extents;
}

void scale_chart(const chart_set& set, int mode, bool has_result) {
    // set.chart subtracts 1 and indexes without a check, so a mode outside the charts has to stop
    // here.
    if (mode < 1 || mode > calc::chart_count || !has_result)
        return;
    QCustomPlot* chart = set.chart(mode);
    if (const std::optional<shown_extents> extents = extents_of_shown_lines(set, mode)) {
        fit_axis(chart->xAxis2, extents->values);
        fit_axis(chart->yAxis, extents->depths);
    }
    chart_gestures::forget_zoom(chart);
    show_axis_limits(set, mode);
    chart->replot(QCustomPlot::rpQueuedReplot);
}

void show_axis_limits(const chart_set& set, int mode) {
    QCustomPlot* chart = set.chart(mode);
    // In the order of range_fields, since both are walked with one index.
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

} // namespace charts
