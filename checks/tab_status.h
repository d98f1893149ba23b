#pragma once

#include "checks/check_record.h"

#include <optional>
#include <string>
#include <vector>

namespace checks {

// What a result tab's caption says of its last run at a glance.
enum class tab_state {
    passed,    // every check ran and holds
    attention, // no limit exceeded, but an input is missing or a warning was given
    exceeded,  // some limit is exceeded
};

struct tab_status {
    tab_state state = tab_state::passed;
    std::string reason; // one line per cause, shown as the caption's tooltip
};

tab_status status_of(const std::vector<check_record>& records);

// "нет исходных данных: " and the inputs the records say are missing, each once, without the
// memo's "Крит:" head; empty when none is.
std::string missing_inputs(const std::vector<check_record>& records);

// The first node over the limit of each check that reports one, in record order: what the
// chart marks.
std::vector<check_record> exceedances_at_nodes(const std::vector<check_record>& records);

} // namespace checks
