#pragma once

#include "calc/input_number.h"
#include "calc/well.h"

#include <string>
#include <vector>

namespace report {

// One input of the window as the report lists it.
struct input_field {
    std::string label;
    std::string value; // as shown: the text as typed, "—" when empty, "да"/"нет" for a box
    std::string unit;
    const std::string* text = nullptr; // the typed text, for a field that holds one
};

// Every field of the window in the order of its panels, with label and unit; the gauge row
// as the calculation on state took it.
std::vector<input_field> input_fields(const calc::well& doc, const calc::calc_state& state);

// The gauge table row the calculation on state took, as the report and the command line name
// it: "строка N", "не используется", with the reason when the box beside the row is unticked.
std::string gauge_row_used(const calc::well& doc, const calc::calc_state& state);

// The conversion message with the place its text was read from in front: the field's label,
// or the table, row and column of a cell; the message alone when it was read from no input.
std::string conversion_message(const calc::well& doc, const calc::conversion_error& e);

} // namespace report
