#include "cli/check_output.h"

#include "results/strength_check.h"

#include <algorithm>

namespace cli {

bool print_block(std::ostream& out, const std::string& header,
                 const std::vector<std::string>& lines) {
    out << header << '\n';
    for (const std::string& line : lines)
        out << line << '\n';
    return std::any_of(lines.begin(), lines.end(), results::reports_exceedance);
}

} // namespace cli
