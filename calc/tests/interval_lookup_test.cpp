#include "calc/interval_lookup.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The rule the sweep must reproduce: the first interval in table order holding z.
std::optional<double> first_holding(const std::vector<calc::depth_interval>& intervals, double z) {
    for (const auto& i : intervals) {
        if (i.zmin <= z && z <= i.zmax)
            return i.gradient;
    }
    return std::nullopt;
}

TEST(FirstIntervalLookup, AgreesWithTheLinearSearchOnRandomTables) {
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
        calc::first_interval_lookup lookup(intervals);
        for (int step = 0; step <= 620; ++step) {
            const double z = step * 0.5; // whole and half metres, every bound met exactly
            ASSERT_EQ(lookup.gradient_at(z), first_holding(intervals, z))
                << "table " << table << " z " << z;
        }
    }
}

} // namespace
