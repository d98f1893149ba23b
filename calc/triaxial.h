#pragma once

#include "calc/calc_state.h"
#include "calc/wall_pressures.h"
#include "calc/well_inputs.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace calc {

// The triaxial design factor n4 where the well gives none.
constexpr double default_triaxial_factor = 1.25;
// The well's n4. Throws conversion_error naming the field.
double triaxial_design_factor(const well_inputs& in);

// The pipe body the triaxial check looks at.
struct pipe_body {
    double D = 0;              // outer diameter, mm
    double d = 0;              // inner diameter, mm
    double yield_strength = 0; // σт, MPa
};

// The principal stresses at the inner wall, MPa, tension positive.
struct wall_stresses {
    double axial = 0;  // σa
    double hoop = 0;   // σh
    double radial = 0; // σr
};

// The stresses at the inner wall (Lamé) under the internal and external pressures Pi and Pe
// (MPa) and the axial force F (kN, tension positive), with A = π/4·(D² − d²):
// σa = 1000·F/A, σh = [Pi·(D² + d²) − 2·Pe·D²]/(D² − d²), σr = −Pi.
wall_stresses inner_wall_stresses(const pipe_body& pipe, double Pi, double Pe, double F);

// The von Mises equivalent stress, MPa: √(½[(σa − σh)² + (σh − σr)² + (σr − σa)²]).
double equivalent_stress(const wall_stresses& s);

// The triaxial design factor σт / σэкв at the inner wall. None when the wall carries no
// stress (σэкв = 0): there is nothing to compare with n4 and the node passes. A caller must
// not compare the optional itself with n4, since std::optional orders none below any number.
std::optional<double> triaxial_factor(const pipe_body& pipe, double Pi, double Pe, double F);

// The axial forces, kN, between which the von Mises stress at the inner wall under Pi and Pe
// stays within Y, MPa: σa = (σh + σr)/2 ± √(Y² − 0,75·(σh − σr)²), times the steel area. None
// where no force does.
struct force_range {
    double low = 0;
    double high = 0;
};
std::optional<force_range> axial_force_range(const pipe_body& pipe, double Pi, double Pe, double Y);

// The limits of the pressure difference ΔP = Pi − Pe, MPa, at which the inner wall reaches
// σт/n4 under the axial force F with Pi = 0: with X = 1000·F/A/(σт/n4),
// ΔP = σт/n4·(D² − d²)/(2D²)·[X/2 ± √(1 − 0,75·X²)].
struct pressure_limits {
    double collapse = 0; // the lower limit, "−" before the root
    double burst = 0;    // the upper limit, "+" before the root
};
// None where 0,75·X² > 1: under that force no pressure difference keeps the wall within σт/n4.
std::optional<pressure_limits> pressure_difference_limits(const pipe_body& pipe, double n4,
                                                          double F);

// A point of the ellipse ("Эллипс пластичности").
struct ellipse_point {
    double F = 0;  // kN
    double dP = 0; // ΔP, MPa
};
// The closed ellipse of the limits above: points_per_branch (at least 2) points of the burst
// branch from the largest compression to the largest tension, then the collapse branch back,
// its last point the first. The forces lie closer together towards both ends, where the curve
// turns.
std::vector<ellipse_point> yield_ellipse(const pipe_body& pipe, double n4,
                                         std::size_t points_per_branch);

// The body of each section of a string, lowest first; none for a section without its
// diameter, wall or yield strength, which the triaxial check leaves out.
std::vector<std::optional<pipe_body>> section_bodies(const well_inputs& in, std::size_t string);

// The pressure a pressure test's plug holds over the bore at the string's shoe, MPa: Pоп, 0 for
// a string not tested.
double plug_pressure(const well_inputs& in, std::size_t string);
// The inner diameter of the string's lowest section, where the plug seats, mm; 0 without it.
double shoe_bore(const well_inputs& in, std::size_t string);
// The force a pressure over a bore of diameter d puts on the string, kN: ΔF = P·π/4·d².
double bore_force(double pressure, double d);

// One string under one case, node by node from the wellhead down to the string (or as far as
// the case has pressures): the von Mises stress at the inner wall of the section worse off at
// the node (on a boundary the one with the smaller factor), MPa, that section's yield strength
// and the section (0 the lowest). A section left out has 0 for both.
struct triaxial_nodes {
    std::vector<double> stress;
    std::vector<double> yield;
    std::vector<std::size_t> section;
};
// F the axial force at the nodes, kN. Throws what layout_of throws.
triaxial_nodes triaxial_at_nodes(const well_inputs& in, std::size_t string, const calc_state& state,
                                 const wall_pressures& pressures, const std::vector<double>& F);

} // namespace calc
