#pragma once

#include "calc/well_inputs.h"
#include "io/casing_catalogue.h"

#include <array>
#include <optional>
#include <string>

namespace io {

// What choosing a catalogue row gives a pipe section: the rule the window's pipe choice, its
// gathering of the inputs and the command line's folder load share.

// The threads of the thread lists, in calc::thread_kind order.
constexpr int thread_count = 3;
constexpr std::array<const char*, thread_count> thread_names = calc::thread_names;
// The catalogue field of the joint strength of a thread (a calc::thread_kind index).
casing_entry::field joint_field(int thread);
// Whether the row gives a joint strength for the thread.
bool has_joint_strength(const casing_entry& row, int thread);
// The first thread of the list order the row gives a joint strength for; none when it gives
// none.
std::optional<int> first_thread(const casing_entry& row);
// The joint strength the row gives for the thread; empty for none.
std::string joint_strength_of(const casing_entry& row, std::optional<int> thread);

// The catalogue row a list's index selects; none when it selects nothing.
const casing_entry* row_at(const casing_catalogue& catalogue, int index);
// The first catalogue row of the label, as a list re-selects a pipe by its label; none for no
// label or one the catalogue lacks.
const casing_entry* row_labelled(const casing_catalogue& catalogue,
                                 const std::optional<std::string>& label);
// The section's pipe, diameter and wall and the strength limits the row lists (none and empty
// without one): the part of a section the catalogue alone decides. Here and below a rating the
// row leaves empty is the one its diameter, wall and yield strength give (see text_or_rating).
void set_chosen_pipe(calc::pipe_section& section, const casing_entry* row);
// The section as choosing the row gives it: the chosen pipe, its strength limits, its weight,
// the given thread with its joint strength, its body yield load and yield strength. Without a
// row everything is empty.
calc::pipe_section pipe_from_row(const casing_entry* row, std::optional<int> thread);
// The same with the row's first thread, as the pipe choice selects it.
calc::pipe_section pipe_from_row(const casing_entry* row);
// The same for a section that had the thread `kept`: another pipe of that thread keeps it.
calc::pipe_section pipe_from_row_keeping(const casing_entry* row, std::optional<int> kept);

} // namespace io
