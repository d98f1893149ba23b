/*
 * Gives access to the texts of a well and turns them into numbers when a caller asks. The text_of
 * overloads all end in the one that takes a section, which finds the text through the field's
 * entry. The numeric readers run their conversion inside read_at, so a conversion error leaves
 * with the field or cell it came from.
 */
#include "calc/well_inputs.h"

#include "calc/input_fields.h"

#include <optional>
#include <stdexcept>

namespace calc {

// Rows may differ in length, so the column is checked against its own row. The shared empty string
// lets a miss return a reference that stays valid.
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
    // The grid grows only as far as needed: setting column 3, row 2 of an empty grid makes three
    // rows, of which only the last gets cells, four of them.
    if (row >= row_count())
        rows.resize(static_cast<std::size_t>(row) + 1);
    auto& cells = rows[static_cast<std::size_t>(row)];
    if (col >= static_cast<int>(cells.size()))
        cells.resize(static_cast<std::size_t>(col) + 1);
    cells[static_cast<std::size_t>(col)] = std::move(text);
}

// A member added to case_inputs has to be compared here too, or both == and != overlook a change
// in it.
bool case_inputs::operator==(const case_inputs& other) const {
    return test_pressure == other.test_pressure && test_fluid_density == other.test_fluid_density &&
           gas_density == other.gas_density && packer_depth == other.packer_depth &&
           packer_fluid_density == other.packer_fluid_density && loss_depth == other.loss_depth &&
           loss_pressure == other.loss_pressure && triaxial_factor == other.triaxial_factor;
}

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
    // The test for none comes first, so entry_of is not asked about it.
    if (field == input_field::none || !entry_of(field).of_section)
        return std::nullopt;
    return entry_of(field).string;
}

std::string& text_of(well_inputs& in, input_field field, std::size_t section) {
    const input_field_entry& entry = entry_of(field);
    if (section != 0 && !entry.of_section)
        throw std::logic_error("this field belongs to no section");
    return entry.text(in, section);
}

namespace {

// The conversion's result; a conversion error then carries the place.
template <typename Convert> auto read_at(const input_place& place, Convert convert) {
    try {
        return convert();
    } catch (conversion_error& e) {
        // The error is caught by reference and rethrown with a bare throw, so the same object
        // travels on, now carrying its place.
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
    // The scan runs upward and stops above the headings in row 0: with only rows 1 and 4 filled
    // the result is 4.
    for (int row = grid.row_count() - 1; row >= 1; --row) {
        for (int col = 1; col <= last_col; ++col) {
            if (!blank(grid.cell(col, row)))
                return row;
        }
    }
    return 0;
}

} // namespace calc
