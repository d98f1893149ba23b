#include "calc/triaxial.h"

#include "calc/axial.h"
#include "calc/string_sections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 177,8 × 9,19 mm N80: d = 159,42 mm, σт 551,6 MPa, A = 4 867,98 mm².
constexpr calc::pipe_body n80 = {177.8, 159.42, 551.6};

double area_of(const calc::pipe_body& pipe) {
    return calc::steel_area(pipe.D, (pipe.D - pipe.d) / 2);
}

// The equivalent stress with no pressure inside, the ellipse's ΔP being −Pe.
double stress_on_ellipse(const calc::pipe_body& pipe, double F, double dP) {
    return calc::equivalent_stress(calc::inner_wall_stresses(pipe, 0, -dP, F));
}

} // namespace

TEST(Triaxial, WorkedCases) {
    const struct {
        double Pi, Pe, F;
        double axial, hoop, equivalent, factor;
        bool meets_n4; // n4 = 1,25
    } cases[] = {
        {40, 15, 1000, 205.42, 215.02, 250.36, 2.203, true},
        {0, 30, 1000, 205.42, -306.02, 445.77, 1.237, false},
    };
    EXPECT_NEAR(area_of(n80), 4867.98, 0.005);
    for (const auto& c : cases) {
        const calc::wall_stresses s = calc::inner_wall_stresses(n80, c.Pi, c.Pe, c.F);
        EXPECT_NEAR(s.axial, c.axial, 0.005) << c.Pi << " / " << c.Pe;
        EXPECT_NEAR(s.hoop, c.hoop, 0.005) << c.Pi << " / " << c.Pe;
        EXPECT_EQ(s.radial, -c.Pi);
        EXPECT_NEAR(calc::equivalent_stress(s), c.equivalent, 0.005) << c.Pi << " / " << c.Pe;
        const std::optional<double> factor = calc::triaxial_factor(n80, c.Pi, c.Pe, c.F);
        ASSERT_TRUE(factor);
        EXPECT_NEAR(*factor, c.factor, 0.0005) << c.Pi << " / " << c.Pe;
        EXPECT_EQ(*factor >= 1.25, c.meets_n4) << c.Pi << " / " << c.Pe;
    }
}

TEST(Triaxial, AnUnstressedWallHasNoFactor) {
    EXPECT_EQ(calc::triaxial_factor(n80, 0, 0, 0), std::nullopt);
    // Equal pressures inside and out with the end force they press on a closed pipe: every
    // principal stress is −P, which shears nothing.
    const double P = 20;
    EXPECT_NEAR(calc::equivalent_stress(
                    calc::inner_wall_stresses(n80, P, P, -P * area_of(n80) * calc::kn_per_n)),
                0.0, 1e-9);
}

// A string of N80 below 1 000 m and P110 above it, under Pe 30 MPa and 1 000 kN: each node
// takes its section's pipe, the boundary the one worse off; a section without its yield
// strength is left out.
TEST(Triaxial, EachNodeTakesItsSectionsPipe) {
    calc::well_inputs in;
    in.lower().depth = "2000";
    in.lower().sections.resize(2);
    for (calc::pipe_section& s : in.lower().sections) {
        s.diameter = "177,8";
        s.wall = "9,19";
    }
    in.lower().sections[0].top = "1000";
    in.lower().sections[0].yield_strength = "551,6";
    in.lower().sections[1].yield_strength = "758";
    calc::calc_state state;
    state.depth_mas = {0, 1000, 2000};
    const calc::wall_pressures pressures{{0, 0, 0}, {30, 30, 30}};
    const std::vector<double> F = {1000, 1000, 1000};

    calc::triaxial_nodes nodes =
        calc::triaxial_at_nodes(in, calc::lower_string, state, pressures, F);
    EXPECT_EQ(nodes.section, (std::vector<std::size_t>{1, 0, 0}));
    EXPECT_EQ(nodes.yield, (std::vector<double>{758, 551.6, 551.6}));
    for (const double stress : nodes.stress)
        EXPECT_NEAR(stress, 445.77, 0.005);

    in.lower().sections[1].yield_strength.clear();
    nodes = calc::triaxial_at_nodes(in, calc::lower_string, state, pressures, F);
    EXPECT_EQ(nodes.yield, (std::vector<double>{0, 551.6, 551.6}));
    EXPECT_EQ(nodes.stress[0], 0);
}

