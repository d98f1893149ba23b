/*
 * Builds the starting inputs as texts, the way a user would type them, with both tables sized from
 * the shared headings.
 */
#include "io/startup_well.h"

#include "io/table_headings.h"

#include <array>

namespace io {
namespace {

template <std::size_t n>
calc::grid_texts empty_table(const std::array<const char*, n>& headings, int rows) {
    // The headings take row 0 of the count, so 50 rows leave 49 for data. The width n comes from
    // the headings array itself.
    calc::grid_texts grid;
    grid.rows.assign(static_cast<std::size_t>(rows), std::vector<std::string>(n));
    for (std::size_t col = 0; col < n; ++col)
        grid.rows[0][col] = headings[col];
    return grid;
}

} // namespace

calc::well_inputs startup_inputs() {
    calc::well_inputs in;
    in.upper().kzp = "100";
    in.lower().kzp = "100";
    in.upper().tension_factor = "1,15";
    in.lower().tension_factor = "1,15";
    in.gauge_row = "1";
    in.gauge_row_checked = true;
    in.fluid_above_cement = false;
    in.gradient_table = empty_table(gradient_headings, gradient_rows);
    in.gauge_table = empty_table(gauge_headings, gauge_rows);
    return in;
}

} // namespace io
