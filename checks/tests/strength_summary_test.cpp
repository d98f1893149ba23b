// The summary of the strength checks never says otherwise than the check lines.
#include "calc/well_calc.h"
#include "checks/strength_check.h"
#include "checks/strength_summary.h"
#include "lowered_level_well.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

calc::well_inputs well(const std::string& collapse, const std::string& kzp) {
    return lowered_level_well(collapse, kzp);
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
    ASSERT_EQ(rows.size(), 8u);
    const checks::summary_row& operation_upper = rows[4];
    EXPECT_EQ(operation_upper.tab, checks::result_tab::operation);
    EXPECT_DOUBLE_EQ(operation_upper.largest_load, 5.0);
    EXPECT_DOUBLE_EQ(operation_upper.load_depth, 500.0);
    EXPECT_DOUBLE_EQ(operation_upper.limit, 6.0);
    EXPECT_DOUBLE_EQ(operation_upper.kzp, 90.0);
    EXPECT_FALSE(operation_upper.exceeded); // 5 is not above 6 × 0,9 = 5,4
    // The margins a reviewer reads: 6 / 5 and 5 / 5,4.
    EXPECT_DOUBLE_EQ(operation_upper.allowed, 5.4);
    EXPECT_DOUBLE_EQ(*checks::design_factor(operation_upper), 1.2);
    EXPECT_DOUBLE_EQ(*checks::utilisation(operation_upper), 5.0 / 5.4 * 100.0);
}

// The gauge reading of row 1 against 80 % of the BOP test pressure, as the general tab's
// check compares them.
TEST(StrengthSummary, GaugeRowAgainstTheBopTestPressure) {
    const struct {
        const char* reading;
        const char* bop;
        bool exceeded;
        double factor;      // BOP ÷ reading
        double utilisation; // reading ÷ (0,8 × BOP), %
        const char* missing;
    } cases[] = {
        {"20", "30", false, 1.5, 20.0 / 24.0 * 100.0, ""},
        {"25", "30", true, 1.2, 25.0 / 24.0 * 100.0, ""},
        {"20", "", false, 0, 0, "нет давления опрессовки ПВО"},
        {"0", "30", false, 0, 0, "показание манометра не больше 0"},
        {"", "30", false, 0, 0, "нет показания манометра в строке №1"},
    };
    for (const auto& c : cases) {
        calc::well_inputs in = well("6", "90");
        in.gauge_row = "1";
        in.gauge_table.set_cell(calc::col_gauge_reading, 1, c.reading);
        in.bop_test_pressure = c.bop;
        calc::calc_state state;
        run_all(in, state);
        const checks::summary_row row = checks::strength_summary(in, state)[0];
        EXPECT_EQ(row.kind, checks::check_kind::gauge);
        EXPECT_NE(row.missing.find(c.missing), std::string::npos) << c.reading << " " << c.bop;
        if (!row.missing.empty())
            continue;
        EXPECT_EQ(row.exceeded, c.exceeded) << c.reading;
        EXPECT_DOUBLE_EQ(*checks::design_factor(row), c.factor) << c.reading;
        EXPECT_DOUBLE_EQ(*checks::utilisation(row), c.utilisation) << c.reading;
        bool record_exceeded = false;
        for (const checks::check_record& r :
             checks::strength_check(checks::result_tab::general, in, state))
            record_exceeded |= r.kind == checks::check_kind::gauge && r.exceeded;
        EXPECT_EQ(row.exceeded, record_exceeded) << c.reading;
    }
}

// The verdict names the smallest design factor, among the exceedances when there are any: a
// string with a low КЗП may exceed at a larger factor than another string passes at.
TEST(StrengthSummary, GoverningRowIsTheSmallestFactorOfTheWorstKind) {
    const auto row = [](double load, double limit, bool exceeded) {
        checks::summary_row r;
        r.has_load = true;
        r.largest_load = load;
        r.limit = limit;
        r.exceeded = exceeded;
        return r;
    };
    checks::summary_row missing;
    missing.missing = "не выполнена: нет расчета";
    const std::vector<checks::summary_row> passing = {missing, row(10, 20, false),
                                                      row(10, 15, false), row(10, 15, false)};
    EXPECT_EQ(checks::governing_row(passing), &passing[2]);
    const std::vector<checks::summary_row> failing = {row(10, 15, false), row(10, 18, true),
                                                      row(-5, 18, true)};
    EXPECT_EQ(checks::governing_row(failing), &failing[1]);
    const std::vector<checks::summary_row> without_strength = {row(10, 18, true), row(5, 0, true)};
    EXPECT_EQ(checks::governing_row(without_strength), &without_strength[1]);
    EXPECT_EQ(checks::governing_row({missing}), nullptr);
    EXPECT_FALSE(checks::design_factor(row(0, 15, false)));
    EXPECT_FALSE(checks::design_factor(row(5, 0, false)));
}

