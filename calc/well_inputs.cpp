#include "calc/well_inputs.h"

#include <optional>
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

namespace {

// The string and the member of its sections a pipe field names; none for any other field.
struct pipe_member {
    std::size_t string;
    std::string pipe_section::*text;
};

std::optional<pipe_member> pipe_member_of(input_field field) {
    using f = input_field;
    static const struct {
        input_field upper;
        input_field lower;
        std::string pipe_section::*text;
    } members[] = {
        {f::upper_collapse, f::lower_collapse, &pipe_section::collapse},
        {f::upper_burst, f::lower_burst, &pipe_section::burst},
        {f::upper_weight, f::lower_weight, &pipe_section::weight},
        {f::upper_joint_strength, f::lower_joint_strength, &pipe_section::joint_strength},
        {f::upper_body_yield, f::lower_body_yield, &pipe_section::body_yield},
        {f::upper_yield_strength, f::lower_yield_strength, &pipe_section::yield_strength},
        {f::upper_section_top, f::lower_section_top, &pipe_section::top},
    };
    for (const auto& m : members) {
        if (field == m.upper || field == m.lower)
            return pipe_member{field == m.upper ? 0u : 1u, m.text};
    }
    return std::nullopt;
}

} // namespace

std::string& text_of(well_inputs& in, input_field field) {
    return text_of(in, field, 0);
}

const std::string& text_of(const well_inputs& in, input_field field) {
    return text_of(const_cast<well_inputs&>(in), field, 0);
}

const std::string& text_of(const well_inputs& in, input_field field, std::size_t section) {
    return text_of(const_cast<well_inputs&>(in), field, section);
}

std::optional<std::size_t> string_of_pipe_field(input_field field) {
    if (const std::optional<pipe_member> m = pipe_member_of(field))
        return m->string;
    return std::nullopt;
}

std::string& text_of(well_inputs& in, input_field field, std::size_t section) {
    if (const std::optional<pipe_member> m = pipe_member_of(field))
        return in.strings.at(m->string).sections.at(section).*(m->text);
    if (section != 0)
        throw std::logic_error("this field belongs to no section");
    using f = input_field;
    switch (field) {
    case f::bottom_depth:
        return in.bottom_depth;
    case f::upper_depth:
        return in.upper().depth;
    case f::upper_kzp:
        return in.upper().kzp;
    case f::lower_depth:
        return in.lower().depth;
    case f::lower_kzp:
        return in.lower().kzp;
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
    case f::upper_tension_factor:
        return in.upper().tension_factor;
    case f::lower_tension_factor:
        return in.lower().tension_factor;
    default:
        break;
    }
    throw std::logic_error("no text of the inputs is named by this field");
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

double read_input(const well_inputs& in, input_field field, std::size_t section) {
    return read_at({field, nullptr, 0, 0, section},
                   [&] { return input_number(text_of(in, field, section)); });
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
