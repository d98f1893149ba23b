/*
 * Feeds hand-written well inputs and load profiles to checks::strength_check and compares what
 * comes back, either as records or as the memo lines made from them. The profiles are pushed
 * straight into the state, so no calculation runs and a failure points at the checks or their
 * wording. A shared fixture starts from a well with its inputs mostly filled, and the tests then
 * blank, spoil or replace single values. Tables of cases build a fresh fixture per entry, because
 * profile nodes accumulate in the state.
 */
#include "checks/strength_check.h"

#include "calc/input_number.h"
#include "checks/memo_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using lines = std::vector<std::string>;

// A filled well whose profiles are set by each case.
struct check_case {
    calc::well_inputs in;
    calc::calc_state state;

    check_case() {
        in.bop_line_checked = true;
        // The text itself is not compared with anything here; a pipe left blank is what brings the
        // "не выбрана ОК" lines.
        in.upper().lowest().pipe = in.lower().lowest().pipe = "chosen";
        in.bottom_depth = "2000";
        // Numbers are written with a decimal comma, as the inputs expect: "1.5" with a point is
        // rejected as text further down.
        in.fluid_density = "1,2";
        // This depth bounds the nodes that count for the upper string: 1200 m is still checked,
        // 1201 m is not.
        in.upper().depth = "1200";
        in.lower().depth = "2000";
        // At 100 % the allowed load equals the strength, so both verdicts of a string agree until
        // a case lowers its КЗП.
        in.upper().kzp = "100";
        in.lower().kzp = "100";
        in.upper().lowest().burst = "30";
        in.upper().lowest().collapse = "30";
        in.lower().lowest().collapse = "40";
        in.level_drop_depth = "500";
        // The two slurries weigh differently when absent: without the first, tab 3 reports a
        // critical line, without the second only a warning.
        in.slurries[0].density = "1,8";
        in.slurries[0].top = "1000";
        in.slurries[0].length = "500";
        in.slurries[1].density = "1,9";
        in.slurries[1].top = "1500";
        in.slurries[1].length = "500";
        in.gauge_table.rows.resize(10);
        // Table rows count from 1. With ten rows, "0" and "12" are both reported as not in the
        // table.
        in.gauge_row = "1";
        in.gauge_table.set_cell(calc::col_zmin, 1, "0");
        in.gauge_table.set_cell(calc::col_zmax, 1, "2000");
        // Column 6, the gauge reading, stays empty, so the row is incomplete until a case fills
        // that cell.
        in.gauge_table.set_cell(calc::col_gauge_gradient, 1, "0,0105");
    }
    // One node per entry: (depth, value) into every tab's profile.
    void profile(const std::vector<std::pair<double, double>>& nodes) {
        for (const auto& [z, p] : nodes) {
            // Depths and values grow in step, so one index means one node in all the arrays. Nodes
            // are appended and never cleared: a second call on the same fixture would extend the
            // first profile instead of replacing it.
            state.depth_mas.push_back(z);
            // The same load goes into the arrays read by tabs 2, 3 and 4, so one node list can be
            // checked on any of them.
            state.upper_mas[2].push_back(p);
            state.cement_mas[0].push_back(p);
            state.exploit_mas[0].push_back(p);
        }
    }
    std::vector<checks::check_record> records(int tab) const {
        return checks::strength_check(checks::tab_numbered(tab), in, state);
    }
    // Adds the wording on top of records(). When a text comparison fails, look at records() to
    // tell a wrong verdict from a wrong sentence.
    lines run(int tab) const { return checks::memo_lines(records(tab)); }
};

// Passed verdicts begin with "Крит:" and exceedances with "Крит.:". Lines are compared whole, so
// the dot matters.
const std::string not_exceeded = "Крит: прочность на разрыв не превышена";
const std::string not_exceeded_kzp = "Крит: прочность на разрыв с учетом КЗП не превышена";

