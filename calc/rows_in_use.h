#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"

#include <array>
#include <string>
#include <vector>

namespace calc {

// The depths of a run of grid nodes, m.
struct depth_range {
    double from = 0;
    double to = 0;
};

// The rows of the two input tables a calculation read, in table order.
struct rows_in_use {
    std::vector<int> gradient;
    std::vector<int> gauge;
    // For the formation and the fracture gradient: the runs of grid nodes no row holds, which
    // took the default gradient.
    std::array<std::vector<depth_range>, 2> default_gradient;
};

// What the base profile laid on state took from the tables: the gradient-table rows whose
// formation or fracture interval is the first in table order to hold some node of the depth
// grid, the nodes left to the default gradients, and the gauge row. A row whose depths or
// gradient are not numbers gives no interval.
rows_in_use table_rows_in_use(const grid_texts& gradient_table, const calc_state& state);

// The gauge table row the calculation on state took, as the report and the command line name
// it: "строка N", "не используется", with the reason when the box beside the row is unticked.
std::string gauge_row_used(const well_inputs& in, const calc_state& state);

} // namespace calc
