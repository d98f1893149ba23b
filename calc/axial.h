#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace calc {

// The two strings, indexed as well_inputs::strings.
constexpr std::size_t upper_string = 0;
constexpr std::size_t lower_string = 1;

// Steel area of the pipe body, mm²: π/4·(D² − (D − 2t)²), D and t in mm.
double steel_area(double D, double t);

// Load at which the pipe body yields, kN: the steel area times the yield strength σт (MPa).
double body_yield_load(double D, double t, double yield_strength);

// How much of its collapse strength a pipe keeps under the axial stress ratio
// r = F·1000 / (A·σт): k = √(1 − 0,75·r²) − 0,5·r for 0 < r < 1; compression (r ≤ 0) does
// not raise it, and at the yield strength (r ≥ 1) nothing is left.
double collapse_factor(double r);

// The axial force of a string hanging from the wellhead, kN, at the nodes of the depth grid
// from the wellhead down to the string depth H: the weight of the pipe below the node in air,
// F(z) = g·0,001·q·(H − z); with buoyancy, less the fluid pressure on the pipe's end at the
// shoe, Pж(H)·A·0,001 with Pж(H) = ρж·g·0,001·H. Empty before the base profile or without H.
// An empty weight or density reads as 0. Throws conversion_error naming the field.
std::vector<double> axial_force(const well_inputs& in, std::size_t string, const calc_state& state);
// The same into F, reusing its memory.
void fill_axial_force(const well_inputs& in, std::size_t string, const calc_state& state,
                      std::vector<double>& F);

// The tension a string carries, kN: the smaller of its joint strength and body yield load,
// of those given; none when neither is.
std::optional<double> tension_strength(const well_inputs& in, std::size_t string);

// Whether the collapse strength of the string is reduced by its tension: the option is on and
// the string has a yield strength.
bool collapse_reduced_by_tension(const well_inputs& in, std::size_t string);

// The collapse strength factor k(z) of the string at the nodes down to its depth, or none
// when the string's collapse is not reduced by tension.
std::optional<std::vector<double>> collapse_factors(const well_inputs& in, std::size_t string,
                                                    const calc_state& state);

// The tension case: the axial force of both strings into state.axial_mas.
void calc_tension(const well_inputs& in, calc_state& state);

} // namespace calc
