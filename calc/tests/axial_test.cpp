/*
 * Checks the axial force along a string and the strengths that depend on it against hand-worked
 * numbers. Most cases start from one L80 string, change a text or an option and compute again.
 * grid_of must run before the force or the node strengths are asked for, since both work on the
 * depth grid it lays in the state.
 */
#include "calc/axial.h"
#include "calc/section_strength.h"

#include "test_well.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// 244,48 × 11,99 mm L80 to 2 000 m in a 1,2 g/cm3 fluid: 69,94 kg/m, yield 551,6 MPa, body
// 4 831 kN, long round thread 3 972 kN.
calc::well_inputs l80_string() {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "2000";
    in.fluid_density = "1,2";
    in.upper().depth = "2000";
    calc::pipe_section& pipe = in.upper().lowest();
    pipe.diameter = "244,48";
    pipe.wall = "11,99";
    pipe.weight = "69,94";
    pipe.yield_strength = "551,6";
    pipe.body_yield = "4831";
    pipe.joint_strength = "3972";
    return in;
}

calc::calc_state grid_of(const calc::well_inputs& in) {
    calc::calc_state state;
    calc::calc_base_profile(in, state);
    return state;
}

} // namespace

TEST(Axial, WorkedCaseInAirAndWithBuoyancy) {
    calc::well_inputs in = l80_string();
    const calc::calc_state state = grid_of(in);

    const std::vector<double> in_air = calc::axial_force(in, calc::upper_string, state);
    // One force per node from the wellhead down to the string depth.
    const auto down_to_shoe = std::count_if(state.depth_mas.begin(), state.depth_mas.end(),
                                            [](double z) { return z <= 2000; });
    ASSERT_EQ(in_air.size(), static_cast<std::size_t>(down_to_shoe));
    // 69,94 kg/m × 9,81 × 2 000 m = 1 372 223 N, the whole string hanging from the wellhead.
    EXPECT_NEAR(in_air.front(), 1372.2, 0.05);
    EXPECT_EQ(in_air.back(), 0.0);
    EXPECT_EQ(calc::tension_strength(in, calc::upper_string), 3972.0);
    // The load stays under the joint strength with a factor of 1,15: 3 972 / 1,15 is about 3 454
    // kN.
    EXPECT_LT(in_air.front(), 3972.0 / 1.15);

    EXPECT_NEAR(calc::steel_area(244.48, 11.99), 8757.0, 0.5);
    in.buoyancy = true;
    const std::vector<double> buoyed = calc::axial_force(in, calc::upper_string, state);
    // The fluid pressure at the shoe is 1,2 × 9,81 × 0,001 × 2 000 = 23,54 MPa, which on 8 757 mm²
    // of steel pushes up with 206,2 kN. That comes off the force at every depth: 1 372,2 − 206,2 =
    // 1 166,0 at the top, and the bottom end goes into compression.
    EXPECT_NEAR(buoyed.front(), 1166.0, 0.05);
    EXPECT_NEAR(buoyed.back(), -206.2, 0.05);

    // Nothing to hang without a depth; the lower string has none here.
    EXPECT_TRUE(calc::axial_force(in, calc::lower_string, state).empty());
}

TEST(Axial, TensionStrengthIsTheSmallerOfThoseGiven) {
    calc::well_inputs in = l80_string();
    const struct {
        const char* joint;
        const char* body;
        std::optional<double> expected;
    } cases[] = {
        {"3972", "4831", 3972.0}, {"5000", "4831", 4831.0}, {"", "4831", 4831.0},
        {"3972", "", 3972.0},     {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        in.upper().lowest().joint_strength = c.joint;
        in.upper().lowest().body_yield = c.body;
        EXPECT_EQ(calc::tension_strength(in, calc::upper_string), c.expected)
            << c.joint << " / " << c.body;
    }
}

TEST(Axial, CollapseFactorUnderTension) {
    // At half the yield load the factor is √(1 − 0,75 · 0,5²) − 0,5 · 0,5 = 0,901388 − 0,25.
    // Compression leaves it at 1, and from the full yield load on it is held at 0.
    const struct {
        double r;
        double k;
    } cases[] = {{-0.5, 1.0}, {0.0, 1.0}, {0.5, 0.651388}, {1.0, 0.0}, {1.5, 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(calc::collapse_factor(c.r), c.k, 5e-7) << c.r;
}

TEST(Axial, CollapseIsReducedOnlyWithTheOptionAndAYieldStrength) {
    calc::well_inputs in = l80_string();
    in.upper().lowest().collapse = "30";
    const calc::calc_state state = grid_of(in);
    // Captures the inputs by reference, so each call computes afresh from the texts and options as
    // they stand then.
    const auto collapse = [&] {
        return calc::strength_at_nodes(in, calc::upper_string, calc::strength_kind::collapse, state)
            .value;
    };
    EXPECT_FALSE(calc::collapse_reduced_by_tension(in, calc::upper_string));
    EXPECT_EQ(collapse().front(), 30.0);
    in.tension_reduces_collapse = true;
    EXPECT_TRUE(calc::collapse_reduced_by_tension(in, calc::upper_string));
    // r at the wellhead: 1 372,2 kN over 8 757 mm² × 551,6 MPa.
    const double r = 1372.2228 * 1000 / (calc::steel_area(244.48, 11.99) * 551.6);
    // With r about 0,284 the factor is about 0,827, so the 30 falls to roughly 24,8 at the
    // wellhead.
    EXPECT_NEAR(collapse().front(), 30 * calc::collapse_factor(r), 3e-5);
    EXPECT_EQ(collapse().back(), 30.0); // no tension at the shoe
    // The option is still on here, so this shows that a section without a yield strength keeps its
    // full collapse strength.
    in.upper().lowest().yield_strength.clear();
    EXPECT_FALSE(calc::collapse_reduced_by_tension(in, calc::upper_string));
    EXPECT_EQ(collapse().front(), 30.0);
}

TEST(Axial, AConversionErrorNamesTheWeightField) {
    calc::well_inputs in = l80_string();
    in.upper().lowest().weight = "69.94";
    // Stands outside the try: the grid is laid without trouble from these inputs, so the error
    // caught has to come from axial_force.
    const calc::calc_state state = grid_of(in);
    try {
        calc::axial_force(in, calc::upper_string, state);
        FAIL() << "69.94 read as a number";
    } catch (const calc::conversion_error& e) {
        EXPECT_EQ(e.place().field, calc::input_field::upper_weight);
    }
}
