#pragma once

#include "checks/tab_run.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// The records of the four tabs and the input findings as one JSON document, for scripts that
// sort many wells. Numbers are JSON numbers (the shortest text that reads back the same
// double), null where a value does not apply.
void write_check_json(std::ostream& out, const std::string& folder,
                      const std::array<checks::tab_run, checks::result_tabs.size()>& runs,
                      const std::vector<std::string>& findings);

} // namespace cli
