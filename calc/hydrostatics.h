#pragma once

namespace calc {

// Gravity of the fluid columns of the base profile and of the gauge table, m/s².
constexpr double fluid_column_gravity = 9.81;
// Standard gravity: the operation case is defined with it, so its results differ on purpose.
constexpr double standard_gravity = 9.80665;

// A density in g/cm3 times gravity in m/s² times a height in m is a pressure in kPa. The
// load cases multiply by mpa_per_kpa, the gauge table divides by kpa_per_mpa: the two
// round differently, and each keeps its own results.
constexpr double mpa_per_kpa = 0.001;
constexpr double kpa_per_mpa = 1000.0;

// The backup outside a string under internal pressure: 0,011 MPa/m, or the formation
// pressure where that is higher.
constexpr double backup_gradient = 0.011;
constexpr double backup_pressure(double z, double formation) {
    return backup_gradient * z < formation ? formation : backup_gradient * z;
}

// A density in g/cm3 times this is the gradient of its column in technical atmospheres
// (kgf/cm2) per metre.
constexpr double atm_gradient_per_density = 0.1;

} // namespace calc
