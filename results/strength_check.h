#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"

#include <string>
#include <vector>

namespace results {

// What the checks read besides the well's texts: controls that hold no text.
struct selection_state {
    bool bop_line_checked = false; // "Учитывать в расчете" beside the BOP test pressure
    bool upper_selected = false; // an upper string is chosen in the catalogue list
    bool lower_selected = false; // a lower string is chosen
};

// The messages of one "Расчет" for tab `mode` (1-4): every critical line ("Крит…"), then
// every warning line ("Предупр."). Missing inputs become lines; a text that is not a number
// throws calc::conversion_error and no line is produced. Any other mode gives no lines.
std::vector<std::string> strength_check(int mode, const calc::well_inputs& in,
                                        const selection_state& selection,
                                        const calc::calc_state& state);

// Whether a line of strength_check reports an exceedance: a limit exceeded at a depth, or
// the gauge pressure above 80 % of the BOP test pressure.
bool reports_exceedance(const std::string& line);

// Whether a line of strength_check is a critical line saying that an input the check needs is
// not entered, not chosen or missing, so the check could not be made.
bool reports_missing_input(const std::string& line);

} // namespace results
