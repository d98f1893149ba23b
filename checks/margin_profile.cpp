/*
 * Turns calculated load cases into the data of two kinds of chart for each string: design factors
 * against depth, and axial force with pressure difference against yield ellipses and limit boxes.
 * calculate_every_case has to fill the state first, because margin_charts_of and its helpers only
 * read it. Each string gets a margin chart, even one without lines, while ellipse charts exist
 * only when the triaxial case is on. Checks that cannot be made are left out of the charts.
 */
#include "checks/margin_profile.h"

#include "calc/axial.h"
#include "calc/number_format.h"
#include "calc/strength_limit.h"
#include "calc/string_sections.h"
#include "checks/load_case.h"
#include "checks/strength_check.h"
#include "checks/strength_summary.h"
#include "checks/tab_run.h"
#include "checks/triaxial_check.h"

#include <algorithm>

namespace checks {
namespace {

// Enough for the ellipse to look round at any size a chart is drawn.
constexpr std::size_t ellipse_points_per_branch = 90;
// The factor axis shows at least this much, and twice the largest required factor.
constexpr double least_axis_end = 3.0;
constexpr double axis_end_per_required = 2.0;

// Strength and load are paired node by node down to the shorter of the two; a node without a
// design factor stays as a gap in the line.
std::vector<std::optional<double>> factors_of(const std::vector<double>& strength,
                                              const std::vector<double>& load) {
    std::vector<std::optional<double>> factors(std::min(strength.size(), load.size()));
    for (std::size_t i = 0; i < factors.size(); ++i)
        factors[i] = design_factor(strength[i], load[i]);
    return factors;
}

// A case's check on a string and the factor it requires (none where it requires none).
struct checked_margin {
    margin_line line;
    std::optional<double> required;
};

// None where the check cannot be made on the string, as its records then say.
std::optional<checked_margin> margin_of(const load_case& c, std::size_t string,
                                        const calc::well_inputs& in,
                                        const calc::calc_state& state) {
    // Pressure cases are evaluated with the КЗП, tension and triaxial with their own design
    // factor, and both end as a factor line and the value it must reach.
    const casing s = casing_of(string);
    checked_margin m;
    m.line.tab = c.tab;
    m.line.check = c.check;
    if (is_pressure_case(c)) {
        const evaluation_outcome outcome = evaluate_string(c.tab, s, in, state);
        if (outcome.missing)
            return std::nullopt;
        m.line.factor = factors_of(outcome.evaluation.by_node.value, checked_load(c.tab, s, state));
        // The load allowed is S·КЗП/100, so S ÷ load must reach 100/КЗП.
        const double allowed_share = calc::reduced_strength(1.0, outcome.evaluation.kzp);
        // A КЗП of 80 gives a share of 0.8 and a required factor of 1.25. A КЗП of 0 gives a share
        // of 0, and the test avoids dividing by it.
        if (allowed_share > 0.0)
            m.required = 1.0 / allowed_share;
        return m;
    }
    const factor_outcome outcome = evaluate_factor_check(c.check, s, in, state);
    if (outcome.missing)
        return std::nullopt;
    m.line.factor =
        factors_of(outcome.evaluation.strength.value, factor_check_load(c.check, s, state));
    if (outcome.evaluation.factor && *outcome.evaluation.factor > 0.0)
        m.required = outcome.evaluation.factor;
    return m;
}

// Factors that read the same on the chart share one line.
void add_required(std::vector<required_factor>& required, double factor, check_kind check) {
    // Compared as shown text, so 1.249 and 1.251 both read 1.25 and share a line, which keeps the
    // value that came first.
    const std::string shown = calc::format_fixed(factor, 2);
    const auto same = std::find_if(required.begin(), required.end(), [&](const required_factor& r) {
        return calc::format_fixed(r.factor, 2) == shown;
    });
    if (same == required.end()) {
        required.push_back({factor, {check}});
        return;
    }
    if (std::find(same->checks.begin(), same->checks.end(), check) == same->checks.end())
        same->checks.push_back(check);
}

// The comparison is strict, so on a tie the earlier line wins, and within a line the shallower
// node.
void find_lowest(margin_chart& chart, const calc::calc_state& state) {
    for (std::size_t l = 0; l < chart.lines.size(); ++l) {
        const margin_line& line = chart.lines[l];
        for (std::size_t i = 0; i < line.factor.size(); ++i) {
            if (!line.factor[i] || (chart.lowest && !(*line.factor[i] < chart.lowest->factor)))
                continue;
            // The triaxial line mixes cases from node to node, so the name comes from the case
            // recorded at this node. The recorded tabs and the depths must reach as far as the
            // factors do.
            const result_tab named = line.check == check_kind::triaxial
                                         ? tab_numbered(state.triaxial_mas[chart.string].tab[i])
                                         : line.tab;
            chart.lowest = lowest_margin{l, i, *line.factor[i], state.depth_mas[i], named};
        }
    }
}

margin_chart margin_chart_of(const calc::well_inputs& in, const calc::calc_state& state,
                             std::size_t string) {
    margin_chart chart;
    chart.string = string;
    std::size_t nodes = 0;
    for (const result_tab tab : cases_of(in)) {
        const load_case& c = load_case_of(tab);
        if (!checks_string(c, in, string))
            continue;
        std::optional<checked_margin> m = margin_of(c, string, in, state);
        if (!m)
            continue;
        nodes = std::max(nodes, m->line.factor.size());
        if (m->required) {
            add_required(chart.required, *m->required, c.check);
            chart.axis_end = std::max(chart.axis_end, axis_end_per_required * *m->required);
        }
        // Moved only after its length has been read above; the line is empty afterwards.
        chart.lines.push_back(std::move(m->line));
    }
    // The depth axis ends with the longest line, so a string that stops short of the grid's bottom
    // leaves no blank depth below it.
    chart.depth.assign(state.depth_mas.begin(),
                       state.depth_mas.begin() +
                           static_cast<std::ptrdiff_t>(std::min(nodes, state.depth_mas.size())));
    // A required 1.25 asks for 2.5, so the floor of 3.0 applies; a required 1.75 asks for 3.5 and
    // widens the axis.
    chart.axis_end = std::max(chart.axis_end, least_axis_end);
    find_lowest(chart, state);
    return chart;
}

// Every entry is tested for presence before any is read, and one missing entry means no box. A
// collapse strength of 30, burst of 40, КЗП of 80, tension strength of 1600 and n3 of 1.6 give
// limits of 24, 32 and 1000.
std::optional<limit_box> box_of(const calc::well_inputs& in, std::size_t string,
                                std::size_t section) {
    const calc::string_fields& f = calc::fields_of(string);
    const std::optional<double> Q = calc::tension_strength(in, string, section);
    const bool given = Q && !calc::text_of(in, f.kzp).empty() &&
                       !calc::text_of(in, f.tension_factor).empty() &&
                       !calc::text_of(in, f.burst, section).empty() &&
                       !calc::text_of(in, f.collapse, section).empty();
    if (!given)
        return std::nullopt;
    const double n3 = calc::read_input(in, f.tension_factor);
    // Written as a negation so that a NaN is turned away together with zero and negative factors.
    if (!(n3 > 0.0))
        return std::nullopt;
    const double kzp = calc::read_input(in, f.kzp);
    return limit_box{calc::reduced_strength(calc::read_input(in, f.collapse, section), kzp),
                     calc::reduced_strength(calc::read_input(in, f.burst, section), kzp), *Q / n3};
}

std::vector<calc::ellipse_point> points_of(const wall_loads& loads) {
    const std::size_t n = std::min(
        {loads.pressures.inside.size(), loads.pressures.outside.size(), loads.force.size()});
    std::vector<calc::ellipse_point> points(n);
    // Inside minus outside: 30 against 22 MPa plots at +8, on the burst side, and a collapse load
    // comes out negative.
    for (std::size_t i = 0; i < n; ++i)
        points[i] = {loads.force[i], loads.pressures.inside[i] - loads.pressures.outside[i]};
    return points;
}

ellipse_chart ellipse_chart_of(const calc::well_inputs& in, const calc::calc_state& state,
                               std::size_t string) {
    ellipse_chart chart;
    chart.string = string;
    chart.n4 = calc::triaxial_design_factor(in);
    const std::vector<std::optional<calc::pipe_body>> bodies = calc::section_bodies(in, string);
    for (std::size_t k = 0; k < bodies.size(); ++k) {
        // The reference holds only until the next emplace_back, so it is used within this turn. A
        // section without a pipe body still gets its entry, with no ellipse, which keeps entries
        // and section numbers in step.
        section_limits& limits = chart.sections.emplace_back();
        limits.section = k;
        if (bodies[k])
            limits.ellipse = calc::yield_ellipse(*bodies[k], chart.n4, ellipse_points_per_branch);
        limits.box = box_of(in, string, k);
    }
    for (const result_tab tab : cases_of(in)) {
        const load_case& c = load_case_of(tab);
        // Tension and triaxial are passed over as sources of points: wall_loads_of already
        // supplies the axial force along with each pressure case's pressures.
        if (!is_pressure_case(c) || !checks_string(c, in, string))
            continue;
        std::vector<calc::ellipse_point> points = points_of(wall_loads_of(c, in, state, string));
        if (!points.empty())
            chart.loads.push_back({tab, std::move(points)});
    }
    return chart;
}

} // namespace

void calculate_every_case(const calc::well_inputs& in, calc::calc_state& state) {
    no_chart sink;
    // The cases run in table order, which puts the triaxial check, the last row, after the
    // pressure and tension cases its model text combines. The results wanted here are the arrays
    // left in the state.
    for (const result_tab tab : cases_of(in))
        calculate_tab(tab, in, state, sink);
}

margin_charts margin_charts_of(const calc::well_inputs& in, const calc::calc_state& state) {
    const std::vector<result_tab> tabs = cases_of(in);
    const bool triaxial = std::find(tabs.begin(), tabs.end(), result_tab::triaxial) != tabs.end();
    margin_charts charts;
    for (const std::size_t string : {calc::upper_string, calc::lower_string}) {
        charts.margins.push_back(margin_chart_of(in, state, string));
        if (triaxial)
            charts.ellipses.push_back(ellipse_chart_of(in, state, string));
    }
    return charts;
}

} // namespace checks
