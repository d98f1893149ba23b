#include "calc/hydrostatics.h"
#include "calc/load_cases.h"
#include "calc/profile_at.h"

#include <algorithm>

namespace calc {
namespace {

// Formation pressure minus the column of fluid of density rho below the level L.
void lowered_level(const calc_state& state, double rho, double L, std::vector<double>& out) {
    const std::size_t N = state.depth_mas.size();
    out.resize(N);
    const double* depth = state.depth_mas.data();
    const double* formation_pressure = state.base_mas[base_formation].data();
    double* difference = out.data();
    // The column is worked out at every node and kept below the level: no branches.
    for (std::size_t i = 0; i < N; ++i) {
        const double z = depth[i];
        const double column = (z - L) * rho * standard_gravity * mpa_per_kpa;
        const double internal = z >= L ? column : 0.0;
        difference[i] = formation_pressure[i] - internal;
    }
}

} // namespace

void calc_exploit(const well_inputs& in, calc_state& state) {
    if (state.depth_mas.empty() || state.base_mas[base_formation].empty())
        return;
    // The new length stays when a text below is not a number.
    state.exploit_mas[0].resize(state.depth_mas.size());
    const double rho = read_input(in, input_field::fluid_density);
    const double L = read_input(in, input_field::level_drop_depth);
    lowered_level(state, rho, L, state.exploit_mas[0]);
}

void calc_lost_returns(const well_inputs& in, calc_state& state) {
    state.lost_returns_mas.clear();
    state.lost_returns_level = 0.0;
    if (state.depth_mas.empty() || state.base_mas[base_formation].empty() ||
        in.fluid_density.empty())
        return;
    const double rho = read_input(in, input_field::fluid_density);
    const case_inputs& c = in.cases;
    const double zone =
        c.loss_depth.empty() ? state.depth_mas.back() : read_input(in, input_field::loss_depth);
    const double zone_pressure =
        c.loss_pressure.empty() ? profile_at(state.depth_mas, state.base_mas[base_formation], zone)
                                : read_input(in, input_field::loss_pressure);
    const double L = zone - zone_pressure / (rho * fluid_column_gravity * mpa_per_kpa);
    state.lost_returns_level = L;
    lowered_level(state, rho, std::max(L, 0.0), state.lost_returns_mas);
}

void draw_lost_returns(const well_inputs& in, const calc_state& state, series_sink& sink) {
    draw_collapse_chart(lost_returns_chart, in, state, state.lost_returns_mas, sink);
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
