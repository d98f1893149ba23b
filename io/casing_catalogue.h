#pragma once

#include "calc/pipe_ratings.h"

#include <array>
#include <optional>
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
    // The texts every entry has; the axial ones after them may be empty, and so may a
    // rating its diameter, wall and yield strength give (see is_complete).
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

// The fields of the ratings a pipe's diameter, wall and yield strength give, with the rating
// each holds.
struct rated_field {
    casing_entry::field field;
    calc::rating rating;
};
constexpr std::array<rated_field, 3> rated_fields{
    {{casing_entry::collapse, calc::rating::collapse},
     {casing_entry::burst, calc::rating::burst},
     {casing_entry::body_yield, calc::rating::body_yield}}};

// The ratings of the entry's diameter, wall and yield strength; none when one of them is not
// given, is not a number, or they are no pipe.
std::optional<calc::pipe_ratings> computed_ratings(const casing_entry& entry);

// The entry's text in the field; a rated field left empty gives the rating computed from the
// entry's diameter, wall and yield strength, as the catalogue writes it (a pipe added by hand
// needs no more than those), and stays empty when they give none.
std::string text_or_rating(const casing_entry& entry, casing_entry::field field);

// Whether the entry has every text an entry needs: diameter, wall, strength group, and the
// collapse and burst limits, given or computed.
bool is_complete(const casing_entry& entry);

// A rating the entry gives that departs from the computed one (see calc::departs_from_rating).
struct rating_departure {
    rated_field where;
    double given = 0;
    double computed = 0;
};
std::vector<rating_departure> rating_departures(const casing_entry& entry);

} // namespace io
