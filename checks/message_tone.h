#pragma once

#include "checks/check_record.h"

namespace checks {

// What a record says, for the colour of its memo line.
enum class message_tone {
    exceeded,     // a limit is exceeded
    not_exceeded, // a limit holds
    warning,      // "Предупр." lines
    plain,        // other critical lines: missing inputs
};

message_tone tone_of(const check_record& record);

} // namespace checks
