/*
 * Draws a string's strength margins as two charts: design factor against depth, and pressure
 * difference against axial force with the limit ellipses and boxes. Both drawing functions begin
 * with start_chart, which empties the chart and returns its title, then set up the axes, add the
 * lines and queue a replot. give_case_look derives a case's pen from its tab, which keeps the case
 * recognisable across both charts. The margin chart fits its depth axis before adding the required
 * factors, because those lines span the axis range; the ellipse chart collects extents while
 * adding curves and fits its axes afterwards.
 */
#include "charts/margin_charts.h"

#include "calc/number_format.h"
#include "calc/string_sections.h"
#include "charts/chart_scaling.h"
#include "charts/number_ticker.h"
#include "charts/print_axes.h"
#include "charts/print_looks.h"
#include "charts/series_setup.h"
#include "checks/load_case.h"
#include "checks/strength_summary.h"

#include <qcustomplot.h>

#include <iterator>

namespace charts {
namespace {

// One colour per case, in tab order; the first tab checks no string and draws nothing here.
const QColor case_colours[] = {{0, 0, 0},     {200, 0, 0},     {0, 128, 0},   {0, 0, 220},
                               {128, 0, 128}, {230, 120, 0},   {0, 140, 140}, {140, 70, 0},
                               {220, 0, 170}, {110, 110, 110}, {0, 0, 0}};
// The table is indexed by tab_index, so a new tab without a colour must fail to compile.
static_assert(std::size(case_colours) == checks::result_tabs.size());
// The dash patterns the cases take, the first of print_dashes(): the last, dense dots, reads as
// a solid line at a case's width.
constexpr std::size_t case_dashes = 7;
// The marks of the cases beyond the dash patterns, and how many points lie between two marks.
constexpr QCPScatterStyle::ScatterShape case_marks[] = {
    QCPScatterStyle::ssCircle, QCPScatterStyle::ssTriangle, QCPScatterStyle::ssSquare};
// Marks on neighbouring points would merge into a thick band, so most points go without one.
constexpr int points_between_marks = 250;
constexpr double line_width = 2.0;

const QColor required_colour(60, 60, 60);
const QColor box_colour(120, 120, 120);
const QColor lowest_colour(220, 0, 0);

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

QString string_name(std::size_t string) {
    return QString::fromUtf8(calc::string_name(string));
}

// A case's pen, and its mark where the dash patterns are used up, on a graph or a curve.
template <typename Plottable> void give_case_look(Plottable* line, checks::result_tab tab) {
    // Cases 0 to 6 differ by dash pattern alone. Case 7 starts again with the solid pen and gets
    // circles, case 8 the second pattern with triangles, case 9 the third with squares.
    const std::vector<QPen> dashes = print_dashes();
    const QColor& colour = case_colours[checks::tab_index(tab)];
    // Counted from the first case that checks a string.
    const std::size_t k = checks::tab_index(tab) - checks::tab_index(checks::result_tab::upper);
    QPen pen = dashes[k % case_dashes];
    pen.setColor(colour);
    pen.setWidthF(line_width);
    line->setPen(pen);
    if (k < case_dashes)
        return;
    line->setScatterStyle(
        QCPScatterStyle(case_marks[(k - case_dashes) % std::size(case_marks)], colour, 7));
    line->setScatterSkip(points_between_marks);
}

// Empties the chart, giving it its title, legend, ticks and grid the first time; the title.
QCPTextElement* start_chart(QCustomPlot* chart) {
    // This deletes the plottables and items of the previous drawing, so pointers to them must not
    // be kept across calls.
    chart->clearPlottables();
    chart->clearItems();
    // A new QCustomPlot has one layout row, the axis rect. The setup adds a row for the title and
    // one for the legend, so the count tells whether it has run; running it twice would add a
    // second title and a second replot connection.
    if (chart->plotLayout()->rowCount() == 1) {
        setup_title_and_legend(chart);
        chart->setBackground(Qt::white);
        use_number_ticks(chart);
        use_print_grid(chart);
    }
    // The setup placed the title in the top row, which is where it is fetched from on every later
    // call.
    return qobject_cast<QCPTextElement*>(chart->plotLayout()->element(0, 0));
}

QString lowest_text(const checks::margin_chart& margins) {
    // The order matters: without lines nothing was checked, while lines without a lowest factor
    // mean that no node carried a load.
    if (margins.lines.empty())
        return QStringLiteral("проверки не выполнены");
    if (!margins.lowest)
        return QStringLiteral("нагрузки выше 0 нет");
    // lowest.line is an index into margins.lines and gives the name of the check.
    const checks::lowest_margin& lowest = *margins.lowest;
    return QStringLiteral("Наименьший запас ") + text(calc::format_fixed(lowest.factor, 2)) +
           QStringLiteral(": ") +
           QString::fromUtf8(checks::check_name(margins.lines[lowest.line].check)) +
           QStringLiteral(", «") + QString::fromUtf8(checks::load_case_name(lowest.load_case)) +
           QStringLiteral("», z = ") + text(calc::format_general(lowest.depth)) +
           QStringLiteral(" м");
}

QString required_text(const checks::required_factor& required) {
    QStringList names;
    for (const checks::check_kind check : required.checks)
        names << QString::fromUtf8(checks::check_name(check));
    return QStringLiteral("требуется ") + text(calc::format_fixed(required.factor, 2)) +
           QStringLiteral(": ") + names.join(QStringLiteral(", "));
}

// A vertical line at the required factor over the whole depth axis, and its text from the
// line to the right: the first at the top of the axes, each further one under the one before,
// so lines close together keep their texts apart. Returns the text.
QCPItemText* draw_required(QCustomPlot* chart, const checks::required_factor& required,
                           QCPItemText* above) {
    // Depth is the key and the factor the value, so two points with the same factor make a
    // vertical line.
    auto* line = new QCPGraph(chart->yAxis, chart->xAxis2);
    line->setPen(QPen(required_colour, 1.5));
    // The range is read once, so the depth axis must have its final range by now; a later change
    // would leave the line too short or too long.
    const QCPRange depths = chart->yAxis->range();
    line->setData({depths.lower, depths.upper}, {required.factor, required.factor}, true);
    line->removeFromLegend();
    auto* label = new QCPItemText(chart);
    label->position->setAxes(chart->xAxis2, chart->yAxis);
    label->position->setTypeX(QCPItemPosition::ptPlotCoords);
    if (above) {
        // Hangs the text from the bottom edge of the one above, with y counted in pixels from
        // there.
        label->position->setParentAnchorY(above->bottom);
        label->position->setTypeY(QCPItemPosition::ptAbsolute);
    } else {
        label->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    }
    // The zero serves both cases: no pixels below the text above, or the top edge of the axis rect
    // for the first text. The x stays in plot coordinates, so the text follows its line.
    label->position->setCoords(required.factor, 0.0);
    label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPadding(QMargins(3, 1, 3, 1));
    // Nearly opaque white, so curves passing behind do not make the text unreadable.
    label->setBrush(QColor(255, 255, 255, 210));
    label->setColor(required_colour);
    label->setText(required_text(required));
    return label;
}

QCPCurve* add_curve(QCustomPlot* chart, const QString& name,
                    const std::vector<calc::ellipse_point>& points, extent& forces,
                    extent& pressures) {
    // A curve keeps its points in the given order, whereas a graph sorts them by key and would
    // tear a closed outline apart.
    auto* curve = new QCPCurve(chart->xAxis, chart->yAxis);
    curve->setName(name);
    QVector<double> F;
    QVector<double> dP;
    for (const calc::ellipse_point& p : points) {
        F << p.F;
        dP << p.dP;
        // The extents grow with each curve and later decide the axis ranges.
        forces.cover(p.F);
        pressures.cover(p.dP);
    }
    curve->setData(F, dP);
    return curve;
}

// The first corner is repeated to close the outline. Collapse counts downward and burst upward
// from zero: tension 2000, collapse 30 and burst 50 give a box from -2000 to 2000 across and from
// -30 to 50 up. Compression takes the same limit as tension.
std::vector<calc::ellipse_point> box_corners(const checks::limit_box& box) {
    return {{-box.tension, -box.collapse},
            {box.tension, -box.collapse},
            {box.tension, box.burst},
            {-box.tension, box.burst},
            {-box.tension, -box.collapse}};
}

void zero_line(QCustomPlot* chart, const QPointF& from, const QPointF& to) {
    // A straight line item runs through both points across the whole axis rect, so the points only
    // set its direction.
    auto* line = new QCPItemStraightLine(chart);
    line->point1->setCoords(from);
    line->point2->setCoords(to);
    line->setPen(QPen(Qt::black, 1));
}

} // namespace

void draw_margin_chart(QCustomPlot* chart, const checks::margin_chart& margins) {
    QCPTextElement* title = start_chart(chart);
    title->setText(string_name(margins.string) + QStringLiteral(" — запас прочности по глубине\n") +
                   lowest_text(margins));
    chart->xAxis->setVisible(false);
    chart->xAxis2->setVisible(true);
    chart->xAxis2->setTickLabels(true);
    chart->xAxis2->grid()->setVisible(true);
    chart->xAxis2->setLabel(QStringLiteral("Запас прочности (прочность ÷ нагрузка)"));
    chart->yAxis->setRangeReversed(true);
    chart->yAxis->setLabel(QStringLiteral("Глубина, м"));
    set_axis_range(chart->xAxis2, 0.0, margins.axis_end);
    // Must come before draw_required, which reads this range. The last depth is taken as the
    // deepest, so the nodes have to be in increasing order; the sorted flag given to setData below
    // relies on the same.
    fit_print_axis(chart->yAxis, {0.0, margins.depth.empty() ? 0.0 : margins.depth.back()});

    for (const checks::margin_line& line : margins.lines) {
        auto* graph = new QCPGraph(chart->yAxis, chart->xAxis2);
        // The triaxial case's name says its check already.
        const QString case_name = QString::fromUtf8(checks::load_case_name(line.tab));
        graph->setName(line.check == checks::check_kind::triaxial
                           ? case_name
                           : case_name + QStringLiteral(": ") +
                                 QString::fromUtf8(checks::check_name(line.check)));
        give_case_look(graph, line.tab);
        QVector<double> depths;
        QVector<double> factors;
        // Factors pair with depths by index, so margins.depth needs at least as many entries as
        // each line has factors.
        for (std::size_t i = 0; i < line.factor.size(); ++i) {
            depths << margins.depth[i];
            // Nodes without load are gaps.
            factors << line.factor[i].value_or(qQNaN());
        }
        // A NaN value interrupts the graph's line, which is what turns an unloaded node into a
        // gap.
        graph->setData(depths, factors, true);
    }
    // Each text is handed to the next call as its anchor; the null start puts the first at the top
    // of the axes.
    QCPItemText* above = nullptr;
    for (const checks::required_factor& required : margins.required)
        above = draw_required(chart, required, above);
    if (margins.lowest) {
        // A graph of a single point without a line: an open circle that leaves the curve beneath
        // it visible.
        auto* mark = new QCPGraph(chart->yAxis, chart->xAxis2);
        mark->setLineStyle(QCPGraph::lsNone);
        mark->setScatterStyle(
            QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(lowest_colour, 2), Qt::NoBrush, 14));
        mark->setData({margins.lowest->depth}, {margins.lowest->factor}, true);
        mark->removeFromLegend();
    }
    // Queued, so the chart is repainted from the event loop and not before this function returns.
    chart->replot(QCustomPlot::rpQueuedReplot);
}

