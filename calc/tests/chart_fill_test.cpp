/*
 * Checks what the drawing steps send to a chart, line by line. The tests fill the inputs as texts,
 * run the calculation into a state, and pass both to a drawing step together with a sink that
 * records points instead of showing them. The profiles are then compared with arrays of the state,
 * and the limit lines with values worked out from the input texts. The later tests cover texts
 * that cannot be read, the tension chart, and collapse limits that vary with depth.
 */
#include "calc/section_strength.h"
#include "test_well.h"

#include <map>
#include <utility>

namespace {

using point = std::pair<double, double>;

// Records what a drawing step does to each line.
class recording_sink : public calc::series_sink {
public:
    std::map<int, std::vector<point>> points;
    // Gets a key only when set_active is called for that line, so an empty map proves that a step
    // stopped before switching any line on.
    std::map<int, bool> active;
    // Total over all the lines, not per line; a step that clears each of its lines once leaves its
    // line count here.
    int clears = 0;

    void clear(int series) override {
        points[series].clear();
        ++clears;
    }
    void add(int series, double x, double y) override { points[series].emplace_back(x, y); }
    void set_active(int series, bool on) override { active[series] = on; }
};

// The factors are percentages chosen to give round reduced limits: burst 40 · 90 % = 36, collapse
// 30 · 90 % = 27 for the upper string and 35 · 80 % = 28 for the lower one.
calc::well_inputs drawn_well() {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "2500";
    in.fluid_density = "1,2";
    in.bop_test_pressure = "20";
    in.upper().depth = "1500";
    in.lower().depth = "2500";
    in.upper().lowest().burst = "40";
    in.upper().kzp = "90";
    in.upper().lowest().collapse = "30";
    in.lower().lowest().collapse = "35";
    in.lower().kzp = "80";
    return in;
}

// Leaves out calc_tension, so a test that draws the tension chart has to run it on the returned
// state itself.
calc::calc_state computed(const calc::well_inputs& in) {
    calc::calc_state s;
    calc::calc_base_profile(in, s);
    calc::calc_upper(in, s);
    calc::calc_cement(in, s);
    calc::calc_exploit(in, s);
    return s;
}

// A vertical limit line from the surface down to the given depth. The x is compared with a
// tolerance because it may come from a product, the depths exactly. A wrong point count leaves
// only this helper, which keeps the indexing below within the vector; the calling test goes on.
void expect_segment(const std::vector<point>& line, double x, double depth) {
    ASSERT_EQ(line.size(), 2u);
    EXPECT_TRUE(test_well::near(line[0].first, x));
    EXPECT_EQ(line[0].second, 0.0);
    EXPECT_TRUE(test_well::near(line[1].first, x));
    EXPECT_EQ(line[1].second, depth);
}

// The two axes take consecutive line numbers: the horizontal one at depth 0 is `surface`, the
// vertical one at x = 0 is the next. A line that was never drawn reads as empty and inactive here,
// so it fails the check rather than throwing.
void expect_zero_lines(recording_sink& sink, int surface) {
    EXPECT_EQ(sink.points[surface], (std::vector<point>{{-1000, 0}, {1000, 0}}));
    EXPECT_EQ(sink.points[surface + 1], (std::vector<point>{{0, -10000}, {0, 10000}}));
    EXPECT_TRUE(sink.active[surface] && sink.active[surface + 1]);
}

TEST(DrawGeneral, ProfilesInNodeOrderAndTheBopLine) {
    const calc::well_inputs in = drawn_well();
    const calc::calc_state s = computed(in);
    recording_sink sink;
    sink.points[0] = {{1, 1}}; // a previous run's point
    calc::draw_general(in, s, sink);

    for (int k = 0; k < 4; ++k) {
        // A depth of 2500 m gives nodes 0 to 2500, which is 2501, and one more node that repeats
        // the bottom depth.
        ASSERT_EQ(sink.points[k].size(), 2502u);
        for (std::size_t i = 0; i < 2502; ++i)
            ASSERT_EQ(sink.points[k][i], point(s.base_mas[k][i], s.depth_mas[i]));
    }
    EXPECT_EQ(sink.points[0][2500].second, 2500.0);
    EXPECT_EQ(sink.points[0][2501].second, 2500.0);
    // The line stands at 0.8 of the test pressure, 20 · 0.8 = 16, and ends 2 m below the upper
    // string's depth, 1500 + 2 = 1502.
    expect_segment(sink.points[4], 16.0, 1502.0);
    expect_zero_lines(sink, 5);
}

TEST(DrawGeneral, EmptyBopAndDepthFields) {
    calc::well_inputs in = drawn_well();
    in.bop_test_pressure = "";
    const calc::calc_state s = computed(in);
    recording_sink sink;
    calc::draw_general(in, s, sink);
    expect_segment(sink.points[4], 0.0, 1502.0);

    // The state is not recalculated after these edits, so the new position can only come from the
    // input texts. The sink is reused too: without clearing, the line would hold four points. With
    // no upper depth the line ends at 0, not at 2.
    in.bop_test_pressure = "20";
    in.upper().depth = "";
    calc::draw_general(in, s, sink);
    expect_segment(sink.points[4], 16.0, 0.0);
}

TEST(DrawUpper, DifferenceAndBurstLimits) {
    const calc::well_inputs in = drawn_well();
    const calc::calc_state s = computed(in);
    recording_sink sink;
    calc::draw_upper(in, s, sink);
    EXPECT_EQ(sink.points[0].size(), s.depth_mas.size());
    EXPECT_EQ(sink.points[0].back(), point(s.upper_mas[2].back(), 2500.0));
    // Here the reduced limit comes before the full one; the collapse charts below draw both full
    // strengths first and then both reduced ones.
    expect_segment(sink.points[1], 36.0, 1500.0);
    expect_segment(sink.points[2], 40.0, 1500.0);
    expect_zero_lines(sink, 3);
}

TEST(DrawCollapseCases, CollapseLimitsOfBothStrings) {
    const calc::well_inputs in = drawn_well();
    const calc::calc_state s = computed(in);
    for (auto draw : {&calc::draw_cement, &calc::draw_exploit}) {
        recording_sink sink;
        draw(in, s, sink);
        const auto& difference = draw == &calc::draw_cement ? s.cement_mas : s.exploit_mas;
        EXPECT_EQ(sink.points[0].back(), point(difference[0].back(), 2500.0));
        expect_segment(sink.points[1], 30.0, 1500.0);
        expect_segment(sink.points[2], 35.0, 2500.0);
        expect_segment(sink.points[3], 27.0, 1500.0);
        expect_segment(sink.points[4], 28.0, 2500.0);
        expect_zero_lines(sink, 5);
    }
}

// The state is calculated before the fields are spoiled, so the error can only come from the
// drawing step. It must clear all its lines and draw the profiles before it reads a limit, so a
// failure leaves no stale limit next to new profiles.
TEST(DrawSteps, BadLimitFieldLeavesOnlyTheProfilesDrawn) {
    calc::well_inputs in = drawn_well();
    const calc::calc_state s = computed(in);
    in.upper().depth = "1.500";
    in.bop_test_pressure = "2O";
    const std::vector<std::pair<
        void (*)(const calc::well_inputs&, const calc::calc_state&, calc::series_sink&), int>>
        steps = {{&calc::draw_general, calc::line_count(1)},
                 {&calc::draw_upper, calc::line_count(2)},
                 {&calc::draw_cement, calc::line_count(3)}};
    for (const auto& [draw, count] : steps) {
        recording_sink sink;
        for (int k = 0; k < count; ++k)
            sink.points[k] = {{7, 7}};
        // The point in "1.500" and the letter O in "2O" both make the text unreadable, since
        // decimals are written with a comma.
        EXPECT_THROW(draw(in, s, sink), calc::conversion_error);
        EXPECT_EQ(sink.clears, count);
        EXPECT_EQ(sink.points[0].size(), s.depth_mas.size());
        for (int k = 1; k < count; ++k) {
            // A line is either a whole profile or empty. A size of 1 would mean that the old point
            // survived, a size of 2 that a limit was drawn in spite of the error.
            const bool profile = sink.points[k].size() == s.depth_mas.size();
            EXPECT_TRUE(profile || sink.points[k].empty()) << k;
        }
        EXPECT_TRUE(sink.points[count - 1].empty());
        EXPECT_TRUE(sink.active.empty());
    }
}

// The collapse tabs read both strings' strengths, then their depths, then their КЗП: of two
// texts that are not numbers the message names the first of that order.
TEST(DrawCollapseCases, OfTwoBadFieldsTheFirstReadIsNamed) {
    using f = calc::input_field;
    // Three of the pairs put a lower string's field ahead of an upper one, so reading one string
    // completely before the other would name the wrong field. The upper depth and КЗП pair fixes
    // the order within one string.
    const struct {
        f first_bad;
        f second_bad;
    } cases[] = {
        {f::lower_collapse, f::upper_kzp},
        {f::lower_collapse, f::upper_depth},
        {f::upper_depth, f::upper_kzp},
        {f::lower_depth, f::upper_kzp},
    };
    const calc::calc_state s = computed(drawn_well());
    for (const auto& c : cases) {
        calc::well_inputs in = drawn_well();
        calc::text_of(in, c.first_bad) = "1.5";
        calc::text_of(in, c.second_bad) = "2.5";
        for (auto draw : {&calc::draw_cement, &calc::draw_exploit}) {
            recording_sink sink;
            try {
                draw(in, s, sink);
                ADD_FAILURE() << "no error";
            } catch (const calc::conversion_error& e) {
                EXPECT_EQ(e.place().field, c.first_bad) << e.text();
            }
        }
    }
}

} // namespace

