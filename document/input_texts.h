#pragma once

#include "calc/well_inputs.h"
#include "io/casing_catalogue.h"
#include "io/ini_file.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace document {

// What each control of the inputs file holds, in the order of io::input_entries, as the file
// writes it: a field's text, a list's index (-1 for none), a button's check as "1" or "0".
struct input_texts {
    // Every field empty, no list choosing, no button checked.
    input_texts();

    std::vector<std::string> texts;

    const std::string& of(std::string_view section) const;
    std::string& of(std::string_view section);
    int choice(std::string_view section) const;
    bool checked(std::string_view section) const;

    bool operator==(const input_texts& other) const { return texts == other.texts; }
};

// The place of an input in input_texts; a section io::input_entries lacks is a programming
// error (std::logic_error).
std::size_t input_index(std::string_view section);

// The two input tables' texts, column 0 holding the row numbers.
struct input_tables {
    calc::grid_texts gradients;
    calc::grid_texts gauges;

    bool operator==(const input_tables& other) const {
        return gradients.rows == other.gradients.rows && gauges.rows == other.gauges.rows;
    }
};
using input_table = calc::grid_texts input_tables::*;

// The data rows from `row` down numbered in column 0, as a table shows them.
void number_rows_from(calc::grid_texts& table, int row);

// The text fields and the checks of the calculation as a new well starts with them; the
// other inputs (the pipe and thread lists, the shown choices) as `inputs` holds them.
input_texts startup_texts(input_texts inputs);
// The tables of a new well: laid out with their headings and numbered empty rows.
input_tables startup_tables();

// The inputs file of the texts, with the unit (io::unit_section) between the inputs stored
// before it and those after it, and the default gradients last.
io::ini_file inputs_to_ini(const input_texts& inputs, int unit,
                           const std::array<double, 3>& default_grad);
// The texts the file gives; what a stored pipe lacks comes from the catalogue, which the pipe
// lists show.
input_texts inputs_from_ini(const io::ini_file& file, const io::casing_catalogue& catalogue);

} // namespace document
