// The summary of the strength checks never says otherwise than the check lines.
#include "calc/well_calc.h"
#include "checks/strength_check.h"
#include "checks/strength_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 2000 m well with default gradients and a lowered level: tab 4's load is
// 0,01·z − (z − 500)·1,2·0,00980665 below 500 m and 0,01·z above, largest at 500 m (5 MPa)
// for an upper string set to 1000 m.
calc::well_inputs well(const std::string& collapse, const std::string& kzp) {
    calc::well_inputs in;
    in.upper().lowest().pipe = in.lower().lowest().pipe = "chosen";
    in.gradient_table.rows.resize(50);
    in.gauge_table.rows.resize(10);
    in.bottom_depth = "2000";
    in.fluid_density = "1,2";
    in.level_drop_depth = "500";
    in.upper().depth = "1000";
    in.upper().lowest().collapse = collapse;
    in.upper().kzp = kzp;
    in.upper().lowest().burst = "40";
    in.lower().depth = "2000";
    in.lower().lowest().collapse = "30";
    in.lower().kzp = "100";
    in.slurries[0].density = "1,8";
    in.slurries[0].top = "1000";
    in.slurries[0].length = "1000";
    return in;
}

void run_all(const calc::well_inputs& in, calc::calc_state& state) {
    calc::calc_base_profile(in, state);
    calc::calc_upper(in, state);
    calc::calc_cement(in, state);
    calc::calc_exploit(in, state);
}

TEST(StrengthSummary, LargestLoadAndItsDepthOverTheString) {
    const calc::well_inputs in = well("6", "90");
    calc::calc_state state;
    run_all(in, state);
    const std::vector<checks::summary_row> rows = checks::strength_summary(in, state);
    ASSERT_EQ(rows.size(), 7u);
    const checks::summary_row& operation_upper = rows[3];
    EXPECT_EQ(operation_upper.tab, checks::result_tab::operation);
    EXPECT_DOUBLE_EQ(operation_upper.largest_load, 5.0);
    EXPECT_DOUBLE_EQ(operation_upper.load_depth, 500.0);
    EXPECT_DOUBLE_EQ(operation_upper.limit, 6.0);
    EXPECT_DOUBLE_EQ(operation_upper.kzp, 90.0);
    EXPECT_FALSE(operation_upper.exceeded); // 5 is not above 6 × 0,9 = 5,4
}

TEST(StrengthSummary, VerdictAgreesWithTheCheckRecords) {
    // Limits around the largest loads, КЗП that moves the allowed load across them.
    const struct {
        const char* collapse;
        const char* kzp;
    } cases[] = {{"6", "90"},  {"5,5", "90"}, {"5", "100"}, {"4,9", "100"},
                 {"100", "1"}, {"6", ""},     {"0", "100"}, {"-1", "100"}};
    for (const auto& c : cases) {
        const calc::well_inputs in = well(c.collapse, c.kzp);
        calc::calc_state state;
        run_all(in, state);
        const std::vector<checks::summary_row> rows = checks::strength_summary(in, state);
        // The pressure rows; the tension rows have their own test.
        for (std::size_t k = 0; k < 5; ++k) {
            const checks::summary_row& row = rows[k];
            ASSERT_TRUE(row.missing.empty());
            // Rows 1 and 3 are the upper string's collapse, rows 2 and 4 the lower one's.
            const checks::casing string =
                k == 0 || k % 2 == 1 ? checks::casing::upper : checks::casing::lower;
            bool exceeded = false;
            for (const checks::check_record& r : checks::strength_check(row.tab, in, state))
                exceeded |= r.with_kzp && r.string == string && r.exceeded;
            EXPECT_EQ(row.exceeded, exceeded)
                << c.collapse << " / " << c.kzp << ": " << row.evaluation;
        }
    }
}

TEST(StrengthSummary, AnEvaluationWithoutItsInputsSaysWhy) {
    calc::well_inputs in = well("6", "90");
    in.lower().depth.clear();
    calc::calc_state state;
    calc::calc_base_profile(in, state);
    calc::calc_cement(in, state);
    const std::vector<checks::summary_row> rows = checks::strength_summary(in, state);
    EXPECT_NE(rows[0].missing.find("нет расчета"), std::string::npos); // tab 2 not run
    EXPECT_TRUE(rows[1].missing.empty());
    EXPECT_NE(rows[2].missing.find("нет глубины"), std::string::npos);
    EXPECT_NE(rows[3].missing.find("нет расчета"), std::string::npos);
}

// The lower string of 3 000 m in two sections meeting at 1 500 m, with the collapse strengths
// given, in a 3 000 m well whose level drops to 1 000 m with a fluid of 0,9 g/cm3: tab 4's load
// 0,01·z − (z − 1000)·0,9·0,00980665 grows down to the shoe (12,35 MPa), 10,59 MPa at 1 500 m.
calc::well_inputs two_section_well(const std::string& upper_collapse,
                                   const std::string& lowest_collapse) {
    calc::well_inputs in = well("6", "90");
    in.bottom_depth = "3000";
    in.fluid_density = "0,9";
    in.level_drop_depth = "1000";
    in.lower().depth = "3000";
    in.lower().lowest().top = "1500";
    in.lower().lowest().collapse = lowest_collapse;
    in.lower().sections.push_back(in.lower().lowest());
    in.lower().sections[1].collapse = upper_collapse;
    return in;
}

TEST(StrengthSummary, GovernedByTheLargestLoadToStrengthAndItsSection) {
    // The worked case: 177,8 × 10,36 P110 (collapse 58,81 MPa as the shipped catalogue gives it)
    // below 177,8 × 9,19 N80 (37,30 MPa).
    const struct {
        const char* name;
        const char* upper_collapse;
        const char* lowest_collapse;
        double depth;
        int section;
        double limit;
    } cases[] = {
        // 10,59 / 37,30 at the boundary, where the weaker section counts, beats 12,35 / 58,81.
        {"weaker upper section", "37,30", "58,81", 1500, 2, 37.30},
        {"weaker lowest section", "37,30", "25", 3000, 1, 25},
        // No strength outranks any strength; among nodes of the same one, the largest load.
        {"upper section without strength", "0", "58,81", 1500, 2, 0},
        {"lowest section below 0", "37,30", "-1", 3000, 1, -1},
    };
    for (const auto& c : cases) {
        const calc::well_inputs in = two_section_well(c.upper_collapse, c.lowest_collapse);
        calc::calc_state state;
        run_all(in, state);
        const std::vector<checks::summary_row> rows = checks::strength_summary(in, state);
        const checks::summary_row& row = rows[4];
        ASSERT_EQ(row.evaluation, "Смятие ОК низ");
        ASSERT_TRUE(row.has_load) << c.name;
        EXPECT_EQ(row.load_depth, c.depth) << c.name;
        EXPECT_EQ(row.section, c.section) << c.name;
        EXPECT_TRUE(row.several_sections);
        EXPECT_DOUBLE_EQ(row.limit, c.limit) << c.name;
        EXPECT_DOUBLE_EQ(row.largest_load, state.exploit_mas[0][static_cast<std::size_t>(c.depth)])
            << c.name;
    }
}

} // namespace
