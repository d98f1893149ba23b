#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

namespace calc {

// The two strings, indexed as well_inputs::strings.
constexpr std::size_t upper_string = 0;
constexpr std::size_t lower_string = 1;

// The fields of one string: its depth, КЗП and n3, and the pipe fields of each of its sections.
struct string_fields {
    input_field depth;
    input_field kzp;
    input_field tension_factor;
    input_field collapse;
    input_field burst;
    input_field weight;
    input_field joint_strength;
    input_field body_yield;
    input_field yield_strength;
    input_field top;
    input_field test_pressure;
    input_field test_fluid_density;
};
const string_fields& fields_of(std::size_t string);

// The string's name as the memo writes it, "ОК верх" or "ОК низ".
const char* string_name(std::size_t string);

// The depths a string's sections span: section k from tops[k] down to bottom(k), lowest
// first, the highest's top being the wellhead.
struct section_layout {
    double depth = 0;         // H, m
    std::vector<double> tops; // m, one per section

    std::size_t count() const { return tops.size(); }
    double bottom(std::size_t k) const { return k == 0 ? depth : tops[k - 1]; }
};

// The layout of a string of depth H (an empty depth reads as 0). Throws calc_error naming the
// string and the section when a top is not given or does not lie above the section below it
// and below the wellhead, and conversion_error naming the section's top.
section_layout layout_of(const well_inputs& in, std::size_t string);

// The number of nodes from the wellhead down to H.
std::size_t nodes_down_to(const section_layout& layout, const std::vector<double>& depth);

// Calls visit(node, lower, upper) for each node from the wellhead down to H with the section
// the node lies in: on a boundary between two sections (a depth equal to a section's top)
// lower is the section below it and upper the one above, inside a section both are the same.
// Stops at the first visit that returns false.
template <typename Visit>
void for_each_node(const section_layout& layout, const std::vector<double>& depth, Visit visit) {
    const std::size_t nodes = nodes_down_to(layout, depth);
    const auto end = depth.begin() + static_cast<std::ptrdiff_t>(nodes);
    const auto index = [&depth](std::vector<double>::const_iterator at) {
        return static_cast<std::size_t>(at - depth.begin());
    };
    // Section by section downward over counted ranges of nodes: those inside the section, then
    // those on its bottom boundary; the lowest section takes every node left.
    std::size_t i = 0;
    for (std::size_t k = layout.count(); k-- > 0;) {
        const auto first = depth.begin() + static_cast<std::ptrdiff_t>(i);
        const std::size_t inside =
            k == 0 ? nodes : index(std::lower_bound(first, end, layout.bottom(k)));
        const std::size_t boundary =
            k == 0 ? nodes : index(std::upper_bound(first, end, layout.bottom(k)));
        for (; i < boundary; ++i) {
            if (!visit(i, i < inside ? k : k - 1, k))
                return;
        }
    }
}

// The value at a node held by the sections lower and upper (equal inside a section) and the
// section it comes from: on a boundary the smaller of the two, the lower section's on a tie.
template <typename ValueOf>
std::pair<double, std::size_t> smaller_of(std::size_t lower, std::size_t upper, ValueOf value_of) {
    const double below = value_of(lower);
    if (upper == lower)
        return {below, lower};
    const double above = value_of(upper);
    return above < below ? std::pair{above, upper} : std::pair{below, lower};
}

// One value per node and the section it comes from, as smaller_of gives them.
struct node_values {
    std::vector<double> value;
    std::vector<std::size_t> section;
};
template <typename ValueOf>
node_values smaller_at_nodes(const section_layout& layout, const std::vector<double>& depth,
                             ValueOf value_of) {
    node_values out;
    const std::size_t nodes = nodes_down_to(layout, depth);
    out.value.resize(nodes);
    out.section.resize(nodes);
    for_each_node(layout, depth, [&](std::size_t i, std::size_t lower, std::size_t upper) {
        std::tie(out.value[i], out.section[i]) =
            smaller_of(lower, upper, [&](std::size_t k) { return value_of(k, i); });
        return true;
    });
    return out;
}

} // namespace calc
