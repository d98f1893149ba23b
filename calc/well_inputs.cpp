#include "calc/well_inputs.h"

namespace calc {

const std::string& grid_texts::cell(int col, int row) const {
    static const std::string empty;
    if (row < 0 || row >= row_count() || col < 0)
        return empty;
    const auto& cells = rows[static_cast<std::size_t>(row)];
    return col < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col)] : empty;
}

void grid_texts::set_cell(int col, int row, std::string text) {
    if (row < 0 || col < 0)
        return;
    if (row >= row_count())
        rows.resize(static_cast<std::size_t>(row) + 1);
    auto& cells = rows[static_cast<std::size_t>(row)];
    if (col >= static_cast<int>(cells.size()))
        cells.resize(static_cast<std::size_t>(col) + 1);
    cells[static_cast<std::size_t>(col)] = std::move(text);
}

double read_input(const well_inputs& in, input_field field) {
    try {
        return input_number(in.*field);
    } catch (conversion_error& e) {
        e.set_field(field);
        throw;
    }
}

} // namespace calc
