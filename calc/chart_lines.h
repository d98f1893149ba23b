#pragma once

#include <array>

namespace calc {

// How the lines of the result charts (1-5) are numbered: the pressure lines in MPa first,
// then the same lines in atm in the same order, then the two zero lines (the surface line and
// the zero-pressure line). Line k + unit_offset(chart) is line k in atm. The tension chart (5)
// draws forces in kN whatever the unit: its lines have no copy in the other unit.
constexpr int chart_count = 5;
constexpr std::array<int, chart_count> lines_per_unit = {5, 3, 5, 5, 6};
constexpr int tension_chart = 5;
constexpr int zero_line_count = 2;

constexpr bool has_unit_copies(int chart) {
    return chart != tension_chart;
}

constexpr int unit_offset(int chart) {
    return lines_per_unit[static_cast<std::size_t>(chart - 1)];
}

// The lines of both units, zero lines excluded; the first zero line follows them.
constexpr int data_line_count(int chart) {
    return has_unit_copies(chart) ? 2 * unit_offset(chart) : unit_offset(chart);
}

// Whether a data line shows its values in the unit shown (MPa when mpa, else atm).
constexpr bool in_shown_unit(int chart, int index, bool mpa) {
    return !has_unit_copies(chart) || (index < unit_offset(chart)) == mpa;
}

constexpr int line_count(int chart) {
    return data_line_count(chart) + zero_line_count;
}

// The same line in the other unit, for a data line (index below data_line_count(chart)); the
// line itself on a chart without copies.
constexpr int other_unit_copy(int chart, int index) {
    if (!has_unit_copies(chart))
        return index;
    return index < unit_offset(chart) ? index + unit_offset(chart) : index - unit_offset(chart);
}

// Chart 1's line of 80 % of the BOP test pressure, in MPa.
constexpr int bop_line = 4;

} // namespace calc
