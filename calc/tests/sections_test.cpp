/*
 * Checks a casing string made of two pipe sections: strength and axial force at each depth node,
 * collapse reduced by tension, chart lines, section weights, and the errors for unusable texts.
 * two_section_well fills the inputs from two catalogue pipes, grid_of builds the depth grid from
 * them, and the per-node tests pass both to the calculation and find their nodes by depth.
 * Sections are stored lowest first, so index 0 is the pipe at the string's end and index 1 hangs
 * above it. The grid has to exist before a per-node function is called.
 */
#include "calc/axial.h"
#include "calc/chart_fill.h"
#include "calc/section_strength.h"
#include "calc/section_weights.h"
#include "calc/strength_limit.h"

#include "test_well.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// 177,8 mm pipes: the lower 1 500 m of 10,36 P110 (43,16 kg/m) under 1 500 m of 9,19 N80
// (38,69 kg/m), to 3 000 m in a 1,2 g/cm3 fluid.
struct catalogue_pipe {
    // The texts use decimal commas because the inputs are read that way; a later test has "1.5"
    // refused. The expectations repeat these figures as doubles, so a change here has to be
    // carried into them.
    const char* wall;
    const char* weight;
    const char* collapse;
    const char* burst;
    // Smaller than the body yield load in both pipes, and it is the value the tension cases
    // expect: 2309, not 2687.
    const char* joint;
    // In kN, consistent with wall and yield: for n80, 4 867,98 mm² × 552 MPa gives 2687 kN.
    const char* body;
    const char* yield;
};
constexpr catalogue_pipe p110 = {"10,36", "43,16", "58,8", "77,4", "3545", "4132", "758"};
constexpr catalogue_pipe n80 = {"9,19", "38,69", "37,3", "49,9", "2309", "2687", "552"};

// Leaves top unset, since it depends on where the pipe hangs and not on the pipe itself.
calc::pipe_section section_of(const catalogue_pipe& p) {
    calc::pipe_section s;
    s.pipe = "chosen";
    s.diameter = "177,8";
    s.wall = p.wall;
    s.weight = p.weight;
    s.collapse = p.collapse;
    s.burst = p.burst;
    s.joint_strength = p.joint;
    s.body_yield = p.body;
    s.yield_strength = p.yield;
    return s;
}

// Argument order follows storage order, lowest pipe first. Swapping the arguments puts the heavier
// pipe on top without moving the boundary.
calc::well_inputs two_section_well(const catalogue_pipe& lowest, const catalogue_pipe& above) {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "3000";
    in.fluid_density = "1,2";
    in.lower().depth = "3000";
    in.lower().sections = {section_of(lowest), section_of(above)};
    // Only the lower section needs a top: it is the boundary at 1 500 m, and the upper section
    // runs from there to the wellhead.
    in.lower().sections[0].top = "1500";
    return in;
}

// The result doesn't depend on later edits of the inputs, so a test can switch an option or spoil
// a text and go on using the same grid.
calc::calc_state grid_of(const calc::well_inputs& in) {
    calc::calc_state state;
    calc::calc_base_profile(in, state);
    return state;
}

// Turns kg/m × m into kN: 43,16 × 1 500 m weighs about 635,1 kN, 38,69 × 1 500 m about 569,3 kN.
constexpr double g_kn = 9.81 * 0.001;

// Pж(z)·A·0,001, kN.
double fluid_force(double z, double wall) {
    // The first 0.001 makes the pressure MPa, the last one turns N into kN. At 1 500 m it is
    // 17,658 MPa, which on the 10,36 wall (about 5 449,7 mm²) gives 96,2 kN.
    return 1.2 * 9.81 * 0.001 * z * calc::steel_area(177.8, wall) * 0.001;
}

} // namespace

