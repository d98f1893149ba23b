#pragma once

namespace calc {

// A string's strength reduced by its safety factor КЗП, given in per cent: the load the
// string is allowed to carry. Every line and check that shows or compares it uses this.
inline double reduced_strength(double strength, double kzp_percent) {
    return strength * kzp_percent * 0.01;
}

// The gauge reading allowed at the wellhead: 80 % of the BOP test pressure.
inline double gauge_limit(double bop_test_pressure) {
    return 0.8 * bop_test_pressure;
}

} // namespace calc
