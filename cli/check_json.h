#pragma once

#include "checks/tab_run.h"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// The records of the load cases run and the input findings as one JSON document, for scripts
// that sort many wells. Each tab and each missing-input or warning record carries a stable
// identifier (its load case's, its notice's). Numbers are JSON numbers (the shortest text that
// reads back the same double), null where a value does not apply.
void write_check_json(std::ostream& out, const std::string& folder,
                      const std::vector<checks::tab_run>& runs,
                      const std::vector<std::string>& findings);

} // namespace cli
