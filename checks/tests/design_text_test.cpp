// What the window, the command line and the report say of a string design.
#include "calc/string_sections.h"
#include "checks/design_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The governing check states its design factor as the report's summary does, the strength
// before КЗП (n3) ÷ the load at that node to two decimals, with the factor it requires.
TEST(DesignText, GoverningCheckStatesTheDesignFactor) {
    using checks::check_kind;
    using checks::result_tab;
    const struct {
        checks::governing_check governing;
        const char* text;
    } cases[] = {
        {{result_tab::operation, check_kind::collapse, true, 2950, 100.0 / 90, 37.3, 28.2},
         "смятие с учетом КЗП, вкладка 4, Кз 1,32 (требуется 1,11) на гл. 2950 м"},
        {{result_tab::upper, check_kind::burst, false, 0, 1.0, 50.0, 40.0},
         "разрыв, вкладка 2, Кз 1,25 (требуется 1,00) на гл. 0 м"},
        {{result_tab::tension, check_kind::tension, true, 0, 1.15, 2000.0, 1500.0},
         "растяжение с учетом n3, вкладка 5, Кз 1,33 (требуется 1,15) на гл. 0 м"},
        {{result_tab::triaxial, check_kind::triaxial, true, 451, 1.4, 551.6, 394.0},
         "трехосная проверка с учетом n4, вкладка 11, Кз 1,40 (требуется 1,40) на гл. 451 м"},
        // No load at the node: no factor to state.
        {{result_tab::cementing, check_kind::collapse, true, 0, 100.0 / 90, 30.0, 0.0},
         "смятие с учетом КЗП, вкладка 3, Кз — (требуется 1,11) на гл. 0 м"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checks::governing_text(c.governing), c.text);
}

// Burst is checked on the upper string unless a case the well switches on bursts the lower one:
// the lower string's design note claims it only then.
TEST(DesignText, TheNoteNamesTheChecksOfItsString) {
    const calc::design_choice choice{"177,80", {}, 200, 4, 10};
    const struct {
        std::size_t string;
        std::vector<std::string> cases_on;
        const char* checks;
    } cases[] = {
        {calc::upper_string, {}, "(разрыв, смятие, растяжение)"},
        {calc::lower_string, {}, "(смятие, растяжение)"},
        {calc::lower_string, {"evacuation"}, "(смятие, растяжение)"},
        {calc::lower_string, {"tubing_leak"}, "(разрыв, смятие, растяжение)"},
        {calc::lower_string, {"triaxial"}, "(смятие, растяжение, трехосная проверка)"},
    };
    for (const auto& c : cases) {
        calc::well_inputs in;
        in.cases_on = c.cases_on;
        const std::string note = checks::design_note(in, c.string, choice);
        EXPECT_NE(note.find(c.checks), std::string::npos) << note;
        EXPECT_NE(note.find(calc::string_name(c.string)), std::string::npos) << note;
    }
}

// The rules of the design stand in its note: the margin and the crossover cost where given,
// whether a pipe may return either way.
TEST(DesignText, TheNoteStatesTheRulesKept) {
    calc::design_choice choice{"177,80", {}, 200, 4, 10};
    const calc::well_inputs in;
    std::string note = checks::design_note(in, calc::lower_string, choice);
    EXPECT_EQ(note.find("запасом"), std::string::npos) << note;
    EXPECT_EQ(note.find("кН веса"), std::string::npos) << note;
    EXPECT_NE(note.find("труба каталога не более чем в одной секции."), std::string::npos) << note;

    choice.margin = 5;
    choice.no_returns = false;
    choice.crossover_cost = 20;
    note = checks::design_note(in, calc::lower_string, choice);
    for (const char* rule : {"каждая проверка с запасом 5 % сверх требуемого коэффициента "
                             "(нагрузка не больше допустимой ÷ 1,05)",
                             "труба каталога может повторяться в секциях",
                             "каждая секция сверх первой считается как 20 кН веса колонны."})
        EXPECT_NE(note.find(rule), std::string::npos) << rule << "\n" << note;
}

} // namespace
