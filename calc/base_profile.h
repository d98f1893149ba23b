#pragma once

#include "calc/calc_state.h"
#include "calc/input_number.h"
#include "calc/well_inputs.h"

namespace calc {

// The deepest bottomhole accepted; the deepest well ever drilled is about 12 300 m, so a
// larger number is a typo and must not make the program allocate a huge grid.
constexpr double max_bottom_depth = 20000.0;

// A bottomhole depth outside 0 … max_bottom_depth.
class depth_range_error : public calc_error {
public:
    explicit depth_range_error(double depth);
};

// The gradient of the well's fluid column in MPa/m; an empty density reads 0.
// Throws conversion_error.
double fluid_gradient(const well_inputs& in);

// Node count of the grid for a bottomhole depth D: one node per metre, the last node at D.
int node_count(double bottom_depth);

// The gauge table row the user names: the number in gauge_row when the box beside it is
// ticked, 0 when it is unticked or empty. Throws conversion_error for a text that is not a
// whole number.
int named_gauge_row(const well_inputs& in);

// The gauge table row the calculation takes, 0 for none: the row named (named_gauge_row)
// when it is a data row (1 … row count − 1) and its gauge pressure, gradient, Zmin and Zmax
// are filled. Throws conversion_error for a row text that is not a whole number.
int gauge_row_in_use(const well_inputs& in);

// Lays the depth grid and fills base_mas from the bottomhole depth, the fluid density, the
// gradient table, the gauge row in use and the default gradients.
// Throws conversion_error (after depth_mas is rebuilt, before any base_mas node is written)
// or depth_range_error (before anything changes).
void calc_base_profile(const well_inputs& in, calc_state& state);

} // namespace calc