// Weight in kg/m times length, times 9.81 · 0.001, gives kN: 69.94 · 1500 · 0.00981 ≈ 1029.2 at
// the top of the upper string. The limit is the smaller of joint strength and body yield, 3972
// against 4831, and the second limit line is that divided by the factor, 3972 / 1.15 ≈ 3453.9.
TEST(ChartFill, TensionChartInKilonewtons) {
    calc::well_inputs in = drawn_well();
    calc::pipe_section& upper = in.upper().lowest();
    upper.weight = "69,94";
    upper.joint_strength = "3972";
    upper.body_yield = "4831";
    in.upper().tension_factor = "1,15";
    in.lower().lowest().weight = "50";
    calc::calc_state s = computed(in);
    calc::calc_tension(in, s);
    recording_sink sink;
    calc::draw_tension(in, s, sink);

    // Compared exactly, so the order of the factors matters: regrouping them may change the last
    // bit of the product.
    EXPECT_EQ(sink.points[0].front(), point(9.81 * 0.001 * 69.94 * 1500, 0.0));
    EXPECT_EQ(sink.points[0].back().second, 1500.0);
    EXPECT_EQ(sink.points[1].back().second, 2500.0);
    EXPECT_EQ(sink.points[2], (std::vector<point>{{3972, 0}, {3972, 1500}}));
    EXPECT_EQ(sink.points[3], (std::vector<point>{{3972 / 1.15, 0}, {3972 / 1.15, 1500}}));
    // The lower string has no strength: no limit lines.
    EXPECT_TRUE(sink.points[4].empty());
    EXPECT_TRUE(sink.points[5].empty());
}

