#pragma once

#include "calc/calc_state.h"
#include "calc/triaxial.h"
#include "calc/wall_pressures.h"
#include "calc/well_inputs.h"
#include "checks/load_case.h"

#include <cstddef>
#include <vector>

namespace checks {

// What a pressure case puts on a string's wall, node by node from the wellhead down: Pi and
// Pe, MPa, and the axial force of the last tension run with the force the case adds, kN.
struct wall_loads {
    calc::wall_pressures pressures;
    std::vector<double> force;
};
// From the case's last run; empty where the case has no load on the string.
wall_loads wall_loads_of(const load_case& c, const calc::well_inputs& in,
                         const calc::calc_state& state, std::size_t string);

// The triaxial check of one string under one pressure case, from the case's last run.
calc::triaxial_nodes triaxial_under(const load_case& c, const calc::well_inputs& in,
                                    const calc::calc_state& state, std::size_t string);

// The triaxial case's run: the tension case and every pressure case the well checks, then for
// each string, node by node, the case whose factor σт/σэкв is the smallest there, into
// state.triaxial_mas. Throws what the cases throw.
void calc_triaxial(const calc::well_inputs& in, calc::calc_state& state);

} // namespace checks
