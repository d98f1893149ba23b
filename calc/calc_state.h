#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace calc {

// One technical atmosphere (kgf/cm2, a kilogram-force on a square centimetre) in MPa.
constexpr double mpa_per_atm = 0.0980665;
// MPa to technical atmospheres (10,1972). The calculation keeps every pressure in MPa; what
// shows a pressure in atm (chart points and axes, marks, labels) scales it by this. Every
// "atm" of the program is this unit.
constexpr double atm_per_mpa = 1.0 / mpa_per_atm;
// How the program names that unit to the user.
constexpr const char* atm_unit_name = "кгс/см²";

// Indices of base_mas.
enum base_profile_index {
    base_formation = 0,   // pore pressure, MPa
    base_fracture = 1,    // fracture pressure, MPa
    base_fluid = 2,       // fluid column, MPa
    base_fluid_gauge = 3, // fluid column plus gauge pressure, MPa
};

// Indices of upper_mas.
enum upper_index {
    upper_internal = 0,
    upper_external = 1,
    upper_difference = 2,
};

// The arrays every calculation works on, laid over one depth grid (node i at depth i m).
// One instance lives as long as the main window; tests build their own.
struct calc_state {
    std::vector<double> depth_mas;
    std::array<std::vector<double>, 4> base_mas;
    std::array<std::vector<double>, 3> upper_mas;
    // One profile each, the pressure difference in MPa, at index 0 as the checks address it.
    std::array<std::vector<double>, 1> cement_mas;
    std::array<std::vector<double>, 1> exploit_mas;
    // The pressure difference on an empty string, MPa.
    std::vector<double> evacuation_mas;
    // After lost returns: the level the fluid falls to, m (0 or below: the
    // well stays full), and the pressure difference, MPa.
    double lost_returns_level = 0.0;
    std::vector<double> lost_returns_mas;
    // The burst cases a well may switch on: the pressure difference Pi − Pe on the upper and on
    // the lower string, MPa, from the wellhead down to the string; empty for a string the case
    // does not load.
    std::array<std::vector<double>, 2> pressure_test_mas;
    std::array<std::vector<double>, 2> gas_filled_mas;
    std::array<std::vector<double>, 2> tubing_leak_mas;
    // Axial force of the upper and the lower string, kN, from the wellhead down to the string.
    std::array<std::vector<double>, 2> axial_mas;
    // The triaxial check of the upper and the lower string, node by node from the wellhead down
    // to the string: of every case checked, the one with the smallest factor σт/σэкв there.
    struct triaxial_profile {
        std::vector<double> stress;       // σэкв at the inner wall, MPa
        std::vector<double> yield;        // σт it is held against, MPa (0: not checked)
        std::vector<std::size_t> section; // the section it is in, 0 the lowest
        std::vector<int> tab;             // the number of the case's tab
    };
    std::array<triaxial_profile, 2> triaxial_mas;

    // Gradients (MPa/m) where the gradient table has no interval: formation, fracture,
    // overburden. The overburden gradient is only shown and edited, never calculated with.
    static constexpr std::array<double, 3> start_grad{0.01, 0.017, 0.023};
    std::array<double, 3> default_grad = start_grad;

    // The gauge table row the last base profile took, 0 for none.
    int gauge_row = 0;
};

} // namespace calc