TEST(StrengthCheck, WorkedBurstExample) {
    check_case c;
    // Against a burst strength of 30, the values 3 and 20 pass and 31.25 at 1200 m exceeds it. The
    // 45 at 1201 m lies below the string and is ignored. The line without КЗП prints four
    // decimals, 31,2500, while the КЗП line prints the short form, 31,25.
    c.profile({{0, 3}, {600, 20}, {1200, 31.25}, {1201, 45}});
    EXPECT_EQ(c.run(2),
              (lines{"Крит.: превышена прочность на разрыв на гл.z=1200 со значением P=31,2500МПа",
                     "Крит.: превышена прочность на разрыв c учетом КЗП на гл.z=1200 со значением "
                     "P=31,25МПа"}));
}

// Compares bytes, because Latin and Cyrillic look-alikes cannot be told apart by eye in the other
// tests' literals. Retyping a message on another keyboard layout would break the exact texts.
TEST(StrengthCheck, LatinLettersStayLatin) {
    check_case c;
    c.profile({{1200, 31.25}});
    const lines out = c.run(2);
    // Stops the test here on a wrong count, since both lines are indexed below.
    ASSERT_EQ(out.size(), 2u);
    // "гл.z=" with a Latin z, " со значением P=" with a Latin P, "c учетом" with a Latin c.
    EXPECT_NE(out[0].find("\xD0\xB3\xD0\xBB.z="), std::string::npos);
    EXPECT_NE(
        out[0].find(" \xD1\x81\xD0\xBE "
                    "\xD0\xB7\xD0\xBD\xD0\xB0\xD1\x87\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5\xD0\xBC P="),
        std::string::npos);
    EXPECT_NE(out[1].find(" c \xD1\x83\xD1\x87\xD0\xB5\xD1\x82\xD0\xBE\xD0\xBC"),
              std::string::npos);
    // The passed verdict differs from the exceedance line in this one letter. This pins the
    // constant used by the tests; the edge cases below compare it with real output.
    EXPECT_NE(not_exceeded_kzp.find(" \xD1\x81 \xD1\x83\xD1\x87"), std::string::npos); // Cyrillic с
}

TEST(StrengthCheck, BurstEvaluationEdges) {
    struct evaluation_case {
        const char* name;
        std::vector<std::pair<double, double>> nodes;
        std::string kzp;
        lines expected;
    };
    // The order in expected counts: exceedances come before passed verdicts, and warnings about
    // inputs come last. With КЗП 85 the allowed load is 30 × 0,85 = 25,5, so 25.5 at 400 m passes,
    // 25.6 at 500 m is named, and the larger 26.1 at 800 m is not, since the first node over the
    // limit is reported rather than the worst. An empty КЗП acts as 0: the load 0 passes and 0.5
    // fails. Nodes need not be sorted by depth: after 1300 m the scan still reaches 1150 m.
    const std::vector<evaluation_case> cases = {
        {"equal to the limit is no exceedance",
         {{0, 30}, {1200, 30}},
         "100",
         {not_exceeded, not_exceeded_kzp}},
        {"deeper than the string does not count",
         {{1200, 29}, {1201, 50}},
         "100",
         {not_exceeded, not_exceeded_kzp}},
        {"the scan goes past deep nodes",
         {{1300, 50},
          {
              1100,
              30,
          },
          {1150, 30.5}},
         "100",
         {"Крит.: превышена прочность на разрыв на гл.z=1150 со значением P=30,5000МПа",
          "Крит.: превышена прочность на разрыв c учетом КЗП на гл.z=1150 со значением P=30,5МПа"}},
        {"КЗП lowers the limit",
         {{0, 0}, {400, 25.5}, {500, 25.6}, {800, 26.1}},
         "85",
         {"Крит.: превышена прочность на разрыв c учетом КЗП на гл.z=500 со значением P=25,6МПа",
          not_exceeded}},
        {"empty КЗП: any positive value",
         {{0, 0}, {10, 0.5}},
         "",
         {"Крит.: превышена прочность на разрыв c учетом КЗП на гл.z=10 со значением P=0,5МПа",
          not_exceeded, "Предупр.: не указано КЗП ОК вверх"}},
        {"fractional depth, negative values",
         {{0, -3}, {10.5, 31.000049}},
         "100",
         {"Крит.: превышена прочность на разрыв на гл.z=10,5 со значением P=31,0000МПа",
          "Крит.: превышена прочность на разрыв c учетом КЗП на гл.z=10,5 со значением "
          "P=31,000049МПа"}},
    };
    for (const auto& e : cases) {
        check_case c;
        c.in.upper().kzp = e.kzp;
        c.profile(e.nodes);
        EXPECT_EQ(c.run(2), e.expected) << e.name;
    }
}

