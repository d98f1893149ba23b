/*
 * Gives a memo line its tone: warnings first, then records that evaluate nothing, then the
 * exceeded flag.
 */
#include "checks/message_tone.h"

namespace checks {

message_tone tone_of(const check_record& record) {
    if (record.level() == severity::warning)
        return message_tone::warning;
    if (!record.is_evaluation())
        return message_tone::plain;
    return record.exceeded ? message_tone::exceeded : message_tone::not_exceeded;
}

} // namespace checks
