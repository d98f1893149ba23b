/*
 * Builds the charts' lines, axes, titles and legends. Constant tables hold the title and look of
 * each data line, and roles_of picks the table from the chart's load case. series_setup creates
 * the graphs from it, first_looks turns the same tables into stored settings to compare with, and
 * shown_title uses them to replace former default titles. A line's position in its table is its
 * index everywhere: in curv, in the stored settings and in the list of limit lines, so reordering
 * a table changes what those indexes mean.
 */
#include "charts/series_setup.h"

#include "charts/number_ticker.h"
#include "checks/load_case.h"

#include <qcustomplot.h>

#include <iterator>

namespace charts {
namespace {

// What a data line starts out as. The titles point to string literals in UTF-8, so they need no
// owner but must go through QString::fromUtf8.
struct line_role {
    const char* title;
    QColor colour;
    int width;
    Qt::PenStyle style;
    // The title the program gave the line before, which older files hold; none if it had none.
    const char* former_title = nullptr;
};

const QColor blue(0, 0, 255);
const QColor green(0, 128, 0);
const QColor red(255, 0, 0);
const QColor purple(128, 0, 128);
const QColor gray(128, 128, 128);
const QColor black(0, 0, 0);

// The roles of the lines of each chart.
const line_role general_roles[] = {{"Пластовое давление", blue, 2, Qt::SolidLine},
                                   {"Давление ГРП", green, 2, Qt::SolidLine},
                                   {"Давление раствора", red, 2, Qt::SolidLine},
                                   {"Избыточное давление", purple, 2, Qt::SolidLine},
                                   {"Давление опрессовки ПВО*80%", gray, 2, Qt::SolidLine}};
// The load comes first and the limits after it, with the reduced limit before the full one;
// limit_lines counts on the limits being at 1 and 2.
const line_role upper_roles[] = {
    {"Разность давлений", red, 2, Qt::SolidLine},
    {"Предел прочности на разрыв учет КЗП", gray, 2, Qt::SolidLine,
     "Предел прочности на растяжение учет КЗП"},
    {"Предел прочности на разрыв", black, 2, Qt::SolidLine, "Предел прочности на растяжение"}};
// Shared by the charts that check collapse: one load line at 0, then four limits.
const line_role collapse_roles[] = {{"Разность давлений", red, 2, Qt::SolidLine},
                                    {"Предел прочности на смятие ОК вверх", green, 2, Qt::SolidLine,
                                     "Предел прочности на сжатие ОК вверх"},
                                    {"Предел прочности на смятие ОК низ", blue, 2, Qt::SolidLine,
                                     "Предел прочности на сжатие ОК низ"},
                                    {"Предел прочности на смятие ОК вверх, учет КЗП", green, 1,
                                     Qt::DashLine, "Предел прочности на сжатие ОК вверх, учет КЗП"},
                                    {"Предел прочности на смятие ОК низ, учет КЗП", blue, 1,
                                     Qt::DashLine, "Предел прочности на сжатие ОК низ, учет КЗП"}};
// Two loads, then four limits. The tension and triaxial tables keep this split too, so one list of
// limit indexes serves all three.
const line_role burst_per_string_roles[] = {
    {"Разность давлений ОК верх", red, 2, Qt::SolidLine},
    {"Разность давлений ОК низ", purple, 2, Qt::SolidLine},
    {"Предел прочности на разрыв ОК верх", green, 2, Qt::SolidLine},
    {"Предел прочности на разрыв ОК низ", blue, 2, Qt::SolidLine},
    {"Предел прочности на разрыв ОК верх, учет КЗП", green, 1, Qt::DashLine},
    {"Предел прочности на разрыв ОК низ, учет КЗП", blue, 1, Qt::DashLine}};
const line_role tension_roles[] = {
    {"Осевая нагрузка ОК верх", green, 2, Qt::SolidLine},
    {"Осевая нагрузка ОК низ", blue, 2, Qt::SolidLine},
    {"Прочность на растяжение ОК верх", red, 2, Qt::SolidLine},
    {"Прочность на растяжение ОК верх, учет n3", red, 1, Qt::DashLine},
    {"Прочность на растяжение ОК низ", purple, 2, Qt::SolidLine},
    {"Прочность на растяжение ОК низ, учет n3", purple, 1, Qt::DashLine}};

const line_role triaxial_roles[] = {{"Эквивалентное напряжение ОК верх", red, 2, Qt::SolidLine},
                                    {"Эквивалентное напряжение ОК низ", purple, 2, Qt::SolidLine},
                                    {"Предел текучести ОК верх", green, 2, Qt::SolidLine},
                                    {"Предел текучести ОК низ", blue, 2, Qt::SolidLine},
                                    {"Предел текучести ОК верх, учет n4", green, 1, Qt::DashLine},
                                    {"Предел текучести ОК низ, учет n4", blue, 1, Qt::DashLine}};

// One role for each data line of the chart.
template <std::size_t count> constexpr bool roles_fit(const line_role (&)[count], int chart) {
    // The table's length is deduced from the array type, so the check costs nothing at run time.
    return count == static_cast<std::size_t>(calc::data_line_count(chart));
}
// These checks catch a table with a line too many or too few, which would otherwise make
// shown_title and first_looks index past its end. They compare lengths only; a wrong order still
// compiles.
static_assert(roles_fit(general_roles, 1));
static_assert(roles_fit(upper_roles, 2));
static_assert(roles_fit(collapse_roles, 3) && roles_fit(collapse_roles, 4) &&
              roles_fit(collapse_roles, calc::evacuation_chart) &&
              roles_fit(collapse_roles, calc::lost_returns_chart));
static_assert(roles_fit(tension_roles, calc::tension_chart));
static_assert(roles_fit(burst_per_string_roles, calc::pressure_test_chart) &&
              roles_fit(burst_per_string_roles, calc::gas_filled_chart) &&
              roles_fit(burst_per_string_roles, calc::tubing_leak_chart));
static_assert(roles_fit(triaxial_roles, calc::triaxial_chart));

// A chart draws the lines its load case's row names.
std::vector<line_role> roles_of(int mode) {
    switch (checks::load_case_of(checks::tab_numbered(mode)).lines) {
    case checks::line_set::profiles:
        return {std::begin(general_roles), std::end(general_roles)};
    case checks::line_set::burst:
        return {std::begin(upper_roles), std::end(upper_roles)};
    case checks::line_set::burst_per_string:
        return {std::begin(burst_per_string_roles), std::end(burst_per_string_roles)};
    case checks::line_set::tension:
        return {std::begin(tension_roles), std::end(tension_roles)};
    case checks::line_set::triaxial:
        return {std::begin(triaxial_roles), std::end(triaxial_roles)};
    case checks::line_set::collapse:
        break;
    }
    // Placed after the switch so that collapse shares the final return and every path yields a
    // table.
    return {std::begin(collapse_roles), std::end(collapse_roles)};
}

QCPGraph* new_line(QCustomPlot* chart, const QString& title, const QColor& colour, int width,
                   Qt::PenStyle style) {
    // The depth axis is the key axis, so lines run down the chart and their values read on the top
    // axis. The graph registers itself with the chart, which then owns it.
    auto* line = new QCPGraph(chart->yAxis, chart->xAxis2);
    line->setName(title);
    line->setPen(QPen(colour, width, style));
    line->setLineStyle(QCPGraph::lsLine);
    // Lets the library draw fewer points where many fall on the same pixel; the data stays
    // complete.
    line->setAdaptiveSampling(true);
    line->setScatterStyle(QCPScatterStyle::ssNone);
    return line;
}

void setup_axes(QCustomPlot* chart, int mode) {
    chart->setBackground(chart->palette().brush(QPalette::Base));
    chart->xAxis2->setVisible(true);
    chart->xAxis2->setTickLabels(true);
    // Depth grows downward.
    chart->yAxis->setRangeReversed(true);
    chart->yAxis->setLabel(QStringLiteral("Глубина, м"));
    // Chart 3 keeps the bottom and right axes of a plain chart; they repeat the pressure
    // and depth scales so both sides of the frame read the same numbers.
    const bool framed = mode == 3;
    chart->xAxis->setVisible(framed);
    chart->yAxis2->setVisible(framed);
    if (framed) {
        chart->yAxis2->setRangeReversed(true);
        // The signals below report only later changes, so the current ranges are copied once by
        // hand.
        chart->xAxis->setRange(chart->xAxis2->range());
        chart->yAxis2->setRange(chart->yAxis->range());
        // The link goes one way: the top and left axes lead, and a range set directly on the
        // bottom or right axis does not reach them.
        QObject::connect(chart->xAxis2, qOverload<const QCPRange&>(&QCPAxis::rangeChanged),
                         chart->xAxis, qOverload<const QCPRange&>(&QCPAxis::setRange));
        QObject::connect(chart->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged),
                         chart->yAxis2, qOverload<const QCPRange&>(&QCPAxis::setRange));
    }
    chart->xAxis->grid()->setVisible(false);
    chart->xAxis2->grid()->setVisible(true);
    use_number_ticks(chart);
}

} // namespace

