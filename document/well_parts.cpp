/*
 * Decides whether two states of a well's parts are equal, field by field. The overloads for
 * strings, passport, catalogue and place take whole parts; the string one goes down through the
 * helpers that compare a layout, its design and its sections. Texts must match character for
 * character, so two spellings of one number count as different.
 */
#include "document/well_parts.h"

#include <algorithm>
#include <tuple>

namespace document {

namespace {

bool same_section(const calc::pipe_section& a, const calc::pipe_section& b) {
    const auto listed = [](const calc::pipe_section::listed_strengths& l) {
        return std::tie(l.collapse, l.burst, l.yield_strength);
    };
    // Values are compared only when both sections have them; otherwise the two match only if both
    // lack them.
    const bool same_listed = a.listed && b.listed ? listed(*a.listed) == listed(*b.listed)
                                                  : a.listed.has_value() == b.listed.has_value();
    // The two lists pair fields by position, so a new field must be added at the same place in
    // both.
    return same_listed &&
           std::tie(a.top, a.pipe, a.diameter, a.wall, a.collapse, a.burst, a.weight, a.thread,
                    a.joint_strength, a.body_yield, a.yield_strength) ==
               std::tie(b.top, b.pipe, b.diameter, b.wall, b.collapse, b.burst, b.weight, b.thread,
                        b.joint_strength, b.body_yield, b.yield_strength);
}

bool same_design(const std::optional<calc::design_choice>& a,
                 const std::optional<calc::design_choice>& b) {
    // Two absent designs are equal, an absent and a present one are not; past this line both can
    // be dereferenced.
    if (!a || !b)
        return a.has_value() == b.has_value();
    return std::tie(a->diameter, a->threads, a->min_section, a->max_sections, a->step, a->margin,
                    a->no_returns, a->crossover_cost) ==
           std::tie(b->diameter, b->threads, b->min_section, b->max_sections, b->step, b->margin,
                    b->no_returns, b->crossover_cost);
}

// The lowest section's pipe and values are the controls': of it only the top counts.
bool same_string(const string_layout& a, const string_layout& b) {
    // The std::equal below takes no end for b, so the sizes must already agree.
    if (a.sections.size() != b.sections.size() || !same_design(a.design, b.design))
        return false;
    return a.sections.empty() || (a.sections.front().top == b.sections.front().top &&
                                  std::equal(a.sections.begin() + 1, a.sections.end(),
                                             b.sections.begin() + 1, same_section));
}

} // namespace

bool same(const std::array<string_layout, 2>& a, const std::array<string_layout, 2>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), same_string);
}

bool same(const calc::well_passport& a, const calc::well_passport& b) {
    return std::all_of(calc::well_passport::entries.begin(), calc::well_passport::entries.end(),
                       [&a, &b](const calc::well_passport::passport_entry& entry) {
                           return a.*entry.member == b.*entry.member;
                       });
}

bool same(const io::casing_catalogue& a, const io::casing_catalogue& b) {
    // Order counts: the same rows in another order make a different catalogue.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const io::casing_entry& x, const io::casing_entry& y) { return x.fields == y.fields; });
}

bool same(const well_place& a, const well_place& b) {
    return a.file == b.file && a.folder == b.folder;
}

} // namespace document
