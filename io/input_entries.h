#pragma once

#include "calc/input_number.h"
#include "io/ini_file.h"

#include <QString>

#include <string_view>
#include <vector>

namespace calc {
struct well_inputs;
}

namespace io {

// Inputs group: one section per control of the main window, named after the control in lower
// case, each with the single key "1". Only the format: the window binds the controls
// (input_settings), the command line reads the file without any.

// How a control's value is stored. text: a line field, empty when the file lacks it;
// kept_text: a line field that keeps its text then; choice: a list's index, one beyond the list
// selecting nothing; flag: a button, on when the file lacks it; option: a button newer than the
// unit selector, stored after it and off when the file lacks it, so older files read as
// unchecked.
enum class input_kind { text, kept_text, choice, flag, option };

struct input_entry {
    const char* section;
    input_kind kind;
    // The text of the calculation's inputs the line field holds; none for the other controls.
    calc::input_field field = nullptr;
};

extern const QString input_value_key;
// The unit selector, stored as this section after every input but the options.
extern const QString unit_section;

// Every control of the inputs file, in file order.
const std::vector<input_entry>& input_entries();
// The entry of a section the list holds; a name it lacks is a programming error
// (std::logic_error).
const input_entry& input_entry_of(std::string_view section);

// A line field's text; current is what the field holds, which a kept text keeps.
QString stored_text(const ini_file& file, const input_entry& entry, const QString& current);
// A list's index when it addresses one of its count items, else -1 (nothing selected).
int stored_choice(const ini_file& file, const input_entry& entry, int count);
bool stored_flag(const ini_file& file, const input_entry& entry);
// The unit index brought into -1 (no unit) … 1; a file without it reads as 0.
int stored_unit(const ini_file& file);

// The calculation's texts as the window's fields take them from the file: each field the file
// lacks is emptied, a kept text keeps what `in` holds.
void input_texts_from_ini(const ini_file& file, calc::well_inputs& in);

} // namespace io
