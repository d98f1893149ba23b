#pragma once

#include <array>
#include <string>
#include <vector>

namespace io {

// One casing type, all as typed: outer diameter (mm), wall thickness (mm), strength group,
// collapse limit (MPa), burst limit (MPa); then the axial data, each empty when the catalogue
// does not give it: weight per metre with couplings (kg/m), minimum yield strength of the steel
// (MPa), pipe-body yield load (kN), joint strength of the short round, long round and buttress
// thread (kN); and the label the string lists show.
struct casing_entry {
    enum field {
        diameter,
        wall,
        group,
        collapse,
        burst,
        weight,
        yield_strength,
        body_yield,
        short_round_joint,
        long_round_joint,
        buttress_joint,
        label
    };
    // The texts a catalogue file stores, each under its field's number as key.
    static constexpr int stored_count = label;
    // The texts every entry has; the axial ones after them may be empty.
    static constexpr int required_count = weight;
    std::array<std::string, stored_count + 1> fields;

    const std::string& operator[](field f) const { return fields[f]; }
};

// The texts of an entry as stored, diameter to the buttress joint strength.
using casing_texts = std::array<std::string, casing_entry::stored_count>;

// The catalogue, in list order: entry i is item i of both string lists.
using casing_catalogue = std::vector<casing_entry>;

// "Dк=" diameter "мм dст=" wall "мм груп.пр=" group, pieces as they stand (the "D" and
// the "d" are Latin letters).
std::string catalogue_label(const std::string& diameter, const std::string& wall,
                            const std::string& group);

// An entry from its stored texts, with its label.
casing_entry make_casing_entry(const casing_texts& texts);
// An entry without axial data.
casing_entry make_casing_entry(const std::string& diameter, const std::string& wall,
                               const std::string& group, const std::string& collapse,
                               const std::string& burst);

} // namespace io
