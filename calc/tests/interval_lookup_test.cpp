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

TEST(FirstIntervalGradients, AgreeWithTheLinearSearchOnRandomTables) {
    // Whole and half metres, every bound met exactly, and a repeated last node.
    std::vector<double> grid;
    for (int step = 0; step <= 620; ++step)
        grid.push_back(step * 0.5);
    grid.push_back(grid.back());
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
        std::vector<double> found(grid.size());
        lookup.fill(intervals, grid, -1.0, found.data());
        for (std::size_t i = 0; i < grid.size(); ++i) {
            ASSERT_EQ(found[i], first_holding(intervals, grid[i], -1.0))
                << "table " << table << " z " << grid[i];
        }
    }
}

} // namespace
