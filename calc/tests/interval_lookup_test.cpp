#include "calc/interval_lookup.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The rule the lookup must reproduce: the first interval in table order holding z.
double first_holding(const std::vector<calc::depth_interval>& intervals, double z,
                     double fallback) {
    for (const auto& i : intervals) {
        if (i.zmin <= z && z <= i.zmax)
            return i.gradient;
    }
    return fallback;
}

// Whole and half metres, every bound met exactly, and a repeated last node.
std::vector<double> half_metre_grid() {
    std::vector<double> grid;
    for (int step = 0; step <= 620; ++step)
        grid.push_back(step * 0.5);
    grid.push_back(grid.back());
    return grid;
}

// Both what the lookup writes, the gradients and their pressures.
void expect_first_holding(calc::first_interval_lookup& lookup,
                          const std::vector<calc::depth_interval>& intervals,
                          const std::vector<double>& grid, int table) {
    using written = calc::first_interval_lookup::written;
    std::vector<double> gradients(grid.size());
    std::vector<double> pressures(grid.size());
    lookup.fill(intervals, grid, -1.0, gradients.data());
    lookup.fill(intervals, grid, -1.0, pressures.data(), written::pressure);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const double gradient = first_holding(intervals, grid[i], -1.0);
        ASSERT_EQ(gradients[i], gradient) << "table " << table << " z " << grid[i];
        ASSERT_EQ(pressures[i], grid[i] * gradient) << "table " << table << " z " << grid[i];
    }
}

TEST(FirstIntervalGradients, AgreeWithTheLinearSearchOnRandomTables) {
    const std::vector<double> grid = half_metre_grid();
    calc::first_interval_lookup lookup; // one lookup for every table, as a run reuses it
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> depth(0, 300);
    std::uniform_int_distribution<int> rows(0, 30);
    for (int table = 0; table < 500; ++table) {
        std::vector<calc::depth_interval> intervals;
        const int count = rows(random);
        for (int r = 0; r < count; ++r) {
            // Mostly ordered, some overlapping, some reversed, some single points.
            const double zmin = depth(random);
            const double zmax = r % 7 == 0 ? zmin - 5 : zmin + depth(random) % 60;
            intervals.push_back({zmin, zmax, static_cast<double>(r)});
        }
        expect_first_holding(lookup, intervals, grid, table);
    }
}

// Tables typed top down, each row starting where the last ended or below: rows sharing a
// bound, gaps, single points, bounds between nodes and beyond the grid.
TEST(FirstIntervalGradients, AgreeWithTheLinearSearchOnTablesInDepthOrder) {
    const std::vector<double> grid = half_metre_grid();
    calc::first_interval_lookup lookup;
    std::mt19937 random(2025);
    std::uniform_int_distribution<int> quarters(0, 80);
    std::uniform_int_distribution<int> rows(0, 30);
    for (int table = 0; table < 500; ++table) {
        std::vector<calc::depth_interval> intervals;
        double end = quarters(random) * 0.25 - 5;
        const int count = rows(random);
        for (int r = 0; r < count; ++r) {
            const double zmin = r % 3 == 0 ? end : end + quarters(random) * 0.25;
            end = r % 5 == 0 ? zmin : zmin + quarters(random) * 0.25;
            intervals.push_back({zmin, end, static_cast<double>(r)});
        }
        expect_first_holding(lookup, intervals, grid, table);
    }
}

} // namespace
