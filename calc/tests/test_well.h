#pragma once

#include "calc/well_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace test_well {

// Values come from sums of a few products; 1e-12 relative covers their rounding.
inline ::testing::AssertionResult near(double actual, double expected) {
    const double tolerance = 1e-12 * std::max(1.0, std::fabs(expected));
    if (std::fabs(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// Index of the first node at depth z.
inline std::size_t node_at(const calc::calc_state& s, double z) {
    for (std::size_t i = 0; i < s.depth_mas.size(); ++i) {
        if (s.depth_mas[i] == z)
            return i;
    }
    ADD_FAILURE() << "no node at " << z;
    return 0;
}

// Tables with the row counts of the window: 50 gradient rows, 10 gauge rows.
inline calc::well_inputs empty_well() {
    calc::well_inputs in;
    in.gradient_table.rows.resize(50);
    in.gauge_table.rows.resize(10);
    return in;
}

inline void set_row(calc::grid_texts& table, int row, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c)
        table.set_cell(static_cast<int>(c), row, cells[c]);
}

} // namespace test_well