// Nodes a metre either side of 1 500 m show that the smaller strength is taken at the boundary
// node alone and doesn't spread to its neighbours.
TEST(Sections, StrengthStepsAtTheBoundaryWhichTakesTheSmaller) {
    const struct {
        bool heavy_below;
        calc::strength_kind kind;
        double depth;
        double strength;
        std::size_t section;
    } cases[] = {
        {true, calc::strength_kind::collapse, 1499, 37.3, 1},
        {true, calc::strength_kind::collapse, 1500, 37.3, 1},
        {true, calc::strength_kind::collapse, 1501, 58.8, 0},
        {true, calc::strength_kind::burst, 0, 49.9, 1},
        {true, calc::strength_kind::burst, 1500, 49.9, 1},
        {true, calc::strength_kind::burst, 3000, 77.4, 0},
        {true, calc::strength_kind::tension, 1500, 2309, 1},
        {true, calc::strength_kind::tension, 1501, 3545, 0},
        // The heavier pipe on top: the boundary takes the lower section's strength.
        {false, calc::strength_kind::collapse, 1499, 58.8, 1},
        {false, calc::strength_kind::collapse, 1500, 37.3, 0},
        {false, calc::strength_kind::tension, 1500, 2309, 0},
    };
    for (const auto& c : cases) {
        // Both orders are needed: with the weaker pipe always on top, a rule that simply took the
        // upper section at the boundary would pass too.
        const calc::well_inputs in =
            c.heavy_below ? two_section_well(p110, n80) : two_section_well(n80, p110);
        const calc::calc_state state = grid_of(in);
        const calc::node_values S = calc::strength_at_nodes(in, calc::lower_string, c.kind, state);
        const std::size_t i = test_well::node_at(state, c.depth);
        // The strengths stop at the string's own depth, while the grid may go deeper, so the
        // expected size counts just the nodes down to 3 000 m.
        ASSERT_EQ(S.value.size(), static_cast<std::size_t>(
                                      std::count_if(state.depth_mas.begin(), state.depth_mas.end(),
                                                    [](double z) { return z <= 3000; })));
        // Compared exactly, because without a reduction the strength is the catalogue number
        // itself and no arithmetic may disturb it.
        EXPECT_EQ(S.value[i], c.strength) << c.depth;
        EXPECT_EQ(S.section[i], c.section) << c.depth;
    }
}

// The force at a node is the weight of the pipe hanging below it, so it falls from about 1 204,4
// kN at the wellhead to zero at the end. With buoyancy, the fluid's push on the bottom end and on
// the change of wall is added.
TEST(Sections, AxialForceSumsTheWeightsAndTheAreaStep) {
    calc::well_inputs in = two_section_well(p110, n80);
    const calc::calc_state state = grid_of(in);
    const std::size_t boundary = test_well::node_at(state, 1500);

    const std::vector<double> in_air = calc::axial_force(in, calc::lower_string, state);
    EXPECT_TRUE(test_well::near(in_air.front(), g_kn * (43.16 * 1500 + 38.69 * 1500)));
    EXPECT_TRUE(test_well::near(in_air[boundary], g_kn * 43.16 * 1500));
    // The next node is one metre deeper, so 1 499 m of the lower pipe hang below it; the index
    // arithmetic relies on that spacing.
    EXPECT_TRUE(test_well::near(in_air[boundary + 1], g_kn * 43.16 * 1499));
    EXPECT_EQ(in_air.back(), 0.0);

    in.buoyancy = true;
    const std::vector<double> buoyed = calc::axial_force(in, calc::lower_string, state);
    const double end = fluid_force(3000, 10.36);
    // The same pressure acts on two steel areas, and their difference is the exposed shoulder:
    // about 96,2 − 86,0 = 10,3 kN.
    const double step = fluid_force(1500, 10.36) - fluid_force(1500, 9.19);
    EXPECT_GT(step, 0.0); // the thicker wall below: the fluid presses down on the step
    // Nothing hangs below the last node, so just the upward push of about 192,5 kN remains,
    // negative because it compresses the pipe.
    EXPECT_TRUE(test_well::near(buoyed.back(), -end));
    EXPECT_TRUE(test_well::near(buoyed[boundary + 1], g_kn * 43.16 * 1499 - end));
    // The boundary node carries the force just above the step.
    EXPECT_TRUE(test_well::near(buoyed[boundary], g_kn * 43.16 * 1500 - end + step));
    // Above the boundary the shoulder force stays in the sum up to the wellhead: 1 204,4 − 192,5 +
    // 10,3 gives about 1 022,2 kN.
    EXPECT_TRUE(test_well::near(buoyed.front(), g_kn * (43.16 * 1500 + 38.69 * 1500) - end + step));
}

// The forces come from axial_force on the same inputs and grid, so F[i] and S.value[i] belong to
// the same node.
TEST(Sections, CollapseReducedByTheTensionOfEachSection) {
    calc::well_inputs in = two_section_well(p110, n80);
    in.tension_reduces_collapse = true;
    const calc::calc_state state = grid_of(in);
    const std::vector<double> F = calc::axial_force(in, calc::lower_string, state);
    const calc::node_values S =
        calc::strength_at_nodes(in, calc::lower_string, calc::strength_kind::collapse, state);
    // The factor's argument is axial stress over yield strength; × 1000 takes kN to N so that it
    // has no unit. At the boundary, 635,1 kN gives about 0,24 for the upper pipe and 0,15 for the
    // lower.
    const auto k = [&](std::size_t i, double wall, double yield) {
        return calc::collapse_factor(F[i] * 1000 / (calc::steel_area(177.8, wall) * yield));
    };
    const std::size_t boundary = test_well::node_at(state, 1500);
    EXPECT_TRUE(test_well::near(S.value[0], 37.3 * k(0, 9.19, 552)));
    EXPECT_TRUE(test_well::near(S.value[boundary + 1], 58.8 * k(boundary + 1, 10.36, 758)));
    // Each pipe is reduced by its own ratio before the smaller is taken. Taking the smaller
    // catalogue value first could pick the wrong section once the reductions differ.
    EXPECT_TRUE(test_well::near(S.value[boundary], std::min(37.3 * k(boundary, 9.19, 552),
                                                            58.8 * k(boundary, 10.36, 758))));
}

