#pragma once

#include "calc/well_inputs.h"

#include <optional>
#include <vector>

namespace calc {

// What one section of a string weighs in air, as the sections dialog shows it while the user
// types. A value is none when a text it needs is empty or not a number, or when it overflows.
struct section_weight {
    std::optional<double> length;   // m, from the section's top to its bottom
    std::optional<double> weight;   // kN, the section alone
    std::optional<double> from_top; // kN, the section and every section below it
};

// One per section of the string, lowest first. The lowest section reaches down to the string
// depth, any other to the top of the section below; the highest's top is the wellhead.
// Tops out of order give negative lengths: the order is checked where the sections are taken.
std::vector<section_weight> section_weights(const casing_string& string);

} // namespace calc
