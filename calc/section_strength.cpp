/*
 * Spreads the strength texts of a string's sections over the depth grid. section_strengths reads
 * one number per section, lowest first, and strength_at_nodes hands them to smaller_at_nodes, so a
 * node on a boundary takes the weaker neighbour. For collapse under tension the axial force is
 * worked out first, and each section's number is then scaled node by node.
 */
#include "calc/section_strength.h"

#include "calc/axial.h"

namespace calc {
namespace {

bool section_reduced(const well_inputs& in, std::size_t string, std::size_t section) {
    return in.tension_reduces_collapse &&
           !text_of(in, fields_of(string).yield_strength, section).empty();
}

input_field field_of(const string_fields& f, strength_kind kind) {
    switch (kind) {
    case strength_kind::burst:
        return f.burst;
    case strength_kind::yield:
        return f.yield_strength;
    // Tension is taken from tension_strength before field_of is called, so the field returned for
    // it here is not read.
    case strength_kind::collapse:
    case strength_kind::tension:
        break;
    }
    return f.collapse;
}

} // namespace

std::vector<double> section_strengths(const well_inputs& in, std::size_t string,
                                      strength_kind kind) {
    const string_fields& f = fields_of(string);
    std::vector<double> S;
    for (std::size_t k = 0; k < in.strings.at(string).sections.size(); ++k) {
        if (kind == strength_kind::tension)
            S.push_back(tension_strength(in, string, k).value_or(0.0));
        else
            S.push_back(read_input(in, field_of(f, kind), k));
    }
    return S;
}

bool collapse_reduced_by_tension(const well_inputs& in, std::size_t string) {
    for (std::size_t k = 0; k < in.strings.at(string).sections.size(); ++k) {
        if (section_reduced(in, string, k))
            return true;
    }
    return false;
}

bool has_tension_strength(const well_inputs& in, std::size_t string) {
    for (const pipe_section& pipe : in.strings.at(string).sections) {
        if (pipe.joint_strength.empty() && pipe.body_yield.empty())
            return false;
    }
    return true;
}

node_values strength_at_nodes(const well_inputs& in, std::size_t string, strength_kind kind,
                              const calc_state& state) {
    const std::vector<double> S = section_strengths(in, string, kind);
    const section_layout layout = layout_of(in, string);
    // σт·A of each section whose collapse tension reduces; 0 where it does not.
    std::vector<double> yield_load(S.size(), 0.0);
    // Stays empty unless some section is reduced; every yield_load is then 0 too, and the lambda
    // below returns S[k] unchanged.
    std::vector<double> F;
    if (kind == strength_kind::collapse && collapse_reduced_by_tension(in, string)) {
        for (std::size_t k = 0; k < S.size(); ++k) {
            if (section_reduced(in, string, k))
                yield_load[k] = section_area(in, string, k) *
                                read_input(in, fields_of(string).yield_strength, k);
        }
        F = axial_force(in, string, state);
    }
    return smaller_at_nodes(layout, state.depth_mas, [&](std::size_t k, std::size_t i) {
        // Without a pipe body there is no stress to reduce by.
        if (!(yield_load[k] > 0.0) || i >= F.size())
            return S[k];
        // kN are turned into N because mm² × MPa is N. For 1 372,2 kN on 8 757 mm² of 551,6 MPa
        // steel the ratio is 1 372 200 / 4 830 000, about 0,284.
        return S[k] * collapse_factor(F[i] / kn_per_n / yield_load[k]);
    });
}

} // namespace calc
