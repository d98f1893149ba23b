/*
 * Stores the further sections and the design of each string in the inputs file and reads them
 * back. Writing and reading take their names from section_name and design_name and the value keys
 * from one table, so what one writes the other finds. strings_to_ini updates a file that already
 * holds a well: it rewrites the older keys of the lowest sections, drops every stored section and
 * design, then calls sections_to_ini. Reading fills gaps from the catalogue row or the design's
 * defaults, and adds a note only for an unusable section count.
 */
#include "io/section_entries.h"

#include "calc/number_format.h"
#include "calc/string_sections.h"
#include "io/chosen_pipe.h"
#include "io/input_entries.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace io {

namespace {

const QString top_key = QStringLiteral("top");
const QString pipe_key = QStringLiteral("pipe");
const QString thread_key = QStringLiteral("thread");

// The values of a section as typed, in file order, each with its field of the string.
using value_key = std::pair<const char*, calc::input_field calc::string_fields::*>;
// Member pointers let one table serve both strings: fields_of gives the string's fields, and the
// pointer picks the one to read or write. Changing a key here makes values already stored under
// the old one unreadable.
constexpr std::array<value_key, 6> value_keys = {{
    {"collapse", &calc::string_fields::collapse},
    {"burst", &calc::string_fields::burst},
    {"weight", &calc::string_fields::weight},
    {"joint_strength", &calc::string_fields::joint_strength},
    {"body_yield", &calc::string_fields::body_yield},
    {"yield_strength", &calc::string_fields::yield_strength},
}};

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// Writes section k of the string, which must exist. Of three sections, k = 0 stores only its top,
// k = 1 its top and everything else, and k = 2 everything but a top.
void section_to_ini(ini_file& file, const calc::well_inputs& in, std::size_t string,
                    std::size_t k) {
    const calc::string_fields& fields = calc::fields_of(string);
    const calc::pipe_section& section = in.strings[string].sections[k];
    const QString name = section_name(string, k);
    if (k + 1 < in.strings[string].sections.size())
        file.set(name, top_key, text(section.top));
    if (k == 0)
        return;
    // A section without a pipe or thread still gets both keys, as an empty text and -1, because on
    // reading a missing thread key means something else than -1.
    file.set(name, pipe_key, text(section.pipe.value_or(std::string())));
    file.set(name, thread_key, section.thread.value_or(-1));
    for (const auto& [key, field] : value_keys)
        file.set(name, QString::fromLatin1(key), text(calc::text_of(in, fields.*field, k)));
}

// A further section as stored; the file's name for it exists.
calc::pipe_section section_from_ini(const ini_file& file, const QString& name,
                                    const casing_catalogue& catalogue, std::size_t string) {
    const QString label = file.text(name, pipe_key, QString());
    const casing_entry* row =
        row_labelled(catalogue, label.isEmpty() ? std::nullopt
                                                : std::optional<std::string>(label.toStdString()));
    // The smallest int stands for an absent key, so that it stays distinct from a stored -1. An
    // absent thread falls back to the first one the row has; -1 or any index outside the lists
    // leaves the section without a thread.
    constexpr int missing = std::numeric_limits<int>::min();
    const int thread = file.integer(name, thread_key, missing);
    std::optional<int> chosen_thread;
    if (thread == missing)
        chosen_thread = row ? first_thread(*row) : std::nullopt;
    else if (thread >= 0 && thread < thread_count)
        chosen_thread = thread;

    // text_of works on whole inputs, so the section is built as the lowest one of a temporary
    // well_inputs and copied out at the end. The value loop below reaches the same section as
    // number 0.
    calc::well_inputs holder;
    calc::pipe_section& section = holder.strings[string].lowest();
    // This assignment replaces the whole section, so it has to come before the label, top and
    // values. What it takes from the catalogue row then serves as the fallback for each value key
    // the file lacks.
    section = pipe_from_row(row, chosen_thread);
    // The label as stored, even when the catalogue no longer lists it.
    if (!label.isEmpty())
        section.pipe = label.toStdString();
    section.top = file.text(name, top_key, QString()).toStdString();
    const calc::string_fields& fields = calc::fields_of(string);
    for (const auto& [key, field] : value_keys) {
        std::string& value = calc::text_of(holder, fields.*field, 0);
        value = file.text(name, QString::fromLatin1(key), text(value)).toStdString();
    }
    return section;
}

// The string whose pipe fields a pipe list fills.
std::size_t string_of_list(std::string_view list) {
    // Strength entries name the list that fills them, and their field tells the string. The
    // dereference relies on every such field belonging to a string. A list no strength entry names
    // is a programming error, hence the logic_error.
    for (const input_entry& entry : input_entries()) {
        if (entry.kind == input_kind::strength && entry.list == list)
            return *calc::string_of_pipe_field(entry.field);
    }
    throw std::logic_error("no string is filled by " + std::string(list));
}

// Any index other than upper_string gives "lower". The names must keep fitting the pattern in
// is_string_section, or strings_to_ini would leave old designs in the file.
QString design_name(std::size_t string) {
    return QString::fromLatin1(string == calc::upper_string ? "upper" : "lower") +
           QStringLiteral("_design");
}

bool is_string_section(const QString& name) {
    // Anchored at both ends, so upper_section12 and LOWER_DESIGN match while upper_section without
    // a number does not. Being static, the pattern is compiled once.
    static const QRegularExpression string_section(
        QStringLiteral("^(upper|lower)_(section[0-9]+|design)$"),
        QRegularExpression::CaseInsensitiveOption);
    return string_section.match(name).hasMatch();
}

QString number_text(double value) {
    return text(calc::format_general(value));
}

void design_to_ini(ini_file& file, const calc::design_choice& design, std::size_t string) {
    const QString name = design_name(string);
    file.set(name, QStringLiteral("diameter"), text(design.diameter));
    QStringList threads;
    // Thread indices are joined with commas, so 0 and 2 are stored as "0,2"; no threads give an
    // empty text, which reads back as none.
    for (const int thread : design.threads)
        threads << QString::number(thread);
    file.set(name, QStringLiteral("threads"), threads.join(QLatin1Char(',')));
    file.set(name, QStringLiteral("min_section"), number_text(design.min_section));
    file.set(name, QStringLiteral("max_sections"),
             number_text(static_cast<double>(design.max_sections)));
    file.set(name, QStringLiteral("step"), number_text(design.step));
    // The office's rules only where they are not the program's own, so designs stored before
    // them keep their bytes.
    const calc::design_choice defaults;
    // Leaving out a key loses nothing, since design_from_ini starts from the same defaults.
    // Changing a default, however, changes what files without the key mean.
    if (design.margin != defaults.margin)
        file.set(name, QStringLiteral("margin"), number_text(design.margin));
    if (design.no_returns != defaults.no_returns)
        file.set(name, QStringLiteral("no_returns"), design.no_returns ? 1 : 0);
    if (design.crossover_cost != defaults.crossover_cost)
        file.set(name, QStringLiteral("crossover_cost"), number_text(design.crossover_cost));
}

// The stored number of sections when it is one the design can lay; else the default, and a note
// naming the value.
std::size_t stored_max_sections(const ini_file& file, const QString& name, QStringList* notes) {
    const QString key = QStringLiteral("max_sections");
    const QString stored = file.text(name, key, QString());
    const std::optional<double> count = calc::given_number(stored.toStdString());
    constexpr auto most = static_cast<double>(calc::max_design_sections);
    const calc::design_choice defaults;
    // The range is checked before the cast, as converting a double that does not fit size_t is
    // undefined. A value such as 2.5 is in range but differs from its floor, so it is refused.
    if (count && *count >= 1 && *count <= most && *count == std::floor(*count))
        return static_cast<std::size_t>(*count);
    // A missing or empty value takes the default silently; only a text that was there and could
    // not be used is worth a note, and only if the caller passed a list.
    if (notes && !stored.isEmpty())
        *notes << QStringLiteral("в разделе [") + name + QStringLiteral("] ") + key +
                      QStringLiteral("=") + stored + QStringLiteral(" не целое число от 1 до ") +
                      number_text(most) + QStringLiteral(", взято ") +
                      number_text(static_cast<double>(defaults.max_sections));
    return defaults.max_sections;
}

// A stored design; a value that is not a number keeps its default, a thread out of the lists is
// left out.
std::optional<calc::design_choice> design_from_ini(const ini_file& file, std::size_t string,
                                                   QStringList* notes) {
    const QString name = design_name(string);
    // The section's presence alone tells a designed string from one entered by hand, so a design
    // section with no keys still yields a design, made of defaults.
    if (!file.has_section(name))
        return std::nullopt;
    calc::design_choice design;
    design.diameter = file.text(name, QStringLiteral("diameter"), QString()).toStdString();
    for (const QString& thread :
         file.text(name, QStringLiteral("threads"), QString()).split(QLatin1Char(','))) {
        bool whole = false;
        const int kind = thread.trimmed().toInt(&whole);
        // Splitting an empty text gives one empty piece, which toInt rejects, so no thread is
        // added. With three threads, "0, 2,9" gives 0 and 2.
        if (whole && kind >= 0 && kind < thread_count)
            design.threads.push_back(kind);
    }
    const auto number = [&](const char* key, double fallback) {
        const std::optional<double> value =
            calc::given_number(file.text(name, QString::fromLatin1(key), QString()).toStdString());
        return value && *value > 0 ? *value : fallback;
    };
    // The fallback is the field's own value, still the default because design was only just
    // constructed.
    design.min_section = number("min_section", design.min_section);
    design.max_sections = stored_max_sections(file, name, notes);
    design.step = number("step", design.step);
    design.margin = number("margin", design.margin);
    design.no_returns = file.boolean(name, QStringLiteral("no_returns"), design.no_returns);
    design.crossover_cost = number("crossover_cost", design.crossover_cost);
    return design;
}

} // namespace

