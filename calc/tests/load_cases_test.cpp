/*
 * Builds small wells from typed texts, runs the base profile and then a load case, and compares
 * the resulting pressures with hand-worked values or a second way of computing them. The base
 * profile must come first: it puts the depth grid and base pressures into the calc_state, where
 * the load cases read them and add their own arrays. A changed bottom depth therefore needs a new
 * base profile before the load case. Nodes lie one metre apart and the bottom one is repeated, so
 * a 10 m well has 12. Other tests fix what the state holds after a field that cannot be read.
 */
#include "test_well.h"

#include "calc/number_format.h"

#include <algorithm>
#include <random>

namespace {

using test_well::near;
using test_well::node_at;

// Upper string at 1000 m, fluid 1,2, gauge pressure 3 from a zero-gradient gauge row.
calc::well_inputs upper_well() {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "2000";
    in.fluid_density = "1,2";
    in.upper().depth = "1000";
    in.gauge_row = "1";
    test_well::set_row(in.gauge_table, 1, {"1", "0", "0", "0", "", "", "3"});
    return in;
}

// Inside is the gauge pressure plus the fluid column, outside the larger of 0,011 × z and the
// formation pressure, down to the string depth. At 500 m that is 5,886 + 3 = 8,886 against 5,5, a
// net load of 3,386.
TEST(CalcUpper, InternalMinusExternalDownToTheString) {
    calc::calc_state s;
    const calc::well_inputs in = upper_well();
    calc::calc_base_profile(in, s);
    calc::calc_upper(in, s);

    struct expected_node {
        double z, internal, external;
    };
    const std::vector<expected_node> nodes = {
        {0, 3.0, 0.0},
        {500, 500 * 1.2 * 9.81 * 0.001 + 3, 5.5},    // 0,011 × z beats the formation 5
        {1000, 1000 * 1.2 * 9.81 * 0.001 + 3, 11.0}, // a node at the string depth is inside
        {1001, 0.0, 10.01},                          // below: formation pressure outside
        {1500, 0.0, 15.0},
    };
    for (const auto& n : nodes) {
        const std::size_t i = node_at(s, n.z);
        EXPECT_TRUE(near(s.upper_mas[0][i], n.internal)) << n.z;
        EXPECT_TRUE(near(s.upper_mas[1][i], n.external)) << n.z;
        EXPECT_TRUE(near(s.upper_mas[2][i], n.internal - n.external)) << n.z;
    }
    EXPECT_TRUE(near(s.upper_mas[2][node_at(s, 1500)], -15));
}

// The table row sets 0,013 down to 2000 m, so at 500 m the formation gives 6,5 against 0,011 × 500
// = 5,5. The test above covers the other outcome of that comparison.
TEST(CalcUpper, FormationAboveTheFixedGradientWinsOutside) {
    calc::well_inputs in = upper_well();
    test_well::set_row(in.gradient_table, 1, {"1", "0", "2000", "0,013", "", "0,02"});
    calc::calc_state s;
    calc::calc_base_profile(in, s);
    calc::calc_upper(in, s);
    EXPECT_TRUE(near(s.upper_mas[1][node_at(s, 500)], 6.5));
}

// An empty depth works as 0. The bound is inclusive, so node 0 still holds the gauge pressure,
// while node 1 is already below the string and has exactly zero inside.
TEST(CalcUpper, EmptyDepthPutsOnlyTheSurfaceInsideTheString) {
    calc::well_inputs in = upper_well();
    in.upper().depth = "";
    calc::calc_state s;
    calc::calc_base_profile(in, s);
    calc::calc_upper(in, s);
    EXPECT_TRUE(near(s.upper_mas[0][0], 3.0));
    EXPECT_EQ(s.upper_mas[0][1], 0.0);
}

// Without a base profile the state has no depth grid. The load cases must then return quietly and
// leave their arrays empty, not throw.
TEST(LoadCases, DoNothingBeforeTheBaseProfile) {
    const calc::well_inputs in = upper_well();
    calc::calc_state s;
    calc::calc_upper(in, s);
    calc::calc_cement(in, s);
    calc::calc_exploit(in, s);
    calc::calc_evacuation(in, s);
    EXPECT_TRUE(s.upper_mas[0].empty());
    EXPECT_TRUE(s.cement_mas[0].empty());
    EXPECT_TRUE(s.exploit_mas[0].empty());
    EXPECT_TRUE(s.evacuation_mas.empty());
}

// The depth has to be read before upper_mas is resized. The 2500 m bottom gives a longer grid, so
// equality with the copy shows that the old length stayed as well as the old values. The text that
// fails is 1.000, with a dot where these inputs use a comma.
TEST(CalcUpper, BadDepthStopsBeforeAnythingIsWritten) {
    calc::well_inputs in = upper_well();
    calc::calc_state s;
    calc::calc_base_profile(in, s);
    calc::calc_upper(in, s);
    const auto before = s.upper_mas;
    in.bottom_depth = "2500";
    in.upper().depth = "1.000";
    calc::calc_base_profile(in, s);
    EXPECT_THROW(calc::calc_upper(in, s), calc::conversion_error);
    EXPECT_EQ(s.upper_mas, before);
}

// Two slurries meeting at 1500 m below a 1,2 fluid in a 2000 m well.
calc::well_inputs cement_well() {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "2000";
    in.fluid_density = "1,2";
    in.slurries[0].density = "1,8";
    in.slurries[0].top = "1000";
    in.slurries[0].length = "500";
    in.slurries[1].density = "1,9";
    in.slurries[1].top = "1500";
    in.slurries[1].length = "500";
    return in;
}

// Each node adds the step from the node above it, at the gradient of the slurry holding the node
// itself. Node 1000 thus already carries one metre of slurry 1. Nodes 1000 to 1499 make 500 such
// steps, and nodes 1500 to 2000 make 501 steps of slurry 2.
TEST(CalcCement, SlurryColumnsMinusFluidColumn) {
    calc::calc_state s;
    const calc::well_inputs in = cement_well();
    calc::calc_base_profile(in, s);
    calc::calc_cement(in, s);

    const double g1 = 1.8 * 0.1 * 0.0980665; // MPa/m: 0,1 kgf/cm2 per metre and g/cm3
    const double g2 = 1.9 * 0.1 * 0.0980665;
    const auto f = [](double z) { return 1.2 * 9.81 * 0.001 * z; };
    const std::vector<std::pair<double, double>> expected = {
        {500, -f(500)},
        {999, -f(999)},
        {1000, g1 - f(1000)},
        {1499, 500 * g1 - f(1499)},
        {1500, 500 * g1 + g2 - f(1500)}, // the shared node takes slurry 2
        {2000, 500 * g1 + 501 * g2 - f(2000)},
    };
    for (const auto& [z, difference] : expected) {
        const std::size_t i = node_at(s, z);
        EXPECT_TRUE(near(s.cement_mas[0][i], difference)) << z;
    }
    EXPECT_EQ(s.cement_mas[0].back(), s.cement_mas[0][node_at(s, 2000)]); // zero-length step
    EXPECT_EQ(s.cement_mas[0][0], 0.0);
}

// The gauge pressure of 3 must not reach this load, which is the negated fluid column alone. The
// comparison can be exact because no slurry adds to the sum.
TEST(CalcCement, NoCementMeansMinusTheFluidColumnBelowTheSurface) {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "100";
    in.fluid_density = "1,2";
    in.gauge_row = "1";
    test_well::set_row(in.gauge_table, 1, {"1", "0", "0", "0", "", "", "3"}); // not inside
    calc::calc_state s;
    calc::calc_base_profile(in, s);
    calc::calc_cement(in, s);
    EXPECT_EQ(s.cement_mas[0][0], 0.0);
    for (std::size_t i = 1; i < s.depth_mas.size(); ++i)
        ASSERT_EQ(s.cement_mas[0][i], -s.base_mas[2][i]);
}

// Unlike calc_upper, calc_cement resizes its array before it has read the fields. After the bad
// length the array has the 22 nodes of the 20 m well: node 5 keeps the load of the 10 m well, -5 ×
// 0,011772 = -0,05886, and the new node 15 is zero. A caller that catches the error must not take
// the array for a result.
TEST(CalcCement, BadFieldLeavesNewLengthWithoutNewValues) {
    calc::calc_state s;
    calc::well_inputs in = cement_well();
    in.bottom_depth = "10";
    calc::calc_base_profile(in, s);
    calc::calc_cement(in, s);
    const double old_value = s.cement_mas[0][5];
    in.bottom_depth = "20";
    in.slurries[1].length = "5oo";
    calc::calc_base_profile(in, s);
    try {
        calc::calc_cement(in, s);
        ADD_FAILURE() << "no error";
    } catch (const calc::conversion_error& e) {
        EXPECT_EQ(e.text(), "5oo");
    }
    ASSERT_EQ(s.cement_mas[0].size(), 22u);
    EXPECT_EQ(s.cement_mas[0][5], old_value);
    EXPECT_EQ(s.cement_mas[0][15], 0.0);
}

// The copy already holds a load when the option changes, so the last comparison also shows that
// switching it off again leaves no trace of the run before. The grid and the base pressures stay
// as the base profile left them.
TEST(CalcCement, FluidAboveCementLeavesTheDefaultLoadAlone) {
    calc::well_inputs in = cement_well();
    calc::calc_state unchecked;
    calc::calc_base_profile(in, unchecked);
    calc::calc_cement(in, unchecked);
    calc::calc_state checked = unchecked;
    in.fluid_above_cement = true;
    calc::calc_cement(in, checked);
    EXPECT_EQ(checked.depth_mas, unchecked.depth_mas);
    EXPECT_EQ(checked.base_mas, unchecked.base_mas);
    EXPECT_NE(checked.cement_mas, unchecked.cement_mas);

    in.fluid_above_cement = false;
    calc::calc_cement(in, checked);
    EXPECT_EQ(checked.cement_mas, unchecked.cement_mas);
}

// The column summed node by node, asking at each node which slurry holds it (slurry 2 where
// both do): the plain statement of the cementing load.
std::vector<double> cementing_node_by_node(const calc::well_inputs& in, const calc::calc_state& s) {
    const auto read = [](const std::string& text) { return calc::input_number(text); };
    // With the option on, the fluid gradient is taken off the slurry's within each step. With it
    // off this is zero, and the whole fluid column is subtracted at the end instead.
    const double outside = in.fluid_above_cement ? read(in.fluid_density) * 9.81 * 0.001 : 0.0;
    std::vector<double> difference(s.depth_mas.size());
    double column = 0.0;
    for (std::size_t i = 1; i < s.depth_mas.size(); ++i) {
        const double z = s.depth_mas[i];
        // Index 1 is slurry 2 and is asked first; the break keeps an overlap from being counted
        // twice. At 1500 m in cement_well both slurries hold the node, and slurry 2 alone adds its
        // step. A negative length holds no node, as its end lies above its top.
        for (int k : {1, 0}) {
            const calc::slurry& slurry = in.slurries[static_cast<std::size_t>(k)];
            const double top = read(slurry.top);
            if (top <= z && z <= top + read(slurry.length)) {
                // The result is compared for exact equality, so the order of factors and additions
                // is part of the expectation: the same formula grouped differently can round to
                // another last bit.
                column +=
                    (read(slurry.density) * 0.1 * 0.0980665 - outside) * (z - s.depth_mas[i - 1]);
                break;
            }
        }
        difference[i] = in.fluid_above_cement ? column : column - s.base_mas[calc::base_fluid][i];
    }
    return difference;
}

// Across random slurries (apart, overlapping, inside each other, of no or negative length, on a
// fractional bottomhole) the load is that sum to the last bit.
TEST(CalcCement, EqualsTheColumnSummedNodeByNode) {
    std::mt19937 rng(7);
    // The inputs are texts, so each random value is written with 6 significant digits and a
    // decimal comma. The expected sum reads the same texts, which makes this rounding common to
    // both sides.
    const auto uniform = [&rng](double lo, double hi) {
        return calc::format_general(std::uniform_real_distribution<double>(lo, hi)(rng), 6);
    };
    for (int trial = 0; trial < 200; ++trial) {
        calc::well_inputs in = cement_well();
        in.bottom_depth = uniform(100, 3000);
        for (calc::slurry& slurry : in.slurries) {
            slurry.density = uniform(1.2, 2.2);
            slurry.top = uniform(-100, 3000);
            slurry.length = uniform(-200, 2000);
        }
        in.fluid_above_cement = trial % 2 == 0;
        calc::calc_state s;
        calc::calc_base_profile(in, s);
        calc::calc_cement(in, s);
        const std::vector<double> expected = cementing_node_by_node(in, s);
        for (std::size_t i = 1; i < expected.size(); ++i)
            ASSERT_EQ(s.cement_mas[0][i], expected[i]) << trial << " node " << i;
    }
}

TEST(CalcCement, FluidAboveCementCountsOnlyTheSlurryPassed) {
    const double g1 = 1.8 * 0.1 * 0.0980665; // MPa/m: 0,1 kgf/cm2 per metre and g/cm3
    const double g2 = 1.9 * 0.1 * 0.0980665;
    const double fluid = 1.2 * 9.81 * 0.001;

    calc::well_inputs one_slurry = cement_well();
    one_slurry.slurries[0].length = "1000";
    one_slurry.slurries[1].density = one_slurry.slurries[1].top = one_slurry.slurries[1].length =
        "";
    one_slurry.fluid_above_cement = true;
    calc::calc_state s;
    calc::calc_base_profile(one_slurry, s);
    calc::calc_cement(one_slurry, s);
    // The fluid has to be netted within each step. Subtracting one long column from another could
    // leave a rounding residue above the cement, and these zeros are compared exactly.
    for (std::size_t i = 0; s.depth_mas[i] < 1000; ++i)
        ASSERT_EQ(s.cement_mas[0][i], 0.0) << s.depth_mas[i]; // exactly, no residue
    for (double z : {1000.0, 1001.0, 1500.0, 2000.0}) {
        const std::size_t i = node_at(s, z);
        // The height counts from 999 because node 1000 takes the whole step above it: 1 m at 1000,
        // 1001 m at 2000.
        EXPECT_TRUE(near(s.cement_mas[0][i], (g1 - fluid) * (z - 999))) << z;
    }

    calc::well_inputs two_slurries = cement_well();
    two_slurries.fluid_above_cement = true;
    calc::calc_base_profile(two_slurries, s);
    calc::calc_cement(two_slurries, s);
    EXPECT_EQ(s.cement_mas[0][node_at(s, 999)], 0.0);
    // The node shared by both slurries takes slurry 2.
    EXPECT_TRUE(near(s.cement_mas[0][node_at(s, 1500)], 500 * (g1 - fluid) + (g2 - fluid)));
    EXPECT_TRUE(near(s.cement_mas[0][node_at(s, 2000)], 500 * (g1 - fluid) + 501 * (g2 - fluid)));
}

calc::well_inputs exploit_well(const std::string& level, const std::string& density) {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "1000";
    in.fluid_density = density;
    in.level_drop_depth = level;
    return in;
}

// Above the level the inside counts as empty, so the load is the whole formation pressure. With
// the level at 500 m the bottom has 10 - 500 × 0,01176798 = 4,116. An empty level works as 0 and
// gives 10 - 11,768 = -1,768, so the load may be negative; an empty density gives no column.
TEST(CalcExploit, FormationMinusColumnBelowTheLoweredLevel) {
    struct exploit_case {
        std::string level, density;
        double z, difference;
    };
    const double column = 1.2 * 9.80665 * 0.001; // MPa per metre of fluid
    const std::vector<exploit_case> cases = {
        {"500", "1,2", 300, 3.0},
        {"500", "1,2", 500, 5.0},
        {"500", "1,2", 1000, 10 - 500 * column},
        {"", "1,2", 1000, 10 - 1000 * column},
        {"500", "", 1000, 10.0},
    };
    for (const auto& c : cases) {
        calc::calc_state s;
        const calc::well_inputs in = exploit_well(c.level, c.density);
        calc::calc_base_profile(in, s);
        calc::calc_exploit(in, s);
        const std::size_t i = node_at(s, c.z);
        EXPECT_TRUE(near(s.exploit_mas[0][i], c.difference)) << c.level << ' ' << c.z;
    }
}

// An empty string is the lowered level at the bottomhole: the whole formation pressure, whatever
// the fluid and the level typed for operation.
TEST(CalcEvacuation, TheLoweredLevelAtTheBottom) {
    calc::calc_state evacuated;
    calc::calc_state lowered;
    const calc::well_inputs in = exploit_well("300", "1,2");
    calc::well_inputs at_bottom = in;
    // Taking the bottom depth's own text puts the level exactly on the last node, where the column
    // has no height. The two arrays can then be compared without a tolerance, and the 300 typed in
    // the other well must have no effect.
    at_bottom.level_drop_depth = at_bottom.bottom_depth;
    calc::calc_base_profile(in, evacuated);
    calc::calc_evacuation(in, evacuated);
    calc::calc_base_profile(at_bottom, lowered);
    calc::calc_exploit(at_bottom, lowered);
    EXPECT_EQ(evacuated.evacuation_mas, lowered.exploit_mas[0]);
    EXPECT_TRUE(near(evacuated.evacuation_mas[node_at(evacuated, 1000)], 10.0));
}

// Lost returns at the bottomhole: the level balances the formation pressure there
// (3 000 m at 0,009 MPa/m: 27 MPa, fluid 1,2 → L = 706,42 m), and below it the fluid column
// stands inside as in operation; a level above the wellhead leaves the string full, and no
// fluid density gives no level.
TEST(CalcLostReturns, TheLevelBalancesTheFormationPressureAtTheBottom) {
    struct lost_returns_case {
        std::string density;
        double level;
        std::vector<double> depths;
    };
    // At density 1,2 the balance needs 27 / 0,011772 = 2293,58 m of fluid, so nodes 706 and 707
    // lie on either side of the level. At 0,8 it needs 3440,37 m, more than the well has, and the
    // level comes out as -440,37.
    const std::vector<lost_returns_case> cases = {
        {"1,2", 3000 - 27 / (1.2 * 9.81 * 0.001), {0, 706, 707, 1500, 3000}},
        {"0,8", 3000 - 27 / (0.8 * 9.81 * 0.001), {0, 1500, 3000}},
    };
    for (const auto& c : cases) {
        calc::well_inputs in = exploit_well("", c.density);
        in.bottom_depth = "3000";
        calc::calc_state s;
        s.default_grad[0] = 0.009;
        calc::calc_base_profile(in, s);
        calc::calc_lost_returns(in, s);
        EXPECT_TRUE(near(s.lost_returns_level, c.level)) << c.density;
        // The state keeps the negative level as computed, while the pressures treat it as 0.
        const double L = std::max(c.level, 0.0);
        for (const double z : c.depths) {
            const double inside = z >= L ? (z - L) * calc::input_number(c.density) * 9.80665e-3 : 0;
            EXPECT_TRUE(near(s.lost_returns_mas[node_at(s, z)], 0.009 * z - inside))
                << c.density << ' ' << z;
        }
    }
    EXPECT_NEAR(cases[0].level, 706.42, 0.005);

    calc::well_inputs dry = exploit_well("", "");
    calc::calc_state s;
    calc::calc_base_profile(dry, s);
    calc::calc_lost_returns(dry, s);
    EXPECT_TRUE(s.lost_returns_mas.empty());
}

// As with cement, the array gets its new length before the level is read. The state was fresh, so
// its 12 nodes are zeros that stand for no result.
TEST(CalcExploit, BadLevelLeavesNewLengthWithoutNewValues) {
    calc::well_inputs in = exploit_well("500", "1,2");
    in.bottom_depth = "10";
    calc::calc_state s;
    calc::calc_base_profile(in, s);
    in.level_drop_depth = "пятьсот";
    EXPECT_THROW(calc::calc_exploit(in, s), calc::conversion_error);
    ASSERT_EQ(s.exploit_mas[0].size(), 12u);
    EXPECT_EQ(s.exploit_mas[0][5], 0.0);
}

// Comparing base_mas as well shows that default_grad[2] does not enter with the base profile,
// ahead of the three load cases run here.
TEST(LoadCases, OverburdenGradientChangesNothing) {
    calc::well_inputs in = cement_well();
    in.upper().depth = "800";
    in.level_drop_depth = "300";
    calc::calc_state a;
    calc::calc_state b;
    b.default_grad[2] = 0.5;
    for (calc::calc_state* s : {&a, &b}) {
        calc::calc_base_profile(in, *s);
        calc::calc_upper(in, *s);
        calc::calc_cement(in, *s);
        calc::calc_exploit(in, *s);
    }
    EXPECT_EQ(a.base_mas, b.base_mas);
    EXPECT_EQ(a.upper_mas, b.upper_mas);
    EXPECT_EQ(a.cement_mas, b.cement_mas);
    EXPECT_EQ(a.exploit_mas, b.exploit_mas);
}

} // namespace
