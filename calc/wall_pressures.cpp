/*
 * Rebuilds the pressures inside and outside a string's wall from a load that is only their
 * difference: known_pressure reads one side from the calculation state, and wall_pressures_of adds
 * or subtracts the load to get the other.
 */
#include "calc/wall_pressures.h"

#include "calc/hydrostatics.h"

#include <algorithm>

namespace calc {
namespace {

double known_pressure(known_side side, const calc_state& state, std::size_t i) {
    switch (side) {
    case known_side::backup_outside:
        return backup_pressure(state.depth_mas[i], state.base_mas[base_formation][i]);
    case known_side::formation_outside:
        return state.base_mas[base_formation][i];
    case known_side::fluid_inside:
        break;
    }
    return state.base_mas[base_fluid][i];
}

} // namespace

wall_pressures wall_pressures_of(known_side side, bool burst, const std::vector<double>& load,
                                 const calc_state& state) {
    // The shortest array sets the node count, so every index below stays in range and an empty
    // profile gives empty results.
    const std::size_t n =
        std::min({load.size(), state.depth_mas.size(), state.base_mas[base_formation].size(),
                  state.base_mas[base_fluid].size()});
    wall_pressures p;
    p.inside.resize(n);
    p.outside.resize(n);
    const bool inside_known = side == known_side::fluid_inside;
    // The load is Pi − Pe in burst and Pe − Pi in collapse.
    const double sign = burst == inside_known ? -1.0 : 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double known = known_pressure(side, state, i);
        // Burst with 20 known outside and a load of 15 gives 35 inside; with 20 known inside it
        // gives 5 outside.
        const double other = known + sign * load[i];
        p.inside[i] = inside_known ? known : other;
        p.outside[i] = inside_known ? other : known;
    }
    return p;
}

} // namespace calc
