#include "checks/margin_profile.h"

#include "calc/axial.h"
#include "calc/triaxial.h"
#include "every_case_well.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using checks::check_kind;
using checks::result_tab;

const calc::pipe_body n80{177.8, 177.8 - 2 * 9.19, 551.6};
// The string's weight in air below the wellhead, kN: 38,69 kg/m over the lower string's 3 000 m.
const double lower_weight = 38.69 * 9.81e-3 * 3000;

checks::margin_charts charts_of(const calc::well_inputs& in) {
    calc::calc_state state;
    state.default_grad[0] = 0.0105;
    checks::calculate_every_case(in, state);
    return checks::margin_charts_of(in, state);
}

const checks::margin_line* line_of(const checks::margin_chart& chart, result_tab tab) {
    const auto line = std::find_if(chart.lines.begin(), chart.lines.end(),
                                   [tab](const checks::margin_line& l) { return l.tab == tab; });
    return line == chart.lines.end() ? nullptr : &*line;
}

// Each line's factor at a node is the strength there over the case's load, worked out by hand
// (formation pressure 0,0105·z, backup 0,011·z, the well's fluid 1,2 g/cm³): the empty string's
// collapse, the pressure test's burst, the string's weight in tension and the pressure test's
// von Mises stress with the plug's force at the wellhead.
TEST(MarginProfile, EachNodeHoldsStrengthOverTheLoadOfItsCase) {
    const checks::margin_charts charts = charts_of(every_case_well());
    ASSERT_EQ(charts.margins.size(), 2u);
    const double plug = 15 * calc::pi / 4 * n80.d * n80.d * 1e-3;
    const struct {
        std::size_t string;
        result_tab tab;
        std::size_t node;
        double factor;
    } cases[] = {
        {calc::lower_string, result_tab::evacuation, 2000, 37.3 / 21.0},
        {calc::lower_string, result_tab::pressure_test, 1500,
         49.9 / (15 + 1.2 * 9.81e-3 * 1500 - 16.5)},
        {calc::upper_string, result_tab::tension, 0, 2685 / (38.69 * 9.81e-3 * 1500)},
        {calc::lower_string, result_tab::triaxial, 0,
         551.6 /
             calc::equivalent_stress(calc::inner_wall_stresses(n80, 15, 0, lower_weight + plug))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(checks::tab_number(c.tab));
        const checks::margin_line* line = line_of(charts.margins[c.string], c.tab);
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->factor.at(c.node).has_value());
        EXPECT_NEAR(*line->factor[c.node], c.factor, 1e-3);
        EXPECT_EQ(charts.margins[c.string].depth.at(c.node), static_cast<double>(c.node));
    }
    // At the shoe the string hangs on nothing: no load, a gap.
    EXPECT_FALSE(line_of(charts.margins[calc::lower_string], result_tab::tension)
                     ->factor.at(3000)
                     .has_value());
}

// 100 ÷ КЗП, n3 and n4 each once, checks of the same factor on one line, and the factor axis to
// twice the largest of them, at least to 3.
TEST(MarginProfile, RequiredFactorsShareALineAndSetTheAxis) {
    using checks_of = std::vector<check_kind>;
    const struct {
        const char* kzp;
        const char* n4;
        std::vector<std::pair<double, checks_of>> required;
        double axis_end;
    } cases[] = {
        {"100",
         "",
         {{1.0, {check_kind::burst, check_kind::collapse}},
          {1.5, {check_kind::tension}},
          {1.25, {check_kind::triaxial}}},
         3.0},
        {"80",
         "2",
         {{1.25, {check_kind::burst, check_kind::collapse}},
          {1.5, {check_kind::tension}},
          {2.0, {check_kind::triaxial}}},
         4.0},
        {"80",
         "1,25",
         {{1.25, {check_kind::burst, check_kind::collapse, check_kind::triaxial}},
          {1.5, {check_kind::tension}}},
         3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kzp) + " " + c.n4);
        calc::well_inputs in = every_case_well();
        in.upper().kzp = c.kzp;
        in.cases.triaxial_factor = c.n4;
        const checks::margin_chart upper = charts_of(in).margins[calc::upper_string];
        ASSERT_EQ(upper.required.size(), c.required.size());
        for (std::size_t k = 0; k < c.required.size(); ++k) {
            EXPECT_DOUBLE_EQ(upper.required[k].factor, c.required[k].first);
            EXPECT_EQ(upper.required[k].checks, c.required[k].second);
        }
        EXPECT_DOUBLE_EQ(upper.axis_end, c.axis_end);
    }
}

// The lowest factor of the lower string: the empty string's collapse at the shoe, 37,3 ÷ 31,5;
// with a weak steel the triaxial check there, named by the case worst off at the node.
TEST(MarginProfile, TheLowestFactorNamesItsCheckCaseAndDepth) {
    const double evacuated_wall =
        calc::equivalent_stress(calc::inner_wall_stresses(n80, 0, 31.5, 0));
    const struct {
        const char* yield;
        result_tab line;
        result_tab named;
        double factor;
    } cases[] = {
        {"551,6", result_tab::evacuation, result_tab::evacuation, 37.3 / 31.5},
        {"250", result_tab::triaxial, result_tab::evacuation, 250 / evacuated_wall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yield);
        calc::well_inputs in = every_case_well();
        in.lower().lowest().yield_strength = c.yield;
        const checks::margin_chart lower = charts_of(in).margins[calc::lower_string];
        ASSERT_TRUE(lower.lowest.has_value());
        EXPECT_EQ(lower.lines.at(lower.lowest->line).tab, c.line);
        EXPECT_EQ(lower.lowest->load_case, c.named);
        EXPECT_EQ(lower.lowest->depth, 3000);
        EXPECT_NEAR(lower.lowest->factor, c.factor, 1e-3);
    }
}

