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
};

// Every field of the window in the order of its panels, the text fields named and measured as
// calc/input_fields says; the gauge row as the calculation on state took it; then each load
// case the well switches on with those of its inputs not listed before it.
std::vector<input_field> input_fields(const calc::well& doc, const calc::calc_state& state);

} // namespace report
