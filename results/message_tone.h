#pragma once

#include <string>

namespace results {

// What a line of the strength check says, for its colour under the chart.
enum class message_tone {
    exceeded,     // a limit is exceeded
    not_exceeded, // a limit holds
    warning,      // "Предупр." lines
    plain,        // other critical lines: missing inputs
};

message_tone tone_of(const std::string& line);

} // namespace results