// Only a node that carries load governs: tension may leave no strength at the wellhead, where
// the load is 0, and that node must not hide the margin deeper down.
TEST(StrengthSummary, ANodeWithoutLoadNeverGoverns) {
    const struct {
        const char* name;
        std::vector<double> load;
        std::vector<double> strength;
        std::optional<std::size_t> governing;
    } cases[] = {
        {"no strength and no load at the wellhead", {0, 5, 9}, {0, 10, 10}, 2},
        {"no strength and a load below 0", {-1, 5, 3}, {0, 10, 4}, 2},
        {"the largest ratio among the loaded nodes", {0, 6, 3}, {10, 10, 4}, 2},
        {"no strength where a load is", {0, 1, 9}, {10, 0, 10}, 1},
        {"a load that is not a number", {std::nan(""), 2, 1}, {0, 10, 10}, 1},
        {"no node carries load", {0, -2, 0}, {0, 10, 0}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checks::governing_node(c.load, c.strength), c.governing) << c.name;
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
        for (std::size_t k = 1; k < 6; ++k) {
            const checks::summary_row& row = rows[k];
            ASSERT_TRUE(row.missing.empty());
            // Rows 2 and 4 are the upper string's collapse, rows 3 and 5 the lower one's.
            const checks::casing string =
                k == 1 || k % 2 == 0 ? checks::casing::upper : checks::casing::lower;
            EXPECT_EQ(row.string, string);
            bool exceeded = false;
            for (const checks::check_record& r : checks::strength_check(row.tab, in, state))
                exceeded |= r.with_kzp && r.string == string && r.exceeded;
            EXPECT_EQ(row.exceeded, exceeded)
                << c.collapse << " / " << c.kzp << ": " << row.evaluation;
        }
    }
}

// The upper string in operation: 0,01·z down to 500 m, then 5,884 − 0,00176798·z to 1 000 m.
// The interval over the allowed load runs from the node the check's record names to the last
// node over it, around the governing node at 500 m.
TEST(StrengthSummary, ExceedanceIntervalFromTheRecordsNodeToTheLast) {
    const struct {
        const char* collapse;
        const char* kzp;
        std::optional<double> first;
        std::optional<double> last;
    } cases[] = {
        {"4,555", "100", 456, 751}, // over 4,555 from 456 m to 751 m
        {"5,0611", "90", 456, 751}, // the same allowed load by КЗП
        {"4", "100", 401, 1000},    // over down to the shoe
        {"6", "90", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const calc::well_inputs in = well(c.collapse, c.kzp);
        calc::calc_state state;
        run_all(in, state);
        const checks::summary_row row = checks::strength_summary(in, state)[4];
        ASSERT_EQ(row.evaluation, "Смятие ОК верх");
        EXPECT_EQ(row.load_depth, 500.0) << c.collapse;
        EXPECT_EQ(row.first_over_depth, c.first) << c.collapse;
        EXPECT_EQ(row.last_over_depth, c.last) << c.collapse;
        std::optional<double> record_depth;
        for (const checks::check_record& r : checks::strength_check(row.tab, in, state)) {
            if (r.with_kzp && r.string == checks::casing::upper && r.exceeded)
                record_depth = r.depth;
        }
        EXPECT_EQ(row.first_over_depth, record_depth) << c.collapse;
    }
}

TEST(StrengthSummary, AnEvaluationWithoutItsInputsSaysWhy) {
    calc::well_inputs in = well("6", "90");
    in.lower().depth.clear();
    calc::calc_state state;
    calc::calc_base_profile(in, state);
    calc::calc_cement(in, state);
    const std::vector<checks::summary_row> rows = checks::strength_summary(in, state);
    EXPECT_NE(rows[0].missing.find("не указан номер строки манометра"), std::string::npos);
    EXPECT_NE(rows[1].missing.find("нет расчета"), std::string::npos); // tab 2 not run
    EXPECT_TRUE(rows[2].missing.empty());
    EXPECT_NE(rows[3].missing.find("нет глубины"), std::string::npos);
    EXPECT_NE(rows[5].missing.find("нет расчета"), std::string::npos);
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
        const checks::summary_row& row = rows[5];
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
