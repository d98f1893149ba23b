#pragma once

#include <array>
#include <string>
#include <vector>

namespace io {

// One casing type: outer diameter (mm), wall thickness (mm), strength group, collapse limit
// (MPa), burst limit (MPa), all as typed, and the label the string lists show.
struct casing_entry {
    enum field { diameter, wall, group, collapse, burst, label };
    std::array<std::string, 6> fields;

    const std::string& operator[](field f) const { return fields[f]; }
};

// The catalogue, in list order: entry i is item i of both string lists.
using casing_catalogue = std::vector<casing_entry>;

// "Dк=" diameter "мм dст=" wall "мм груп.пр=" group, pieces as they stand (the "D" and
// the "d" are Latin letters).
std::string catalogue_label(const std::string& diameter, const std::string& wall,
                            const std::string& group);

// An entry from its five texts, with its label.
casing_entry make_casing_entry(const std::string& diameter, const std::string& wall,
                               const std::string& group, const std::string& collapse,
                               const std::string& burst);

} // namespace io
