#pragma once

#include "calc/calc_state.h"
#include "calc/hydrostatics.h"
#include "calc/string_sections.h"
#include "calc/well_inputs.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace calc {

// N to kN, and MPa × mm² (N) to kN.
constexpr double kn_per_n = 0.001;

constexpr double pi = 3.14159265358979323846;

// The weight in air of L m of pipe weighing q kg/m with its couplings, kN: g·0,001·q·L. The
// axial force and the section weights the sections dialog shows both take it from here.
inline double weight_in_air(double q, double L) {
    return fluid_column_gravity * kn_per_n * q * L;
}

// Steel area of the pipe body, π/4·(D² − (D − 2t)²): mm² for D and t in mm (in² for inches).
double steel_area(double D, double t);

// How much of its collapse strength a pipe keeps under the axial stress ratio
// r = F·1000 / (A·σт): k = √(1 − 0,75·r²) − 0,5·r for 0 < r < 1; compression (r ≤ 0) does
// not raise it, and at the yield strength (r ≥ 1) nothing is left.
double collapse_factor(double r);

// The axial force of a string hanging from the wellhead, kN, at the nodes of the depth grid
// from the wellhead down to the string depth H: the weight of the pipe below the node in air,
// the sum over the sections of g·0,001·q·(the section's length below z); with buoyancy, less
// the fluid pressure on the pipe's end at the shoe, Pж(H)·A·0,001 with Pж(H) = ρж·g·0,001·H,
// and plus, at each section boundary below the node (or at it) at depth zb, the pressure on the
// step of the steel area, Pж(zb)·(A below − A above)·0,001. Each section's A is its own. Empty
// before the base profile or without H. An empty weight or density reads as 0. Throws
// conversion_error naming the field, calc_error for tops out of order.
std::vector<double> axial_force(const well_inputs& in, std::size_t string, const calc_state& state);
// The same into F, reusing its memory.
void fill_axial_force(const well_inputs& in, std::size_t string, const calc_state& state,
                      std::vector<double>& F);

// The tension a section of a string carries, kN: the smaller of its joint strength and body
// yield load, of those given; none when neither is.
std::optional<double> tension_strength(const well_inputs& in, std::size_t string,
                                       std::size_t section = 0);

// The steel area of a section's pipe from its catalogue diameter and wall, mm².
double section_area(const well_inputs& in, std::size_t string, std::size_t section);

// The tension case: the axial force of both strings into state.axial_mas.
void calc_tension(const well_inputs& in, calc_state& state);

} // namespace calc