TEST(StrengthCheck, MissingInputsOfEachMode) {
    check_case c;
    // Replaces all the filled inputs with defaults; the profile goes into the state and is left in
    // place for all four tabs.
    c.in = calc::well_inputs{};
    c.profile({{0, 1}, {100, 1}}); // no evaluation: its inputs are missing
    EXPECT_EQ(c.run(1), (lines{"Крит: не введена глубина забоя",
                               "Крит: не указан номер строки манометра, учитываемой в расчете",
                               "Предупр.: не введена плотность жидкости в скв."}));
    // Tab 2 asks for the upper string alone, so nothing about ОК низ may appear here.
    EXPECT_EQ(c.run(2),
              (lines{"Крит: не введена глубина забоя", "Крит: не выбрана ОК верх",
                     "Крит: отсутствует прочность на разрыв колонны",
                     "Крит: не указана глубина ОК вверх", "Предупр.: не указано КЗП ОК вверх",
                     "Предупр.: не введена плотность жидкости в скв."}));
    // The critical lines that tabs 3 and 4 have in common, in output order. Each tab's own lines
    // are appended to a copy: the cement for tab 3, the lowered fluid level for tab 4.
    const lines collapse_inputs = {"Крит: не введена глубина забоя",
                                   "Крит: не выбрана ОК верх",
                                   "Крит: не выбрана ОК низ",
                                   "Крит: отсутствует прочность на смятие ОК верх",
                                   "Крит: отсутствует прочность на смятие ОК низ",
                                   "Крит: не указана глубина ОК вверх",
                                   "Крит: не указана глубина ОК низ"};
    lines mode3 = collapse_inputs;
    mode3.insert(mode3.end(),
                 {"Крит.: не указаны параметры цемента №1", "Предупр.: не указано КЗП ОК вверх",
                  "Предупр.: не указано КЗП ОК низ",
                  "Предупр.: не введена плотность жидкости в скв.",
                  "Предупр.: не указаны параметры цемента №2"});
    EXPECT_EQ(c.run(3), mode3);
    lines mode4 = collapse_inputs;
    mode4.insert(mode4.end(),
                 {"Предупр.: не указано КЗП ОК вверх", "Предупр.: не указано КЗП ОК низ",
                  "Предупр.: не введена плотность жидкости в скв.",
                  "Предупр.: не введена глубина снижения уровня жидкости"});
    EXPECT_EQ(c.run(4), mode4);
}

TEST(StrengthCheck, CollapseOfBothStringsWithoutExceedance) {
    check_case c;
    // An incomplete second slurry is a warning, so the collapse verdicts are still given.
    c.in.slurries[1].top = "";
    // The upper string meets at most 10 against 30 by its 1200 m, the lower one 20 against 40 at
    // 2000 m.
    c.profile({{0, 0}, {1000, 10}, {2000, 20}});
    EXPECT_EQ(c.run(3), (lines{"Крит: прочность на смятие ОК верх не превышена",
                               "Крит: прочность на смятие с учетом КЗП ОК верх не превышена",
                               "Крит: прочность на смятие ОК низ не превышена",
                               "Крит: прочность на смятие с учетом КЗП ОК низ не превышена",
                               "Предупр.: не указаны параметры цемента №2"}));
    // Allowed for the lower string is now 40 × 0,40 = 16, below the load of 20, while its bare
    // strength of 40 still holds. One verdict of the string therefore fails and the other passes.
    c.in.lower().kzp = "40"; // 16 MPa reached at 2000 m by the lower string only
    c.in.level_drop_depth = "";
    // The second slurry is still incomplete from the run above, but tab 4 does not mention it.
    EXPECT_EQ(c.run(4),
              (lines{"Крит: прочность на смятие ОК верх не превышена",
                     "Крит: прочность на смятие с учетом КЗП ОК верх не превышена",
                     "Крит.: превышена прочность на смятие ОК низ c учетом КЗП на гл.z=2000 со "
                     "значением P=20МПа",
                     "Крит: прочность на смятие ОК низ не превышена",
                     "Предупр.: не введена глубина снижения уровня жидкости"}));
}

