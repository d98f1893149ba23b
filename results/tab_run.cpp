/*
 * Runs the calculation behind one tab and tells whether a tab has a profile. The base profile is
 * recalculated on every run before the tab's own load case, so no other tab has to be run first.
 */
#include "results/tab_run.h"

#include "calc/well_calc.h"

namespace results {

bool calculate_tab(int mode, const calc::well_inputs& in, calc::calc_state& state,
                   calc::series_sink& sink) {
    // Leaves state and sink untouched, so earlier profiles and lines stay.
    if (in.bottom_depth.empty())
        return false;
    calc::calc_base_profile(in, state);
    switch (mode) {
    case 1:
        calc::draw_general(in, state, sink);
        break;
    case 2:
        calc::calc_upper(in, state);
        calc::draw_upper(in, state, sink);
        break;
    case 3:
        calc::calc_cement(in, state);
        calc::draw_cement(in, state, sink);
        break;
    // Takes tab 4 and also any number outside 1 to 3.
    default:
        calc::calc_exploit(in, state);
        calc::draw_exploit(in, state, sink);
        break;
    }
    return true;
}

bool has_result(int mode, const calc::calc_state& state) {
    switch (mode) {
    case 1:
        return !state.base_mas[0].empty();
    case 2:
        return !state.upper_mas[0].empty();
    case 3:
        return !state.cement_mas[0].empty();
    default:
        return !state.exploit_mas[0].empty();
    }
}

} // namespace results
