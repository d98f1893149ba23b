#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"

#include <vector>

namespace calc {

// The rows of the two input tables a calculation read, in table order.
struct rows_in_use {
    std::vector<int> gradient;
    std::vector<int> gauge;
};

// What the base profile laid on state took from the tables: the gradient-table rows whose
// formation or fracture interval is the first in table order to hold some node of the depth
// grid, and the gauge row. A row whose depths or gradient are not numbers gives no interval.
rows_in_use table_rows_in_use(const grid_texts& gradient_table, const calc_state& state);

} // namespace calc