// A section's top has to lie above the one below it, and the lowest top strictly between 0 and the
// string's depth. Equality is refused as well, as it would leave a section of no length.
TEST(Sections, TopsOutOfOrderAreRefusedNamingTheSection) {
    const struct {
        std::vector<const char*> tops; // lowest first; the highest section's top is not read
        // The messages number sections from 1, so "секция 1" is index 0 here.
        const char* message;
    } cases[] = {
        {{"3000", ""},
         "ОК низ, секция 1: глубина верха 3000 м должна быть больше 0 и меньше глубины колонны "
         "3000 м."},
        {{"0", ""},
         "ОК низ, секция 1: глубина верха 0 м должна быть больше 0 и меньше глубины колонны "
         "3000 м."},
        {{"2000", "", ""}, "ОК низ, секция 2: глубина верха не указана."},
        {{"2000", "2500", ""},
         "ОК низ, секция 2: глубина верха 2500 м должна быть меньше глубины верха секции 1 "
         "(2000 м)."},
    };
    for (const auto& c : cases) {
        calc::well_inputs in = two_section_well(p110, n80);
        // Added sections are copies of the upper pipe, so the tops are all that can make a case
        // fail.
        in.lower().sections.resize(c.tops.size(), in.lower().sections[1]);
        for (std::size_t k = 0; k < c.tops.size(); ++k)
            in.lower().sections[k].top = c.tops[k];
        // Built outside the try: the grid has to accept these tops, and the refusal must come from
        // axial_force.
        const calc::calc_state state = grid_of(in);
        try {
            calc::axial_force(in, calc::lower_string, state);
            ADD_FAILURE() << c.message;
        } catch (const calc::conversion_error&) {
            // These tops are plain numbers or empty, so an unreadable-text error would be the
            // wrong kind of refusal and fails the case.
            ADD_FAILURE() << c.message;
        } catch (const calc::calc_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(Sections, ABadTextOfASectionNamesItsColumnAndSection) {
    calc::well_inputs in = two_section_well(p110, n80);
    const calc::calc_state state = grid_of(in);
    const struct {
        // A member pointer lets one loop spoil a different text in each case.
        std::string calc::pipe_section::*text;
        std::size_t section;
        calc::input_field field;
    } cases[] = {
        {&calc::pipe_section::collapse, 1, calc::input_field::lower_collapse},
        {&calc::pipe_section::weight, 1, calc::input_field::lower_weight},
        {&calc::pipe_section::top, 0, calc::input_field::lower_section_top},
    };
    for (const auto& c : cases) {
        // A fresh copy each time, so that one case's bad text can't cause the next case's error.
        calc::well_inputs bad = in;
        bad.lower().sections[c.section].*c.text = "1.5";
        try {
            // The two calls share a try because the spoiled text need not be read by the first;
            // the case passes whichever of them throws, provided the place matches.
            calc::strength_at_nodes(bad, calc::lower_string, calc::strength_kind::collapse, state);
            calc::axial_force(bad, calc::lower_string, state);
            ADD_FAILURE() << "no error";
        } catch (const calc::conversion_error& e) {
            calc::input_place place;
            place.field = c.field;
            // The place counts sections from 0, unlike the numbers in the message texts.
            place.section = c.section;
            EXPECT_TRUE(e.place() == place);
        }
    }
}

// A chart line holds both strengths at the boundary depth, which draws a level step, whereas the
// per-node strengths keep the smaller one there.
TEST(Sections, StrengthLinesStepAtTheBoundaries) {
    calc::well_inputs in = two_section_well(p110, n80);
    in.lower().kzp = "50";
    in.lower().tension_factor = "2";
    calc::calc_state state = grid_of(in);
    calc::calc_tension(in, state);
    struct recording_sink : calc::series_sink {
        // Points are (strength, depth) in the order they were added. Reading a series that was not
        // drawn yields an empty line, so the comparison fails instead of crashing.
        std::map<int, std::vector<std::pair<double, double>>> points;
        void clear(int series) override { points[series].clear(); }
        void add(int series, double x, double y) override { points[series].push_back({x, y}); }
        void set_active(int, bool) override {}
    };
    using line = std::vector<std::pair<double, double>>;
    recording_sink sink;
    calc::draw_tension(in, state, sink);
    EXPECT_EQ(sink.points[4], (line{{2309, 0}, {2309, 1500}, {3545, 1500}, {3545, 3000}}));
    EXPECT_EQ(sink.points[5],
              (line{{2309 / 2.0, 0}, {2309 / 2.0, 1500}, {3545 / 2.0, 1500}, {3545 / 2.0, 3000}}));
    calc::draw_exploit(in, state, sink);
    // The sink still holds the tension drawing. Series 4 is used by both charts, so the check on
    // it below also needs draw_exploit to clear the series before adding points.
    EXPECT_EQ(sink.points[2], (line{{37.3, 0}, {37.3, 1500}, {58.8, 1500}, {58.8, 3000}}));
    const double upper_allowed = calc::reduced_strength(37.3, 50);
    const double lower_allowed = calc::reduced_strength(58.8, 50);
    EXPECT_EQ(sink.points[4], (line{{upper_allowed, 0},
                                    {upper_allowed, 1500},
                                    {lower_allowed, 1500},
                                    {lower_allowed, 3000}}));
}

// from_top is the running total from the string's end up to a section's top. For the lowest
// section it equals the section's own weight; for the upper one it is the whole string, about 1
// 204,4 kN.
TEST(Sections, WeightsInAirOfEachSectionAndOfThePipeBelowItsTop) {
    const calc::well_inputs in = two_section_well(p110, n80);
    const std::vector<calc::section_weight> w = calc::section_weights(in.lower());
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].length, 1500.0);
    EXPECT_EQ(w[1].length, 1500.0);
    EXPECT_TRUE(test_well::near(*w[0].weight, g_kn * 43.16 * 1500));
    EXPECT_TRUE(test_well::near(*w[0].from_top, g_kn * 43.16 * 1500));
    EXPECT_TRUE(test_well::near(*w[1].weight, g_kn * 38.69 * 1500));
    EXPECT_TRUE(test_well::near(*w[1].from_top, g_kn * (43.16 * 1500 + 38.69 * 1500)));
    // The same rule as the axial force in air, to the last bit.
    const calc::calc_state state = grid_of(in);
    // Exact equality holds only while both functions multiply and add in the same order;
    // regrouping either sum can change the last bit.
    EXPECT_EQ(*w[1].from_top, calc::axial_force(in, calc::lower_string, state).front());
}

// A lost text must empty what depends on it and nothing else. Without the string's depth the lower
// section has no length, yet the upper one still spans 0 to 1 500 m and keeps its weight, but not
// its total.
TEST(Sections, AMissingOrBadTextLeavesTheWeightsThatNeedItEmpty) {
    // Separate bits, so one int can hold a set: length | weight is 3, and 0 means that nothing is
    // given.
    enum part { length = 1, weight = 2, from_top = 4 };
    const struct {
        const char* what;
        void (*change)(calc::casing_string&);
        int lowest_given; // the parts of section 1 still given
        int highest_given;
    } cases[] = {
        {"lowest weight empty", [](calc::casing_string& s) { s.sections[0].weight.clear(); },
         length, length | weight},
        {"highest weight not a number",
         [](calc::casing_string& s) { s.sections[1].weight = "3.5"; }, length | weight | from_top,
         length},
        {"boundary top empty", [](calc::casing_string& s) { s.sections[0].top.clear(); }, 0, 0},
        {"boundary top not a number", [](calc::casing_string& s) { s.sections[0].top = "х"; }, 0,
         0},
        {"string depth empty", [](calc::casing_string& s) { s.depth.clear(); }, 0, length | weight},
        {"weight overflows", [](calc::casing_string& s) { s.sections[1].weight = "1E308"; },
         length | weight | from_top, length},
        // The highest's top is the wellhead whatever its text.
        {"highest top not a number", [](calc::casing_string& s) { s.sections[1].top = "х"; },
         length | weight | from_top, length | weight | from_top},
    };
    for (const auto& c : cases) {
        calc::well_inputs in = two_section_well(p110, n80);
        c.change(in.lower());
        const std::vector<calc::section_weight> w = calc::section_weights(in.lower());
        // Pairs each index with its expected set, so both sections go through the same three
        // checks.
        for (const auto& [k, given] : {std::pair{0, c.lowest_given}, {1, c.highest_given}}) {
            const calc::section_weight& s = w[static_cast<std::size_t>(k)];
            EXPECT_EQ(s.length.has_value(), (given & length) != 0) << c.what << ", section " << k;
            EXPECT_EQ(s.weight.has_value(), (given & weight) != 0) << c.what << ", section " << k;
            EXPECT_EQ(s.from_top.has_value(), (given & from_top) != 0)
                << c.what << ", section " << k;
        }
    }
}
