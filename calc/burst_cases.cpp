/*
 * Computes the burst load, internal less backup pressure, for three cases: a pressure test, a
 * gas-filled string and a tubing leak. Each case empties its own profiles, checks that its inputs
 * are there, and hands burst_load a function for the internal pressure at a depth; burst_load does
 * the subtraction node by node. The base profile must be calculated first, since the backup and
 * the gas column are built on its formation pressure. The draw functions only show what the last
 * calculation left in the state.
 */
#include "calc/hydrostatics.h"
#include "calc/load_cases.h"
#include "calc/profile_at.h"
#include "calc/string_sections.h"

#include <algorithm>

namespace calc {
namespace {

// The pressure of a column of density rho (g/cm3) over a height h (m), MPa.
double column(double rho, double h) {
    return rho * fluid_column_gravity * mpa_per_kpa * h;
}

// Also guards gas_of, which takes the last element of both arrays and must not meet an empty one.
bool have_profile(const calc_state& state) {
    return !state.depth_mas.empty() && !state.base_mas[base_formation].empty();
}

// Pi(z) − Pe(z) from the wellhead down to the string's depth, Pe the backup.
template <typename Internal>
void burst_load(const well_inputs& in, std::size_t string, const calc_state& state,
                Internal internal, std::vector<double>& out) {
    const double H = read_input(in, fields_of(string).depth);
    // Counts the nodes at or above H, a node exactly at H included: with nodes 0, 1, 2, 3 both H =
    // 2 and H = 2.5 give n = 3. An H below the grid takes the whole grid.
    const auto n = static_cast<std::size_t>(
        std::upper_bound(state.depth_mas.begin(), state.depth_mas.end(), H) -
        state.depth_mas.begin());
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double z = state.depth_mas[i];
        out[i] = internal(z) - backup_pressure(z, state.base_mas[base_formation][i]);
    }
}

// The gas column that a closed wellhead holds over the formation pressure at the bottom.
struct gas_column {
    double bottom_depth;
    double bottom_pressure;
    double rho;

    // Anchored at the bottom: at(bottom_depth) is bottom_pressure itself, and going up the
    // pressure falls by the gas column left below z.
    double at(double z) const { return bottom_pressure - column(rho, bottom_depth - z); }
};

gas_column gas_of(const well_inputs& in, const calc_state& state) {
    return {state.depth_mas.back(), state.base_mas[base_formation].back(),
            read_input(in, input_field::gas_density)};
}

} // namespace

void calc_pressure_test(const well_inputs& in, calc_state& state) {
    // Done before the checks, so a case that has been switched off loses its old load.
    for (std::vector<double>& load : state.pressure_test_mas)
        load.clear();
    if (!have_profile(state))
        return;
    for (const std::size_t string : {upper_string, lower_string}) {
        const string_fields& f = fields_of(string);
        if (in.cases.test_pressure[string].empty() || text_of(in, f.depth).empty())
            continue;
        const double p_test = read_input(in, f.test_pressure);
        // An empty density would read as 0, a test with a weightless fluid, so the well's own
        // fluid density stands in for it.
        const bool own_fluid = !in.cases.test_fluid_density[string].empty();
        const double rho =
            read_input(in, own_fluid ? f.test_fluid_density : input_field::fluid_density);
        burst_load(
            in, string, state, [&](double z) { return p_test + column(rho, z); },
            state.pressure_test_mas[string]);
    }
}

void calc_gas_filled(const well_inputs& in, calc_state& state) {
    for (std::vector<double>& load : state.gas_filled_mas)
        load.clear();
    if (!have_profile(state) || in.cases.gas_density.empty())
        return;
    const gas_column gas = gas_of(in, state);
    if (!in.upper().depth.empty()) {
        // The upper string's shoe cannot hold more than the formation breaks down at.
        const double H = read_input(in, input_field::upper_depth);
        // Both columns have the same density, so they differ by the same amount at every depth and
        // the lower one is lower throughout. If the gas would reach 25 MPa at the shoe and the
        // fracture pressure there is 20 MPa, the whole profile drops by 5 MPa.
        const gas_column capped{H, profile_at(state.depth_mas, state.base_mas[base_fracture], H),
                                gas.rho};
        burst_load(
            in, upper_string, state, [&](double z) { return std::min(gas.at(z), capped.at(z)); },
            state.gas_filled_mas[upper_string]);
    }
    // The lower string takes the full gas column, with no fracture cap.
    if (!in.lower().depth.empty())
        burst_load(
            in, lower_string, state, [&](double z) { return gas.at(z); },
            state.gas_filled_mas[lower_string]);
}

void calc_tubing_leak(const well_inputs& in, calc_state& state) {
    for (std::vector<double>& load : state.tubing_leak_mas)
        load.clear();
    const case_inputs& c = in.cases;
    // Only the lower string is loaded in this case, so the upper profile stays empty after the
    // clearing above.
    if (!have_profile(state) || c.gas_density.empty() || c.packer_depth.empty() ||
        c.packer_fluid_density.empty() || in.lower().depth.empty())
        return;
    const gas_column gas = gas_of(in, state);
    const double packer = read_input(in, input_field::packer_depth);
    const double rho = read_input(in, input_field::packer_fluid_density);
    // The tubing's shut-in pressure acts on the packer fluid's top at the hanger.
    const double shut_in = gas.at(0.0);
    burst_load(
        in, lower_string, state,
        [&](double z) { return z <= packer ? shut_in + column(rho, z) : gas.at(z); },
        state.tubing_leak_mas[lower_string]);
}

void draw_pressure_test(const well_inputs& in, const calc_state& state, series_sink& sink) {
    draw_burst_chart(pressure_test_chart, in, state, state.pressure_test_mas, sink);
}

void draw_gas_filled(const well_inputs& in, const calc_state& state, series_sink& sink) {
    draw_burst_chart(gas_filled_chart, in, state, state.gas_filled_mas, sink);
}

void draw_tubing_leak(const well_inputs& in, const calc_state& state, series_sink& sink) {
    draw_burst_chart(tubing_leak_chart, in, state, state.tubing_leak_mas, sink);
}

} // namespace calc
