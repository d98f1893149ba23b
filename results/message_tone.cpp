#include "results/message_tone.h"

namespace results {

message_tone tone_of(const std::string& line) {
    const auto has = [&line](const char* part) { return line.find(part) != std::string::npos; };
    if (line.rfind("Предупр.", 0) == 0)
        return message_tone::warning;
    // "не превышена", "не превышает": the limit holds; "превышена", "Превышение": it does not.
    if (has("не превыш"))
        return message_tone::not_exceeded;
    if (has("превыш") || has("Превыш"))
        return message_tone::exceeded;
    return message_tone::plain;
}

} // namespace results
