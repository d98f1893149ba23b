#include "calc/base_profile.h"

#include "calc/hydrostatics.h"
#include "calc/interval_lookup.h"
#include "calc/number_format.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

struct gauge_values {
    int row = 0;
    double pressure = 0.0; // MPa, added to the fluid column at every node
    double gradient = 0.0; // MPa/m, replaces the formation gradient inside the interval
    double zmin = 0.0;
    double zmax = 0.0;
};

// Zmin and Zmax of one gradient-table row, converted once for both interval lists.
struct row_depths {
    bool converted = false;
    double zmin = 0.0;
    double zmax = 0.0;
};

// Rows whose Zmin, Zmax and gradient cells are all filled, in table order. Cells convert in
// the order Zmin, Zmax, gradient of each row, so an error quotes the first bad text met.
std::vector<depth_interval> intervals_of(const well_inputs& in, int gradient_col,
                                         std::vector<row_depths>& depths) {
    constexpr input_table which = &well_inputs::gradient_table;
    const grid_texts& table = in.*which;
    std::vector<depth_interval> intervals;
    intervals.reserve(depths.size());
    for (int r = 1; r < table.row_count(); ++r) {
        const std::string& zmin = table.cell(col_zmin, r);
        const std::string& zmax = table.cell(col_zmax, r);
        const std::string& grad = table.cell(gradient_col, r);
        if (is_blank_cell(zmin) || is_blank_cell(zmax) || is_blank_cell(grad))
            continue;
        row_depths& row = depths[static_cast<std::size_t>(r)];
        if (!row.converted) {
            row.zmin = read_cell(table, which, col_zmin, r);
            row.zmax = read_cell(table, which, col_zmax, r);
            row.converted = true;
        }
        intervals.push_back({row.zmin, row.zmax, read_cell(table, which, gradient_col, r)});
    }
    return intervals;
}

gauge_values gauge_of(const well_inputs& in) {
    gauge_values g;
    const int r = gauge_row_in_use(in);
    g.row = r;
    if (r == 0)
        return g;
    constexpr input_table which = &well_inputs::gauge_table;
    const grid_texts& table = in.*which;
    g.pressure = read_cell(table, which, col_gauge_reading, r);
    g.gradient = read_cell(table, which, col_gauge_gradient, r);
    g.zmin = read_cell(table, which, col_zmin, r);
    g.zmax = read_cell(table, which, col_zmax, r);
    return g;
}

} // namespace

int named_gauge_row(const well_inputs& in) {
    return in.gauge_row_checked && !in.gauge_row.empty()
               ? read_whole_input(in, input_field::gauge_row)
               : 0;
}

int gauge_row_in_use(const well_inputs& in) {
    const int r = named_gauge_row(in);
    const grid_texts& table = in.gauge_table;
    if (r <= 0 || r >= table.row_count())
        return 0;
    for (int col : {col_gauge_reading, col_gauge_gradient, col_zmin, col_zmax}) {
        if (is_blank_cell(table.cell(col, r)))
            return 0;
    }
    return r;
}

depth_range_error::depth_range_error(double depth)
    : calc_error("Глубина забоя " + format_general(depth) + " м вне допустимых пределов 0…" +
                 format_general(max_bottom_depth) + " м") {}

double fluid_gradient(const well_inputs& in) {
    return read_input(in, input_field::fluid_density) * fluid_column_gravity * mpa_per_kpa;
}

int node_count(double bottom_depth) {
    const double whole = std::trunc(bottom_depth);
    const int n = static_cast<int>(whole);
    // A fractional depth replaces the node at Trunc(D) by D itself; a whole depth repeats D.
    return bottom_depth - whole >= 0.0001 ? n + 1 : n + 2;
}

void calc_base_profile(const well_inputs& in, calc_state& state) {
    state.gauge_row = 0;
    const double D = read_input(in, input_field::bottom_depth);
    if (D < 0.0 || D > max_bottom_depth)
        throw depth_range_error(D);

    const auto N = static_cast<std::size_t>(node_count(D));
    state.depth_mas.resize(N);
    for (auto& profile : state.base_mas)
        profile.resize(N);
    // Node i at i m: counted in int, whose conversion to double runs in vector registers.
    const int last = static_cast<int>(N) - 1;
    for (int i = 0; i < last; ++i)
        state.depth_mas[static_cast<std::size_t>(i)] = i;
    state.depth_mas[N - 1] = D;

    // Every conversion happens here, before the node loops.
    std::vector<row_depths> depths(static_cast<std::size_t>(in.gradient_table.row_count()));
    const std::vector<depth_interval> formation_intervals =
        intervals_of(in, col_formation_grad, depths);
    const std::vector<depth_interval> fracture_intervals =
        intervals_of(in, col_fracture_grad, depths);
    const gauge_values gauge = gauge_of(in);
    const double h = fluid_gradient(in);
    state.gauge_row = gauge.row;

    const double* depth = state.depth_mas.data();
    double* formation_pressure = state.base_mas[base_formation].data();
    double* fracture_pressure = state.base_mas[base_fracture].data();
    double* fluid_pressure = state.base_mas[base_fluid].data();
    double* fluid_gauge_pressure = state.base_mas[base_fluid_gauge].data();
    for (std::size_t i = 0; i < N; ++i) {
        const double fluid = depth[i] * h;
        fluid_pressure[i] = fluid;
        fluid_gauge_pressure[i] = fluid + gauge.pressure;
    }

    // The gradients' pressures, then the gauge row's where it applies: only the nodes of its
    // interval are visited.
    thread_local first_interval_lookup lookup;
    constexpr auto pressures = first_interval_lookup::written::pressure;
    lookup.fill(formation_intervals, state.depth_mas, state.default_grad[0], formation_pressure,
                pressures);
    lookup.fill(fracture_intervals, state.depth_mas, state.default_grad[1], fracture_pressure,
                pressures);
    const auto gauged_from = std::lower_bound(depth, depth + N, gauge.zmin);
    const auto gauged_to = std::upper_bound(gauged_from, depth + N, gauge.zmax);
    for (auto i = static_cast<std::size_t>(gauged_from - depth);
         i < static_cast<std::size_t>(gauged_to - depth); ++i) {
        const double gauge_term = gauge.gradient * depth[i];
        formation_pressure[i] = gauge_term > 0.0 ? gauge_term : formation_pressure[i];
    }
}

} // namespace calc
