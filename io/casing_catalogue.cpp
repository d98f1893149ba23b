/*
 * Builds catalogue entries and fills gaps in them with ratings computed from diameter, wall and
 * yield strength. A text the entry gives takes precedence over the computed one; completeness
 * accepts either, and departures compare the two where both exist.
 */
#include "io/casing_catalogue.h"

#include "calc/input_number.h"

#include <algorithm>

namespace io {

std::string catalogue_label(const std::string& diameter, const std::string& wall,
                            const std::string& group) {
    return "Dк=" + diameter + "мм dст=" + wall + "мм груп.пр=" + group;
}

casing_entry make_casing_entry(const casing_texts& texts) {
    casing_entry entry;
    // Copied by position, so casing_texts must keep the field order of casing_entry. The label is
    // set after the copy, from three of the texts.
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

std::optional<calc::pipe_ratings> computed_ratings(const casing_entry& entry) {
    return calc::typed_pipe_ratings(entry[casing_entry::diameter], entry[casing_entry::wall],
                                    entry[casing_entry::yield_strength]);
}

std::string text_or_rating(const casing_entry& entry, casing_entry::field field) {
    const auto rated = std::find_if(rated_fields.begin(), rated_fields.end(),
                                    [field](const rated_field& f) { return f.field == field; });
    // A given text is returned as it stands, number or not. A field without a rating returns here
    // even when empty, so `rated` is valid to dereference below.
    if (!entry[field].empty() || rated == rated_fields.end())
        return entry[field];
    const std::optional<calc::pipe_ratings> ratings = computed_ratings(entry);
    return ratings ? calc::rating_text(rated->rating, ratings->of(rated->rating)) : std::string();
}

bool is_complete(const casing_entry& entry) {
    // Relies on the required fields being numbered from 0 up to required_count - 1. An empty rated
    // field still counts as present if its rating can be computed.
    for (int field = 0; field < casing_entry::required_count; ++field) {
        if (text_or_rating(entry, static_cast<casing_entry::field>(field)).empty())
            return false;
    }
    return true;
}

std::vector<rating_departure> rating_departures(const casing_entry& entry) {
    std::vector<rating_departure> departures;
    const std::optional<calc::pipe_ratings> ratings = computed_ratings(entry);
    // An empty result can therefore also mean that nothing could be compared, not that the given
    // ratings agree.
    if (!ratings)
        return departures;
    for (const rated_field& f : rated_fields) {
        const auto given = calc::given_number(entry[f.field]);
        const double computed = ratings->of(f.rating);
        if (given && calc::departs_from_rating(*given, computed))
            departures.push_back({f, *given, computed});
    }
    return departures;
}

} // namespace io
