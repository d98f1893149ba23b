/*
 * Checks which table rows the calculation really draws on, given the table texts and a state
 * holding the depth grid. The helpers build both by hand, without running the base profile, so a
 * case is just a bottom depth and a few rows. The result lists the gradient rows that supply a
 * node, the depth ranges left to the default gradients, and the gauge row.
 */
#include "calc/rows_in_use.h"

#include "calc/base_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One gradient-table row: Zmin, Zmax, formation and fracture gradient.
struct gradient_row {
    std::string zmin, zmax, formation, fracture;
};

calc::grid_texts gradient_table(const std::vector<gradient_row>& rows) {
    calc::grid_texts table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Table rows are numbered from 1, so the first element of the vector becomes row 1, and
        // the expected lists below use these row numbers.
        const int r = static_cast<int>(i) + 1;
        table.set_cell(calc::col_zmin, r, rows[i].zmin);
        table.set_cell(calc::col_zmax, r, rows[i].zmax);
        table.set_cell(calc::col_formation_grad, r, rows[i].formation);
        table.set_cell(calc::col_fracture_grad, r, rows[i].fracture);
    }
    return table;
}

// The base profile's grid of a well of the given bottom depth.
calc::calc_state grid_down_to(double bottom_depth, int gauge_row = 0) {
    calc::calc_state state;
    const int nodes = calc::node_count(bottom_depth);
    // The loop stops one node short, leaving the last place for the bottom depth itself, which may
    // be fractional.
    for (int i = 0; i + 1 < nodes; ++i)
        state.depth_mas.push_back(i);
    state.depth_mas.push_back(bottom_depth);
    state.gauge_row = gauge_row;
    return state;
}

TEST(TableRowsInUse, AreTheRowsAGridNodeTakesItsGradientFrom) {
    // A row counts when at least one node takes a gradient from it, and the first row holding the
    // node wins. A row from 20,2 to 20,7 therefore misses the whole-metre nodes and is not used.
    // Formation and fracture gradients are searched separately: a row hidden for one can still
    // supply the other, and row 2 of the last case counts through its 0,017 although its formation
    // cell is unreadable.
    const struct {
        const char* name;
        double bottom;
        std::vector<gradient_row> rows;
        std::vector<int> used;
    } cases[] = {
        {"consecutive rows",
         300,
         {{"0", "100", "0,01", ""}, {"100", "300", "0,011", "0,017"}},
         {1, 2}},
        {"a gap and an empty row between",
         300,
         {{"0", "50", "0,01", ""}, {"", "", "", ""}, {"120", "300", "0,01", ""}},
         {1, 3}},
        {"a row below the bottom",
         1000,
         {{"0", "1000", "0,01", ""}, {"1200", "1500", "0,01", ""}},
         {1}},
        {"a row starting at a fractional bottom",
         999.5,
         {{"0", "999", "0,01", ""}, {"999,5", "1500", "0,01", ""}},
         {1, 2}},
        {"a row between two nodes",
         100,
         {{"0", "10", "0,01", ""}, {"20,2", "20,7", "0,01", ""}},
         {1}},
        {"a row inside an earlier one",
         500,
         {{"0", "500", "0,01", ""}, {"100", "200", "0,012", ""}},
         {1}},
        {"a row inside an earlier one for the other gradient only",
         500,
         {{"0", "500", "0,01", ""}, {"100", "200", "", "0,018"}},
         {1, 2}},
        {"a row without a gradient", 500, {{"0", "500", "", ""}}, {}},
        {"unreadable cells",
         500,
         {{"0", "1.00", "0,01", ""}, {"0", "100", "x", "0,017"}, {"200", "500", "0,01", ""}},
         {2, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc::table_rows_in_use(gradient_table(c.rows), grid_down_to(c.bottom)).gradient,
                  c.used)
            << c.name;
    }
}

// The report says where the default gradients stood in for the table.
TEST(TableRowsInUse, TellTheDepthsNoRowHolds) {
    // Turns the runs into pairs, which EXPECT_EQ can compare as whole lists.
    const auto ranges = [](const std::vector<calc::depth_range>& runs) {
        std::vector<std::pair<double, double>> out;
        for (const calc::depth_range& run : runs)
            out.emplace_back(run.from, run.to);
        return out;
    };
    using ranges_t = std::vector<std::pair<double, double>>;
    const calc::rows_in_use used = calc::table_rows_in_use(
        gradient_table({{"0", "50", "0,01", ""}, {"120", "300", "0,01", "0,017"}}),
        grid_down_to(300));
    // The ends are the first and last nodes without a row, not the bounds of the rows: between 50
    // and 120 that is 51 to 119. Row 1 has no fracture gradient, so for the second default the
    // range starts at 0.
    EXPECT_EQ(ranges(used.default_gradient[0]), (ranges_t{{51, 119}}));
    EXPECT_EQ(ranges(used.default_gradient[1]), (ranges_t{{0, 119}}));
    const calc::rows_in_use none = calc::table_rows_in_use(calc::grid_texts{}, grid_down_to(10.5));
    EXPECT_EQ(ranges(none.default_gradient[0]), (ranges_t{{0, 10.5}}));
    EXPECT_TRUE(none.gradient.empty());
}

TEST(TableRowsInUse, NameTheGaugeRowTheBaseProfileTook) {
    // The table has no gauge data; the number comes from the state's gauge_row, and 0 stands for
    // no row.
    const calc::grid_texts table = gradient_table({{"0", "100", "0,01", ""}});
    EXPECT_EQ(calc::table_rows_in_use(table, grid_down_to(100, 3)).gauge, std::vector<int>{3});
    EXPECT_TRUE(calc::table_rows_in_use(table, grid_down_to(100, 0)).gauge.empty());
}

} // namespace
