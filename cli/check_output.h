#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// What check lines say, from the least to the most serious: the exit code follows the worst
// of all tabs.
enum class verdict { checked, incomplete, exceeded };

// One block of the --check output: its header line, then its lines. Returns what they say:
// exceeded when a line reports an exceedance, else incomplete when a critical line reports a
// missing input.
// Any further list of findings is printed by one more call.
verdict print_block(std::ostream& out, const std::string& header,
                    const std::vector<std::string>& lines);

} // namespace cli
