#pragma once

#include <array>
#include <cstddef>

namespace checks {

// A load case's result tab; the number is the one shown in the tab's header. The load cases
// (load_case.h) say what each tab computes and checks.
enum class result_tab {
    general = 1,
    upper = 2,
    cementing = 3,
    operation = 4,
    tension = 5,
    evacuation = 6,
    lost_returns = 7,
    pressure_test = 8,
    gas_filled = 9,
    tubing_leak = 10,
    triaxial = 11,
};

// Every tab, in order: the window has a page for each.
constexpr std::array<result_tab, 11> result_tabs = {
    result_tab::general,      result_tab::upper,         result_tab::cementing,
    result_tab::operation,    result_tab::tension,       result_tab::evacuation,
    result_tab::lost_returns, result_tab::pressure_test, result_tab::gas_filled,
    result_tab::tubing_leak,  result_tab::triaxial};

constexpr int tab_number(result_tab tab) {
    return static_cast<int>(tab);
}

// The tab shown under its number.
constexpr result_tab tab_numbered(int number) {
    return result_tabs[static_cast<std::size_t>(number - 1)];
}

// Position of a tab in arrays kept in tab order.
constexpr std::size_t tab_index(result_tab tab) {
    return static_cast<std::size_t>(tab) - 1;
}

} // namespace checks
