#pragma once

#include "calc/calc_state.h"
#include "calc/well.h"
#include "calc/well_inputs.h"

#include <array>
#include <optional>

#include <string>
#include <vector>

namespace checks {

// Where a finding points: one text field of the inputs, or one cell of one of their two
// tables.
using input_place = calc::input_place;

// An input that makes no physical sense, and the rule it breaks, in the user's words.
struct input_finding {
    input_place where;
    std::string text;
};

// What the inputs are checked against besides themselves.
struct plausibility_context {
    std::array<double, 3> default_grad = calc::calc_state::start_grad;
    bool own_catalogue = true; // as calc::well::own_catalogue
};

// Checks the inputs for values that give a result but make no physical sense: depths below
// the bottomhole or negative, densities, pressures and КЗП out of their range (a КЗП of 0
// leaves no strength; one below 50 % is likely a factor typed for per cent), gradient and
// gauge rows upside down or overlapping, the lower string above the upper one, formation
// pressure above fracture pressure, a catalogue not stored with the well, strength fields of a
// section that are not its chosen pipe's or depart by more than 1 % from the ratings the chosen
// pipe's diameter, wall and yield strength give, a pipe weight, yield strength or tension factor n3
// out of its range, a
// joint strength above 1,2 times the body yield load, table cells that are not numbers. Changes no
// calculation: an empty text, or a field that is not a number, is left to the run, which says so; a
// cell of white space alone is empty.
std::vector<input_finding> check_plausibility(const calc::well_inputs& in,
                                              const plausibility_context& context = {});

// The same for a whole well, against its own default gradients and catalogue.
std::vector<input_finding> check_plausibility(const calc::well& well);

// The findings' texts alone, in order, for a listing outside the window.
std::vector<std::string> plausibility_lines(const calc::well& well);

} // namespace checks
