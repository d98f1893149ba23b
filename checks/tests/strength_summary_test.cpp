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

} // namespace
