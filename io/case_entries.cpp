#include "io/case_entries.h"

namespace io {

void cases_to_ini(ini_file& file, const std::vector<std::string>& cases_on) {
    file.remove_section(cases_section);
    for (const std::string& id : cases_on)
        file.set(cases_section, QString::fromStdString(id), 1);
}

std::vector<std::string> cases_from_ini(const ini_file& file,
                                        const std::vector<std::string>& known) {
    std::vector<std::string> on;
    for (const std::string& id : known) {
        if (file.boolean(cases_section, QString::fromStdString(id), false))
            on.push_back(id);
    }
    return on;
}

} // namespace io
