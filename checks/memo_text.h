#pragma once

#include "checks/check_record.h"

#include <string>
#include <vector>

namespace checks {

// The memo line of a record, letter for letter as engineers know it.
std::string memo_text(const check_record& record);

std::vector<std::string> memo_lines(const std::vector<check_record>& records);

} // namespace checks