TEST(StrengthCheck, EmptyProfileGivesOnlyInputLines) {
    check_case c;
    // The inputs are complete, so there is nothing to complain about, and without nodes no verdict
    // is given either: an empty profile must not read as a passed check.
    EXPECT_TRUE(c.run(2).empty());
    EXPECT_TRUE(c.run(3).empty());
}

TEST(StrengthCheck, GaugeAgainstBopTestPressure) {
    struct gauge_case {
        const char* name;
        std::string row, gauge, bop;
        bool bop_checked;
        lines expected;
        // Comes last with a default, so table entries may leave it out and mean a ticked row.
        bool gauge_row_checked = true;
    };
    // The limit for a BOP pressure of 20 is 16: a reading of 16 is within it and 16,01 is above.
    const std::string above = "Крит.: Превышение давления на манометре над Р опресс ПВО*80%";
    const std::string within = "Крит.: Давления на манометре не превышает Р опресс ПВО*80%";
    const std::string negative = "Предупр.: Отрицательное давление на манометре, перепроверить "
                                 "плотность жидк. в скважине";
    const std::string no_bop = "Предупр.:возможно не введено давление оппресовки ПВО";
    // A ticked gauge row that gives no pressure, and a reading without the BOP test pressure
    // to check it against, are missing inputs: no check passes on them.
    const std::string no_row = "Крит: не указан номер строки манометра, учитываемой в расчете";
    const auto absent = [](const char* row) {
        return "Крит: строки манометра №" + std::string(row) +
               ", учитываемой в расчете, нет в таблице";
    };
    const std::string incomplete = "Крит: строка манометра №1, учитываемая в расчете, не "
                                   "заполнена (нужны Zmin, Zmax, P град и P на маном.)";
    const std::string gauge_without_bop =
        "Крит: не введено давление опрессовки ПВО, проверка манометра не выполнена";
    // bop_checked decides only whether the no_bop warning is added; the comparison itself is made
    // either way, as "above 80 %" shows with it off. A negative reading gets its own warning and
    // no comparison, and a zero reading gives no line at all. An unticked row is not even parsed,
    // so "x" passes silently there, while the same text in a ticked row throws.
    const std::vector<gauge_case> cases = {
        {"no gauge row", "", "16", "20", true, {no_row}},
        {"row 0", "0", "16", "", true, {absent("0")}},
        {"row beyond the table", "12", "16", "", true, {absent("12")}},
        {"empty gauge cell", "1", "", "", true, {incomplete}},
        {"zero gauge", "1", "0", "20", true, {}},
        {"at 80 %", "1", "16", "20", true, {within}},
        {"above 80 %", "1", "16,01", "20", false, {above}},
        {"negative, no BOP pressure", "1", "-1", "", true, {negative, no_bop}},
        {"no BOP pressure, its line not in use", "1", "5", "", false, {gauge_without_bop}},
        {"no BOP pressure, its line in use", "1", "5", "", true, {gauge_without_bop, no_bop}},
        {"gauge row unticked, above 80 %", "1", "16,01", "20", true, {}, false},
        {"gauge row unticked, negative", "1", "-1", "", true, {}, false},
        {"gauge row unticked, not a number", "x", "16", "20", true, {}, false},
    };
    for (const auto& g : cases) {
        check_case c;
        c.in.gauge_row = g.row;
        c.in.gauge_table.set_cell(6, 1, g.gauge);
        c.in.bop_test_pressure = g.bop;
        c.in.bop_line_checked = g.bop_checked;
        c.in.gauge_row_checked = g.gauge_row_checked;
        EXPECT_EQ(c.run(1), g.expected) << g.name;
    }
    // The reading is still checked when the row lacks what the profile reads.
    check_case c;
    // A cell holding just a space counts as empty.
    c.in.gauge_table.set_cell(calc::col_zmin, 1, " ");
    c.in.gauge_table.set_cell(6, 1, "16");
    c.in.bop_test_pressure = "20";
    // The complaint about the row comes first, and the reading of 16 against 16 is still judged.
    EXPECT_EQ(c.run(1), (lines{incomplete, within}));
}

