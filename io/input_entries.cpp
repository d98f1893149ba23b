/*
 * Reads the calculation's inputs out of an ini_file, working from one fixed table that ties each
 * section to a kind, a calculation field and, for pipe data, the list that selects the pipe. The
 * readers take a table entry and turn its single key into a text, index, flag or thread. When pipe
 * data is missing, stored_text goes from the entry to its list, from the stored choice to the
 * catalogue row, and from that row with the stored thread to the text it needs. The unit selector
 * and the default gradients stand outside the table and have functions of their own.
 */
#include "io/input_entries.h"

#include "calc/calc_state.h"
#include "calc/input_fields.h"
#include "calc/number_format.h"
#include "calc/well_inputs.h"
#include "io/chosen_pipe.h"
#include "io/startup_well.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace io {

// The header's extern declarations give these constants external linkage, as a namespace-scope
// const would otherwise be local to this source file. They are built during static initialisation,
// so initialisers in other source files must not rely on them.
const QString input_value_key = QStringLiteral("1");
const QString unit_section = QStringLiteral("radigroup1");
const QString default_gradients_section = QStringLiteral("default_grad");

namespace {

constexpr int last_unit = 1;

QString section_of(const input_entry& entry) {
    return QString::fromLatin1(entry.section);
}

// The catalogue entry the file's choice of the entry's pipe list selects.
const casing_entry* chosen_row(const ini_file& file, const input_entry& entry,
                               const casing_catalogue& catalogue) {
    // The entry must name a list, because a null pointer cannot become the string_view that
    // input_entry_of takes. A choice outside the catalogue reaches row_at as -1.
    return row_at(catalogue, stored_choice(file, input_entry_of(entry.list),
                                           static_cast<int>(catalogue.size())));
}

// The thread list of the pipe list an entry belongs to.
const input_entry& thread_entry_of(const input_entry& entry) {
    const std::vector<input_entry>& entries = input_entries();
    // The kind is tested first because many entries have a null list, which must not be made into
    // a string_view. Lists are compared by text, so a field of "combobox2" finds "combobox4".
    const auto it = std::find_if(entries.begin(), entries.end(), [&entry](const input_entry& e) {
        return e.kind == input_kind::thread && std::string_view(e.list) == entry.list;
    });
    if (it == entries.end())
        throw std::logic_error(std::string("no thread list for ") + entry.list);
    return *it;
}

} // namespace

bool stored_after_unit(input_kind kind) {
    switch (kind) {
    case input_kind::option:
    case input_kind::axial:
    case input_kind::thread:
    case input_kind::factor:
        return true;
    case input_kind::text:
    case input_kind::strength:
    case input_kind::choice:
    case input_kind::flag:
        return false;
    }
    // Reached only by a value that is none of the enumerators; a new kind needs a case of its own
    // above.
    return false;
}

const std::vector<input_entry>& input_entries() {
    using k = input_kind;
    using f = calc::input_field;
    // A text field, stored under the section the dictionary of fields gives it.
    const auto field = [](input_kind kind, calc::input_field id, const char* list = nullptr) {
        // The entry keeps just the pointer to the section name, so the dictionary's text must live
        // as long as the table.
        return input_entry{calc::entry_of(id).file_section, kind, id, list};
    };
    // Built on the first call, and the references handed out stay valid from then on. Entries
    // written with two values have no field and a null list, so they must not reach code that
    // looks up a pipe.
    static const std::vector<input_entry> entries = {
        field(k::text, f::bottom_depth),
        {"combobox1", k::choice},
        {"combobox2", k::choice},
        field(k::strength, f::upper_collapse, "combobox1"),
        field(k::strength, f::upper_burst, "combobox1"),
        field(k::strength, f::lower_collapse, "combobox2"),
        field(k::strength, f::lower_burst, "combobox2"),
        field(k::text, f::upper_depth),
        field(k::text, f::lower_depth),
        field(k::text, f::upper_kzp),
        field(k::text, f::lower_kzp),
        field(k::text, f::bop_test_pressure),
        {"edit7", k::text},
        {"radiobutton1", k::flag},
        {"radiobutton2", k::flag},
        {"edit8", k::text},
        {"checkbox1", k::flag},
        {"checkbox2", k::flag},
        field(k::text, f::gauge_row),
        field(k::text, f::fluid_density),
        field(k::text, f::level_drop_depth),
        field(k::text, f::cement1_density),
        field(k::text, f::cement1_top),
        field(k::text, f::cement1_length),
        field(k::text, f::cement2_top),
        field(k::text, f::cement2_density),
        field(k::text, f::cement2_length),
        {"checkbox3", k::option},
        field(k::axial, f::upper_weight, "combobox1"),
        field(k::axial, f::upper_joint_strength, "combobox1"),
        field(k::axial, f::upper_body_yield, "combobox1"),
        field(k::axial, f::upper_yield_strength, "combobox1"),
        field(k::factor, f::upper_tension_factor),
        {"combobox3", k::thread, f::none, "combobox1"},
        field(k::axial, f::lower_weight, "combobox2"),
        field(k::axial, f::lower_joint_strength, "combobox2"),
        field(k::axial, f::lower_body_yield, "combobox2"),
        field(k::axial, f::lower_yield_strength, "combobox2"),
        field(k::factor, f::lower_tension_factor),
        {"combobox4", k::thread, f::none, "combobox2"},
        {"checkbox4", k::option},
        {"checkbox5", k::option},
    };
    return entries;
}

