/*
 * Keeps the inputs as texts, one per entry of io::input_entries, and converts them to and from the
 * inputs file. The constructor sets up one text per entry in that order, and all later access
 * relies on it, by index in the loops and through input_index() for a section name. New wells take
 * their texts and tables from io::startup_inputs().
 */
#include "document/input_texts.h"

#include "calc/input_fields.h"
#include "calc/number_format.h"
#include "io/input_entries.h"
#include "io/startup_well.h"

#include <algorithm>
#include <string>

namespace document {

namespace {

// The switch names each kind and has no default, so a compiler that checks enum switches can point
// out a kind added later.
bool is_text(io::input_kind kind) {
    switch (kind) {
    case io::input_kind::text:
    case io::input_kind::strength:
    case io::input_kind::axial:
    case io::input_kind::factor:
        return true;
    case io::input_kind::choice:
    case io::input_kind::thread:
    case io::input_kind::flag:
    case io::input_kind::option:
        break;
    }
    return false;
}

std::string flag_text(bool on) {
    return on ? "1" : "0";
}

// Anything but a text kind is stored as a number, so its text must hold one, such as "-1" or "1";
// std::stoi throws on an empty text.
void write_input(io::ini_file& file, const io::input_entry& entry, const std::string& text) {
    const QString section = QString::fromLatin1(entry.section);
    if (is_text(entry.kind))
        file.set(section, io::input_value_key, QString::fromStdString(text));
    else
        file.set(section, io::input_value_key, std::stoi(text));
}

// A table as a new well shows it: its headings and rows, numbered, and no text in them.
calc::grid_texts laid_out(const calc::grid_texts& start) {
    // The heading row sets the width of every row, so the starting table must have at least that
    // row. With four rows in all, the three below the heading are numbered 1 to 3.
    calc::grid_texts table;
    const std::size_t cols = start.rows.front().size();
    table.rows.assign(start.rows.size(), std::vector<std::string>(cols));
    table.rows.front() = start.rows.front();
    number_rows_from(table, 1);
    return table;
}

} // namespace

input_texts::input_texts() {
    for (const io::input_entry& entry : io::input_entries()) {
        const bool flag =
            entry.kind == io::input_kind::flag || entry.kind == io::input_kind::option;
        // A list starts at "-1", nothing chosen, because "0" would already mean its first row.
        texts.push_back(is_text(entry.kind) ? std::string() : flag ? flag_text(false) : "-1");
    }
}

std::size_t input_index(std::string_view section) {
    const std::vector<io::input_entry>& entries = io::input_entries();
    // The position is the distance of the found entry from the start of the vector, so the lookup
    // must return a reference into that same vector: its third entry gives 2.
    return static_cast<std::size_t>(&io::input_entry_of(section) - entries.data());
}

const std::string& input_texts::of(std::string_view section) const {
    return texts.at(input_index(section));
}

std::string& input_texts::of(std::string_view section) {
    return texts.at(input_index(section));
}

int input_texts::choice(std::string_view section) const {
    const std::string& text = of(section);
    // An empty text counts as no choice and never reaches std::stoi, which would throw on it.
    return text.empty() ? -1 : std::stoi(text);
}

bool input_texts::checked(std::string_view section) const {
    return of(section) == "1";
}

void number_rows_from(calc::grid_texts& table, int row) {
    // Row 0 holds the headings and is never numbered, even when asked for. From row 3 in a table
    // of six rows, this writes 3, 4 and 5.
    for (int r = std::max(row, 1); r < table.row_count(); ++r)
        table.set_cell(0, r, calc::format_general(r));
}

// The inputs are taken by value: the caller's own stay as they were, and what is not overwritten
// here passes through.
input_texts startup_texts(input_texts inputs) {
    const calc::well_inputs start = io::startup_inputs();
    const std::vector<io::input_entry>& entries = io::input_entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].field != calc::input_field::none)
            inputs.texts[i] = calc::text_of(start, entries[i].field);
    }
    inputs.of("checkbox1") = flag_text(start.gauge_row_checked);
    inputs.of("checkbox3") = flag_text(start.fluid_above_cement);
    inputs.of("checkbox4") = flag_text(start.buoyancy);
    inputs.of("checkbox5") = flag_text(start.tension_reduces_collapse);
    return inputs;
}

input_tables startup_tables() {
    const calc::well_inputs start = io::startup_inputs();
    return {laid_out(start.gradient_table), laid_out(start.gauge_table)};
}

io::ini_file inputs_to_ini(const input_texts& inputs, int unit,
                           const std::array<double, 3>& default_grad) {
    const std::vector<io::input_entry>& entries = io::input_entries();
    io::ini_file file;
    // Two passes over the same entries: the first writes those stored before the unit, the second
    // sets the unit and then writes the rest. Within each pass the entries keep their order.
    for (const bool after_unit : {false, true}) {
        if (after_unit)
            file.set(io::unit_section, io::input_value_key, unit);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (io::stored_after_unit(entries[i].kind) == after_unit)
                write_input(file, entries[i], inputs.texts[i]);
        }
    }
    io::default_gradients_to_ini(file, default_grad);
    return file;
}

input_texts inputs_from_ini(const io::ini_file& file, const io::casing_catalogue& catalogue) {
    const std::vector<io::input_entry>& entries = io::input_entries();
    // The constructor has already made one text per entry, so each can be assigned by index.
    input_texts inputs;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const io::input_entry& entry = entries[i];
        std::string& text = inputs.texts[i];
        switch (entry.kind) {
        case io::input_kind::text:
        case io::input_kind::strength:
        case io::input_kind::axial:
        case io::input_kind::factor:
            text = io::stored_text(file, entry, catalogue).toStdString();
            break;
        case io::input_kind::thread:
            // A thread the file does not give becomes "-1", which choice() reads back as none.
            text = std::to_string(io::stored_thread(file, entry, catalogue).value_or(-1));
            break;
        case io::input_kind::choice:
            text =
                std::to_string(io::stored_choice(file, entry, static_cast<int>(catalogue.size())));
            break;
        case io::input_kind::flag:
        case io::input_kind::option:
            text = flag_text(io::stored_flag(file, entry));
            break;
        }
    }
    return inputs;
}

} // namespace document