TEST(StrengthCheck, RecordsOfMissingInputsAreTheCriticalLinesOfAnEmptyWell) {
    // Every critical line a well without any input gets is a missing input; warnings about
    // missing inputs and the verdicts are not.
    check_case empty;
    empty.in = calc::well_inputs{};
    for (int tab = 1; tab <= 4; ++tab) {
        for (const checks::check_record& r : empty.records(tab)) {
            const std::string line = checks::memo_text(r);
            // rfind with position 0 tests the start of the line. The prefix stops before any
            // punctuation, so it matches both "Крит:" and "Крит.:".
            EXPECT_EQ(r.kind == checks::check_kind::missing_input, line.rfind("Крит", 0) == 0)
                << line;
        }
    }
    check_case filled;
    // Clearing this КЗП makes sure warnings are among the records, beside the verdicts.
    filled.in.lower().kzp.clear();
    filled.profile({{0, 1}, {2000, 2}});
    // Without a reading, the incomplete row would itself be a missing input on tab 1 and fail the
    // loop below.
    filled.in.gauge_table.set_cell(6, 1, "5");
    filled.in.bop_test_pressure = "20";
    for (int tab = 1; tab <= 4; ++tab) {
        for (const checks::check_record& r : filled.records(tab))
            EXPECT_NE(r.kind, checks::check_kind::missing_input) << checks::memo_text(r);
    }
}

TEST(StrengthCheck, RecordsCarryTheComparison) {
    check_case c;
    c.in.upper().kzp = "90";
    // The allowed load is 27, so 28 at 600 m exceeds it but not the strength of 30, which is first
    // passed by 31.25 at 1200 m. The two records must therefore name different nodes.
    c.profile({{0, 3}, {600, 28}, {1200, 31.25}, {1201, 45}});
    const std::vector<checks::check_record> burst = c.records(2);
    ASSERT_EQ(burst.size(), 2u);
    for (const checks::check_record& r : burst) {
        EXPECT_EQ(r.kind, checks::check_kind::burst);
        EXPECT_EQ(r.string, checks::casing::upper);
        EXPECT_TRUE(r.exceeded);
    }
    // Against 30 MPa at 1200 m, against 30 × 90 % at 600 m.
    EXPECT_FALSE(burst[0].with_kzp);
    EXPECT_EQ(burst[0].limit, 30.0);
    EXPECT_EQ(burst[0].depth, 1200.0);
    EXPECT_EQ(burst[0].value, 31.25);
    EXPECT_TRUE(burst[1].with_kzp);
    // Compared exactly, so the product is written in this order: multiplying the same factors in
    // another order may round to a different double.
    EXPECT_EQ(burst[1].limit, 30.0 * 90 * 0.01);
    EXPECT_EQ(burst[1].depth, 600.0);
    EXPECT_EQ(burst[1].value, 28.0);

    c.in.gauge_table.set_cell(6, 1, "16,01");
    c.in.bop_test_pressure = "20";
    const std::vector<checks::check_record> gauge = c.records(1);
    ASSERT_EQ(gauge.size(), 1u);
    EXPECT_EQ(gauge[0].kind, checks::check_kind::gauge);
    // The 80 % share may be off in the last bit, so this comparison tolerates rounding, unlike the
    // parsed reading below.
    EXPECT_DOUBLE_EQ(*gauge[0].limit, 16.0);
    EXPECT_EQ(gauge[0].value, 16.01);
    // A gauge record has no depth at all, which differs from a depth of 0, the wellhead.
    EXPECT_FALSE(gauge[0].depth);
    EXPECT_TRUE(gauge[0].exceeded);
}

