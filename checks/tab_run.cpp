/*
 * Drives one tab through its load_case entry: the base profile and the tab's own step fill the
 * shared calc_state, the draw step passes the result to the sink, and the strength checks read the
 * same state last.
 */
#include "checks/tab_run.h"

#include "calc/base_profile.h"
#include "checks/load_case.h"

#include <algorithm>

namespace checks {

bool calculate_tab(result_tab tab, const calc::well_inputs& in, calc::calc_state& state,
                   calc::series_sink& sink) {
    if (in.bottom_depth.empty())
        return false;
    const load_case& c = load_case_of(tab);
    calc::calc_base_profile(in, state);
    // compute may be null: such a tab goes from the base profile straight to drawing.
    if (c.compute)
        c.compute(in, state);
    c.draw(in, state, sink);
    return true;
}

bool has_result(result_tab tab, const calc::calc_state& state) {
    const load_case& c = load_case_of(tab);
    if (c.check == check_kind::gauge)
        return !state.base_mas[0].empty();
    if (c.check == check_kind::tension)
        return !state.axial_mas[0].empty() || !state.axial_mas[1].empty();
    return std::any_of(c.strings.begin(), c.strings.end(),
                       [&](casing string) { return !c.load(state, index_of(string)).empty(); });
}

tab_run run_tab(result_tab tab, const calc::well_inputs& in, calc::calc_state& state,
                calc::series_sink& sink) {
    tab_run run;
    run.tab = tab;
    run.calculated = calculate_tab(tab, in, state, sink);
    // The checks run even when nothing was calculated, so records can come back with calculated
    // false.
    run.records = strength_check(tab, in, state);
    return run;
}

} // namespace checks
