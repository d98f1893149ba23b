#pragma once

#include "checks/check_record.h"

#include <vector>

namespace checks {

// What the checks of a well say, from the least to the most serious.
enum class verdict {
    checked,    // every check ran and no limit is exceeded
    incomplete, // no limit is exceeded, but an input some check needs is missing
    exceeded,   // some limit is exceeded
};

verdict verdict_of(const std::vector<check_record>& records);

} // namespace checks
