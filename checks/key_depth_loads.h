#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"
#include "checks/result_tab.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace checks {

// One string's load against its strength at a node.
struct string_at_node {
    double load = 0;       // MPa, kN in tension
    double strength = 0;   // MPa, kN in tension
    double allowed = 0;    // the strength × КЗП ÷ 100, or ÷ n3 in tension
    bool exceeded = false; // the load is above the allowed load, as the checks compare them
    // strength ÷ load; none for a load not above 0 or a strength not above 0
    std::optional<double> design_factor;
};

// The loads of a load case at one depth a reviewer looks at.
struct key_depth_row {
    double depth = 0;  // m, the node's depth
    std::string label; // "устье", the key depths there joined by ", ", or empty
    // By string (calc::upper_string, calc::lower_string): none where the string is not
    // checked in this load case, could not be checked, or does not reach the depth.
    std::array<std::optional<string_at_node>, 2> strings;

    bool exceeded() const;
};

// The strings a tab checks on the well, as its load case's row says: the upper string's burst
// on the upper tab, both strings on the cementing, operation and tension tabs, none on the
// general tab.
std::vector<std::size_t> checked_strings(result_tab tab, const calc::well_inputs& in);

// The loads of the tab's last run at the wellhead, every 500 m, and at the key depths, down to
// the deepest string the tab checks; one row per node, in depth order. A string that cannot be
// checked (a missing input) has no values. Throws calc::conversion_error as the checks do.
std::vector<key_depth_row> key_depth_loads(result_tab tab, const calc::well_inputs& in,
                                           const calc::calc_state& state);

} // namespace checks
