/*
 * Works out the combined stress at a pipe's inner wall from the pressures on both sides and the
 * axial force, and how far it is from yield. inner_wall_stresses and equivalent_stress are the
 * base; axial_force_range and the ellipse functions solve the same condition backwards for force
 * or pressure difference. triaxial_at_nodes applies it along a string, taking pipe sizes from
 * section_bodies. Units are mm, MPa and kN throughout.
 */
#include "calc/triaxial.h"

#include "calc/axial.h"
#include "calc/string_sections.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {
namespace {

double body_area(const pipe_body& pipe) {
    return steel_area(pipe.D, (pipe.D - pipe.d) / 2.0);
}

// The ellipse in the ratios X = σa/(σт/n4) and ΔP/(σт/n4·(D² − d²)/(2D²)).
struct ellipse_scale {
    double pressure; // σт/n4·(D² − d²)/(2D²), MPa
    double force;    // σт/n4·A/1000, kN
};

// For 177,8 × 9,19 with σт 551,6 and n4 1,25: Y is 441,28 MPa, pressure about 43,26 MPa and force
// about 2 148 kN.
ellipse_scale scale_of(const pipe_body& pipe, double n4) {
    const double Y = pipe.yield_strength / n4;
    const double D2 = pipe.D * pipe.D;
    return {Y * (D2 - pipe.d * pipe.d) / (2.0 * D2), Y * body_area(pipe) * kn_per_n};
}

// root = √(1 − 0,75·X²), given apart so that the ends of the ellipse need not round into a
// negative radicand.
pressure_limits limits_at(const ellipse_scale& s, double X, double root) {
    // With no pressure inside, the hoop ratio equals the pressure ratio p, and the yield condition
    // X² − X·p + p² = 1 solves to p = X/2 ± root. At X = 1 the root is 0,5, giving 0 and 1.
    return {s.pressure * (X / 2.0 - root), s.pressure * (X / 2.0 + root)};
}

// The factor σт/σэкв, infinite where the wall carries no stress or the section is left out.
double factor_of(double stress, double yield) {
    return stress > 0.0 && yield > 0.0 ? yield / stress : std::numeric_limits<double>::infinity();
}

} // namespace

double triaxial_design_factor(const well_inputs& in) {
    return in.cases.triaxial_factor.empty() ? default_triaxial_factor
                                            : read_input(in, input_field::triaxial_factor);
}

// Keeps one entry per section, empty where a text is missing, so that an index into bodies is also
// the section's index.
std::vector<std::optional<pipe_body>> section_bodies(const well_inputs& in, std::size_t string) {
    std::vector<std::optional<pipe_body>> bodies;
    const std::vector<pipe_section>& sections = in.strings.at(string).sections;
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const pipe_section& s = sections[k];
        if (s.diameter.empty() || s.wall.empty() || s.yield_strength.empty()) {
            bodies.emplace_back();
            continue;
        }
        const double D = input_number(s.diameter);
        bodies.push_back(pipe_body{D, D - 2.0 * input_number(s.wall),
                                   read_input(in, fields_of(string).yield_strength, k)});
    }
    return bodies;
}

double plug_pressure(const well_inputs& in, std::size_t string) {
    if (in.cases.test_pressure[string].empty())
        return 0.0;
    return read_input(in, fields_of(string).test_pressure);
}

double shoe_bore(const well_inputs& in, std::size_t string) {
    const pipe_section& lowest = in.strings.at(string).lowest();
    if (lowest.diameter.empty())
        return 0.0;
    return input_number(lowest.diameter) - 2.0 * input_number(lowest.wall);
}

// MPa × mm² is N, hence kn_per_n: 20 MPa over a 159,42 mm bore gives about 399,2 kN.
double bore_force(double pressure, double d) {
    return pressure * pi / 4.0 * d * d * kn_per_n;
}

triaxial_nodes triaxial_at_nodes(const well_inputs& in, std::size_t string, const calc_state& state,
                                 const wall_pressures& pressures, const std::vector<double>& F) {
    const std::vector<std::optional<pipe_body>> bodies = section_bodies(in, string);
    const section_layout layout = layout_of(in, string);
    // The shortest input sets the size, so no index runs past the pressures or the forces.
    const std::size_t nodes =
        std::min({nodes_down_to(layout, state.depth_mas), pressures.inside.size(),
                  pressures.outside.size(), F.size()});
    triaxial_nodes out;
    out.stress.assign(nodes, 0.0);
    // A yield of 0 marks a node with no usable pipe. Its section is 0 as well, so the yield is
    // what tells the two apart.
    out.yield.assign(nodes, 0.0);
    out.section.assign(nodes, 0);
    const auto take_if_worse = [&](std::size_t i, std::size_t k) {
        if (!bodies[k])
            return;
        const pipe_body& body = *bodies[k];
        const double stress = equivalent_stress(
            inner_wall_stresses(body, pressures.inside[i], pressures.outside[i], F[i]));
        // Needed for an unstressed wall: its factor is infinite and never less than the initial
        // infinity, so the node would otherwise look left out.
        const bool first = out.yield[i] == 0.0;
        // Factors are compared, not stresses, since yields differ: at 445,77 MPa a 551,6 pipe has
        // 1,237 and a 758 pipe 1,700. On a tie the lower section, tried first, stays.
        if (first ||
            factor_of(stress, body.yield_strength) < factor_of(out.stress[i], out.yield[i])) {
            out.stress[i] = stress;
            out.yield[i] = body.yield_strength;
            out.section[i] = k;
        }
    };
    for_each_node(layout, state.depth_mas,
                  [&](std::size_t i, std::size_t lower, std::size_t upper) {
                      if (i >= nodes)
                          return false;
                      take_if_worse(i, lower);
                      if (upper != lower)
                          take_if_worse(i, upper);
                      return true;
                  });
    return out;
}