TEST(StrengthCheck, TextThatIsNotANumberStopsTheCheck) {
    // Each function spoils one input of tab 1. The BOP case first sets a valid reading, since
    // otherwise the row would count as incomplete.
    const std::vector<std::function<void(check_case&)>> spoil = {
        [](check_case& c) { c.in.gauge_row = "x"; },
        [](check_case& c) { c.in.gauge_table.set_cell(6, 1, "1.5"); },
        [](check_case& c) {
            c.in.gauge_table.set_cell(6, 1, "5");
            c.in.bop_test_pressure = "двадцать";
        },
    };
    for (const auto& s : spoil) {
        check_case c;
        s(c);
        EXPECT_THROW(c.run(1), calc::conversion_error);
    }
    check_case c;
    c.profile({{0, 1}});
    // The second character is the letter O. Text that merely starts with a digit must be refused,
    // not read as 9.
    c.in.upper().kzp = "9O";
    EXPECT_THROW(c.run(2), calc::conversion_error);
    EXPECT_THROW(c.run(3), calc::conversion_error);
}

} // namespace

// A string of two sections: the lower 58,8 MPa to 3 000 m with its top at 1 500 m under
// 37,3 MPa; the boundary node holds the smaller strength.
TEST(StrengthCheck, AnExceedanceInAStringOfSectionsNamesTheSection) {
    // Section 1 is the lowest, and numbers rise upwards. On tab 4, 38 at the 1500 m boundary
    // passes 37,3 and names section 2. On tab 3, 60 at 2000 m passes 58,8 and names section 1,
    // while 37 and 50 stay under both strengths; a passed verdict carries section 1 and its text
    // names none. On tab 2 the boundary is at 600 m, where 26 passes the upper section's 25, and
    // 29 at 1200 m stays under 30.
    const struct {
        int tab;
        std::vector<std::pair<double, double>> nodes;
        lines expected;
        int section;
    } cases[] = {
        {4,
         {{0, 5}, {1500, 38}, {2000, 40}, {3000, 45}},
         {"Крит.: превышена прочность на смятие ОК низ (секция 2) на гл.z=1500 со значением "
          "P=38,0000МПа",
          "Крит.: превышена прочность на смятие ОК низ (секция 2) c учетом КЗП на гл.z=1500 со "
          "значением P=38МПа"},
         2},
        {3,
         {{0, 5}, {1500, 30}, {2000, 60}},
         {"Крит.: превышена прочность на смятие ОК низ (секция 1) на гл.z=2000 со значением "
          "P=60,0000МПа",
          "Крит.: превышена прочность на смятие ОК низ (секция 1) c учетом КЗП на гл.z=2000 со "
          "значением P=60МПа"},
         1},
        {3,
         {{0, 5}, {1500, 37}, {2000, 50}},
         {"Крит: прочность на смятие ОК низ не превышена",
          "Крит: прочность на смятие с учетом КЗП ОК низ не превышена"},
         1},
        {2,
         {{0, 3}, {600, 26}, {1200, 29}},
         {"Крит.: превышена прочность на разрыв (секция 2) на гл.z=600 со значением P=26,0000МПа",
          "Крит.: превышена прочность на разрыв (секция 2) c учетом КЗП на гл.z=600 со значением "
          "P=26МПа"},
         2},
    };
    for (const auto& c : cases) {
        check_case k;
        k.in.bottom_depth = "3000";
        k.in.lower().depth = "3000";
        k.in.lower().lowest().collapse = "58,8";
        k.in.lower().lowest().top = "1500";
        // Copies the lowest section, at index 0, to lie above it at index 1; the strength alone is
        // then changed.
        k.in.lower().sections.push_back(k.in.lower().lowest());
        k.in.lower().sections[1].collapse = "37,3";
        k.in.upper().lowest().burst = "30";
        k.in.upper().lowest().top = "600";
        k.in.upper().sections.push_back(k.in.upper().lowest());
        k.in.upper().sections[1].burst = "25";
        k.profile(c.nodes);
        // Tab 2 judges the upper string; for tabs 3 and 4 the table looks at the lower one.
        const checks::casing string = c.tab == 2 ? checks::casing::upper : checks::casing::lower;
        lines out;
        for (const checks::check_record& r : k.records(c.tab)) {
            // Drops the other string's verdicts and any input lines, so expected lists just the
            // string under test.
            if (r.is_evaluation() && r.string == string) {
                out.push_back(checks::memo_text(r));
                EXPECT_EQ(r.section, c.section) << out.back();
            }
        }
        // Also catches a tab that returned no verdict for the string, since out would then be
        // empty.
        EXPECT_EQ(out, c.expected);
    }
}