// With the reduction switched on, the limit is a curve with one point per node instead of a
// two-point segment. It is lowest at the surface, where the whole string hangs, and returns to the
// full 30 at the shoe.
TEST(ChartFill, CollapseLinesFollowTheTensionFactor) {
    calc::well_inputs in = drawn_well();
    in.tension_reduces_collapse = true;
    calc::pipe_section& upper = in.upper().lowest();
    upper.diameter = "244,48";
    upper.wall = "11,99";
    upper.weight = "69,94";
    upper.yield_strength = "551,6";
    const calc::calc_state s = computed(in);
    recording_sink sink;
    calc::draw_exploit(in, s, sink);
    const std::vector<double> S =
        calc::strength_at_nodes(in, calc::upper_string, calc::strength_kind::collapse, s).value;
    ASSERT_EQ(sink.points[1].size(), S.size());
    EXPECT_LT(S.front(), 30.0);
    EXPECT_EQ(sink.points[1].front(), point(S.front(), 0.0));
    EXPECT_EQ(sink.points[1].back(), point(30.0, 1500.0)); // no tension at the shoe
    // The 90 % applies to the already reduced strength at each node, so the top of this line lies
    // below 27.
    EXPECT_EQ(sink.points[3].front().first, S.front() * 90 * 0.01);
    // The lower string has no yield strength: its lines stay vertical.
    EXPECT_EQ(sink.points[2], (std::vector<point>{{35, 0}, {35, 2500}}));
}