// Sections are counted from 0 in memory and from 1 in the file: section 0 of the upper string is
// upper_section1. Both writing and the search for further sections depend on this shift.
QString section_name(std::size_t string, std::size_t section) {
    return QString::fromLatin1(string == calc::upper_string ? "upper" : "lower") +
           QStringLiteral("_section") + QString::number(section + 1);
}

void sections_to_ini(ini_file& file, const calc::well_inputs& in) {
    for (std::size_t string = 0; string < in.strings.size(); ++string) {
        const std::size_t count = in.strings[string].sections.size();
        // The count > 1 test sits in the loop condition, so a string of one section writes none of
        // them, yet its design is still stored below.
        for (std::size_t k = 0; count > 1 && k < count; ++k)
            section_to_ini(file, in, string, k);
        if (in.strings[string].designed)
            design_to_ini(file, *in.strings[string].designed, string);
    }
}

void sections_from_ini(const ini_file& file, const casing_catalogue& catalogue,
                       calc::well_inputs& in, QStringList* notes) {
    for (std::size_t string = 0; string < in.strings.size(); ++string) {
        std::vector<calc::pipe_section>& sections = in.strings[string].sections;
        // Drops further sections left from the inputs held before, while the lowest keeps its pipe
        // and values. Its top is then overwritten even when the file has none, which makes it
        // empty.
        sections.resize(1);
        sections.front().top = file.text(section_name(string, 0), top_key, QString()).toStdString();
        // The loop starts at the second section and ends at the first name the file lacks: with
        // sections 2, 3 and 5 stored, 2 and 3 are read and 5 is not.
        for (std::size_t k = 1; file.has_section(section_name(string, k)); ++k)
            sections.push_back(section_from_ini(file, section_name(string, k), catalogue, string));
        // Assigned without a condition, so a file without a design clears the one the string had.
        in.strings[string].designed = design_from_ini(file, string, notes);
    }
}

