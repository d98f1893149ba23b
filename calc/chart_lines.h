#pragma once

#include <array>
#include <cstddef>

namespace calc {

// How the lines of the result charts (one per load case, numbered as its tab) are numbered:
// one line per role, then the two zero lines (the surface line and the zero-pressure line).
// The pressure charts get their lines in MPa; the chart shows them in the unit chosen. The
// tension chart (5) draws forces in kN whatever the unit.
constexpr int chart_count = 11;
constexpr std::array<int, chart_count> data_lines = {5, 3, 5, 5, 6, 5, 5, 6, 6, 6, 6};
constexpr int tension_chart = 5;
constexpr int evacuation_chart = 6;
constexpr int lost_returns_chart = 7;
constexpr int pressure_test_chart = 8;
constexpr int gas_filled_chart = 9;
constexpr int tubing_leak_chart = 10;
constexpr int triaxial_chart = 11;

// The section of graphics.ini that keeps a chart's line looks: the charts files have always
// held keep their names; a later one is named by its load case's identifier.
constexpr std::array<const char*, chart_count> stored_chart_names = {"chart1",
                                                                     "chart2",
                                                                     "chart3",
                                                                     "chart4",
                                                                     "chart5",
                                                                     "chart_evacuation",
                                                                     "chart_lost_returns",
                                                                     "chart_pressure_test",
                                                                     "chart_gas_filled",
                                                                     "chart_tubing_leak",
                                                                     "chart_triaxial"};
// Charts beyond these are written only when their looks are not the program's own, so the
// files of the wells before them keep their bytes.
constexpr int charts_always_stored = 5;
constexpr int zero_line_count = 2;

// Whether a chart's data lines are pressures, shown in the unit chosen.
constexpr bool shows_pressure(int chart) {
    return chart != tension_chart;
}

// The data lines of a chart, zero lines excluded; the first zero line follows them.
constexpr int data_line_count(int chart) {
    return data_lines[static_cast<std::size_t>(chart - 1)];
}

constexpr int line_count(int chart) {
    return data_line_count(chart) + zero_line_count;
}

// Chart 1's line of 80 % of the BOP test pressure.
constexpr int bop_line = 4;

} // namespace calc
