#pragma once

#include "calc/well_inputs.h"

#include <string>
#include <vector>

namespace calc {

// A depth a reviewer looks at the loads at: a shoe, a top or bottom of a cement slurry, the
// depth the level drops to.
struct key_depth {
    double depth = 0;  // m
    std::string label; // e.g. "ОК низ", "цемент 1 кровля", "уровень"
};

// The key depths of the inputs given as numbers, down to the well's bottom when that is given,
// ordered by depth (the inputs' order among equal ones). A text that is not a number is left
// out: the calculation reports it.
std::vector<key_depth> key_depths(const well_inputs& in);

} // namespace calc