// A burst case that may check either string names the string, and its section after it; only
// the case of the upper string alone keeps its texts without a name.
TEST(StrengthCheck, BurstOfACaseOnEitherStringNamesTheString) {
    check_case k;
    // The lower string holds 50 below 1500 m and 30 above. At the boundary the smaller value
    // counts, so 32 exceeds it there, while 40 at 2000 m stays under 50.
    k.in.lower().lowest().burst = "50";
    k.in.lower().lowest().top = "1500";
    k.in.lower().sections.push_back(k.in.lower().lowest());
    k.in.lower().sections[1].burst = "30";
    k.in.cases_on = {"tubing_leak"};
    // These inputs belong to the leak case and are filled so that the output holds the two
    // exceedances and nothing else.
    k.in.cases.gas_density = "0,2";
    k.in.cases.packer_depth = "1900";
    k.in.cases.packer_fluid_density = "1,1";
    for (const auto& [z, p] :
         std::vector<std::pair<double, double>>{{0, 25}, {1500, 32}, {2000, 40}}) {
        k.state.depth_mas.push_back(z);
        // Filled by hand because profile() does not touch this array. The upper string's array
        // stays empty, so no verdict on that string is expected.
        k.state.tubing_leak_mas[calc::lower_string].push_back(p);
    }
    EXPECT_EQ(k.run(checks::tab_number(checks::result_tab::tubing_leak)),
              (lines{"Крит.: превышена прочность на разрыв ОК низ (секция 2) на гл.z=1500 со "
                     "значением P=32,0000МПа",
                     "Крит.: превышена прочность на разрыв ОК низ (секция 2) c учетом КЗП на "
                     "гл.z=1500 со значением P=32МПа"}));
}

// Tension texts name the section after the string, whichever the place of the string's name.
TEST(StrengthCheck, TensionTextsOfSectionsNameTheSectionAfterTheString) {
    // Built by hand, so memo_text is tested alone, without inputs or a profile.
    checks::check_record r;
    r.kind = checks::check_kind::tension;
    r.string = checks::casing::lower;
    r.exceeded = true;
    // A depth of 0 is a real place here and must be printed as "гл.z=0", not treated as absent.
    r.depth = 0;
    r.value = 2500;
    r.section = 2;
    r.several_sections = true;
    EXPECT_EQ(checks::memo_text(r),
              "Крит.: превышена прочность на растяжение ОК низ (секция 2) на гл.z=0 со значением "
              "Q=2500,0000кН");
    // For tension this flag selects the n3 wording, puts the string's name after the factor and
    // drops the four fixed decimals. In the pressure texts the name comes before "c учетом КЗП".
    r.with_kzp = true;
    EXPECT_EQ(checks::memo_text(r), "Крит.: превышена прочность на растяжение с учетом n3 ОК низ "
                                    "(секция 2) на гл.z=0 со значением Q=2500кН");
    // The section number is still 2, but the text must leave it out: this flag alone decides
    // whether a section is named.
    r.several_sections = false;
    EXPECT_EQ(checks::memo_text(r), "Крит.: превышена прочность на растяжение с учетом n3 ОК низ "
                                    "на гл.z=0 со значением Q=2500кН");
}
