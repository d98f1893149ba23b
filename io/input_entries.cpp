#include "io/input_entries.h"

#include "calc/well_inputs.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace io {

const QString input_value_key = QStringLiteral("1");
const QString unit_section = QStringLiteral("radigroup1");

namespace {

constexpr int last_unit = 1;

QString section_of(const input_entry& entry) {
    return QString::fromLatin1(entry.section);
}

} // namespace

const std::vector<input_entry>& input_entries() {
    using k = input_kind;
    using w = calc::well_inputs;
    static const std::vector<input_entry> entries = {
        {"edit1", k::text, &w::bottom_depth},
        {"combobox1", k::choice},
        {"combobox2", k::choice},
        {"edit21", k::kept_text, &w::upper_collapse},
        {"edit22", k::kept_text, &w::upper_burst},
        {"edit23", k::text, &w::lower_collapse},
        {"edit24", k::text, &w::lower_burst},
        {"edit2", k::text, &w::upper_depth},
        {"edit4", k::text, &w::lower_depth},
        {"edit3", k::text, &w::upper_kzp},
        {"edit5", k::text, &w::lower_kzp},
        {"edit6", k::text, &w::bop_test_pressure},
        {"edit7", k::text},
        {"radiobutton1", k::flag},
        {"radiobutton2", k::flag},
        {"edit8", k::text},
        {"checkbox1", k::flag},
        {"checkbox2", k::flag},
        {"edit25", k::text, &w::gauge_row},
        {"edit9", k::text, &w::fluid_density},
        {"edit10", k::text, &w::level_drop_depth},
        {"edit11", k::text, &w::cement1_density},
        {"edit12", k::text, &w::cement1_top},
        {"edit13", k::text, &w::cement1_length},
        {"edit14", k::text, &w::cement2_top},
        {"edit15", k::text, &w::cement2_density},
        {"edit16", k::text, &w::cement2_length},
        {"checkbox3", k::option},
    };
    return entries;
}

const input_entry& input_entry_of(std::string_view section) {
    const std::vector<input_entry>& entries = input_entries();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [section](const input_entry& e) { return e.section == section; });
    if (it == entries.end())
        throw std::logic_error("no input stored as " + std::string(section));
    return *it;
}

QString stored_text(const ini_file& file, const input_entry& entry, const QString& current) {
    return file.text(section_of(entry), input_value_key,
                     entry.kind == input_kind::kept_text ? current : QString());
}

int stored_choice(const ini_file& file, const input_entry& entry, int count) {
    const int index = file.integer(section_of(entry), input_value_key, 0);
    return index >= 0 && index < count ? index : -1;
}

bool stored_flag(const ini_file& file, const input_entry& entry) {
    return file.boolean(section_of(entry), input_value_key, entry.kind == input_kind::flag);
}

int stored_unit(const ini_file& file) {
    return std::clamp(file.integer(unit_section, input_value_key, 0), -1, last_unit);
}

void input_texts_from_ini(const ini_file& file, calc::well_inputs& in) {
    for (const input_entry& entry : input_entries()) {
        if (entry.field)
            in.*entry.field =
                stored_text(file, entry, QString::fromStdString(in.*entry.field)).toStdString();
    }
}

} // namespace io