QCPTextElement* setup_title_and_legend(QCustomPlot* chart) {
    // Pushes the axis rect down to row 1, which leaves row 2 for the legend. Call this once per
    // chart, because each call inserts another row and makes another connection.
    chart->plotLayout()->insertRow(0);
    auto* title = new QCPTextElement(chart, QStringLiteral("МПа"),
                                     QFont(chart->font().family(), 9, QFont::Bold));
    // Chart 1 sits 8 px under the tab strip, so every title keeps clear of the top edge.
    title->setMargins(QMargins(0, 10, 0, 0));
    chart->plotLayout()->addElement(0, 0, title);

    chart->legend->setVisible(true);
    // The legend starts out floating inside the axis rect; it moves to a row of its own so that it
    // covers no line.
    chart->axisRect()->insetLayout()->take(chart->legend);
    chart->plotLayout()->addElement(2, 0, chart->legend);
    // A tiny stretch factor leaves the spare height to the axis rect and keeps the legend close to
    // its minimum height.
    chart->plotLayout()->setRowStretchFactor(2, 0.001);
    chart->legend->setBorderPen(Qt::NoPen);
    // The chart's width may change between replots, so the columns are chosen anew before each
    // one. With the chart as context the connection ends together with it.
    QObject::connect(chart, &QCustomPlot::beforeReplot, chart,
                     [chart] { fit_legend_columns(chart, chart->width()); });
    return title;
}

