/*
 * Checks the depth grid and the four pressure profiles that calc_base_profile lays on a state. In
 * base_mas, index 0 is the formation pressure, 1 the fracture pressure, 2 the fluid column and 3
 * the fluid column with the gauge pressure added. The cases go from the grid alone through default
 * gradients, the gradient table and the gauge row to failing input. Several run twice on one
 * state, or on a copy of a state already filled, because what an earlier run leaves behind is part
 * of what they check.
 */
#include "test_well.h"

#include <limits>

namespace {

using test_well::near;
using test_well::node_at;

struct grid_case {
    std::string depth;
    std::size_t nodes;
    std::vector<double> tail; // the last nodes of the grid
};

TEST(BaseProfile, GridHasOneNodePerMetreEndingAtTheBottomhole) {
    // A whole depth N gives the nodes 0 to N and then N once more, so 2500 makes 2502 nodes. With
    // a fraction the last whole metre gives way to the bottomhole itself: 10,5 has 0 to 9 and then
    // 10,5, which is 11 nodes, and 0,5 has a single node.
    const std::vector<grid_case> cases = {
        {"2500", 2502, {2499, 2500, 2500}},
        {"10,5", 11, {8, 9, 10.5}},
        {"10,00005", 12, {9, 10, 10.00005}}, // a fraction below 0,0001 counts as whole
        {"10,001", 11, {8, 9, 10.001}},
        {"0", 2, {0, 0}},
        {"0,5", 1, {0.5}},
        {"20000", 20002, {19999, 20000, 20000}},
    };
    for (const auto& c : cases) {
        calc::well_inputs in = test_well::empty_well();
        in.bottom_depth = c.depth;
        calc::calc_state s;
        calc::calc_base_profile(in, s);
        ASSERT_EQ(s.depth_mas.size(), c.nodes) << c.depth;
        for (const auto& profile : s.base_mas)
            EXPECT_EQ(profile.size(), c.nodes);
        const std::size_t first = c.nodes - c.tail.size();
        for (std::size_t k = 0; k < c.tail.size(); ++k)
            EXPECT_DOUBLE_EQ(s.depth_mas[first + k], c.tail[k]) << c.depth << " node " << first + k;
        // The nodes ahead of the tail lie on whole metres, so there a node's index is its depth.
        for (std::size_t i = 0; i + 1 < first; ++i)
            ASSERT_EQ(s.depth_mas[i], static_cast<double>(i));
    }
}

TEST(BaseProfile, RefusesImpossibleDepthsBeforeTouchingTheArrays) {
    // 20000 is accepted by the grid test above, so 20000,5 lies just past the upper limit.
    for (const std::string depth : {"-1", "-0,5", "20000,5", "1e9", "1e300"}) {
        calc::well_inputs in = test_well::empty_well();
        // A good run at 3 m comes first and leaves the five nodes 0, 1, 2, 3, 3. Finding five
        // again after the refusal shows that the arrays were not resized.
        in.bottom_depth = "3";
        calc::calc_state s;
        calc::calc_base_profile(in, s);
        in.bottom_depth = depth;
        EXPECT_THROW(calc::calc_base_profile(in, s), calc::depth_range_error) << depth;
        EXPECT_EQ(s.depth_mas.size(), 5u);
        EXPECT_EQ(s.base_mas[calc::base_fluid_gauge].size(), 5u);
    }
}

TEST(BaseProfile, DefaultGradientsWithoutTables) {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "1000";
    in.fluid_density = "1,2";
    calc::calc_state s;
    calc::calc_base_profile(in, s);
    for (std::size_t i = 0; i < s.depth_mas.size(); ++i) {
        const double z = s.depth_mas[i];
        ASSERT_TRUE(near(s.base_mas[0][i], 0.01 * z));
        ASSERT_TRUE(near(s.base_mas[1][i], 0.017 * z));
        ASSERT_TRUE(near(s.base_mas[2][i], 1.2 * 9.81 * 0.001 * z));
        // Compared exactly, not with near: without a gauge row nothing is added to the fluid
        // column.
        ASSERT_EQ(s.base_mas[3][i], s.base_mas[2][i]);
    }
    const std::size_t bottom = node_at(s, 1000);
    EXPECT_TRUE(near(s.base_mas[0][bottom], 10.0));
    EXPECT_TRUE(near(s.base_mas[1][bottom], 17.0));
    EXPECT_EQ(s.base_mas[3].back(), s.base_mas[2].back());
}

TEST(BaseProfile, DefaultGradientsComeFromTheState) {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "100";
    calc::calc_state s;
    // Set before the run, which must take these gradients and not put the built-in ones back:
    // 0,012 × 100 = 1,2.
    s.default_grad = {0.012, 0.02, 0.5};
    calc::calc_base_profile(in, s);
    EXPECT_TRUE(near(s.base_mas[0][100], 1.2));
    EXPECT_TRUE(near(s.base_mas[1][100], 2.0));
}

// Expected formation gradient by depth for a table with overlapping and adjacent rows.
TEST(BaseProfile, FirstTableRowHoldingTheDepthWins) {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "600";
    test_well::set_row(in.gradient_table, 1, {"1", "100", "200", "0,011", "", "0,018"});
    test_well::set_row(in.gradient_table, 2, {"2", "150", "300", "0,012", "", "0,019"});
    test_well::set_row(in.gradient_table, 3, {"3", "300", "400", "0,013", "", "0,020"});
    test_well::set_row(in.gradient_table, 4, {"4", "500", "450", "0,5", "", "0,5"}); // Zmin > Zmax
    test_well::set_row(in.gradient_table, 5, {"5", "0", "600", "", "", "0,021"}); // fracture only
    test_well::set_row(in.gradient_table, 7, {"7", "0", "600", "0,014", "", ""}); // after a gap
    calc::calc_state s;
    calc::calc_base_profile(in, s);

    // Both ends of a row belong to it. 150 lies in rows 1 and 2 and 300 in rows 2 and 3, and the
    // earlier row wins each time. Row 4 is reversed and holds nothing, so 470 falls through to the
    // later rows: the formation gradient from row 7, past the empty row 6, and the fracture
    // gradient from row 5.
    const std::vector<std::tuple<double, double, double>> expected = {
        // depth, formation gradient, fracture gradient
        {0, 0.014, 0.021},   {99, 0.014, 0.021},  {100, 0.011, 0.018}, {150, 0.011, 0.018},
        {200, 0.011, 0.018}, {201, 0.012, 0.019}, {300, 0.012, 0.019}, {301, 0.013, 0.020},
        {400, 0.013, 0.020}, {401, 0.014, 0.021}, {470, 0.014, 0.021}, {600, 0.014, 0.021},
    };
    for (const auto& [z, formation, fracture] : expected) {
        const std::size_t i = node_at(s, z);
        EXPECT_TRUE(near(s.base_mas[0][i], formation * z)) << "z=" << z;
        EXPECT_TRUE(near(s.base_mas[1][i], fracture * z)) << "z=" << z;
    }
}

TEST(BaseProfile, RowWithoutFormationGradientStillGivesFracture) {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "100";
    test_well::set_row(in.gradient_table, 1, {"1", "0", "100", "", "", "0,02"});
    calc::calc_state s;
    calc::calc_base_profile(in, s);
    // The two gradients are looked up separately: the row's empty formation cell leaves the
    // default 0,01 while its fracture cell still counts.
    EXPECT_TRUE(near(s.base_mas[0][50], 0.01 * 50));
    EXPECT_TRUE(near(s.base_mas[1][50], 0.02 * 50));
}

// Gauge table row 2 is filled whatever row is chosen, so a test can pick it, pick another or pick
// none. Its interval is 1000 to 1500 m and its gauge pressure 3.
calc::well_inputs gauge_well(const std::string& row, const std::string& gradient) {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "2000";
    in.fluid_density = "1";
    in.gauge_row = row;
    test_well::set_row(in.gauge_table, 2, {"2", "1000", "1500", gradient, "", "", "3"});
    return in;
}

TEST(BaseProfile, GaugeRowReplacesFormationPressureAndAddsItsPressure) {
    calc::calc_state s;
    calc::calc_base_profile(gauge_well("2", "0,02"), s);
    for (double z : {0.0, 500.0, 999.0, 1000.0, 1250.0, 1500.0, 1501.0, 2000.0}) {
        const std::size_t i = node_at(s, z);
        // The row's gradient holds on both of its end depths, while the gauge pressure checked
        // below is added at every depth, inside the interval or not.
        const double formation = 1000 <= z && z <= 1500 ? 0.02 * z : 0.01 * z;
        EXPECT_TRUE(near(s.base_mas[0][i], formation)) << z;
        EXPECT_TRUE(near(s.base_mas[3][i], s.base_mas[2][i] + 3)) << z;
    }

    // The state still holds the first run's 0,02 × 1200 = 24 here, so 12 shows that the profile
    // was laid anew from the default 0,01.
    calc::calc_base_profile(gauge_well("2", "0"), s); // a zero gradient leaves the table
    EXPECT_TRUE(near(s.base_mas[0][node_at(s, 1200)], 12.0));
    EXPECT_TRUE(near(s.base_mas[3][node_at(s, 1200)], s.base_mas[2][node_at(s, 1200)] + 3));
}

TEST(BaseProfile, EveryDataRowOfTheGaugeTableCanBeChosen) {
    // Rows 8 and 9 (the last of 10) are complete, row 1 lacks its gauge pressure; empty, "0"
    // and numbers beyond the data rows choose nothing, nor does any row with the box unticked
    // (its number is then not even read).
    struct chosen {
        std::string row;
        double gradient; // 0,01 is the default: no gauge row took part
        double pressure;
        bool checked = true;
    };
    // The number \"x\" with the box unticked must raise no error; with the box ticked, as in the
    // conversion test below, it does.
    const chosen cases[] = {{"", 0.01, 0},         {"0", 0.01, 0},       {"-1", 0.01, 0},
                            {"1", 0.01, 0},        {"8", 0.03, 4},       {"9", 0.04, 5},
                            {"10", 0.01, 0},       {"100", 0.01, 0},     {"8", 0.01, 0, false},
                            {"9", 0.01, 0, false}, {"x", 0.01, 0, false}};
    for (const chosen& c : cases) {
        calc::well_inputs in = gauge_well(c.row, "0,02");
        in.gauge_row_checked = c.checked;
        test_well::set_row(in.gauge_table, 8, {"8", "1000", "1500", "0,03", "", "", "4"});
        test_well::set_row(in.gauge_table, 9, {"9", "1000", "1500", "0,04", "", "", "5"});
        // Without a gauge pressure the whole row is passed over, its gradient too: choosing row 1
        // must give 0,01, not 0,05.
        test_well::set_row(in.gauge_table, 1, {"1", "1000", "1500", "0,05", "", "", ""});
        calc::calc_state s;
        calc::calc_base_profile(in, s);
        const std::size_t i = node_at(s, 1200);
        EXPECT_TRUE(near(s.base_mas[0][i], c.gradient * 1200)) << c.row << c.checked;
        EXPECT_TRUE(near(s.base_mas[3][i] - s.base_mas[2][i], c.pressure)) << c.row << c.checked;
        // An expected pressure of 0 marks the cases where no row takes part. std::stoi then does
        // not run, which matters for \"\" and \"x\", on which it would throw.
        EXPECT_EQ(calc::gauge_row_in_use(in), c.pressure == 0 ? 0 : std::stoi(c.row)) << c.row;
    }
}

TEST(BaseProfile, ConversionErrorKeepsTheNewGridAndOldNodeValues) {
    calc::well_inputs in = test_well::empty_well();
    in.bottom_depth = "3";
    in.fluid_density = "1";
    calc::calc_state s;
    calc::calc_base_profile(in, s);
    // 1 × 9,81 × 0,001 × 2 = 0,01962, from the run on the 3 m grid.
    const double old_fluid_at_2 = s.base_mas[2][2];

    // Each error names the field or cell it was read from, so the window can point at it.
    using wi = calc::well_inputs;
    struct failure {
        std::string quoted;
        calc::input_place where;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*spoil)(calc::well_inputs&);
    };
    const std::vector<failure> failures = {
        {"abc",
         {calc::input_field::fluid_density},
         [](calc::well_inputs& w) { w.fluid_density = "abc"; }},
        {"1.5",
         {calc::input_field::none, &wi::gradient_table, calc::col_zmin, 3},
         [](calc::well_inputs& w) {
             test_well::set_row(w.gradient_table, 3, {"3", "1.5", "9", "1"});
         }},
        {"x", {calc::input_field::gauge_row}, [](calc::well_inputs& w) { w.gauge_row = "x"; }},
        {"2,5", {calc::input_field::gauge_row}, [](calc::well_inputs& w) { w.gauge_row = "2,5"; }},
        {"q",
         {calc::input_field::none, &wi::gauge_table, calc::col_gauge_reading, 1},
         [](calc::well_inputs& w) {
             test_well::set_row(w.gauge_table, 1, {"1", "0", "9", "0,01", "", "", "q"});
             w.gauge_row = "1";
         }},
        // The same bad text in a gradient row the run skips (no Zmax) and in the gauge row.
        {"z",
         {calc::input_field::none, &wi::gauge_table, calc::col_zmin, 1},
         [](calc::well_inputs& w) {
             test_well::set_row(w.gradient_table, 1, {"1", "z", "", "0,01"});
             test_well::set_row(w.gauge_table, 1, {"1", "z", "9", "0,01", "", "", "1"});
             w.gauge_row = "1";
         }},
    };
    for (const auto& f : failures) {
        calc::well_inputs bad = in;
        // The good run had 3 m, so the failing one has to grow the grid from five nodes to seven
        // before it meets the bad text.
        bad.bottom_depth = "5";
        f.spoil(bad);
        // A fresh copy for each failure, so that one failed run does not become the starting state
        // of the next.
        calc::calc_state t = s;
        try {
            calc::calc_base_profile(bad, t);
            ADD_FAILURE() << "no error for " << f.quoted;
        } catch (const calc::conversion_error& e) {
            EXPECT_EQ(e.text(), f.quoted);
            // The place is compared as well as the text, which tells apart two cells holding the
            // same bad text, as in the last case.
            EXPECT_EQ(e.place(), f.where) << f.quoted;
        }
        EXPECT_EQ(t.depth_mas, (std::vector<double>{0, 1, 2, 3, 4, 5, 5}));
        ASSERT_EQ(t.base_mas[2].size(), 7u);
        EXPECT_EQ(t.base_mas[2][2], old_fluid_at_2);
        // Node 6 is new to the longer grid and was filled with 0 when the profile grew. A finished
        // run at density 1 would have put 9,81 × 0,001 × 5 = 0,04905 there, so the 0 shows that
        // the texts are converted before fluid pressures are written.
        EXPECT_EQ(t.base_mas[2][6], 0.0);
    }
}

TEST(BaseProfile, EveryInnerSequenceIsEmptyBeforeTheFirstRun) {
    // Code that reads a state before any run can therefore rely on empty sequences, with the
    // default gradients already in place.
    const calc::calc_state s;
    EXPECT_TRUE(s.depth_mas.empty());
    for (const auto& p : s.base_mas)
        EXPECT_TRUE(p.empty());
    EXPECT_TRUE(s.upper_mas[0].empty());
    EXPECT_TRUE(s.cement_mas[0].empty());
    EXPECT_TRUE(s.exploit_mas[0].empty());
    EXPECT_EQ(s.default_grad, (std::array<double, 3>{0.01, 0.017, 0.023}));
}

} // namespace
