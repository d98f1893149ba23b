/*
 * Maps a string's index to its input fields and name, and turns the typed section tops into
 * depths. layout_of checks each top against the one below as it reads, so a finished layout has
 * tops that strictly decrease from the string depth to the wellhead. nodes_down_to then tells how
 * many grid nodes that string covers.
 */
#include "calc/string_sections.h"

#include "calc/input_fields.h"
#include "calc/number_format.h"

#include <algorithm>

namespace calc {

const string_fields& fields_of(std::size_t string) {
    using f = input_field;
    // Filled by position: the entries must follow the member order of string_fields, and as all
    // share one type a swapped pair would still compile.
    static const string_fields upper{
        f::upper_depth,          f::upper_kzp,           f::upper_tension_factor,
        f::upper_collapse,       f::upper_burst,         f::upper_weight,
        f::upper_joint_strength, f::upper_body_yield,    f::upper_yield_strength,
        f::upper_section_top,    f::upper_test_pressure, f::upper_test_fluid_density};
    static const string_fields lower{
        f::lower_depth,          f::lower_kzp,           f::lower_tension_factor,
        f::lower_collapse,       f::lower_burst,         f::lower_weight,
        f::lower_joint_strength, f::lower_body_yield,    f::lower_yield_strength,
        f::lower_section_top,    f::lower_test_pressure, f::lower_test_fluid_density};
    return string == upper_string ? upper : lower;
}

const char* string_name(std::size_t string) {
    return string == upper_string ? "ОК верх" : "ОК низ";
}

namespace {

// The top of section k (0 the lowest) as a message names it.
std::string top_place(std::size_t string, std::size_t k) {
    return field_place(fields_of(string).top, k);
}

// Why the top of section k cannot be: outside the string, or not above the top of the section
// below.
std::string top_out_of_order(std::size_t string, std::size_t k, double top,
                             const section_layout& layout) {
    const std::string place = top_place(string, k) + " " + format_general(top) + " м ";
    // For the lowest section this test is the same as the caller's, so the message below, which
    // reads tops[k - 1], is reached only with k of 1 or more. There k is also the one-based number
    // of the section below.
    if (!(top > 0.0 && top < layout.depth))
        return place + "должна быть больше 0 и меньше глубины колонны " +
               format_general(layout.depth) + " м.";
    return place + "должна быть меньше глубины верха секции " +
           format_general(static_cast<double>(k)) + " (" + format_general(layout.tops[k - 1]) +
           " м).";
}

} // namespace

section_layout layout_of(const well_inputs& in, std::size_t string) {
    const string_fields& f = fields_of(string);
    section_layout layout;
    layout.depth = read_input(in, f.depth);
    const std::size_t n = in.strings.at(string).sections.size();
    layout.tops.assign(n, 0.0);
    // The highest section is left out: its top stays 0, the wellhead, whatever its text says.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        // An empty top would read as 0 and be refused as that depth, which nobody typed.
        if (text_of(in, f.top, k).empty())
            throw calc_error(top_place(string, k) + " не указана.");
        const double top = read_input(in, f.top, k);
        const double below = k == 0 ? layout.depth : layout.tops[k - 1];
        if (!(top > 0.0 && top < below))
            throw calc_error(top_out_of_order(string, k, top, layout));
        layout.tops[k] = top;
    }
    return layout;
}

std::size_t nodes_down_to(const section_layout& layout, const std::vector<double>& depth) {
    // Needs an ascending grid. Nodes equal to the depth count, repeated ones too: 0, 1, 2, 3, 3
    // with a depth of 3 gives 5.
    return static_cast<std::size_t>(std::upper_bound(depth.begin(), depth.end(), layout.depth) -
                                    depth.begin());
}

} // namespace calc