// At both ends of the range the wall is at the limit, between them within it; a pressure
// difference past the limit under any force gives none.
TEST(Triaxial, TheForcesThatKeepTheWallWithinALimit) {
    const double Y = 551.6 / 1.25;
    for (const auto& [Pi, Pe] : {std::pair{40.0, 15.0}, {0.0, 30.0}, {45.0, 0.0}}) {
        const std::optional<calc::force_range> range = calc::axial_force_range(n80, Pi, Pe, Y);
        ASSERT_TRUE(range) << Pi << " / " << Pe;
        for (const double F : {range->low, range->high})
            EXPECT_NEAR(calc::equivalent_stress(calc::inner_wall_stresses(n80, Pi, Pe, F)), Y,
                        1e-9);
        const double middle = (range->low + range->high) / 2;
        EXPECT_LT(calc::equivalent_stress(calc::inner_wall_stresses(n80, Pi, Pe, middle)), Y);
    }
    EXPECT_EQ(calc::axial_force_range(n80, 0, 80, Y), std::nullopt);
}

TEST(TriaxialEllipse, EveryPointStressesTheWallToTheLimit) {
    const std::size_t per_branch = 40;
    for (const double n4 : {1.0, 1.25}) {
        const std::vector<calc::ellipse_point> points = calc::yield_ellipse(n80, n4, per_branch);
        ASSERT_EQ(points.size(), 2 * per_branch - 1);
        EXPECT_EQ(points.front().F, points.back().F);
        EXPECT_EQ(points.front().dP, points.back().dP);
        for (const calc::ellipse_point& p : points)
            EXPECT_NEAR(stress_on_ellipse(n80, p.F, p.dP), n80.yield_strength / n4, 1e-9)
                << p.F << " kN, " << p.dP << " MPa";
        // The burst branch rises in force, the collapse branch comes back over the same forces
        // below it.
        for (std::size_t i = 0; i + 1 < per_branch; ++i) {
            const calc::ellipse_point& burst = points[i];
            const calc::ellipse_point& collapse = points[points.size() - 1 - i];
            EXPECT_LT(burst.F, points[i + 1].F) << i;
            EXPECT_NEAR(collapse.F, burst.F, 1e-9) << i;
            EXPECT_GE(burst.dP, collapse.dP) << i;
        }
    }
}

TEST(TriaxialEllipse, LimitsAtAGivenForce) {
    const double n4 = 1.25;
    const double Y = n80.yield_strength / n4;
    const double yield_load = Y * area_of(n80) * calc::kn_per_n; // the body's, over n4
    const double P = Y * (n80.D * n80.D - n80.d * n80.d) / (2 * n80.D * n80.D);
    const struct {
        double F;
        std::optional<calc::pressure_limits> expected;
    } cases[] = {
        // The body yield load takes all of σт/n4 with no pressure difference below zero.
        {yield_load, calc::pressure_limits{0, P}},
        {-yield_load, calc::pressure_limits{-P, 0}},
        {1.2 * yield_load, std::nullopt}, // past 2/√3 of it
        {-1.2 * yield_load, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto limits = calc::pressure_difference_limits(n80, n4, c.F);
        ASSERT_EQ(limits.has_value(), c.expected.has_value()) << c.F;
        if (!limits)
            continue;
        EXPECT_NEAR(limits->collapse, c.expected->collapse, 1e-9) << c.F;
        EXPECT_NEAR(limits->burst, c.expected->burst, 1e-9) << c.F;
    }
    const auto at_1000 = calc::pressure_difference_limits(n80, n4, 1000);
    ASSERT_TRUE(at_1000);
    for (const double dP : {at_1000->collapse, at_1000->burst})
        EXPECT_NEAR(stress_on_ellipse(n80, 1000, dP), Y, 1e-9) << dP;
}

// With no axial force and n4 = 1 the ellipse meets the ΔP axis at ±σт·(D² − d²)/(2D²). Since
// D² − d² = 4t(D − t), that is exactly the yield collapse pressure 2σт(D/t − 1)/(D/t)²: the
// two differ only by rounding, a few ulp (1,5e-14 MPa at most over these pipes). The burst
// side has the same magnitude, but as the limit of an external pressure below zero with none
// inside; the same ΔP as a pressure inside with none outside leaves the wall below σт.
TEST(TriaxialEllipse, AtNoForceTheLimitsAreTheYieldCollapsePressure) {
    const calc::pipe_body pipes[] = {
        n80, {244.48, 220.5, 551.6}, {339.7, 320.4, 379.2}, {114.3, 101.6, 758}};
    for (const calc::pipe_body& pipe : pipes) {
        const double t = (pipe.D - pipe.d) / 2;
        const double Dt = pipe.D / t;
        const double yield_collapse = 2 * pipe.yield_strength * (Dt - 1) / (Dt * Dt);
        const auto limits = calc::pressure_difference_limits(pipe, 1, 0);
        ASSERT_TRUE(limits);
        EXPECT_NEAR(limits->collapse, -yield_collapse, 1e-12) << pipe.D;
        EXPECT_NEAR(limits->burst, yield_collapse, 1e-12) << pipe.D;
        EXPECT_LT(calc::equivalent_stress(calc::inner_wall_stresses(pipe, limits->burst, 0, 0)),
                  pipe.yield_strength)
            << pipe.D;
    }
}
