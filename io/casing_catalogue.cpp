#include "io/casing_catalogue.h"

#include <algorithm>

namespace io {

std::string catalogue_label(const std::string& diameter, const std::string& wall,
                            const std::string& group) {
    return "Dк=" + diameter + "мм dст=" + wall + "мм груп.пр=" + group;
}

casing_entry make_casing_entry(const casing_texts& texts) {
    casing_entry entry;
    std::copy(texts.begin(), texts.end(), entry.fields.begin());
    entry.fields[casing_entry::label] = catalogue_label(texts[casing_entry::diameter],
                                                        texts[casing_entry::wall],
                                                        texts[casing_entry::group]);
    return entry;
}

casing_entry make_casing_entry(const std::string& diameter, const std::string& wall,
                               const std::string& group, const std::string& collapse,
                               const std::string& burst) {
    return make_casing_entry(casing_texts{diameter, wall, group, collapse, burst});
}

} // namespace io
