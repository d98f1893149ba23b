#include "calc/rows_in_use.h"

#include "calc/input_number.h"
#include "calc/interval_lookup.h"
#include "calc/number_format.h"

#include <algorithm>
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

// The runs of nodes whose row is 0: none of the table's.
std::vector<depth_range> nodes_of_no_row(const std::vector<double>& row_of_node,
                                         const std::vector<double>& depth) {
    std::vector<depth_range> runs;
    for (std::size_t i = 0; i < depth.size(); ++i) {
        if (row_of_node[i] != 0.0)
            continue;
        if (i > 0 && row_of_node[i - 1] == 0.0)
            runs.back().to = depth[i];
        else
            runs.push_back({depth[i], depth[i]});
    }
    return runs;
}

} // namespace

rows_in_use table_rows_in_use(const grid_texts& gradient_table, const calc_state& state) {
    const std::vector<double>& depth = state.depth_mas;
    std::vector<double> row_of_node(depth.size());
    // Slot 0 stands for the default gradient, also when the table has no rows at all.
    std::vector<bool> read(static_cast<std::size_t>(std::max(gradient_table.row_count(), 1)));
    first_interval_lookup lookup;
    rows_in_use used;
    const std::array<int, 2> columns = {col_formation_grad, col_fracture_grad};
    for (std::size_t k = 0; k < columns.size(); ++k) {
        lookup.fill(numbered_intervals(gradient_table, columns[k]), depth, 0.0, row_of_node.data());
        for (const double row : row_of_node)
            read[static_cast<std::size_t>(row)] = true;
        used.default_gradient[k] = nodes_of_no_row(row_of_node, depth);
    }
    for (std::size_t row = 1; row < read.size(); ++row) {
        if (read[row])
            used.gradient.push_back(static_cast<int>(row));
    }
    if (state.gauge_row > 0)
        used.gauge.push_back(state.gauge_row);
    return used;
}

std::string gauge_row_used(const well_inputs& in, const calc_state& state) {
    if (!in.gauge_row_checked)
        return "не используется: флажок «Учитывать в расчете строку №» снят";
    return state.gauge_row == 0 ? "не используется" : "строка " + format_general(state.gauge_row);
}

} // namespace calc
