#pragma once

#include "calc/calc_state.h"
#include "calc/chart_fill.h"
#include "calc/well_inputs.h"

namespace results {

// The calculating part of one "Расчет" of tab mode (1-4): when the bottomhole depth is given,
// the base profile, the tab's load case and its drawing step into sink. Returns false when
// nothing was calculated. Throws what the calculation throws.
bool calculate_tab(int mode, const calc::well_inputs& in, calc::calc_state& state,
                   calc::series_sink& sink);

// Whether tab mode has a calculated profile to scale its chart to.
bool has_result(int mode, const calc::calc_state& state);

} // namespace results