const input_entry& input_entry_of(std::string_view section) {
    const std::vector<input_entry>& entries = input_entries();
    // Compares the text exactly, including case, unlike the section lookup of ini_file.
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [section](const input_entry& e) { return e.section == section; });
    if (it == entries.end())
        throw std::logic_error("no input stored as " + std::string(section));
    return *it;
}

// The fallback is worked out before the file is asked for the text, so a strength or axial entry
// needs a valid list even when its value is stored.
QString stored_text(const ini_file& file, const input_entry& entry,
                    const casing_catalogue& catalogue) {
    QString missing;
    if (entry.kind == input_kind::factor) {
        missing = QString::fromStdString(calc::text_of(startup_inputs(), entry.field));
    } else if (entry.kind == input_kind::strength || entry.kind == input_kind::axial) {
        // The well as choosing the stored pipe, with the stored thread, gives it to both strings.
        const casing_entry* row = chosen_row(file, entry, catalogue);
        // The entry's field may belong to the upper or the lower string. Filling both with the
        // same pipe lets text_of pick the right one without a mapping here; the other string's
        // texts are never read.
        calc::well_inputs chosen;
        for (calc::casing_string& string : chosen.strings)
            string.lowest() =
                pipe_from_row(row, stored_thread(file, thread_entry_of(entry), catalogue));
        missing = QString::fromStdString(calc::text_of(chosen, entry.field));
    }
    return file.text(section_of(entry), input_value_key, missing);
}

int stored_choice(const ini_file& file, const input_entry& entry, int count) {
    const int index = file.integer(section_of(entry), input_value_key, 0);
    // With a count of 5, a stored 4 is kept while 5 and -1 both give -1. A missing value reads as
    // 0, the first item, but with a count of 0 even that gives -1, so an empty catalogue selects
    // no pipe.
    return index >= 0 && index < count ? index : -1;
}

std::optional<int> stored_thread(const ini_file& file, const input_entry& entry,
                                 const casing_catalogue& catalogue) {
    // A stored -1 means that no thread was chosen, so it cannot also stand for a missing value.
    // The smallest int keeps the two apart: -1 gives no thread, while a missing value falls
    // through to the pipe's first one.
    constexpr int missing = std::numeric_limits<int>::min();
    const int thread = file.integer(section_of(entry), input_value_key, missing);
    if (thread == missing) {
        const casing_entry* row = chosen_row(file, entry, catalogue);
        return row ? first_thread(*row) : std::nullopt;
    }
    return thread >= 0 && thread < thread_count ? std::optional<int>(thread) : std::nullopt;
}

bool stored_flag(const ini_file& file, const input_entry& entry) {
    // The kind supplies the fallback: without a stored value "radiobutton1" reads as on and
    // "checkbox3" as off.
    return file.boolean(section_of(entry), input_value_key, entry.kind == input_kind::flag);
}

int stored_unit(const ini_file& file) {
    // Out-of-range values move to the nearest bound instead of becoming -1 as in stored_choice: 7
    // gives 1 and -5 gives -1.
    return std::clamp(file.integer(unit_section, input_value_key, 0), -1, last_unit);
}

void input_texts_from_ini(const ini_file& file, const casing_catalogue& catalogue,
                          calc::well_inputs& in) {
    for (const input_entry& entry : input_entries()) {
        // Entries without a field, such as "edit7", the lists and the buttons, are passed over, so
        // a caller that needs them reads them separately.
        if (entry.field != calc::input_field::none)
            calc::text_of(in, entry.field) = stored_text(file, entry, catalogue).toStdString();
    }
}

void default_gradients_to_ini(ini_file& file, const std::array<double, 3>& gradients) {
    // The comparison is exact and covers all three values: one differing gradient writes all three
    // keys, while equal ones leave the document untouched, including a section already in it.
    if (gradients == calc::calc_state::start_grad)
        return;
    for (std::size_t i = 0; i < gradients.size(); ++i)
        file.set(default_gradients_section, QString::number(i + 1),
                 QString::fromStdString(calc::format_general(gradients[i])));
}

std::array<double, 3> stored_default_gradients(const ini_file& file) {
    // Each gradient starts from its own default and is replaced separately, so a damaged key "2"
    // does not discard good values under "1" and "3".
    std::array<double, 3> gradients = calc::calc_state::start_grad;
    for (std::size_t i = 0; i < gradients.size(); ++i) {
        const std::string text =
            file.text(default_gradients_section, QString::number(i + 1), QString()).toStdString();
        if (calc::is_blank_cell(text))
            continue;
        try {
            const double value = calc::input_number(text);
            // Infinity and NaN are dropped here, leaving the start value in place.
            if (std::isfinite(value))
                gradients[i] = value;
        } catch (const calc::conversion_error&) {
            // a damaged value: the start value, as for a missing one
        }
    }
    return gradients;
}

bool holds_inputs(const ini_file& file) {
    const std::vector<input_entry>& entries = input_entries();
    // These two sections are not in the table, so they are asked for by name; a file holding only
    // the unit selector still counts.
    return file.has_section(unit_section) || file.has_section(default_gradients_section) ||
           std::any_of(entries.begin(), entries.end(), [&file](const input_entry& entry) {
               return file.has_section(section_of(entry));
           });
}

} // namespace io
