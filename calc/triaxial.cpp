#include "calc/triaxial.h"

#include "calc/axial.h"

#include <algorithm>
#include <cmath>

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

ellipse_scale scale_of(const pipe_body& pipe, double n4) {
    const double Y = pipe.yield_strength / n4;
    const double D2 = pipe.D * pipe.D;
    return {Y * (D2 - pipe.d * pipe.d) / (2.0 * D2), Y * body_area(pipe) * kn_per_n};
}

// root = √(1 − 0,75·X²), given apart so that the ends of the ellipse need not round into a
// negative radicand.
pressure_limits limits_at(const ellipse_scale& s, double X, double root) {
    return {s.pressure * (X / 2.0 - root), s.pressure * (X / 2.0 + root)};
}

} // namespace

wall_stresses inner_wall_stresses(const pipe_body& pipe, double Pi, double Pe, double F) {
    const double D2 = pipe.D * pipe.D;
    const double d2 = pipe.d * pipe.d;
    return {F / kn_per_n / body_area(pipe), (Pi * (D2 + d2) - 2.0 * Pe * D2) / (D2 - d2), -Pi};
}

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

std::vector<std::optional<double>> triaxial_factors(const std::vector<double>& Pi,
                                                    const std::vector<double>& Pe,
                                                    const std::vector<double>& F,
                                                    const std::vector<pipe_body>& pipe) {
    const std::size_t nodes = std::min({Pi.size(), Pe.size(), F.size(), pipe.size()});
    std::vector<std::optional<double>> factors(nodes);
    for (std::size_t i = 0; i < nodes; ++i)
        factors[i] = triaxial_factor(pipe[i], Pi[i], Pe[i], F[i]);
    return factors;
}

std::optional<pressure_limits> pressure_difference_limits(const pipe_body& pipe, double n4,
                                                          double F) {
    const ellipse_scale s = scale_of(pipe, n4);
    const double X = F / s.force;
    const double radicand = 1.0 - 0.75 * X * X;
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
    const auto limits = [&](double X) {
        return limits_at(s, X, std::sqrt(std::max(0.0, 1.0 - 0.75 * X * X)));
    };
    std::vector<ellipse_point> points;
    points.reserve(2 * n - 1);
    for (std::size_t i = 0; i < n; ++i)
        points.push_back({X_at(i) * s.force, limits(X_at(i)).burst});
    for (std::size_t i = n - 1; i-- > 1;)
        points.push_back({X_at(i) * s.force, limits(X_at(i)).collapse});
    points.push_back(points.front());
    return points;
}

} // namespace calc
