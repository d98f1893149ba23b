// The loads a reviewer reads at the wellhead, every 500 m and the key depths.
#include "calc/well_calc.h"
#include "checks/key_depth_loads.h"
#include "lowered_level_well.h"

#include <gtest/gtest.h>

namespace {

constexpr double g = 0.00980665; // MPa per metre of a fluid of 1 g/cm3

// The upper string to 1 000 m (collapse 6, КЗП 90), the lower one to 2 000 m (collapse 30,
// КЗП 100), cement from 1 000 m to the bottom, the level dropped to 500 m.
calc::well_inputs well() {
    return lowered_level_well("6", "90");
}

// Tab 4's load: 0,01·z, less the fluid standing above the level below it.
double operation_load(double z) {
    return 0.01 * z - (z > 500 ? (z - 500) * 1.2 * g : 0.0);
}

TEST(KeyDepthLoads, WellheadStepsAndKeyDepthsWithBothStrings) {
    const calc::well_inputs in = well();
    calc::calc_state state;
    calc::calc_base_profile(in, state);
    calc::calc_exploit(in, state);
    const std::vector<checks::key_depth_row> rows =
        checks::key_depth_loads(checks::result_tab::operation, in, state);
    const struct {
        double depth;
        const char* label;
        bool upper; // the upper string reaches the depth
    } expected[] = {
        {0, "устье", true},
        {500, "уровень", true},
        {1000, "ОК верх, цемент 1 кровля", true},
        {1500, "", false},
        {2000, "ОК низ, цемент 1 подошва", false},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const checks::key_depth_row& row = rows[i];
        EXPECT_EQ(row.depth, expected[i].depth);
        EXPECT_EQ(row.label, expected[i].label);
        ASSERT_TRUE(row.strings[calc::lower_string]);
        EXPECT_NEAR(row.strings[calc::lower_string]->load, operation_load(row.depth), 1e-9);
        EXPECT_EQ(row.strings[calc::upper_string].has_value(), expected[i].upper) << row.depth;
        EXPECT_FALSE(row.exceeded()) << row.depth;
    }
    // At 500 m the upper string carries 5 MPa against 6: a design factor of 1,2.
    const checks::string_at_node& upper = *rows[1].strings[calc::upper_string];
    EXPECT_DOUBLE_EQ(upper.load, 5.0);
    EXPECT_DOUBLE_EQ(upper.allowed, 5.4);
    EXPECT_DOUBLE_EQ(*upper.design_factor, 1.2);
    EXPECT_FALSE(rows[0].strings[calc::upper_string]->design_factor) << "no load at the wellhead";
}

TEST(KeyDepthLoads, AnExceedanceAndAStringThatCannotBeChecked) {
    calc::well_inputs in = well();
    in.upper().lowest().collapse = "5";
    in.lower().lowest().collapse.clear();
    calc::calc_state state;
    calc::calc_base_profile(in, state);
    calc::calc_exploit(in, state);
    const std::vector<checks::key_depth_row> rows =
        checks::key_depth_loads(checks::result_tab::operation, in, state);
    ASSERT_EQ(rows.size(), 3u) << "down to the upper string only";
    EXPECT_TRUE(rows[1].exceeded()); // 5 MPa against 5 × 0,9
    EXPECT_FALSE(rows[1].strings[calc::lower_string]);
    EXPECT_TRUE(checks::key_depth_loads(checks::result_tab::general, in, state).empty());
}

} // namespace
