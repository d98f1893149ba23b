/*
 * Turns the calculated profiles and the entered strengths into points of chart series, sent to a
 * series_sink. Each draw function clears its chart, adds the load against depth, adds the strength
 * and allowed load of the strings as limit lines, and closes with the surface and zero-pressure
 * lines. Nothing is stored in the state, so the matching calculation has to run first. The series
 * numbers are fixed by position, and they are not laid out alike on all charts.
 */
#include "calc/chart_fill.h"

#include "calc/axial.h"
#include "calc/section_strength.h"
#include "calc/strength_limit.h"
#include "calc/triaxial.h"

#include <array>
#include <vector>

namespace calc {
namespace {

void clear_all(series_sink& sink, int chart) {
    for (int k = 0; k < line_count(chart); ++k)
        sink.clear(k);
}

void add_profile(series_sink& sink, int series, const std::vector<double>& pressure,
                 const std::vector<double>& depth) {
    // A string's load ends at its own depth while the grid runs to the bottomhole, so the shorter
    // array sets the end: 1001 loads on a grid of 3001 nodes give 1001 points. An empty load draws
    // nothing.
    for (std::size_t i = 0; i < depth.size() && i < pressure.size(); ++i)
        sink.add(series, pressure[i], depth[i]);
}

// A vertical limit line from the surface down to `depth`.
void add_limit(series_sink& sink, int series, double pressure, double depth) {
    sink.add(series, pressure, 0.0);
    sink.add(series, pressure, depth);
}

// A limit line of a string from the wellhead down to its depth, one vertical per section,
// highest first, joined by a horizontal step at each boundary: one section gives the line of
// add_limit. `scaled` turns a section's value into the point's pressure.
template <typename Scaled>
void add_section_limits(series_sink& sink, int series, const section_layout& layout,
                        const std::vector<double>& values, Scaled scaled) {
    // Sections are numbered from the lowest, so counting down draws from the wellhead. The test
    // comes before the decrement because k is unsigned. For a boundary at 1000 m and a depth of
    // 2500 m the points are S[1] at 0 and 1000, then S[0] at 1000 and 2500.
    for (std::size_t k = layout.count(); k-- > 0;) {
        sink.add(series, scaled(values[k]), layout.tops[k]);
        sink.add(series, scaled(values[k]), layout.bottom(k));
    }
}

// A string's load (line 0 or 1 by the string), its strength (2 or 3) and the load allowed
// (4 or 5), section by section.
template <typename Allowed>
void add_string_lines(series_sink& sink, const well_inputs& in, const calc_state& state,
                      std::size_t string, const std::vector<double>& load,
                      const std::vector<double>& S, Allowed allowed) {
    const auto line = static_cast<int>(string);
    add_profile(sink, line, load, state.depth_mas);
    const section_layout layout = layout_of(in, string);
    add_section_limits(sink, line + 2, layout, S, [](double v) { return v; });
    add_section_limits(sink, line + 4, layout, S, allowed);
}

// The surface line and the zero-pressure line, the last two series of every chart.
void add_zero_lines(series_sink& sink, int chart) {
    // Series count from 0, so the number of data lines is also the index of the first series after
    // them.
    const int surface_series = data_line_count(chart);
    const int zero_pressure_series = surface_series + 1;
    sink.add(surface_series, -1000.0, 0.0);
    sink.add(surface_series, 1000.0, 0.0);
    sink.add(zero_pressure_series, 0.0, -10000.0);
    sink.add(zero_pressure_series, 0.0, 10000.0);
    // Only these two series are switched on here; whether the data lines are shown is left as it
    // was.
    sink.set_active(surface_series, true);
    sink.set_active(zero_pressure_series, true);
}

} // namespace

void draw_collapse_chart(int chart, const well_inputs& in, const calc_state& state,
                         const std::vector<double>& difference, series_sink& sink) {
    clear_all(sink, chart);
    add_profile(sink, 0, difference, state.depth_mas);

    // Both strings' strengths, then their depths, then their КЗП: of two texts that are not
    // numbers the message names the one it has always named.
    constexpr std::array<std::size_t, 2> strings = {upper_string, lower_string};
    std::array<std::vector<double>, 2> strengths;
    std::array<section_layout, 2> layouts;
    std::array<double, 2> kzp{};
    // Three separate loops keep the reading order: merged into one, a bad depth of the first
    // string would be reported ahead of a bad strength of the second.
    for (const std::size_t string : strings)
        strengths[string] = section_strengths(in, string, strength_kind::collapse);
    for (const std::size_t string : strings)
        layouts[string] = layout_of(in, string);
    for (const std::size_t string : strings)
        kzp[string] = read_input(in, fields_of(string).kzp);

    for (const std::size_t string : strings) {
        const double K = kzp[string];
        const auto line = static_cast<int>(string) + 1;
        const auto reduced_line = line + 2;
        const std::vector<double>& S = strengths[string];
        const section_layout& layout = layouts[string];
        // With no tension to count, the strength is constant within a section and two points per
        // section are enough.
        if (!collapse_reduced_by_tension(in, string)) {
            add_section_limits(sink, line, layout, S, [](double v) { return v; });
            add_section_limits(sink, reduced_line, layout, S,
                               [K](double v) { return reduced_strength(v, K); });
            continue;
        }
        // Tension takes its share of the strength node by node down the string.
        const node_values by_node = strength_at_nodes(in, string, strength_kind::collapse, state);
        // Value i belongs to node i of the grid, so the strength line bends with the axial force.
        // The allowed load is taken from the strength already reduced, not from the entered one.
        for (std::size_t i = 0; i < by_node.value.size(); ++i) {
            const double strength = by_node.value[i];
            sink.add(line, strength, state.depth_mas[i]);
            sink.add(reduced_line, reduced_strength(strength, K), state.depth_mas[i]);
        }
    }
    add_zero_lines(sink, chart);
}

void draw_burst_chart(int chart, const well_inputs& in, const calc_state& state,
                      const std::array<std::vector<double>, 2>& differences, series_sink& sink) {
    clear_all(sink, chart);
    for (const std::size_t string : {upper_string, lower_string}) {
        // A string the case does not load is skipped before its strength and safety factor are
        // read, so a bad text there cannot fail the chart. The other string still draws on its own
        // lines.
        if (differences[string].empty())
            continue;
        const std::vector<double> S = section_strengths(in, string, strength_kind::burst);
        const double K = read_input(in, fields_of(string).kzp);
        add_string_lines(sink, in, state, string, differences[string], S,
                         [K](double v) { return reduced_strength(v, K); });
    }
    add_zero_lines(sink, chart);
}

void draw_triaxial(const well_inputs& in, const calc_state& state, series_sink& sink) {
    clear_all(sink, triaxial_chart);
    for (const std::size_t string : {upper_string, lower_string}) {
        const calc_state::triaxial_profile& profile = state.triaxial_mas[string];
        if (profile.stress.empty())
            continue;
        const std::vector<double> S = section_strengths(in, string, strength_kind::yield);
        // One design factor serves both strings, unlike the per-string factor of the burst charts.
        // A yield strength of 500 MPa with a factor of 1.25 gives an allowed stress of 400 MPa.
        const double n4 = triaxial_design_factor(in);
        add_string_lines(sink, in, state, string, profile.stress, S,
                         [n4](double v) { return v / n4; });
    }
    add_zero_lines(sink, triaxial_chart);
}

void draw_general(const well_inputs& in, const calc_state& state, series_sink& sink) {
    constexpr int chart = 1;
    clear_all(sink, chart);
    // Series k shows base_mas[k], so the order of base_profile_index also decides which line is
    // which on this chart.
    for (int k = 0; k < 4; ++k)
        add_profile(sink, k, state.base_mas[static_cast<std::size_t>(k)], state.depth_mas);

    const double p = gauge_limit(read_input(in, input_field::bop_test_pressure));
    // The limit line ends 2 m below the upper string's depth, at 502 m for a string of 500 m.
    // Without that depth both of its points fall at the surface.
    const double d =
        in.upper().depth.empty() ? 0.0 : read_input(in, input_field::upper_depth) + 2.0;
    add_limit(sink, bop_line, p, d);
    add_zero_lines(sink, chart);
}

void draw_upper(const well_inputs& in, const calc_state& state, series_sink& sink) {
    constexpr int chart = 2;
    clear_all(sink, chart);
    add_profile(sink, 0, state.upper_mas[upper_difference], state.depth_mas);

    const std::vector<double> S = section_strengths(in, upper_string, strength_kind::burst);
    const double K = read_input(in, input_field::upper_kzp);
    const section_layout layout = layout_of(in, upper_string);
    add_section_limits(sink, 1, layout, S, [K](double v) { return reduced_strength(v, K); });
    add_section_limits(sink, 2, layout, S, [](double v) { return v; });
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
        // The force is already drawn by now, so a string with no tension strength still shows its
        // load, only without limits.
        if (!has_tension_strength(in, string) || s.depth.empty())
            continue;
        const std::vector<double> Q = section_strengths(in, string, strength_kind::tension);
        const section_layout layout = layout_of(in, string);
        add_section_limits(sink, strength_line, layout, Q, [](double v) { return v; });
        // An empty factor would read as 0 and be divided by, so the allowed line is left out. With
        // a factor of 1.5, a strength of 1500 kN allows 1000 kN.
        if (!s.tension_factor.empty()) {
            const double n3 = read_input(in, fields_of(string).tension_factor);
            add_section_limits(sink, strength_line + 1, layout, Q,
                               [n3](double v) { return v / n3; });
        }
    }
    add_zero_lines(sink, chart);
}

// Cementing (chart 3) and the case on chart 4 both load the strings towards collapse and share one
// set of series; only the chart number and the load differ.
void draw_cement(const well_inputs& in, const calc_state& state, series_sink& sink) {
    draw_collapse_chart(3, in, state, state.cement_mas[0], sink);
}

void draw_exploit(const well_inputs& in, const calc_state& state, series_sink& sink) {
    draw_collapse_chart(4, in, state, state.exploit_mas[0], sink);
}

} // namespace calc
