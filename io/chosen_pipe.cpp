#include "io/chosen_pipe.h"

#include "calc/axial.h"
#include "calc/number_format.h"

#include <algorithm>
#include <cmath>

namespace io {

namespace {

// Significant digits of a computed body yield load: the catalogue gives whole kilonewtons for
// loads of hundreds to thousands.
constexpr int body_yield_digits = 4;

} // namespace

casing_entry::field joint_field(int thread) {
    return static_cast<casing_entry::field>(casing_entry::short_round_joint + thread);
}

bool has_joint_strength(const casing_entry& row, int thread) {
    return thread >= 0 && thread < thread_count && !row[joint_field(thread)].empty();
}

std::optional<int> first_thread(const casing_entry& row) {
    for (int thread = 0; thread < thread_count; ++thread) {
        if (has_joint_strength(row, thread))
            return thread;
    }
    return std::nullopt;
}

std::string joint_strength_of(const casing_entry& row, std::optional<int> thread) {
    return thread && has_joint_strength(row, *thread) ? row[joint_field(*thread)] : std::string();
}

std::string body_yield_of(const casing_entry& row) {
    if (!row[casing_entry::body_yield].empty() || row[casing_entry::yield_strength].empty())
        return row[casing_entry::body_yield];
    try {
        const double d = calc::input_number(row[casing_entry::diameter]);
        const double t = calc::input_number(row[casing_entry::wall]);
        const double yield = calc::input_number(row[casing_entry::yield_strength]);
        const double load = calc::body_yield_load(d, t, yield);
        return std::isfinite(load) ? calc::format_general(load, body_yield_digits) : std::string();
    } catch (const calc::conversion_error&) {
        return std::string(); // a damaged row gives no load rather than a wrong one
    }
}

const casing_entry* row_at(const casing_catalogue& catalogue, int index) {
    if (index < 0 || index >= static_cast<int>(catalogue.size()))
        return nullptr;
    return &catalogue[static_cast<std::size_t>(index)];
}

const casing_entry* row_labelled(const casing_catalogue& catalogue,
                                 const std::optional<std::string>& label) {
    if (!label)
        return nullptr;
    const auto it =
        std::find_if(catalogue.begin(), catalogue.end(), [&label](const casing_entry& row) {
            return row[casing_entry::label] == *label;
        });
    return it == catalogue.end() ? nullptr : &*it;
}

void set_chosen_pipe(calc::pipe_section& section, const casing_entry* row) {
    section.pipe = row ? std::optional<std::string>((*row)[casing_entry::label]) : std::nullopt;
    section.diameter = row ? (*row)[casing_entry::diameter] : std::string();
    section.wall = row ? (*row)[casing_entry::wall] : std::string();
    section.listed = row ? std::optional<calc::pipe_section::listed_strengths>(
                               {(*row)[casing_entry::collapse], (*row)[casing_entry::burst]})
                         : std::nullopt;
}

calc::pipe_section pipe_from_row(const casing_entry* row, std::optional<int> thread) {
    calc::pipe_section section;
    set_chosen_pipe(section, row);
    if (!row)
        return section;
    section.collapse = (*row)[casing_entry::collapse];
    section.burst = (*row)[casing_entry::burst];
    section.weight = (*row)[casing_entry::weight];
    section.thread = thread;
    section.joint_strength = joint_strength_of(*row, section.thread);
    section.body_yield = body_yield_of(*row);
    section.yield_strength = (*row)[casing_entry::yield_strength];
    return section;
}

calc::pipe_section pipe_from_row(const casing_entry* row) {
    return pipe_from_row(row, row ? first_thread(*row) : std::nullopt);
}

calc::pipe_section pipe_from_row_keeping(const casing_entry* row, std::optional<int> kept) {
    if (row && kept && has_joint_strength(*row, *kept))
        return pipe_from_row(row, kept);
    return pipe_from_row(row);
}

} // namespace io
