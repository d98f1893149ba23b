/*
 * Computes collapse, burst and body yield ratings of a pipe from its diameter, wall and yield
 * strength. Sizes come in mm and strength in MPa, but the formulas and the rounding steps work in
 * inches, psi and lbf, and results are converted back to MPa and kN last. Collapse is worked out
 * first: the yield strength sets the coefficients and the slenderness limits, the limits pick a
 * regime, and the regime picks the formula. That step also checks the dimensions, so the other
 * ratings depend on its success.
 */
#include "calc/pipe_ratings.h"

#include "calc/axial.h"
#include "calc/input_number.h"
#include "calc/number_format.h"

#include <cmath>

namespace calc {
namespace {

constexpr double mm_per_inch = 25.4;
constexpr double n_per_lbf = 4.4482216152605;
constexpr double kn_per_lbf = n_per_lbf * kn_per_n;
// N/mm² per lbf/in².
constexpr double mpa_per_psi = n_per_lbf / (mm_per_inch * mm_per_inch);

// The elastic collapse constant 2E/(1 − ν²), psi.
constexpr double elastic_constant = 46.95e6;
// The burst rating counts on 87,5 % of the wall, the least a pipe may have.
constexpr double burst_wall_share = 0.875;

constexpr double pressure_step = 10; // psi
constexpr double load_step = 1000;   // lbf
constexpr int pressure_decimals = 2; // MPa
constexpr int load_decimals = 0;     // kN

double rounded(double value, double step) {
    return std::round(value / step) * step;
}

// A wall under half the diameter leaves a bore and keeps D/t above 2, so the divisions by r and r
// - 1 in collapse_psi can't meet zero.
bool is_pipe(double D, double t, double yield_strength) {
    return std::isfinite(D) && std::isfinite(t) && std::isfinite(yield_strength) && t > 0 &&
           2 * t < D && yield_strength > 0;
}

// Collapse pressure, psi, unrounded.
double collapse_psi(double slenderness, double yield_psi, const collapse_coefficients& k,
                    collapse_regime regime) {
    const double r = slenderness;
    switch (regime) {
    case collapse_regime::yield:
        return 2 * yield_psi * (r - 1) / (r * r);
    case collapse_regime::plastic:
        return yield_psi * (k.A / r - k.B) - k.C;
    case collapse_regime::transition:
        return yield_psi * (k.F / r - k.G);
    case collapse_regime::elastic:
        break;
    }
    return elastic_constant / (r * (r - 1) * (r - 1));
}

} // namespace

// The fits take the yield strength in psi; MPa would give meaningless coefficients. For 80 000 psi
// the three limits come to about 13,4, 22,5 and 31,0.
collapse_coefficients collapse_coefficients_at(double yield_psi) {
    const double Y = yield_psi;
    collapse_coefficients k;
    k.A = 2.8762 + 0.10679e-5 * Y + 0.21301e-10 * Y * Y - 0.53132e-16 * Y * Y * Y;
    k.B = 0.026233 + 0.50609e-6 * Y;
    k.C = -465.93 + 0.030867 * Y - 0.10483e-7 * Y * Y + 0.36989e-13 * Y * Y * Y;
    const double ba = k.B / k.A;
    // The reciprocal of transition_elastic. F is solved so that the transition and elastic
    // formulas give the same pressure at that slenderness.
    const double x = 3 * ba / (2 + ba);
    k.F = elastic_constant * x * x * x / (Y * (x - ba) * (1 - x) * (1 - x));
    k.G = k.F * ba;
    const double bc = k.B + k.C / Y;
    // The positive root of the quadratic got by equating the yield and plastic formulas. The next
    // limit equates plastic and transition in the same way, so a changed formula in collapse_psi
    // needs its limits changed too.
    k.yield_plastic = (std::sqrt((k.A - 2) * (k.A - 2) + 8 * bc) + (k.A - 2)) / (2 * bc);
    k.plastic_transition = Y * (k.A - k.F) / (k.C + Y * (k.B - k.G));
    k.transition_elastic = (2 + ba) / (3 * ba);
    return k;
}

// The limits are tested in rising order, and a slenderness equal to one belongs to the
// thicker-walled regime.
collapse_regime collapse_regime_of(double slenderness, const collapse_coefficients& k) {
    if (slenderness <= k.yield_plastic)
        return collapse_regime::yield;
    if (slenderness <= k.plastic_transition)
        return collapse_regime::plastic;
    if (slenderness <= k.transition_elastic)
        return collapse_regime::transition;
    return collapse_regime::elastic;
}

std::optional<collapse_rating> collapse_rating_of(double D, double t, double yield_strength) {
    if (!is_pipe(D, t, yield_strength))
        return std::nullopt;
    const double yield_psi = yield_strength / mpa_per_psi;
    const double slenderness = D / t;
    const collapse_coefficients k = collapse_coefficients_at(yield_psi);
    const collapse_regime regime = collapse_regime_of(slenderness, k);
    // For D 200, t 10 and about 80 000 psi, D/t is 20, which is plastic: some 4990,1 psi, rounded
    // to 4990, or about 34,4 MPa.
    const double psi = rounded(collapse_psi(slenderness, yield_psi, k, regime), pressure_step);
    if (!std::isfinite(psi))
        return std::nullopt;
    return collapse_rating{psi * mpa_per_psi, regime};
}

double pipe_ratings::of(rating r) const {
    switch (r) {
    case rating::collapse:
        return collapse;
    case rating::burst:
        return burst;
    case rating::body_yield:
        break;
    }
    return body_yield;
}

std::optional<pipe_ratings> pipe_ratings_of(double D, double t, double yield_strength) {
    const std::optional<collapse_rating> collapse = collapse_rating_of(D, t, yield_strength);
    if (!collapse)
        return std::nullopt;
    const double yield_psi = yield_strength / mpa_per_psi;
    const double D_in = D / mm_per_inch;
    const double t_in = t / mm_per_inch;
    // The same pipe gives 0,875 · 2 · 80 000 · 10 / 200 = 7000 psi, about 48,26 MPa.
    const double burst_psi = burst_wall_share * 2 * yield_psi * t_in / D_in;
    const double load_lbf = steel_area(D_in, t_in) * yield_psi;
    pipe_ratings ratings;
    ratings.collapse = collapse->pressure;
    ratings.regime = collapse->regime;
    // Rounding comes before the conversion because the steps are whole psi and lbf; the MPa and kN
    // values are not round themselves.
    ratings.burst = rounded(burst_psi, pressure_step) * mpa_per_psi;
    ratings.body_yield = rounded(load_lbf, load_step) * kn_per_lbf;
    return ratings;
}

// One missing or unreadable text means no ratings at all. A typed zero is a number and is refused
// later, by is_pipe.
std::optional<pipe_ratings> typed_pipe_ratings(const std::string& D, const std::string& t,
                                               const std::string& yield_strength) {
    const auto d = given_number(D);
    const auto wall = given_number(t);
    const auto yield = given_number(yield_strength);
    if (!d || !wall || !yield)
        return std::nullopt;
    return pipe_ratings_of(*d, *wall, *yield);
}

std::string rating_text(rating r, double value) {
    return format_fixed(value, r == rating::body_yield ? load_decimals : pressure_decimals);
}

// The tolerance is a share of the computed rating, not of the given one, and a difference equal to
// it doesn't count as a departure.
bool departs_from_rating(double given, double computed) {
    return std::abs(given - computed) > rating_tolerance * std::abs(computed);
}

} // namespace calc
