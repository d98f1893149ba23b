#include "calc/load_cases.h"

namespace calc {
namespace {
constexpr double external_gradient = 0.011; // MPa/m behind the upper string
}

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
    std::array<double*, 6> out;
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = state.upper_mas[k].data();

    for (std::size_t i = 0; i < N; ++i) {
        const double z = depth[i];
        const bool inside_string = z <= H;
        const double internal = inside_string ? fluid_gauge_pressure[i] : 0.0;
        double external = inside_string ? external_gradient * z : 0.0;
        if (external < formation_pressure[i])
            external = formation_pressure[i];

        out[upper_internal][i] = internal;
        out[upper_external][i] = external;
        out[upper_difference][i] = internal - external;
        for (int k = 0; k < upper_atm_offset; ++k)
            out[k + upper_atm_offset][i] = out[k][i] * atm_per_mpa;
    }
}

} // namespace calc