void fit_legend_columns(QCustomPlot* chart, int width) {
    QCPLegend* legend = chart->legend;
    // Two columns if they fit, else one. At a width of 500, a two-column legend that needs 620
    // falls back to one column, which then stays even if it is too wide as well.
    for (int columns : {2, 1}) {
        legend->setWrap(columns);
        // setWrap alone does not move entries already placed; the second argument rearranges them
        // for the new column count.
        legend->setFillOrder(QCPLegend::foColumnsFirst, true);
        if (legend->minimumOuterSizeHint().width() <= width)
            return;
    }
}

QString shown_title(int mode, int index, const QString& stored) {
    // Numbers outside the tables return the title untouched, which also guards the index into
    // roles below.
    if (mode < 1 || mode > calc::chart_count || index < 0 || index >= calc::data_line_count(mode))
        return stored;
    const std::vector<line_role> roles = roles_of(mode);
    const line_role& role = roles[static_cast<std::size_t>(index)];
    if (role.former_title && stored == QString::fromUtf8(role.former_title))
        return QString::fromUtf8(role.title);
    return stored;
}

io::chart_line_settings first_looks(bool mpa) {
    io::chart_line_settings looks;
    for (int mode = 1; mode <= calc::chart_count; ++mode) {
        const std::vector<line_role> roles = roles_of(mode);
        const int count = calc::data_line_count(mode);
        // Has to follow the same copy layout as settings_of, since lines_to_ini passes both on
        // together.
        for (int k = 0; k < io::stored_line_counts[static_cast<std::size_t>(mode - 1)]; ++k) {
            const line_role& role = roles[static_cast<std::size_t>(k % count)];
            // Where two copies are stored, only that of the shown unit starts as visible: with 5
            // lines and mpa set, entries 0 to 4 are on and 5 to 9 off.
            const bool shown_copy = io::stored_copies(mode) == 1 || (k < count) == mpa;
            looks[static_cast<std::size_t>(mode - 1)].push_back(
                {io::colour_to_int(role.colour), role.width, role.style != Qt::SolidLine,
                 QString::fromUtf8(role.title), shown_copy});
        }
    }
    return looks;
}

// Meant to run once on new charts. A second run would insert further title rows, and clearing curv
// only forgets the old graphs while the chart goes on holding them.
void series_setup(chart_set& set) {
    for (int mode = 1; mode <= calc::chart_count; ++mode) {
        QCustomPlot* chart = set.chart(mode);
        setup_axes(chart, mode);
        set.titles[static_cast<std::size_t>(mode - 1)] = setup_title_and_legend(chart);

        std::vector<QCPGraph*>& curv = set.curv(mode);
        curv.clear();
        // Data lines go in first and in table order, so curv[k] is the line of role k.
        for (const line_role& role : roles_of(mode))
            curv.push_back(new_line(chart, QString::fromUtf8(role.title), role.colour, role.width,
                                    role.style));
        // One empty entry per data line; the zero lines get none.
        set.drawn[static_cast<std::size_t>(mode - 1)].assign(
            static_cast<std::size_t>(calc::data_line_count(mode)), {});
        for (int zero_line = 0; zero_line < calc::zero_line_count; ++zero_line) {
            // Appended after the data lines, so they do not shift the data line indexes.
            curv.push_back(new_line(chart, QString(), black, 1, Qt::SolidLine));
            curv.back()->removeFromLegend();
            curv.back()->setSelectable(QCP::stNone); // zero lines do not answer clicks
        }
    }
}

} // namespace charts
