#pragma once

#include "io/casing_catalogue.h"

#include <string>
#include <vector>

namespace io {

// Whether a catalogue entry is one the user means by what they typed into a string list.
// Each word of the text must fit: a word the label holds (Latin letters in any case), or a
// whole number of millimetres the diameter rounds to, so "178" finds the 177,8 mm pipes and
// "178 p110" those of group P110.
bool pipe_matches(const casing_entry& entry, const std::string& typed);

// The catalogue rows (list indices) that match, in catalogue order.
std::vector<int> matching_pipe_rows(const casing_catalogue& catalogue, const std::string& typed);

} // namespace io
