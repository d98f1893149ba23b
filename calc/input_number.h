#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace calc {

struct well_inputs;
struct grid_texts;
// A text field of the window's inputs. A string's pipe fields are those of its lowest section
// unless a section is named with them, the slurry fields those of the first and second slurry.
enum class input_field {
    none,
    bottom_depth,
    upper_depth,
    upper_kzp,
    upper_collapse,
    upper_burst,
    lower_depth,
    lower_kzp,
    lower_collapse,
    lower_burst,
    bop_test_pressure,
    fluid_density,
    level_drop_depth,
    cement1_density,
    cement1_top,
    cement1_length,
    cement2_density,
    cement2_top,
    cement2_length,
    gauge_row,
    upper_weight,
    upper_joint_strength,
    upper_body_yield,
    upper_yield_strength,
    upper_tension_factor,
    lower_weight,
    lower_joint_strength,
    lower_body_yield,
    lower_yield_strength,
    lower_tension_factor,
    // The depth of a section's top; the window has no field of its own for it.
    upper_section_top,
    lower_section_top,
    // The inputs of the load cases a well may switch on.
    upper_test_pressure,
    upper_test_fluid_density,
    lower_test_pressure,
    lower_test_fluid_density,
    gas_density,
    packer_depth,
    packer_fluid_density,
    loss_depth,
    loss_pressure,
    triaxial_factor,
};
// One of the two tables of the inputs, named by its member.
using input_table = grid_texts well_inputs::*;

// Where the user typed a text of the inputs: a field, or a cell of one of the two tables
// (column and row as in the grid, row 0 being the headings); neither for any other text.
// A pipe field of a section other than the lowest is that field with the section's index
// (0 the lowest): the column of that section.
struct input_place {
    input_field field = input_field::none;
    input_table table = nullptr;
    int col = 0;
    int row = 0;
    std::size_t section = 0;

    bool operator==(const input_place& other) const {
        return field == other.field && table == other.table && col == other.col &&
               row == other.row && section == other.section;
    }
};

// Base of every error that stops a calculation run.
class calc_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number. Carries the text so the window can quote it, and the field or
// cell it was read from when it was read as one (read_input, read_cell), so the window can
// name it.
class conversion_error : public calc_error {
public:
    enum class expected { decimal, whole };

    conversion_error(std::string text, expected kind);

    const std::string& text() const { return text_; }
    expected kind() const { return kind_; }
    const input_place& place() const { return place_; }
    void set_place(const input_place& place) { place_ = place; }

private:
    std::string text_;
    expected kind_;
    input_place place_;
};

// A decimal number as a Russian engineer types it: optional white space around (blanks,
// tabs, line breaks, no-break spaces, as cells pasted from a spreadsheet carry), an optional
// sign, digits with "," as the one decimal separator, an optional exponent.
// An empty text reads as 0. Throws conversion_error for anything else.
double input_number(const std::string& text);

// The same rules for a whole number that fits an int (no separator, no exponent).
// Throws conversion_error; the caller decides what an empty text means.
int input_whole_number(const std::string& text);

// A table cell that counts as empty: nothing but white space (blanks, tabs, line breaks,
// no-break spaces), as a lone carriage return an emptied cell keeps in some old files, or
// blanks typed over a value. Every reader of the tables takes such a cell as not given.
bool is_blank_cell(const std::string& text);

// A text the user gave as a number, for what is only shown or checked while typing: a blank
// text is no value, and one that is not a number is left for the calculation to report.
std::optional<double> given_number(const std::string& text);

} // namespace calc
