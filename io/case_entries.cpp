/*
 * Stores the load cases and their inputs as one INI section and reads them back. Writing and
 * reading walk the same field table through one visitor, so an input whose entry has a case key is
 * both saved and loaded.
 */
#include "io/case_entries.h"

#include "calc/input_fields.h"

namespace io {
namespace {

// Each input of the cases with its key.
template <typename Visit> void for_each_case_input(Visit visit) {
    for (const calc::input_field_entry& entry : calc::input_field_entries()) {
        if (entry.case_key)
            visit(entry.id, QString::fromLatin1(entry.case_key));
    }
}

} // namespace

void cases_to_ini(ini_file& file, const std::vector<std::string>& cases_on,
                  const calc::case_inputs& inputs) {
    // Cleared before anything is set, so cases now off and inputs now empty leave no stale keys.
    file.remove_section(cases_section);
    for (const std::string& id : cases_on)
        file.set(cases_section, QString::fromStdString(id), 1);
    // A scratch well, since text_of looks a field up in a whole well_inputs.
    calc::well_inputs in;
    in.cases = inputs;
    for_each_case_input([&](calc::input_field field, const QString& key) {
        const std::string& text = calc::text_of(in, field);
        if (!text.empty())
            file.set(cases_section, key, QString::fromStdString(text));
    });
}

std::vector<std::string> cases_from_ini(const ini_file& file,
                                        const std::vector<std::string>& known) {
    std::vector<std::string> on;
    // Walks the known list, so other keys in the section are ignored.
    for (const std::string& id : known) {
        if (file.boolean(cases_section, QString::fromStdString(id), false))
            on.push_back(id);
    }
    return on;
}

calc::case_inputs case_inputs_from_ini(const ini_file& file) {
    calc::well_inputs in;
    for_each_case_input([&](calc::input_field field, const QString& key) {
        calc::text_of(in, field) = file.text(cases_section, key, QString()).toStdString();
    });
    return in.cases;
}

} // namespace io
