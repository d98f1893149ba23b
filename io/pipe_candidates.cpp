/*
 * Selects catalogue rows by outer diameter and lists the distinct diameters. Both functions
 * compare through same_diameter, so a diameter taken from catalogue_diameters finds its rows
 * however each row spells the number.
 */
#include "io/pipe_candidates.h"

#include "io/chosen_pipe.h"

#include <algorithm>

namespace io {

namespace {

// Texts that give no number equal nothing, not even each other, so rows without a readable
// diameter never become candidates.
bool same_diameter(const std::string& a, const std::string& b) {
    const std::optional<double> x = calc::given_number(a);
    const std::optional<double> y = calc::given_number(b);
    return x && y && *x == *y;
}

} // namespace

std::vector<calc::catalogue_pipe> pipe_candidates(const casing_catalogue& catalogue,
                                                  const std::string& diameter,
                                                  const std::vector<int>& threads) {
    std::vector<calc::catalogue_pipe> candidates;
    for (std::size_t row = 0; row < catalogue.size(); ++row) {
        const casing_entry& entry = catalogue[row];
        if (!same_diameter(entry[casing_entry::diameter], diameter))
            continue;
        // Such a row is added whatever threads asks for, since it has no thread to filter by.
        if (!first_thread(entry)) {
            candidates.push_back({row, pipe_from_row(&entry, std::nullopt)});
            continue;
        }
        // One row can yield several candidates with the same row index: with strengths for threads
        // 0 and 2 and no filter, it comes twice.
        for (int thread = 0; thread < thread_count; ++thread) {
            const bool allowed = threads.empty() ||
                                 std::find(threads.begin(), threads.end(), thread) != threads.end();
            if (allowed && has_joint_strength(entry, thread))
                candidates.push_back({row, pipe_from_row(&entry, thread)});
        }
    }
    return candidates;
}

std::vector<std::string> catalogue_diameters(const casing_catalogue& catalogue) {
    std::vector<std::string> diameters;
    for (const casing_entry& entry : catalogue) {
        const std::string& d = entry[casing_entry::diameter];
        const bool known =
            std::any_of(diameters.begin(), diameters.end(),
                        [&d](const std::string& seen) { return same_diameter(seen, d); });
        // The number check is needed besides known, because an unreadable diameter matches nothing
        // seen and would otherwise be listed on every occurrence.
        if (!known && calc::given_number(d))
            diameters.push_back(d);
    }
    return diameters;
}

} // namespace io
