#include "calc/axial.h"

#include "calc/hydrostatics.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

constexpr double pi = 3.14159265358979323846;
// N to kN, and MPa × mm² (N) to kN.
constexpr double kn_per_n = 0.001;

struct string_fields {
    input_field depth;
    input_field weight;
    input_field joint_strength;
    input_field body_yield;
    input_field yield_strength;
};

const string_fields& fields_of(std::size_t string) {
    static const string_fields upper{
        input_field::upper_depth, input_field::upper_weight, input_field::upper_joint_strength,
        input_field::upper_body_yield, input_field::upper_yield_strength};
    static const string_fields lower{
        input_field::lower_depth, input_field::lower_weight, input_field::lower_joint_strength,
        input_field::lower_body_yield, input_field::lower_yield_strength};
    return string == upper_string ? upper : lower;
}

// The steel area of the string's lowest pipe, from its catalogue diameter and wall.
double area_of(const well_inputs& in, std::size_t string) {
    const pipe_section& pipe = in.strings.at(string).lowest();
    return steel_area(input_number(pipe.diameter), input_number(pipe.wall));
}

} // namespace

double steel_area(double D, double t) {
    const double d = D - 2.0 * t;
    return pi / 4.0 * (D * D - d * d);
}

double body_yield_load(double D, double t, double yield_strength) {
    return steel_area(D, t) * yield_strength * kn_per_n;
}

double collapse_factor(double r) {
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
    F.clear();
    if (state.depth_mas.empty() || text_of(in, f.depth).empty())
        return;
    const double H = read_input(in, f.depth);
    const double q = read_input(in, f.weight);
    double end_force = 0.0;
    if (in.buoyancy) {
        const double rho = read_input(in, input_field::fluid_density);
        const double shoe_pressure = rho * fluid_column_gravity * mpa_per_kpa * H; // MPa
        end_force = shoe_pressure * area_of(in, string) * kn_per_n;
    }
    const std::vector<double>& z = state.depth_mas;
    F.resize(static_cast<std::size_t>(std::upper_bound(z.begin(), z.end(), H) - z.begin()));
    for (std::size_t i = 0; i < F.size(); ++i)
        F[i] = fluid_column_gravity * kn_per_n * q * (H - z[i]) - end_force;
}

std::optional<double> tension_strength(const well_inputs& in, std::size_t string) {
    const string_fields& f = fields_of(string);
    std::optional<double> Q;
    for (const input_field given : {f.joint_strength, f.body_yield}) {
        if (text_of(in, given).empty())
            continue;
        const double value = read_input(in, given);
        Q = Q ? std::min(*Q, value) : value;
    }
    return Q;
}

bool collapse_reduced_by_tension(const well_inputs& in, std::size_t string) {
    return in.tension_reduces_collapse && !text_of(in, fields_of(string).yield_strength).empty();
}

std::optional<std::vector<double>> collapse_factors(const well_inputs& in, std::size_t string,
                                                    const calc_state& state) {
    if (!collapse_reduced_by_tension(in, string))
        return std::nullopt;
    const double yield = read_input(in, fields_of(string).yield_strength);
    const double A = area_of(in, string);
    // Without a pipe body there is no stress to reduce by.
    if (!(A * yield > 0.0))
        return std::nullopt;
    std::vector<double> k;
    for (const double F : axial_force(in, string, state))
        k.push_back(collapse_factor(F / kn_per_n / (A * yield)));
    return k;
}

void calc_tension(const well_inputs& in, calc_state& state) {
    for (const std::size_t string : {upper_string, lower_string})
        fill_axial_force(in, string, state, state.axial_mas[string]);
}

} // namespace calc
