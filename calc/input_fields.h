#pragma once

#include "calc/input_number.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace calc {

struct well_inputs;

// The values a field can hold and still make physical sense, both ends included.
struct plausible_range {
    double low;
    double high;
};

// What the program knows of one text field of the inputs: where its text lives, how the inputs
// file keeps it, and how the report, the plausibility findings and the messages name it.
struct input_field_entry {
    input_field id;
    // Its text in the inputs; section is the pipe section of its string, 0 the lowest, and is
    // 0 for a field of no section.
    std::string& (*text)(well_inputs& in, std::size_t section);
    // The string it belongs to, none for a field of the whole well.
    std::optional<std::size_t> string;
    // A field of each pipe section of its string rather than of the string.
    bool of_section;
    // Its section in the inputs file, whose key "1" holds the text; none for a field the window
    // does not show.
    const char* file_section;
    // As the report lists it; a field of a string after "<string>: ".
    const char* name;
    // As a plausibility finding names it; a field of a string before " <string>".
    const char* finding_name;
    const char* unit; // empty for a count or a factor
    std::optional<plausible_range> plausible;
    // Its key in the inputs file's section of the load cases, for an input of a case a well
    // may switch on.
    const char* case_key = nullptr;
    // What an empty text stands for, where it stands for something.
    const char* when_empty = nullptr;
};

// Every text field of the inputs, in the order of input_field.
const std::vector<input_field_entry>& input_field_entries();
// The entry of a field; none is a programming error (std::logic_error).
const input_field_entry& entry_of(input_field field);

// The field as the report lists it and the window labels it: "Забой", "ОК верх: смятие".
std::string field_label(input_field field);
// The field as a message about its text names it: "поле «ОК верх: смятие»"; a pipe field of a
// section above the lowest, and any section's top, by its string, section (1 the lowest) and
// name: "ОК низ, секция 2: смятие".
std::string field_place(input_field field, std::size_t section = 0);
// The field as a plausibility finding names it: "Смятие ОК верх", with ", секция N" for a
// section above the lowest.
std::string finding_label(input_field field, std::size_t section = 0);

} // namespace calc
