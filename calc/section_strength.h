#pragma once

#include "calc/calc_state.h"
#include "calc/string_sections.h"
#include "calc/well_inputs.h"

#include <cstddef>
#include <vector>

namespace calc {

enum class strength_kind { collapse, burst, tension, yield };

// The strength each section of a string is given, lowest first: its collapse, burst or yield
// strength field, or in tension the smaller of its joint strength and body yield load (0 when
// neither is).
std::vector<double> section_strengths(const well_inputs& in, std::size_t string,
                                      strength_kind kind);

// Whether some section of the string has its collapse strength reduced by tension: the option
// is on and the section has a yield strength.
bool collapse_reduced_by_tension(const well_inputs& in, std::size_t string);

// Whether every section of the string has a tension strength.
bool has_tension_strength(const well_inputs& in, std::size_t string);

// The strength of the string at each node from the wellhead down to its depth, with the
// section it comes from: inside a section that section's, on a boundary the smaller of the two.
// Collapse is S·k(z) where tension reduces it, k from the axial force and the σт and A of the
// section. Throws conversion_error naming the field, calc_error for tops out of order.
node_values strength_at_nodes(const well_inputs& in, std::size_t string, strength_kind kind,
                              const calc_state& state);

} // namespace calc
