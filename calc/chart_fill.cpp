#include "calc/chart_fill.h"

#include "calc/axial.h"
#include "calc/strength_limit.h"

#include <vector>

namespace calc {
namespace {

void clear_all(series_sink& sink, int chart) {
    for (int k = 0; k < line_count(chart); ++k)
        sink.clear(k);
}

void add_profile(series_sink& sink, int series, const std::vector<double>& pressure,
                 const std::vector<double>& depth) {
    for (std::size_t i = 0; i < depth.size() && i < pressure.size(); ++i)
        sink.add(series, pressure[i], depth[i]);
}

// A vertical limit line from the surface down to `depth`.
void add_limit(series_sink& sink, int series, double pressure, double depth) {
    sink.add(series, pressure, 0.0);
    sink.add(series, pressure, depth);
}

// The surface line and the zero-pressure line, the last two series of every chart.
void add_zero_lines(series_sink& sink, int chart) {
    const int surface_series = data_line_count(chart);
    const int zero_pressure_series = surface_series + 1;
    sink.add(surface_series, -1000.0, 0.0);
    sink.add(surface_series, 1000.0, 0.0);
    sink.add(zero_pressure_series, 0.0, -10000.0);
    sink.add(zero_pressure_series, 0.0, 10000.0);
    sink.set_active(surface_series, true);
    sink.set_active(zero_pressure_series, true);
}

// Charts 3 and 4 differ only in the difference profile they show.
void draw_collapse_case(int chart, const well_inputs& in, const calc_state& state,
                        const std::array<std::vector<double>, 2>& difference, series_sink& sink) {
    const int atm = unit_offset(chart);
    clear_all(sink, chart);
    add_profile(sink, 0, difference[0], state.depth_mas);
    add_profile(sink, atm, difference[1], state.depth_mas);

    const double Cu = read_input(in, input_field::upper_collapse);
    const double Cl = read_input(in, input_field::lower_collapse);
    const double Hu = read_input(in, input_field::upper_depth);
    const double Hl = read_input(in, input_field::lower_depth);
    const double Ku = read_input(in, input_field::upper_kzp);
    const double Kl = read_input(in, input_field::lower_kzp);
    const std::array<double, 4> limits = {Cu, Cl, reduced_strength(Cu, Ku),
                                          reduced_strength(Cl, Kl)};
    const std::array<double, 4> depths = {Hu, Hl, Hu, Hl};
    const std::array<std::optional<std::vector<double>>, 2> factors = {
        collapse_factors(in, upper_string, state), collapse_factors(in, lower_string, state)};
    for (const auto& [offset, scale] : {std::pair{0, 1.0}, std::pair{atm, atm_per_mpa}}) {
        for (std::size_t k = 0; k < 4; ++k) {
            const int series = static_cast<int>(k) + 1 + offset;
            const auto& k_of_z = factors[k % 2];
            if (!k_of_z) {
                add_limit(sink, series, limits[k] * scale, depths[k]);
                continue;
            }
            // Tension takes its share of the strength node by node down the string.
            const double S = k % 2 == 0 ? Cu : Cl;
            const double K = k % 2 == 0 ? Ku : Kl;
            for (std::size_t i = 0; i < k_of_z->size(); ++i) {
                const double strength = S * (*k_of_z)[i];
                sink.add(series, (k < 2 ? strength : reduced_strength(strength, K)) * scale,
                         state.depth_mas[i]);
            }
        }
    }
    add_zero_lines(sink, chart);
}

} // namespace

void draw_general(const well_inputs& in, const calc_state& state, series_sink& sink) {
    constexpr int chart = 1;
    constexpr int atm = unit_offset(chart);
    clear_all(sink, chart);
    for (int k = 0; k < 4; ++k)
        add_profile(sink, k, state.base_mas[k], state.depth_mas);
    for (int k = 0; k < 4; ++k)
        add_profile(sink, k + atm, state.base_mas[k + base_atm_offset], state.depth_mas);

    const double p = gauge_limit(read_input(in, input_field::bop_test_pressure));
    const double d =
        in.upper().depth.empty() ? 0.0 : read_input(in, input_field::upper_depth) + 2.0;
    add_limit(sink, bop_line, p, d);
    add_limit(sink, bop_line + atm, p * atm_per_mpa, d);
    add_zero_lines(sink, chart);
}

void draw_upper(const well_inputs& in, const calc_state& state, series_sink& sink) {
    constexpr int chart = 2;
    constexpr int atm = unit_offset(chart);
    clear_all(sink, chart);
    add_profile(sink, 0, state.upper_mas[upper_difference], state.depth_mas);
    add_profile(sink, atm, state.upper_mas[upper_difference + upper_atm_offset], state.depth_mas);

    const double S = read_input(in, input_field::upper_burst);
    const double K = read_input(in, input_field::upper_kzp);
    const double H = read_input(in, input_field::upper_depth);
    const double allowed = reduced_strength(S, K);
    add_limit(sink, 1, allowed, H);
    add_limit(sink, 2, S, H);
    add_limit(sink, 1 + atm, allowed * atm_per_mpa, H);
    add_limit(sink, 2 + atm, S * atm_per_mpa, H);
    add_zero_lines(sink, chart);
}

void draw_tension(const well_inputs& in, const calc_state& state, series_sink& sink) {
    constexpr int chart = tension_chart;
    clear_all(sink, chart);
    for (const std::size_t string : {upper_string, lower_string}) {
        const int force_line = static_cast<int>(string);
        const int strength_line = 2 + 2 * static_cast<int>(string);
        add_profile(sink, force_line, state.axial_mas[string], state.depth_mas);
        const casing_string& s = in.strings[string];
        const std::optional<double> Q = tension_strength(in, string);
        if (!Q || s.depth.empty())
            continue;
        const double H = read_input(in, string == upper_string ? input_field::upper_depth
                                                               : input_field::lower_depth);
        add_limit(sink, strength_line, *Q, H);
        if (!s.tension_factor.empty()) {
            const double n3 =
                read_input(in, string == upper_string ? input_field::upper_tension_factor
                                                      : input_field::lower_tension_factor);
            add_limit(sink, strength_line + 1, *Q / n3, H);
        }
    }
    add_zero_lines(sink, chart);
}

void draw_cement(const well_inputs& in, const calc_state& state, series_sink& sink) {
    draw_collapse_case(3, in, state, state.cement_mas, sink);
}

void draw_exploit(const well_inputs& in, const calc_state& state, series_sink& sink) {
    draw_collapse_case(4, in, state, state.exploit_mas, sink);
}

} // namespace calc
