#pragma once

#include <stdexcept>
#include <string>

namespace calc {

struct well_inputs;
// A text field of the inputs, named by its member.
using input_field = std::string well_inputs::*;

// Base of every error that stops a calculation run.
class calc_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number. Carries the text so the window can quote it, and the input
// field it came from when it was read as one (read_input), so the window can name it.
class conversion_error : public calc_error {
public:
    enum class expected { decimal, whole };

    conversion_error(std::string text, expected kind);

    const std::string& text() const { return text_; }
    expected kind() const { return kind_; }
    input_field field() const { return field_; }
    void set_field(input_field field) { field_ = field; }

private:
    std::string text_;
    expected kind_;
    input_field field_ = nullptr;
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

} // namespace calc
