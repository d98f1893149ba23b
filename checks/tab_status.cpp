/*
 * Condenses the check records of a run into the state and tooltip of its tab. A record over its
 * limit decides the state by itself; otherwise missing inputs and warnings are gathered as
 * reasons, and with neither the tab has passed. The wording comes from memo_text, and missing
 * inputs lose their head there so that they can share one heading.
 */
#include "checks/tab_status.h"

#include "checks/memo_text.h"

#include <algorithm>

namespace checks {
namespace {

// The memo line without its "Крит:" or "Предупр.:" head, to follow a heading of its own.
std::string without_head(const std::string& line) {
    // The cut is at the first colon, so later ones stay in the text; a line without a colon comes
    // back whole, and one with only spaces after it comes back empty.
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        return line;
    const std::size_t text = line.find_first_not_of(' ', colon + 1);
    return text == std::string::npos ? std::string() : line.substr(text);
}

std::string joined(const std::vector<std::string>& lines, const char* separator) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : separator) + line;
    return text;
}

} // namespace

std::string missing_inputs(const std::vector<check_record>& records) {
    std::vector<std::string> missing;
    for (const check_record& record : records) {
        if (record.kind != check_kind::missing_input)
            continue;
        const std::string text = without_head(memo_text(record));
        // Compared by text, so an input that several records lack is named once, in the order of
        // first mention.
        if (std::find(missing.begin(), missing.end(), text) == missing.end())
            missing.push_back(text);
    }
    return missing.empty() ? std::string() : "нет исходных данных: " + joined(missing, "; ");
}

tab_status status_of(const std::vector<check_record>& records) {
    const auto first_exceeded = std::find_if(records.begin(), records.end(),
                                             [](const check_record& r) { return r.exceeded; });
    if (first_exceeded != records.end())
        return {tab_state::exceeded, memo_text(*first_exceeded)};

    std::vector<std::string> reasons;
    const std::string missing = missing_inputs(records);
    if (!missing.empty())
        reasons.push_back(missing);
    for (const check_record& record : records) {
        if (record.kind == check_kind::warning)
            reasons.push_back(memo_text(record));
    }
    if (!reasons.empty())
        return {tab_state::attention, joined(reasons, "\n")};
    return {tab_state::passed, "проверки пройдены"};
}

std::vector<check_record> exceedances_at_nodes(const std::vector<check_record>& records) {
    std::vector<check_record> marked;
    // A record without a depth or a value has no point to mark on a chart.
    std::copy_if(records.begin(), records.end(), std::back_inserter(marked),
                 [](const check_record& r) { return r.exceeded && r.depth && r.value; });
    return marked;
}

} // namespace checks
