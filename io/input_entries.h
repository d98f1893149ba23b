#pragma once

#include "calc/input_number.h"
#include "io/casing_catalogue.h"
#include "io/ini_file.h"

#include <QString>

#include <array>
#include <optional>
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
// strength: a line field showing a strength limit of the pipe its list selects, which the file
// lacks only when written by hand or by a script, and then gets that pipe's limit (empty when
// the list selects none), as choosing the pipe would give it; choice: a list's index, one beyond
// the list selecting nothing; flag: a button, on when the file lacks it; option: a button newer
// than the unit selector, stored after it and off when the file lacks it, so older files read
// as unchecked.
// Newer than the unit selector too, stored after it, and filled as a new well or the pipe
// choice fills them when an older file lacks them: axial: a line field of the axial data of the
// pipe its list selects, which then gets what choosing that pipe gives; thread: the thread list
// of a pipe (-1 for none), which then gets the pipe's first thread with a joint strength;
// factor: a line field, which then gets the text a new well starts with.
enum class input_kind { text, strength, choice, flag, option, axial, thread, factor };

// Whether the kind is stored after the unit selector.
bool stored_after_unit(input_kind kind);

struct input_entry {
    const char* section;
    input_kind kind;
    // The text of the calculation's inputs the line field holds; none for the other controls.
    calc::input_field field = calc::input_field::none;
    // The pipe list a strength or axial field or a thread list belongs to.
    const char* list = nullptr;
};

extern const QString input_value_key;
// The unit selector, stored as this section after every input but the options.
extern const QString unit_section;

// Every control of the inputs file, in file order.
const std::vector<input_entry>& input_entries();
// The entry of a section the list holds; a name it lacks is a programming error
// (std::logic_error).
const input_entry& input_entry_of(std::string_view section);

// A line field's text; a strength or axial field the file lacks takes what choosing the catalogue
// entry that the file's choice of its list selects gives it, a factor the text a new well starts
// with.
QString stored_text(const ini_file& file, const input_entry& entry,
                    const casing_catalogue& catalogue = {});
// A list's index when it addresses one of its count items, else -1 (nothing selected).
int stored_choice(const ini_file& file, const input_entry& entry, int count);
// A thread list's thread (a calc::thread_kind index), none for a value beyond the threads; a
// file that lacks it (or holds no whole number there) gets the first thread with a joint strength of the catalogue entry its
// pipe list selects.
std::optional<int> stored_thread(const ini_file& file, const input_entry& entry,
                                 const casing_catalogue& catalogue);
bool stored_flag(const ini_file& file, const input_entry& entry);
// The unit index brought into -1 (no unit) … 1; a file without it reads as 0.
int stored_unit(const ini_file& file);

// The calculation's texts as the window's fields take them from the file, with the window's
// catalogue.
void input_texts_from_ini(const ini_file& file, const casing_catalogue& catalogue,
                          calc::well_inputs& in);

// The default gradients (formation, fracture, overburden in MPa/m), stored as this section after
// every other input, keys "1" to "3" in the general number format. Written only when they differ
// from the program's start values, so the files of wells that keep those stay as they were.
extern const QString default_gradients_section;
void default_gradients_to_ini(ini_file& file, const std::array<double, 3>& gradients);
// A gradient the file lacks, or one that is not a number, is the program's start value.
std::array<double, 3> stored_default_gradients(const ini_file& file);

// Whether the file holds any section of the inputs group.
bool holds_inputs(const ini_file& file);

} // namespace io
