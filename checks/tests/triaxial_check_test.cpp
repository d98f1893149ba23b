#include "checks/triaxial_check.h"

#include "calc/triaxial.h"
#include "checks/memo_text.h"
#include "every_case_well.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using checks::result_tab;

const calc::pipe_body n80{177.8, 177.8 - 2 * 9.19, 551.6};

// Pi and Pe of each case on the lower string, worked out by hand: the formation pressure is
// 0,0105·z, the backup 0,011·z, the well's fluid 1,2 g/cm3.
TEST(TriaxialCheck, EachCaseLoadsBothSidesOfTheWall) {
    const struct {
        result_tab tab;
        std::size_t string;
        double z;
        double inside;
        double outside;
    } cases[] = {
        {result_tab::upper, calc::upper_string, 1000, 1.2 * 9.81, 11.0},
        {result_tab::cementing, calc::lower_string, 1000, 1.2 * 9.81, 0.0},
        {result_tab::operation, calc::lower_string, 2000, 1.2 * 9.80665e-3 * 1500, 21.0},
        {result_tab::evacuation, calc::lower_string, 2000, 0.0, 21.0},
        {result_tab::pressure_test, calc::lower_string, 1500, 15 + 1.2 * 9.81e-3 * 1500, 16.5},
        {result_tab::gas_filled, calc::lower_string, 0, 31.5 - 0.2 * 9.81e-3 * 3000, 0.0},
        {result_tab::tubing_leak, calc::lower_string, 2000, 25.614 + 1.1 * 9.81e-3 * 2000, 22.0},
    };
    ran_well w;
    for (const auto& c : cases) {
        SCOPED_TRACE(checks::tab_number(c.tab));
        w.run(c.tab);
        const checks::wall_loads loads =
            checks::wall_loads_of(checks::load_case_of(c.tab), w.in, w.state, c.string);
        const auto node = static_cast<std::size_t>(c.z);
        EXPECT_NEAR(loads.pressures.inside.at(node), c.inside, 0.001);
        EXPECT_NEAR(loads.pressures.outside.at(node), c.outside, 0.001);
    }
}

// At the wellhead the gas-filled string has the larger pressure, but the pressure test's plug
// adds ΔF = 15·π/4·159,42² = 299,41 kN to the string's weight, 1 138,65 kN: the test decides.
TEST(TriaxialCheck, TheCaseWorstOffAtANodeDecidesIt) {
    ran_well w;
    w.run(result_tab::triaxial);
    const double plug = calc::bore_force(calc::plug_pressure(w.in, calc::lower_string),
                                         calc::shoe_bore(w.in, calc::lower_string));
    EXPECT_NEAR(plug, 299.41, 0.01);
    const double weight = 38.69 * 9.81e-3 * 3000;
    const calc::calc_state::triaxial_profile& lower = w.state.triaxial_mas[calc::lower_string];
    const double tested =
        calc::equivalent_stress(calc::inner_wall_stresses(n80, 15, 0, weight + plug));
    const double gas = calc::equivalent_stress(calc::inner_wall_stresses(n80, 25.614, 0, weight));
    EXPECT_GT(tested, gas);
    EXPECT_NEAR(lower.stress.at(0), tested, 0.01);
    EXPECT_EQ(lower.tab.at(0), checks::tab_number(result_tab::pressure_test));
    EXPECT_EQ(lower.yield.at(0), 551.6);
    // Down to each string's shoe.
    EXPECT_EQ(w.state.depth_mas.at(lower.stress.size() - 1), 3000);
    const calc::calc_state::triaxial_profile& upper = w.state.triaxial_mas[calc::upper_string];
    EXPECT_EQ(w.state.depth_mas.at(upper.stress.size() - 1), 1500);

    // Switched off, the pressure test no longer loads the string.
    w.in.cases_on = {"gas_filled", "triaxial"};
    w.run(result_tab::triaxial);
    EXPECT_NEAR(lower.stress.at(0), gas, 0.01);
    EXPECT_EQ(lower.tab.at(0), checks::tab_number(result_tab::gas_filled));
}

// The records hold σэкв against σт and σт / n4 and name the case; a section without its yield
// strength is left out with a warning; switching the check on changes no other tab.
TEST(TriaxialCheck, RecordsNameTheCaseAndTheSectionsLeftOut) {
    ran_well w;
    w.in.lower().lowest().yield_strength = "250";
    w.in.upper().lowest().yield_strength.clear();
    const std::vector<std::string> lines = checks::memo_lines(w.run(result_tab::triaxial));
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0].rfind("Крит.: превышен предел текучести (трехосная проверка) ОК низ на "
                             "гл.z=0 со значением σэкв=",
                             0),
              0u);
    EXPECT_NE(lines[0].find("МПа, случай «Опрессовка колонны»"), std::string::npos);
    EXPECT_EQ(lines[1].rfind("Крит.: превышен предел текучести с учетом n4 ОК низ на гл.z=", 0),
              0u);
    EXPECT_EQ(lines[2], "Предупр.: нет диаметра, стенки или предела текучести ОК верх, "
                        "трехосная проверка не выполнена");

    ran_well without;
    without.in.lower().lowest().yield_strength = "250";
    without.in.upper().lowest().yield_strength.clear();
    ASSERT_EQ(without.in.cases_on.back(), "triaxial");
    without.in.cases_on.pop_back();
    for (const result_tab tab : checks::result_tabs) {
        if (tab == result_tab::triaxial)
            continue;
        EXPECT_EQ(checks::memo_lines(w.run(tab)), checks::memo_lines(without.run(tab)))
            << checks::tab_number(tab);
    }
}

} // namespace