// A case switched off draws nothing on either chart; without the triaxial case there are no
// ellipses and no triaxial line.
TEST(MarginProfile, ACaseSwitchedOffGivesNoLine) {
    for (const char* off : {"gas_filled", "triaxial"}) {
        SCOPED_TRACE(off);
        const result_tab tab =
            off == std::string("triaxial") ? result_tab::triaxial : result_tab::gas_filled;
        calc::well_inputs in = every_case_well();
        ASSERT_NE(line_of(charts_of(in).margins[calc::lower_string], tab), nullptr);
        in.cases_on.erase(std::find(in.cases_on.begin(), in.cases_on.end(), off));
        const checks::margin_charts charts = charts_of(in);
        for (const checks::margin_chart& chart : charts.margins)
            EXPECT_EQ(line_of(chart, tab), nullptr);
        EXPECT_EQ(charts.ellipses.size(), tab == result_tab::triaxial ? 0u : 2u);
        for (const checks::ellipse_chart& chart : charts.ellipses) {
            for (const checks::case_points& loads : chart.loads)
                EXPECT_NE(loads.tab, tab);
        }
    }
}

// Each section's ellipse at n4 and its box; each pressure case's points F and Pi − Pe from the
// wellhead to the shoe, the pressure test's force with its plug's.
TEST(MarginProfile, EllipseOfEachSectionWithTheCasesLoads) {
    calc::well_inputs in = every_case_well();
    in.cases.triaxial_factor = "1";
    in.lower().kzp = "90";
    // A second section above 1 000 m whose steel is not given: its box, but no ellipse.
    in.lower().lowest().top = "1000";
    in.lower().sections.push_back(in.lower().lowest());
    in.lower().sections.back().yield_strength.clear();
    const checks::margin_charts charts = charts_of(in);
    ASSERT_EQ(charts.ellipses.size(), 2u);
    const checks::ellipse_chart& lower = charts.ellipses[calc::lower_string];
    EXPECT_EQ(lower.n4, 1.0);
    ASSERT_EQ(lower.sections.size(), 2u);
    EXPECT_TRUE(lower.sections[1].ellipse.empty());

    // With no force, the collapse side meets the yield collapse pressure 2σт(D/t − 1)/(D/t)².
    const std::vector<calc::ellipse_point>& ellipse = lower.sections[0].ellipse;
    const auto half = ellipse.begin() + static_cast<std::ptrdiff_t>(ellipse.size() / 2);
    const auto after =
        std::find_if(half, ellipse.end(), [](const calc::ellipse_point& p) { return p.F < 0; });
    ASSERT_TRUE(after != ellipse.end() && after != half);
    const calc::ellipse_point a = *(after - 1);
    const calc::ellipse_point b = *after;
    const double at_no_force = a.dP + (b.dP - a.dP) * a.F / (a.F - b.F);
    const double Dt = 177.8 / 9.19;
    EXPECT_NEAR(at_no_force, -2 * 551.6 * (Dt - 1) / (Dt * Dt), 0.02);

    for (const checks::section_limits& section : lower.sections) {
        ASSERT_TRUE(section.box.has_value());
        EXPECT_NEAR(section.box->collapse, 37.3 * 0.9, 1e-9);
        EXPECT_NEAR(section.box->burst, 49.9 * 0.9, 1e-9);
        EXPECT_NEAR(section.box->tension, 2685 / 1.5, 1e-9);
    }

    const auto points_of = [&](result_tab tab) {
        const auto loads =
            std::find_if(lower.loads.begin(), lower.loads.end(),
                         [tab](const checks::case_points& p) { return p.tab == tab; });
        return loads == lower.loads.end() ? std::vector<calc::ellipse_point>{} : loads->points;
    };
    const std::vector<calc::ellipse_point> evacuated = points_of(result_tab::evacuation);
    ASSERT_FALSE(evacuated.empty());
    EXPECT_NEAR(evacuated.front().F, lower_weight, 0.01);
    EXPECT_NEAR(evacuated.front().dP, 0.0, 1e-9);
    EXPECT_NEAR(evacuated.back().F, 0.0, 1e-9);
    EXPECT_NEAR(evacuated.back().dP, -31.5, 1e-9);
    const std::vector<calc::ellipse_point> tested = points_of(result_tab::pressure_test);
    ASSERT_FALSE(tested.empty());
    EXPECT_NEAR(tested[0].F,
                lower_weight + calc::bore_force(calc::plug_pressure(in, calc::lower_string),
                                                calc::shoe_bore(in, calc::lower_string)),
                0.01);
    EXPECT_NEAR(tested[0].dP, 15.0, 1e-9);
    EXPECT_TRUE(points_of(result_tab::tension).empty());
}

} // namespace
