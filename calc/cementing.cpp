#include "calc/base_profile.h"
#include "calc/hydrostatics.h"
#include "calc/load_cases.h"

namespace calc {
namespace {

struct slurry_column {
    double density = 0.0; // g/cm3
    double top = 0.0;     // m
    double length = 0.0;  // m

    bool holds(double z) const { return top <= z && z <= top + length; }
    // MPa/m, through the column's gradient in atm: as heavy as a fluid of the same density.
    double gradient() const { return density * atm_gradient_per_density * mpa_per_atm; }
};

} // namespace

void calc_cement(const well_inputs& in, calc_state& state) {
    if (state.depth_mas.empty() || state.base_mas[base_formation].empty())
        return;
    const std::size_t N = state.depth_mas.size();
    for (auto& profile : state.cement_mas)
        profile.resize(N);
    const double* depth = state.depth_mas.data();
    const double* fluid_column = state.base_mas[base_fluid].data();
    double* difference = state.cement_mas[0].data();

    slurry_column first;
    slurry_column second;
    first.density = read_input(in, input_field::cement1_density);
    second.density = read_input(in, input_field::cement2_density);
    first.top = read_input(in, input_field::cement1_top);
    second.top = read_input(in, input_field::cement2_top);
    first.length = read_input(in, input_field::cement1_length);
    second.length = read_input(in, input_field::cement2_length);

    // With the fluid counted outside too, fluid cancels fluid and only the steps through
    // slurry add up: summed that way the difference is exactly 0 above the cement.
    const bool fluid_above_cement = in.fluid_above_cement;
    const double fluid_outside = fluid_above_cement ? fluid_gradient(in) : 0.0;
    const double first_step = first.gradient() - fluid_outside;
    const double second_step = second.gradient() - fluid_outside;
    double column = 0.0;
    for (std::size_t i = 1; i < N; ++i) {
        const double z = depth[i];
        // The step from the node above uses the slurry at its lower end; slurry 2 wins
        // where the intervals meet.
        if (second.holds(z))
            column += second_step * (z - depth[i - 1]);
        else if (first.holds(z))
            column += first_step * (z - depth[i - 1]);
        difference[i] = fluid_above_cement ? column : column - fluid_column[i];
    }
}

} // namespace calc
