/*
 * Checks tone_of against sample strength check lines for each tone. The negated samples contain
 * the same word stem as the exceedances, so they would fail if tone_of looked for the bare stem
 * first.
 */
#include "results/message_tone.h"

#include <gtest/gtest.h>

namespace {

using results::message_tone;

TEST(MessageTone, EveryKindOfCheckLine) {
    const struct {
        const char* line;
        message_tone tone;
    } cases[] = {
        {"Крит.: превышена прочность на разрыв на гл.z=1200 со значением P=31,2500МПа",
         message_tone::exceeded},
        {"Крит.: Превышение давления на манометре над Р опресс ПВО*80%", message_tone::exceeded},
        {"Крит: прочность на разрыв не превышена", message_tone::not_exceeded},
        {"Крит: прочность на смятие с учетом КЗП ОК низ не превышена", message_tone::not_exceeded},
        {"Крит.: Давления на манометре не превышает Р опресс ПВО*80%", message_tone::not_exceeded},
        {"Предупр.: не указано КЗП ОК вверх", message_tone::warning},
        {"Предупр.:возможно не введено давление оппресовки ПВО", message_tone::warning},
        {"Крит: не введена глубина забоя", message_tone::plain},
        {"Крит.: не указаны параметры цемента №1", message_tone::plain},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the printed line shows which sample
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(results::tone_of(c.line), c.tone) << c.line;
}

} // namespace
