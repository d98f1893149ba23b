/*
 * Merges a well's pressure cases into one triaxial profile per string. The tension run comes first
 * because its axial forces go into each case's wall loads; then the pressure cases are computed
 * one after another, and the stresses of each are compared node by node with what the profile
 * already holds. Loads are read from the shared calculation state, so a case has to be computed
 * before its wall loads are taken.
 */
#include "checks/triaxial_check.h"

#include "calc/axial.h"
#include "calc/string_sections.h"

namespace checks {
namespace {

// Whether σэкв / σт of the candidate is above the profile's at node i: the candidate has the
// smaller factor. A node the profile has not checked yet takes any checked one.
bool worse_than(const calc::calc_state::triaxial_profile& profile, std::size_t i, double stress,
                double yield) {
    if (!(yield > 0.0))
        return false;
    if (!(profile.yield[i] > 0.0))
        return true;
    // Cross-multiplying avoids a division, and both yields are positive here, so the inequality
    // keeps its direction. A candidate of 300 at yield 600 against a kept 200 at yield 500 gives
    // 150000 > 120000 and wins; on a tie the earlier case stays.
    return stress * profile.yield[i] > profile.stress[i] * yield;
}

void keep_worse(calc::calc_state::triaxial_profile& profile, const calc::triaxial_nodes& nodes,
                int tab) {
    // Strings can give more nodes than the profile holds so far. The added nodes get a yield of
    // zero, which worse_than reads as not checked yet.
    if (profile.stress.size() < nodes.stress.size()) {
        const std::size_t n = nodes.stress.size();
        profile.stress.resize(n, 0.0);
        profile.yield.resize(n, 0.0);
        profile.section.resize(n, 0);
        profile.tab.resize(n, tab);
    }
    for (std::size_t i = 0; i < nodes.stress.size(); ++i) {
        if (!worse_than(profile, i, nodes.stress[i], nodes.yield[i]))
            continue;
        profile.stress[i] = nodes.stress[i];
        profile.yield[i] = nodes.yield[i];
        profile.section[i] = nodes.section[i];
        profile.tab[i] = tab;
    }
}

} // namespace

wall_loads wall_loads_of(const load_case& c, const calc::well_inputs& in,
                         const calc::calc_state& state, std::size_t string) {
    wall_loads out;
    if (!c.load)
        return out;
    out.pressures =
        calc::wall_pressures_of(c.side, c.check == check_kind::burst, c.load(state, string), state);
    out.force = state.axial_mas[string];
    // The case's force is one number for the whole string, so it shifts the tension forces equally
    // at each node.
    const double added =
        c.shoe_pressure ? calc::bore_force(c.shoe_pressure(in, string), calc::shoe_bore(in, string))
                        : 0.0;
    for (double& F : out.force)
        F += added;
    return out;
}

calc::triaxial_nodes triaxial_under(const load_case& c, const calc::well_inputs& in,
                                    const calc::calc_state& state, std::size_t string) {
    const wall_loads loads = wall_loads_of(c, in, state, string);
    return calc::triaxial_at_nodes(in, string, state, loads.pressures, loads.force);
}

void calc_triaxial(const calc::well_inputs& in, calc::calc_state& state) {
    for (calc::calc_state::triaxial_profile& profile : state.triaxial_mas)
        profile = {};
    calc::calc_tension(in, state);
    for (const result_tab tab : cases_of(in)) {
        const load_case& c = load_case_of(tab);
        if (!is_pressure_case(c))
            continue;
        if (c.compute)
            c.compute(in, state);
        for (const std::size_t string : {calc::upper_string, calc::lower_string}) {
            if (!checks_string(c, in, string) || state.axial_mas[string].empty())
                continue;
            keep_worse(state.triaxial_mas[string], triaxial_under(c, in, state, string),
                       tab_number(tab));
        }
    }
}

} // namespace checks
