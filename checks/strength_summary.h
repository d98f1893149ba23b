#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"
#include "checks/result_tab.h"

#include <string>
#include <vector>

namespace checks {

// One evaluation of a load profile against a string's limit, over the nodes from depth 0 to
// the string's depth.
struct summary_row {
    result_tab tab = result_tab::upper;
    std::string evaluation;  // e.g. "Разрыв ОК верх"
    std::string missing;     // why it could not run; empty when it ran
    bool has_load = false;   // some node lies between depth 0 and the string's depth
    double largest_load = 0; // MPa, kN in tension
    double load_depth = 0;   // m, the first node holding the largest load
    double limit = 0;        // MPa, kN in tension
    double kzp = 0;          // %, or n3 in tension (0 when not given)
    // The same comparison as the records of the check with КЗП (with n3 in tension; against the
    // limit itself without n3).
    bool exceeded = false;
};

// The evaluations in tab order: burst of the upper string (upper tab), collapse of the upper
// and of the lower string (cementing and operation tabs), tension of each string — seven rows.
// Reads the fields as the checks do; a text that is not a number throws
// calc::conversion_error.
std::vector<summary_row> strength_summary(const calc::well_inputs& in,
                                          const calc::calc_state& state);

} // namespace checks