void strings_to_ini(ini_file& file, const calc::well_inputs& in,
                    const casing_catalogue& catalogue) {
    for (const input_entry& entry : input_entries()) {
        const QString section = QString::fromLatin1(entry.section);
        // Entries whose field belongs to a string are copied as text. Of the others only the
        // thread entries matter here; the rest of the stored inputs stays as it is.
        if (calc::string_of_pipe_field(entry.field)) {
            file.set(section, input_value_key, text(calc::text_of(in, entry.field)));
            continue;
        }
        if (entry.kind != input_kind::thread)
            continue;
        // A thread entry carries the name of its pipe list, which leads to the string, so one
        // thread entry updates both the list's index and the thread.
        const calc::pipe_section& lowest = in.strings[string_of_list(entry.list)].lowest();
        const casing_entry* row = row_labelled(catalogue, lowest.pipe);
        // The index is the row's distance from the start of the catalogue, so the third row is
        // stored as 2. It holds only for this catalogue's order.
        file.set(QString::fromLatin1(entry.list), input_value_key,
                 row ? static_cast<int>(row - catalogue.data()) : -1);
        file.set(section, input_value_key, lowest.thread.value_or(-1));
    }
    // Every stored section of a string goes, also one after a gap, which reading ignores but a
    // later string of more sections would take up.
    file = file.sections_where([](const QString& name) { return !is_string_section(name); });
    // Must follow the filter above, which would otherwise remove the sections just written.
    sections_to_ini(file, in);
}

} // namespace io
