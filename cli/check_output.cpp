/*
 * Prints a headed block and judges it from the wording of its lines alone. Exceedance is looked
 * for in the whole block before missing input, so line order does not matter; no lines means
 * checked.
 */
#include "cli/check_output.h"

#include "results/strength_check.h"

#include <algorithm>

namespace cli {
namespace {

verdict verdict_of(const std::vector<std::string>& lines) {
    if (std::any_of(lines.begin(), lines.end(), results::reports_exceedance))
        return verdict::exceeded;
    if (std::any_of(lines.begin(), lines.end(), results::reports_missing_input))
        return verdict::incomplete;
    return verdict::checked;
}

} // namespace

verdict print_block(std::ostream& out, const std::string& header,
                    const std::vector<std::string>& lines) {
    out << header << '\n';
    for (const std::string& line : lines)
        out << line << '\n';
    return verdict_of(lines);
}

} // namespace cli
