#pragma once

#include "calc/calc_state.h"

#include <vector>

namespace calc {

// The pressures on both sides of a string's wall under a load case, MPa, node by node.
struct wall_pressures {
    std::vector<double> inside;  // Pi
    std::vector<double> outside; // Pe
};

// The side of the wall a case's profiles give outright; the other side is that one and the
// case's load away (burst: Pi − Pe, collapse: Pe − Pi).
enum class known_side {
    backup_outside,    // Pe the backup: 0,011 MPa/m, or the formation pressure where higher
    formation_outside, // Pe the formation pressure
    fluid_inside,      // Pi the well's fluid column (cementing)
};

// Pi and Pe at the nodes the load has, from the case's load and the side it states.
wall_pressures wall_pressures_of(known_side side, bool burst, const std::vector<double>& load,
                                 const calc_state& state);

} // namespace calc
