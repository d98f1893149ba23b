#include "calc/hydrostatics.h"
#include "calc/load_cases.h"

namespace calc {

void calc_exploit(const well_inputs& in, calc_state& state) {
    if (state.depth_mas.empty() || state.base_mas[base_formation].empty())
        return;
    const std::size_t N = state.depth_mas.size();
    for (auto& profile : state.exploit_mas)
        profile.resize(N);

    const double rho = read_input(in, input_field::fluid_density);
    const double L = read_input(in, input_field::level_drop_depth);

    const double* depth = state.depth_mas.data();
    const double* formation_pressure = state.base_mas[base_formation].data();
    double* difference = state.exploit_mas[0].data();
    // The column is worked out at every node and kept below the level: no branches.
    for (std::size_t i = 0; i < N; ++i) {
        const double z = depth[i];
        const double column = (z - L) * rho * standard_gravity * mpa_per_kpa;
        const double internal = z >= L ? column : 0.0;
        difference[i] = formation_pressure[i] - internal;
    }
}

void calc_evacuation(const well_inputs&, calc_state& state) {
    if (state.depth_mas.empty() || state.base_mas[base_formation].empty())
        return;
    // The level has fallen to the bottom: no column inside holds against the formation.
    state.evacuation_mas = state.base_mas[base_formation];
}

void draw_evacuation(const well_inputs& in, const calc_state& state, series_sink& sink) {
    draw_collapse_chart(evacuation_chart, in, state, state.evacuation_mas, sink);
}

} // namespace calc
