#pragma once

#include "calc/well_inputs.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace report {

// The columns of the table of a string's sections among the report's inputs.
extern const std::array<const char*, 11> section_headings;

// One row of cells per section of a string of several, lowest first: its number, its depths
// from its top down, the pipe, its length, the weight of 1 m as typed and of the section in air,
// and its strengths as typed. Empty for a string of one section, whose pipe the inputs list
// already holds. Without the string's depth the depths, the length and the weight in air are
// "—". Throws calc::conversion_error for a depth, top or weight that is not a number and
// calc::calc_error for tops out of order, as the calculation does.
std::vector<std::vector<std::string>> section_rows(const calc::well_inputs& in, std::size_t string);

} // namespace report
