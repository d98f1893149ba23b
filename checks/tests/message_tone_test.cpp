/*
 * Runs a table of check kinds and exceeded flags through checks::tone_of and compares the tone
 * each record gets.
 */
#include "checks/message_tone.h"

#include <gtest/gtest.h>

namespace {

using checks::check_kind;
using checks::message_tone;

TEST(MessageTone, EveryKindOfRecord) {
    const struct {
        check_kind kind;
        // Splits burst, collapse and gauge between the exceeded and not_exceeded tones; warning
        // and missing_input are listed with false only.
        bool exceeded;
        message_tone tone;
    } cases[] = {
        {check_kind::burst, true, message_tone::exceeded},
        {check_kind::collapse, true, message_tone::exceeded},
        {check_kind::gauge, true, message_tone::exceeded},
        {check_kind::burst, false, message_tone::not_exceeded},
        {check_kind::collapse, false, message_tone::not_exceeded},
        {check_kind::gauge, false, message_tone::not_exceeded},
        {check_kind::warning, false, message_tone::warning},
        {check_kind::missing_input, false, message_tone::plain},
    };
    for (const auto& c : cases) {
        // A new record for each row keeps fields from carrying over; those not set below stay as
        // constructed.
        checks::check_record record;
        record.kind = c.kind;
        record.exceeded = c.exceeded;
        EXPECT_EQ(checks::tone_of(record), c.tone)
            << static_cast<int>(c.kind) << " exceeded " << c.exceeded;
    }
}

} // namespace
