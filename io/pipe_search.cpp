/*
 * Filters the casing catalogue by the words a user types. matching_pipe_rows tests each row with
 * pipe_matches, which demands that every word fit the row's label or its rounded diameter.
 */
#include "io/pipe_search.h"

#include "calc/input_number.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace io {
namespace {

std::string lower_latin(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

bool is_whole_number(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool diameter_rounds_to(const casing_entry& entry, const std::string& word) {
    // At most six digits keep std::stol far from overflow, as the bound below does for
    // std::lround. A diameter of 177.8 rounds to 178, so the word 178 fits and 177 does not.
    if (!is_whole_number(word) || word.size() > 6)
        return false;
    const std::optional<double> diameter = calc::given_number(entry[casing_entry::diameter]);
    // A diameter beyond any pipe's is no whole number of millimetres to compare.
    return diameter && std::abs(*diameter) < 1e6 && std::lround(*diameter) == std::stol(word);
}

} // namespace

bool pipe_matches(const casing_entry& entry, const std::string& typed) {
    const std::string label = lower_latin(entry[casing_entry::label]);
    std::istringstream words(lower_latin(typed));
    std::string word;
    // Text without a word never enters the loop, so an empty or blank search matches every row.
    while (words >> word) {
        if (label.find(word) == std::string::npos && !diameter_rounds_to(entry, word))
            return false;
    }
    return true;
}

std::vector<int> matching_pipe_rows(const casing_catalogue& catalogue, const std::string& typed) {
    std::vector<int> rows;
    for (std::size_t row = 0; row < catalogue.size(); ++row) {
        if (pipe_matches(catalogue[row], typed))
            rows.push_back(static_cast<int>(row));
    }
    return rows;
}

} // namespace io
