#pragma once

#include "calc/well_inputs.h"
#include "checks/design_limits.h"
#include "checks/string_design.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace checks {

// A designed string judged by the real checks, in the well it was designed for.

// The inputs with the string's sections replaced by the design's.
calc::well_inputs with_sections(const calc::well_inputs& in, std::size_t string,
                                const std::vector<calc::pipe_section>& sections);

// What the real evaluations find wrong with the string of the inputs: its first exceeded check
// ("смятие с учетом КЗП на гл.z=… м (вкладка 4)") or a check they could not make; none when
// every check of the string passes.
std::optional<std::string> real_check_failure(const calc::well_inputs& in, std::size_t string);

// Per section of the string (lowest first), its governing check (see governing_check): over the
// section's nodes, a boundary node counting for both its sections, each check the design meets,
// under the axial force the tension tab calculates for the inputs; then every other check at
// that node, against its reduced limit (tension without n3 against Q).
struct section_checks {
    governing_check governing;
    std::vector<governing_check> others;
};
std::vector<section_checks> governing_checks(const calc::well_inputs& in,
                                             const design_loads& loads);

} // namespace checks
