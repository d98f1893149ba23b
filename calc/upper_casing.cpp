#include "calc/hydrostatics.h"
#include "calc/load_cases.h"

namespace calc {

void calc_upper(const well_inputs& in, calc_state& state) {
    if (state.depth_mas.empty() || state.base_mas[base_formation].empty())
        return;
    const double H = read_input(in, input_field::upper_depth);
    const std::size_t N = state.depth_mas.size();
    for (auto& profile : state.upper_mas)
        profile.resize(N);

    const double* depth = state.depth_mas.data();
    const double* formation_pressure = state.base_mas[base_formation].data();
    const double* fluid_gauge_pressure = state.base_mas[base_fluid_gauge].data();
    double* internal_pressure = state.upper_mas[upper_internal].data();
    double* external_pressure = state.upper_mas[upper_external].data();
    double* difference = state.upper_mas[upper_difference].data();

    // Every value is read and worked out, then chosen: the loop runs without branches.
    for (std::size_t i = 0; i < N; ++i) {
        const double z = depth[i];
        const bool inside_string = z <= H;
        const double fluid = fluid_gauge_pressure[i];
        const double formation = formation_pressure[i];
        const double internal = inside_string ? fluid : 0.0;
        const double fixed = inside_string ? backup_gradient * z : 0.0;
        const double external = fixed < formation ? formation : fixed;

        internal_pressure[i] = internal;
        external_pressure[i] = external;
    }
    // Apart, so that each loop has few enough arrays for the compiler to check they do not
    // overlap and vectorize it.
    for (std::size_t i = 0; i < N; ++i)
        difference[i] = internal_pressure[i] - external_pressure[i];
}

} // namespace calc
