#include "checks/tab_run.h"

#include "calc/well_calc.h"

namespace checks {

bool calculate_tab(result_tab tab, const calc::well_inputs& in, calc::calc_state& state,
                   calc::series_sink& sink) {
    if (in.bottom_depth.empty())
        return false;
    calc::calc_base_profile(in, state);
    switch (tab) {
    case result_tab::general:
        calc::draw_general(in, state, sink);
        break;
    case result_tab::upper:
        calc::calc_upper(in, state);
        calc::draw_upper(in, state, sink);
        break;
    case result_tab::cementing:
        calc::calc_cement(in, state);
        calc::draw_cement(in, state, sink);
        break;
    case result_tab::operation:
        calc::calc_exploit(in, state);
        calc::draw_exploit(in, state, sink);
        break;
    case result_tab::tension:
        calc::calc_tension(in, state);
        calc::draw_tension(in, state, sink);
        break;
    }
    return true;
}

bool has_result(result_tab tab, const calc::calc_state& state) {
    switch (tab) {
    case result_tab::general:
        return !state.base_mas[0].empty();
    case result_tab::tension:
        return !state.axial_mas[0].empty() || !state.axial_mas[1].empty();
    case result_tab::upper:
    case result_tab::cementing:
    case result_tab::operation:
        break;
    }
    return !checked_load(tab, state).empty();
}

tab_run run_tab(result_tab tab, const calc::well_inputs& in, calc::calc_state& state,
                calc::series_sink& sink) {
    tab_run run;
    run.calculated = calculate_tab(tab, in, state, sink);
    run.records = strength_check(tab, in, state);
    return run;
}

} // namespace checks
