#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// One block of the --check output: its header line, then its lines. Returns whether any
// line reports an exceedance. Any further list of findings is printed by one more call.
bool print_block(std::ostream& out, const std::string& header,
                 const std::vector<std::string>& lines);

} // namespace cli
