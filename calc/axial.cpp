/*
 * Works out the axial force in each casing string and the load its pipe can stand in tension. The
 * force is first summed section by section from the shoe upwards, then spread over the nodes of
 * the depth grid. calc_tension does this for both strings and needs the grid in depth_mas to be
 * laid beforehand; without it the forces come out empty.
 */
#include "calc/axial.h"

#include "calc/hydrostatics.h"

#include <algorithm>
#include <cmath>

namespace calc {

double section_area(const well_inputs& in, std::size_t string, std::size_t section) {
    const pipe_section& pipe = in.strings.at(string).sections.at(section);
    return steel_area(input_number(pipe.diameter), input_number(pipe.wall));
}

double steel_area(double D, double t) {
    const double d = D - 2.0 * t;
    return pi / 4.0 * (D * D - d * d);
}

double collapse_factor(double r) {
    // The formula already gives 1 at r = 0 and 0 at r = 1, so the curve has no jump at either end.
    // In between, r = 0.5 gives √0.8125 − 0.25 ≈ 0.651. Past r = 1 it would turn negative, and
    // past about 1.155 the root would have no real value.
    if (r <= 0.0)
        return 1.0;
    if (r >= 1.0)
        return 0.0;
    return std::sqrt(1.0 - 0.75 * r * r) - 0.5 * r;
}

std::vector<double> axial_force(const well_inputs& in, std::size_t string,
                                const calc_state& state) {
    std::vector<double> F;
    fill_axial_force(in, string, state, F);
    return F;
}

void fill_axial_force(const well_inputs& in, std::size_t string, const calc_state& state,
                      std::vector<double>& F) {
    const string_fields& f = fields_of(string);
    // Cleared before any text is converted, so a conversion error leaves F empty and not holding
    // the previous force.
    F.clear();
    if (state.depth_mas.empty() || text_of(in, f.depth).empty())
        return;
    const section_layout layout = layout_of(in, string);
    const double rho = in.buoyancy ? read_input(in, input_field::fluid_density) : 0.0;
    const auto fluid_pressure = [rho](double z) { // MPa
        return rho * fluid_column_gravity * mpa_per_kpa * z;
    };
    // The force at the bottom of each section: everything hanging below it, the end force and
    // the steps of the area below it.
    std::vector<double> at_bottom(layout.count());
    std::vector<double> q(layout.count());
    std::vector<double> area(layout.count());
    // Without buoyancy the areas stay 0 and neither the diameters nor the walls are converted, so
    // a bad text there cannot stop the calculation.
    for (std::size_t k = 0; in.buoyancy && k < layout.count(); ++k)
        area[k] = section_area(in, string, k);
    double below = 0.0;
    // Fluid pushes up on the pipe's end, hence the minus: 10 MPa on 3000 mm² starts the sum at −30
    // kN.
    if (in.buoyancy)
        below = -(fluid_pressure(layout.depth) * area[0] * kn_per_n);
    for (std::size_t k = 0; k < layout.count(); ++k) {
        q[k] = read_input(in, f.weight, k);
        if (k > 0) {
            const double zb = layout.bottom(k);
            // Adds the whole section below, then the pressure on the step. With 10 MPa at the
            // boundary, 3000 mm² below and 4000 mm² above, the step takes 10 kN off.
            below += weight_in_air(q[k - 1], layout.bottom(k - 1) - zb) +
                     fluid_pressure(zb) * (area[k - 1] - area[k]) * kn_per_n;
        }
        at_bottom[k] = below;
    }
    const std::vector<double>& z = state.depth_mas;
    // A boundary node carries the force just above the boundary: the step there included.
    F.resize(nodes_down_to(layout, z));
    for_each_node(layout, z, [&](std::size_t i, std::size_t, std::size_t k) {
        F[i] = weight_in_air(q[k], layout.bottom(k) - z[i]) + at_bottom[k];
        return true;
    });
}

std::optional<double> tension_strength(const well_inputs& in, std::size_t string,
                                       std::size_t section) {
    const string_fields& f = fields_of(string);
    std::optional<double> Q;
    for (const input_field given : {f.joint_strength, f.body_yield}) {
        // A blank strength is skipped because it would read as 0 and become the minimum; a 0 that
        // was typed in does count.
        if (text_of(in, given, section).empty())
            continue;
        const double value = read_input(in, given, section);
        Q = Q ? std::min(*Q, value) : value;
    }
    return Q;
}

void calc_tension(const well_inputs& in, calc_state& state) {
    // The upper string goes first: if one of its texts fails to convert, the lower string keeps
    // its earlier force.
    for (const std::size_t string : {upper_string, lower_string})
        fill_axial_force(in, string, state, state.axial_mas[string]);
}

} // namespace calc
