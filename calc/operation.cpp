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

    for (std::size_t i = 0; i < N; ++i) {
        const double z = state.depth_mas[i];
        const double external = state.base_mas[base_formation][i];
        const double internal = z >= L ? (z - L) * rho * standard_gravity * mpa_per_kpa : 0.0;
        state.exploit_mas[0][i] = external - internal;
        state.exploit_mas[1][i] = state.exploit_mas[0][i] * atm_per_mpa;
    }
}

} // namespace calc