void draw_ellipse_chart(QCustomPlot* chart, const checks::ellipse_chart& ellipse) {
    QCPTextElement* title = start_chart(chart);
    const QString n4 = text(calc::format_general(ellipse.n4));
    title->setText(string_name(ellipse.string) + QStringLiteral(" — эллипс пластичности, n4 = ") +
                   n4);
    chart->xAxis->setVisible(true);
    chart->xAxis->setLabel(QStringLiteral("Осевая сила F, кН (растяжение +)"));
    chart->xAxis->grid()->setVisible(true);
    chart->xAxis2->setVisible(false);
    chart->yAxis->setRangeReversed(false);
    chart->yAxis->setLabel(QStringLiteral("ΔP = Pвн − Pнар, МПа"));

    extent forces;
    extent pressures;
    const std::vector<QPen> dashes = print_dashes();
    const bool several = ellipse.sections.size() > 1;
    for (const checks::section_limits& section : ellipse.sections) {
        // Sections are numbered from 0 inside and from 1 in the legend; a string with one section
        // gets no number.
        const QString of_section =
            several ? QStringLiteral(", секция ") +
                          text(calc::format_general(static_cast<double>(section.section + 1)))
                    : QString();
        // Chosen by section number, so a section's ellipse and box share a pattern and differ by
        // colour and width. With the 8 patterns of print_dashes, a ninth section would look like
        // the first.
        QPen pen = dashes[section.section % dashes.size()];
        if (!section.ellipse.empty()) {
            pen.setColor(Qt::black);
            pen.setWidthF(line_width);
            add_curve(chart, QStringLiteral("σэкв = σт/n4") + of_section, section.ellipse, forces,
                      pressures)
                ->setPen(pen);
        }
        if (section.box) {
            pen.setColor(box_colour);
            pen.setWidthF(1.5);
            add_curve(chart, QStringLiteral("Разрыв и смятие с КЗП, растяжение с n3") + of_section,
                      box_corners(*section.box), forces, pressures)
                ->setPen(pen);
        }
    }
    for (const checks::case_points& loads : ellipse.loads) {
        give_case_look(add_curve(chart, QString::fromUtf8(checks::load_case_name(loads.tab)),
                                 loads.points, forces, pressures),
                       loads.tab);
    }
    // Only now do the extents cover the limits and the loads, so neither is cut off.
    fit_print_axis(chart->xAxis, forces);
    fit_print_axis(chart->yAxis, pressures);
    // The first line is vertical at zero force, the second horizontal at zero pressure difference.
    zero_line(chart, {0, 0}, {0, 1});
    zero_line(chart, {0, 0}, {1, 0});
    chart->replot(QCustomPlot::rpQueuedReplot);
}

} // namespace charts
