/*
 * Turns a catalogue row into the texts of a pipe section. A row is found by list index or by label
 * and passed on as a pointer, null meaning that no pipe is chosen. The two-argument pipe_from_row
 * fills the catalogue part through set_chosen_pipe, then adds weight, thread and loads; the
 * one-argument form and pipe_from_row_keeping only settle which thread it gets.
 */
#include "io/chosen_pipe.h"

#include <algorithm>

namespace io {

// Relies on the joint fields standing in thread order in the enum: thread 1 gives
// long_round_joint. The range is not checked here, so has_joint_strength checks it before calling.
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

const casing_entry* row_at(const casing_catalogue& catalogue, int index) {
    if (index < 0 || index >= static_cast<int>(catalogue.size()))
        return nullptr;
    // Points into the catalogue itself, so a change to the vector can leave it dangling.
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
    section.listed =
        row ? std::optional<calc::pipe_section::listed_strengths>(
                  {text_or_rating(*row, casing_entry::collapse),
                   text_or_rating(*row, casing_entry::burst), (*row)[casing_entry::yield_strength]})
            : std::nullopt;
}

calc::pipe_section pipe_from_row(const casing_entry* row, std::optional<int> thread) {
    calc::pipe_section section;
    set_chosen_pipe(section, row);
    if (!row)
        return section;
    // set_chosen_pipe fills listed for every non-null row, so it can be dereferenced here.
    section.collapse = section.listed->collapse;
    section.burst = section.listed->burst;
    section.weight = (*row)[casing_entry::weight];
    section.thread = thread;
    section.joint_strength = joint_strength_of(*row, section.thread);
    section.body_yield = text_or_rating(*row, casing_entry::body_yield);
    section.yield_strength = (*row)[casing_entry::yield_strength];
    return section;
}

calc::pipe_section pipe_from_row(const casing_entry* row) {
    return pipe_from_row(row, row ? first_thread(*row) : std::nullopt);
}

calc::pipe_section pipe_from_row_keeping(const casing_entry* row, std::optional<int> kept) {
    // A kept thread the new row gives no strength for is dropped: kept 2 on a row with only a
    // short round strength becomes 0.
    if (row && kept && has_joint_strength(*row, *kept))
        return pipe_from_row(row, kept);
    return pipe_from_row(row);
}

} // namespace io
