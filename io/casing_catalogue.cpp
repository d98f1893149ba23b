#include "io/casing_catalogue.h"

namespace io {

std::string catalogue_label(const std::string& diameter, const std::string& wall,
                            const std::string& group) {
    return "Dк=" + diameter + "мм dст=" + wall + "мм груп.пр=" + group;
}

casing_entry make_casing_entry(const std::string& diameter, const std::string& wall,
                               const std::string& group, const std::string& collapse,
                               const std::string& burst) {
    return {{diameter, wall, group, collapse, burst, catalogue_label(diameter, wall, group)}};
}

} // namespace io