wall_stresses inner_wall_stresses(const pipe_body& pipe, double Pi, double Pe, double F) {
    const double D2 = pipe.D * pipe.D;
    const double d2 = pipe.d * pipe.d;
    // Compression is negative. With Pi 0, Pe 30 and 1 000 kN on 177,8 × 9,19 this gives axial
    // 205,42, hoop −306,02 and radial 0. D must exceed d, or the divisor vanishes.
    return {F / kn_per_n / body_area(pipe), (Pi * (D2 + d2) - 2.0 * Pe * D2) / (D2 - d2), -Pi};
}

// Only differences count, so three equal stresses give 0. The stresses 205,42, −306,02 and 0 give
// 445,77 MPa.
double equivalent_stress(const wall_stresses& s) {
    const double ah = s.axial - s.hoop;
    const double hr = s.hoop - s.radial;
    const double ra = s.radial - s.axial;
    return std::sqrt(0.5 * (ah * ah + hr * hr + ra * ra));
}

std::optional<double> triaxial_factor(const pipe_body& pipe, double Pi, double Pe, double F) {
    const double stress = equivalent_stress(inner_wall_stresses(pipe, Pi, Pe, F));
    if (stress == 0.0)
        return std::nullopt;
    return pipe.yield_strength / stress;
}

std::optional<force_range> axial_force_range(const pipe_body& pipe, double Pi, double Pe,
                                             double Y) {
    // Hoop and radial stress don't depend on F, so zero force is enough to get them; the axial
    // stress is then the unknown of a quadratic.
    const wall_stresses s = inner_wall_stresses(pipe, Pi, Pe, 0.0);
    const double spread = s.hoop - s.radial;
    const double radicand = Y * Y - 0.75 * spread * spread;
    // Written as a negation so that a NaN is refused too.
    if (!(radicand >= 0.0))
        return std::nullopt;
    const double middle = (s.hoop + s.radial) / 2.0;
    const double root = std::sqrt(radicand);
    const double to_force = body_area(pipe) * kn_per_n;
    // For Pe 30 and Y 441,28 the range is about −2 462 to 973 kN, so 1 000 kN is just outside it.
    return force_range{(middle - root) * to_force, (middle + root) * to_force};
}

std::optional<pressure_limits> pressure_difference_limits(const pipe_body& pipe, double n4,
                                                          double F) {
    const ellipse_scale s = scale_of(pipe, n4);
    const double X = F / s.force;
    const double radicand = 1.0 - 0.75 * X * X;
    // Past |X| = 2/√3, about 1,155, the force alone exceeds the limit. At 1 000 kN, X is about
    // 0,466 and the limits are about −29,5 and 49,7 MPa.
    if (radicand < 0.0)
        return std::nullopt;
    return limits_at(s, X, std::sqrt(radicand));
}

std::vector<ellipse_point> yield_ellipse(const pipe_body& pipe, double n4,
                                         std::size_t points_per_branch) {
    const ellipse_scale s = scale_of(pipe, n4);
    const double X_end = 2.0 / std::sqrt(3.0); // where 0,75·X² = 1
    // X = −X_end·cos φ with φ evenly from 0 to π: the steps in X shrink towards both ends.
    const std::size_t n = std::max<std::size_t>(points_per_branch, 2);
    const auto X_at = [&](std::size_t i) {
        return -X_end * std::cos(pi * static_cast<double>(i) / static_cast<double>(n - 1));
    };
    // At the ends 0,75·X² may round to just above 1; the clamp keeps the root from becoming NaN.
    const auto limits = [&](double X) {
        return limits_at(s, X, std::sqrt(std::max(0.0, 1.0 - 0.75 * X * X)));
    };
    std::vector<ellipse_point> points;
    points.reserve(2 * n - 1);
    for (std::size_t i = 0; i < n; ++i)
        points.push_back({X_at(i) * s.force, limits(X_at(i)).burst});
    // Runs from n − 2 down to 1, skipping both ends, where the branches meet. With the closing
    // point that makes n + (n − 2) + 1 = 2n − 1 points.
    for (std::size_t i = n - 1; i-- > 1;)
        points.push_back({X_at(i) * s.force, limits(X_at(i)).collapse});
    // Copying the first point closes the curve exactly, where recomputing it could differ by
    // rounding.
    points.push_back(points.front());
    return points;
}

} // namespace calc
