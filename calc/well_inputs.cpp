#include "calc/well_inputs.h"

#include <stdexcept>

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

std::string& text_of(well_inputs& in, input_field field) {
    using f = input_field;
    switch (field) {
    case f::bottom_depth:
        return in.bottom_depth;
    case f::upper_depth:
        return in.upper().depth;
    case f::upper_kzp:
        return in.upper().kzp;
    case f::upper_collapse:
        return in.upper().lowest().collapse;
    case f::upper_burst:
        return in.upper().lowest().burst;
    case f::lower_depth:
        return in.lower().depth;
    case f::lower_kzp:
        return in.lower().kzp;
    case f::lower_collapse:
        return in.lower().lowest().collapse;
    case f::lower_burst:
        return in.lower().lowest().burst;
    case f::bop_test_pressure:
        return in.bop_test_pressure;
    case f::fluid_density:
        return in.fluid_density;
    case f::level_drop_depth:
        return in.level_drop_depth;
    case f::cement1_density:
        return in.slurries.at(0).density;
    case f::cement1_top:
        return in.slurries.at(0).top;
    case f::cement1_length:
        return in.slurries.at(0).length;
    case f::cement2_density:
        return in.slurries.at(1).density;
    case f::cement2_top:
        return in.slurries.at(1).top;
    case f::cement2_length:
        return in.slurries.at(1).length;
    case f::gauge_row:
        return in.gauge_row;
    case f::upper_weight:
        return in.upper().lowest().weight;
    case f::upper_joint_strength:
        return in.upper().lowest().joint_strength;
    case f::upper_body_yield:
        return in.upper().lowest().body_yield;
    case f::upper_yield_strength:
        return in.upper().lowest().yield_strength;
    case f::upper_tension_factor:
        return in.upper().tension_factor;
    case f::lower_weight:
        return in.lower().lowest().weight;
    case f::lower_joint_strength:
        return in.lower().lowest().joint_strength;
    case f::lower_body_yield:
        return in.lower().lowest().body_yield;
    case f::lower_yield_strength:
        return in.lower().lowest().yield_strength;
    case f::lower_tension_factor:
        return in.lower().tension_factor;
    case f::none:
        break;
    }
    throw std::logic_error("no text of the inputs is named by this field");
}

const std::string& text_of(const well_inputs& in, input_field field) {
    return text_of(const_cast<well_inputs&>(in), field);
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
    return read_input_text(text_of(in, field), field);
}

double read_input_text(const std::string& text, input_field field) {
    return read_at({field, nullptr, 0, 0}, [&text] { return input_number(text); });
}

int read_whole_input(const well_inputs& in, input_field field) {
    return read_at({field, nullptr, 0, 0}, [&] { return input_whole_number(text_of(in, field)); });
}

double read_cell(const grid_texts& grid, input_table table, int col, int row) {
    return read_at({input_field::none, table, col, row},
                   [&] { return input_number(grid.cell(col, row)); });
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
