#pragma once

#include "calc/well_inputs.h"

#include <string>
#include <vector>

namespace results {

// Where a finding points: one text field of the inputs, or one cell of one of their two
// tables (column and row as in the grid, row 0 being the headings).
struct input_place {
    std::string calc::well_inputs::*field = nullptr;
    calc::grid_texts calc::well_inputs::*table = nullptr;
    int col = 0;
    int row = 0;

    bool operator==(const input_place& other) const {
        return field == other.field && table == other.table && col == other.col &&
               row == other.row;
    }
};

// An input that makes no physical sense, and the rule it breaks, in the user's words.
struct input_finding {
    input_place where;
    std::string text;
};

// Checks the inputs for values that give a result but make no physical sense: depths below
// the bottomhole or negative, densities, pressures and КЗП out of their range, gradient and
// gauge rows upside down or overlapping, the lower string above the upper one. Changes no
// calculation: an empty text or one that is not a number is left to the run, which says so.
std::vector<input_finding> check_plausibility(const calc::well_inputs& in);

// The findings' texts alone, in order, for a listing outside the window.
std::vector<std::string> plausibility_lines(const calc::well_inputs& in);

} // namespace results
