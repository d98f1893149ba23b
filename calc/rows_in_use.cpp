#include "calc/rows_in_use.h"

#include "calc/input_number.h"
#include "calc/interval_lookup.h"

#include <optional>

namespace calc {
namespace {

// The intervals of one gradient column with the row number as their "gradient", so that the
// lookup the base profile uses tells which row each node came from.
std::vector<depth_interval> numbered_intervals(const grid_texts& table, int gradient_col) {
    std::vector<depth_interval> intervals;
    for (int r = 1; r < table.row_count(); ++r) {
        const std::optional<double> zmin = given_number(table.cell(col_zmin, r));
        const std::optional<double> zmax = given_number(table.cell(col_zmax, r));
        if (zmin && zmax && given_number(table.cell(gradient_col, r)))
            intervals.push_back({*zmin, *zmax, static_cast<double>(r)});
    }
    return intervals;
}

} // namespace

rows_in_use table_rows_in_use(const grid_texts& gradient_table, const calc_state& state) {
    const std::vector<double>& depth = state.depth_mas;
    std::vector<double> row_of_node(depth.size());
    std::vector<bool> read(static_cast<std::size_t>(gradient_table.row_count()));
    first_interval_lookup lookup;
    for (const int col : {col_formation_grad, col_fracture_grad}) {
        lookup.fill(numbered_intervals(gradient_table, col), depth, 0.0, row_of_node.data());
        for (const double row : row_of_node)
            read[static_cast<std::size_t>(row)] = true;
    }
    rows_in_use used;
    for (std::size_t row = 1; row < read.size(); ++row) {
        if (read[row])
            used.gradient.push_back(static_cast<int>(row));
    }
    if (state.gauge_row > 0)
        used.gauge.push_back(state.gauge_row);
    return used;
}

} // namespace calc
