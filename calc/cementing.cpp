#include "calc/base_profile.h"
#include "calc/hydrostatics.h"
#include "calc/load_cases.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace calc {
namespace {

struct slurry_column {
    double density = 0.0; // g/cm3
    double top = 0.0;     // m
    double length = 0.0;  // m

    // The nodes from top to top + length, both ends included, as [first, past the last); none
    // for a column of no length or one that is not a number.
    std::array<std::size_t, 2> nodes(const std::vector<double>& depth) const {
        const double bottom = top + length;
        if (!(top <= bottom))
            return {0, 0};
        return {static_cast<std::size_t>(std::lower_bound(depth.begin(), depth.end(), top) -
                                         depth.begin()),
                static_cast<std::size_t>(std::upper_bound(depth.begin(), depth.end(), bottom) -
                                         depth.begin())};
    }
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
    // Each slurry stands over one run of nodes; slurry 2 wins where the runs meet. Between the
    // runs' ends each node adds the same step, so no node asks which slurry holds it.
    const std::array<std::size_t, 2> runs[2] = {first.nodes(state.depth_mas),
                                                second.nodes(state.depth_mas)};
    std::size_t ends[] = {1, runs[0][0], runs[0][1], runs[1][0], runs[1][1], N};
    std::sort(std::begin(ends), std::end(ends));
    const auto inside = [](const std::array<std::size_t, 2>& run, std::size_t i) {
        return run[0] <= i && i < run[1];
    };
    double column = 0.0;
    for (std::size_t k = 0; k + 1 < std::size(ends); ++k) {
        const std::size_t from = std::max<std::size_t>(ends[k], 1);
        const std::size_t to = std::min(ends[k + 1], N);
        if (from >= to)
            continue;
        if (inside(runs[1], from) || inside(runs[0], from)) {
            // The step from the node above uses the slurry at its lower end.
            const double step = inside(runs[1], from) ? second_step : first_step;
            for (std::size_t i = from; i < to; ++i) {
                column += step * (depth[i] - depth[i - 1]);
                difference[i] = fluid_above_cement ? column : column - fluid_column[i];
            }
        } else {
            // No slurry: the column stands still, and the loop runs over vector registers.
            for (std::size_t i = from; i < to; ++i)
                difference[i] = fluid_above_cement ? column : column - fluid_column[i];
        }
    }
}

} // namespace calc
