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

namespace {

// The conversion's result; a conversion error then carries the place.
template <typename Convert> auto read_at(const input_place& place, Convert convert) {
    try {
        return convert();
    } catch (conversion_error& e) {
        e.set_place(place);
        throw;
    }
}

} // namespace

double read_input(const well_inputs& in, input_field field) {
    return read_input_text(in.*field, field);
}

double read_input_text(const std::string& text, input_field field) {
    return read_at({field, nullptr, 0, 0}, [&text] { return input_number(text); });
}

int read_whole_input(const well_inputs& in, input_field field) {
    return read_at({field, nullptr, 0, 0}, [&] { return input_whole_number(in.*field); });
}

double read_cell(const grid_texts& grid, input_table table, int col, int row) {
    return read_at({nullptr, table, col, row}, [&] { return input_number(grid.cell(col, row)); });
}

int last_filled_row(const grid_texts& grid, int last_col, bool (*blank)(const std::string&)) {
    for (int row = grid.row_count() - 1; row >= 1; --row) {
        for (int col = 1; col <= last_col; ++col) {
            if (!blank(grid.cell(col, row)))
                return row;
        }
    }
    return 0;
}

} // namespace calc
