/*
 * Builds the rows of a depth table that sets each checked string's load against its strength.
 * key_depth_loads first turns each string into a string_profile, then gathers the wanted depths as
 * grid nodes, and last reads every profile at those nodes. The state is only read here, so the tab
 * must have been calculated before. A string that could not be checked travels through as an empty
 * profile and comes out as an absent value, not as an error.
 */
#include "checks/key_depth_loads.h"

#include "calc/key_depths.h"
#include "calc/string_sections.h"
#include "checks/load_case.h"
#include "checks/strength_check.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace checks {
namespace {

constexpr double depth_step = 500; // m, between the rows of the regular depths

// A string's strength and allowed load at each node down to its depth, with the load it
// carries there; empty when the string cannot be checked.
struct string_profile {
    std::vector<double> load;
    std::vector<double> strength;
    std::vector<double> allowed;
};

string_profile profile_of(result_tab tab, std::size_t string, const calc::well_inputs& in,
                          const calc::calc_state& state) {
    string_profile p;
    const check_kind check = load_case_of(tab).check;
    if (check == check_kind::tension || check == check_kind::triaxial) {
        const factor_outcome outcome = evaluate_factor_check(check, casing_of(string), in, state);
        if (outcome.missing)
            return p;
        const factor_evaluation& e = outcome.evaluation;
        p.load = factor_check_load(check, casing_of(string), state);
        p.strength = e.strength.value;
        // One allowed value is pushed per strength value, so at_node can index allowed after
        // testing the strength's size alone.
        for (std::size_t node = 0; node < p.strength.size(); ++node)
            p.allowed.push_back(e.allowed_at(node));
        return p;
    }
    const evaluation_outcome outcome = evaluate_string(tab, casing_of(string), in, state);
    if (outcome.missing)
        return p;
    const strength_evaluation& e = outcome.evaluation;
    p.load = checked_load(tab, casing_of(string), state);
    p.strength = e.by_node.value;
    for (std::size_t node = 0; node < p.strength.size(); ++node)
        p.allowed.push_back(e.allowed_at(node));
    return p;
}

// None past the end of the profile, which is how a shorter string drops out of the deeper rows,
// and none for a NaN load. A load of 20 against a strength of 30 and an allowed 24 is not exceeded
// and has a design factor of 1.5.
std::optional<string_at_node> at_node(const string_profile& p, std::size_t node) {
    if (node >= p.strength.size() || node >= p.load.size() || std::isnan(p.load[node]))
        return std::nullopt;
    string_at_node at;
    at.load = p.load[node];
    at.strength = p.strength[node];
    at.allowed = p.allowed[node];
    // A load equal to the allowed one still passes.
    at.exceeded = at.load > at.allowed;
    if (at.load > 0.0 && at.strength > 0.0 && std::isfinite(at.strength))
        at.design_factor = at.strength / at.load;
    return at;
}

// The node at a depth: the first whose depth is not above it (the grid's last node at the
// bottom), so a depth between two nodes is told at the lower one.
std::size_t node_at(const std::vector<double>& depth, double z) {
    // The search needs depths in ascending order and at least one node. With nodes at 0, 10 and 20
    // m, a depth of 12 gives node 2, and so does 25, past the end.
    const auto it = std::lower_bound(depth.begin(), depth.end(), z);
    return it == depth.end() ? depth.size() - 1 : static_cast<std::size_t>(it - depth.begin());
}

} // namespace

bool key_depth_row::exceeded() const {
    return std::any_of(strings.begin(), strings.end(),
                       [](const std::optional<string_at_node>& s) { return s && s->exceeded; });
}

std::vector<std::size_t> checked_strings(result_tab tab, const calc::well_inputs& in) {
    std::vector<std::size_t> strings;
    for (const std::size_t string : {calc::upper_string, calc::lower_string}) {
        if (checks_string(load_case_of(tab), in, string))
            strings.push_back(string);
    }
    return strings;
}

std::vector<key_depth_row> key_depth_loads(result_tab tab, const calc::well_inputs& in,
                                           const calc::calc_state& state) {
    // A string the tab does not check keeps its empty profile.
    std::array<string_profile, 2> profiles;
    std::size_t nodes = 0;
    for (const std::size_t string : checked_strings(tab, in)) {
        profiles[string] = profile_of(tab, string, in, state);
        nodes = std::max(nodes, profiles[string].strength.size());
    }
    // An empty grid or no profile ends here, so the index below cannot go under zero.
    if (nodes == 0 || state.depth_mas.empty())
        return {};
    const double deepest = state.depth_mas[std::min(nodes, state.depth_mas.size()) - 1];

    // Labels by node, the regular depths unlabelled but the wellhead.
    std::map<std::size_t, std::string> labels;
    const auto add = [&](double z, const std::string& label) {
        if (z > deepest)
            return;
        // The lookup creates the entry even for an empty label, which gives a regular depth its
        // row. Depths that fall on one node share a row, and the map's order by node puts the rows
        // in depth order.
        std::string& at = labels[node_at(state.depth_mas, z)];
        if (!label.empty())
            at += (at.empty() ? "" : ", ") + label;
    };
    add(0.0, "устье");
    for (double z = depth_step; z <= deepest; z += depth_step)
        add(z, "");
    for (const calc::key_depth& key : calc::key_depths(in))
        add(key.depth, key.label);

    std::vector<key_depth_row> rows;
    for (const auto& [node, label] : labels) {
        key_depth_row row;
        row.depth = state.depth_mas[node];
        row.label = label;
        for (const std::size_t string : checked_strings(tab, in))
            row.strings[string] = at_node(profiles[string], node);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace checks
