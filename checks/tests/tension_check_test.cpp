/*
 * Runs the tension check, and the collapse check reduced by tension, on a two-string well and
 * compares memo lines, records, summary rows and verdicts. Each test starts from the same passing
 * well and weakens or clears chosen inputs, so a changed result follows from that change. In most
 * tests run_tab fills a calc_state and returns the records; the memo and verdict are made from
 * those records, while the summary is made from the inputs and the state. The summary therefore
 * has to be asked for after the run whose results it should show.
 */
#include "calc/axial.h"
#include "checks/memo_text.h"
#include "checks/strength_check.h"
#include "checks/strength_summary.h"
#include "checks/tab_run.h"
#include "checks/verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using lines = std::vector<std::string>;

// Two strings of 244,48 × 11,99 mm L80 pipe (69,94 kg/m; long round 3 972 kN, body 4 831 kN)
// in a 2 000 m well: the upper one to 1 000 m, the lower one to 2 000 m.
calc::well_inputs two_strings() {
    calc::well_inputs in;
    in.gradient_table.rows.resize(50);
    in.gauge_table.rows.resize(10);
    in.bottom_depth = "2000";
    in.fluid_density = "1,2";
    in.upper().depth = "1000";
    in.lower().depth = "2000";
    // Both strings get the same pipe, so they differ only in length. The force grows by
    // 9,81·0,001·69,94 = 0,6861 kN per metre of pipe below a node: at the wellhead 686,1 kN for
    // the upper string and 1 372,2 kN for the lower. The limit is the smaller of joint and body
    // strength, 3 972 kN, or about 3 454 kN after dividing by 1,15, so the unchanged well passes
    // all four checks.
    for (calc::casing_string* s : {&in.upper(), &in.lower()}) {
        s->tension_factor = "1,15";
        calc::pipe_section& pipe = s->lowest();
        pipe.pipe = "L80";
        pipe.diameter = "244,48";
        pipe.wall = "11,99";
        pipe.weight = "69,94";
        pipe.yield_strength = "551,6";
        pipe.joint_strength = "3972";
        pipe.body_yield = "4831";
    }
    return in;
}

// Takes a fresh state on each call, so nothing calculated for one case can reach the next one in a
// table.
lines tension_memo(const calc::well_inputs& in) {
    calc::calc_state state;
    checks::no_chart sink;
    return checks::memo_lines(
        checks::run_tab(checks::result_tab::tension, in, state, sink).records);
}

} // namespace

// Each case compares the whole memo, so the order of lines counts as well as their text: the upper
// string before the lower and, within a string, the plain check before the one with n3. A notice
// of a missing n3 or of missing inputs comes ahead of the checks, a warning after them.
TEST(TensionCheck, MemoOfTheTensionTab) {
    const std::string upper_ok = "Крит: прочность на растяжение ОК верх не превышена";
    const std::string upper_n3_ok =
        "Крит: прочность на растяжение с учетом n3 ОК верх не превышена";
    const std::string lower_ok = "Крит: прочность на растяжение ОК низ не превышена";
    const std::string lower_n3_ok = "Крит: прочность на растяжение с учетом n3 ОК низ не превышена";
    const struct {
        const char* name;
        std::function<void(calc::well_inputs&)> change;
        lines expected;
    } cases[] = {
        {"both pass", [](calc::well_inputs&) {}, {upper_ok, upper_n3_ok, lower_ok, lower_n3_ok}},
        // 1 372,2 kN at the wellhead against 1 300 kN, and against 1 300 / 1,15 from 845 m up.
        {"weak joint of the lower string",
         [](calc::well_inputs& in) { in.lower().lowest().joint_strength = "1300"; },
         {upper_ok, upper_n3_ok,
          "Крит.: превышена прочность на растяжение ОК низ на гл.z=0 со значением "
          "Q=1372,2228кН",
          "Крит.: превышена прочность на растяжение с учетом n3 ОК низ на гл.z=0 со значением "
          "Q=1372,2228кН"}},
        {"n3 empty leaves its pair out, a check not made",
         [](calc::well_inputs& in) { in.upper().tension_factor.clear(); },
         {"Крит: не указан запас n3 ОК верх, проверка с учетом n3 не выполнена", upper_ok, lower_ok,
          lower_n3_ok}},
        {"missing inputs",
         [](calc::well_inputs& in) {
             // The gaps are spread over both strings, and the expected memo then has no check line
             // for either. The missing depth of the lower string is told before the missing weight
             // of the upper one, so these lines are not grouped by string. Joint and body strength
             // are cleared together and give one line.
             in.upper().lowest().weight.clear();
             in.lower().lowest().joint_strength.clear();
             in.lower().lowest().body_yield.clear();
             in.lower().depth.clear();
         },
         {"Крит: не указана глубина ОК низ", "Крит: отсутствует вес 1 м ОК верх",
          "Крит: отсутствует прочность на растяжение ОК низ"}},
        {"buoyancy without a density",
         [](calc::well_inputs& in) {
             // A missing density does not stop the check: the four results stay and the warning is
             // added at the end.
             in.buoyancy = true;
             in.fluid_density.clear();
         },
         {upper_ok, upper_n3_ok, lower_ok, lower_n3_ok,
          "Предупр.: не введена плотность жидкости в скв."}},
    };
    for (const auto& c : cases) {
        calc::well_inputs in = two_strings();
        c.change(in);
        EXPECT_EQ(tension_memo(in), c.expected) << c.name;
    }
}

// A string with no node of the grid down to its depth is not exceeded, as the pressure tabs
// say of it, rather than left out of the memo.
TEST(TensionCheck, AStringAboveTheFirstNodeIsNotExceeded) {
    // Four lines in total, with both upper lines among them, mean that the string was neither
    // dropped nor replaced by a notice. The position of the lines is left open here.
    const struct {
        const char* name;
        const char* bottom;
        const char* upper_depth;
        const char* lower_depth;
    } cases[] = {
        {"a string depth below 0", "2000", "-10", "2000"},
        {"a string above the only node of a shallow well", "0,5", "0,4", "0,5"},
    };
    for (const auto& c : cases) {
        calc::well_inputs in = two_strings();
        in.bottom_depth = c.bottom;
        in.upper().depth = c.upper_depth;
        in.lower().depth = c.lower_depth;
        const lines memo = tension_memo(in);
        EXPECT_EQ(memo.size(), 4u) << c.name;
        for (const char* line : {"Крит: прочность на растяжение ОК верх не превышена",
                                 "Крит: прочность на растяжение с учетом n3 ОК верх не превышена"})
            EXPECT_NE(std::find(memo.begin(), memo.end(), line), memo.end()) << c.name << line;
    }
}

// Reads the fields of the record instead of its text. The wellhead force of 686,1 kN is over 600
// kN, and the first record is the plain check of the upper string, so its limit is the bare 600
// and not 600 / 1,15. The last expectation shows that the run also left its result in the state.
TEST(TensionCheck, AnExceedanceIsARecordTheVerdictReads) {
    calc::well_inputs in = two_strings();
    in.upper().lowest().joint_strength = "600"; // 9,81·0,001·69,94·(1000 − z) > 600 above 125 m
    calc::calc_state state;
    checks::no_chart sink;
    const checks::tab_run run = checks::run_tab(checks::result_tab::tension, in, state, sink);
    ASSERT_FALSE(run.records.empty());
    const checks::check_record& plain = run.records.front();
    EXPECT_EQ(plain.kind, checks::check_kind::tension);
    EXPECT_TRUE(plain.exceeded);
    EXPECT_EQ(plain.limit, 600.0);
    EXPECT_EQ(plain.depth, 0.0);
    EXPECT_TRUE(checks::has_result(checks::result_tab::tension, state));
}

// The state is filled by hand and strength_check is called directly, so the load is a flat 15 MPa
// at three nodes and only the strength can change between the calls. With kzp at 100 the plain
// check and the one with kzp are expected to turn out alike for a string.
TEST(TensionCheck, CollapseReducedByTensionInTheCollapseTabs) {
    calc::well_inputs in = two_strings();
    in.upper().kzp = in.lower().kzp = "100";
    in.upper().lowest().collapse = in.lower().lowest().collapse = "20";
    in.level_drop_depth = "1000";
    // A soft steel: at the wellhead 686,1 kN over 8 757 mm² × 200 MPa gives r = 0,39 and
    // k = 0,745, so 20 MPa becomes 14,9; at 500 m k = 0,888.
    in.upper().lowest().yield_strength = "200";
    calc::calc_state state;
    state.depth_mas = {0, 500, 1000};
    state.exploit_mas[0] = {15, 15, 15};
    // Captures by reference, so each call sees the inputs as they stand at that moment; the edits
    // between calls rely on this.
    const auto memo = [&] {
        return checks::memo_lines(checks::strength_check(checks::result_tab::operation, in, state));
    };
    const lines plain = {"Крит: прочность на смятие ОК верх не превышена",
                         "Крит: прочность на смятие с учетом КЗП ОК верх не превышена",
                         "Крит: прочность на смятие ОК низ не превышена",
                         "Крит: прочность на смятие с учетом КЗП ОК низ не превышена"};
    EXPECT_EQ(memo(), plain);
    // Only the flag changes. The upper string now fails at the wellhead, 14,9 against 15 MPa,
    // while the lower one keeps its yield strength of 551,6 MPa: 1 372,2 kN over 8 757 mm² is
    // about 157 MPa, a ratio of 0,28, and it still holds.
    in.tension_reduces_collapse = true;
    EXPECT_EQ(memo(),
              (lines{"Крит.: превышена прочность на смятие ОК верх на гл.z=0 со значением "
                     "P=15,0000МПа",
                     "Крит.: превышена прочность на смятие ОК верх c учетом КЗП на гл.z=0 со "
                     "значением P=15МПа",
                     "Крит: прочность на смятие ОК низ не превышена",
                     "Крит: прочность на смятие с учетом КЗП ОК низ не превышена"}));
    const std::vector<checks::check_record> records =
        checks::strength_check(checks::result_tab::operation, in, state);
    // The record's limit is the reduced strength, not the 20 MPa that was entered. The force is
    // multiplied by 1000 to turn kN into N, since mm² × MPa is also N and the factor takes a plain
    // ratio.
    EXPECT_NEAR(
        *records.front().limit,
        20 * calc::collapse_factor(686.1228 * 1000 / (calc::steel_area(244.48, 11.99) * 200)),
        1e-3);

    // Without a yield strength there is no ratio to reduce by, so the string is checked at its
    // full strength and a warning closes the memo.
    in.lower().lowest().yield_strength.clear();
    const lines without_yield = memo();
    ASSERT_FALSE(without_yield.empty());
    EXPECT_EQ(without_yield.back(),
              "Предупр.: нет предела текучести ОК низ, смятие без учета растяжения");
}

// Rows 6 and 7 are the tension rows of the upper and lower strings. For tension the kzp field
// carries n3, and the limit is the strength before division by it: 3 972 and 1 300, not 3 454 and
// 1 130. The exceeded flag, though, has to match the check with n3.
TEST(TensionCheck, SummaryRowsAgreeWithTheRecords) {
    calc::well_inputs in = two_strings();
    in.lower().lowest().joint_strength = "1300";
    calc::calc_state state;
    checks::no_chart sink;
    const checks::tab_run run = checks::run_tab(checks::result_tab::tension, in, state, sink);
    const std::vector<checks::summary_row> rows = checks::strength_summary(in, state);
    ASSERT_EQ(rows.size(), 8u);
    const checks::summary_row& upper = rows[6];
    const checks::summary_row& lower = rows[7];
    EXPECT_EQ(upper.evaluation, "Растяжение ОК верх");
    EXPECT_NEAR(upper.largest_load, 9.81 * 0.001 * 69.94 * 1000, 1e-9);
    EXPECT_EQ(upper.load_depth, 0.0);
    EXPECT_EQ(upper.limit, 3972.0);
    EXPECT_DOUBLE_EQ(upper.kzp, 1.15);
    EXPECT_FALSE(upper.exceeded);
    EXPECT_EQ(lower.limit, 1300.0);
    EXPECT_DOUBLE_EQ(lower.kzp, 1.15);
    EXPECT_TRUE(lower.exceeded);
    bool lower_exceeded = false;
    // Collects whether a record of the lower string with the factor applied is exceeded: 1 372,2
    // kN against 1 300 / 1,15, about 1 130 kN. The row has to give the same answer as these
    // records.
    for (const checks::check_record& r : run.records)
        lower_exceeded |= r.string == checks::casing::lower && r.with_kzp && r.exceeded;
    EXPECT_EQ(lower.exceeded, lower_exceeded);

    // Without n3 the row's check, against Q / n3, is not made, as the memo says.
    in.upper().tension_factor.clear();
    // The tab is run again after the input changed, so that the records and the state belong to
    // the same inputs. The lower string is still too weak, and that exceedance outranks the check
    // that was not made. Once its joint is back at 3 972 nothing is exceeded, and the missing n3
    // alone makes the verdict incomplete.
    const checks::tab_run without_n3 =
        checks::run_tab(checks::result_tab::tension, in, state, sink);
    EXPECT_EQ(checks::strength_summary(in, state)[6].missing, "не выполнена: не указан запас n3");
    EXPECT_EQ(checks::verdict_of(without_n3.records), checks::verdict::exceeded);
    in.lower().lowest().joint_strength = "3972";
    EXPECT_EQ(
        checks::verdict_of(checks::run_tab(checks::result_tab::tension, in, state, sink).records),
        checks::verdict::incomplete);
}

// The lower string in two sections meeting at 1 000 m; the weaker joint decides where it stands,
// at the boundary node too.
TEST(TensionCheck, EachNodeAgainstTheStrengthOfItsSection) {
    // In the first case the upper section fails at the wellhead, 1 372,2 against 1 300 kN. In the
    // second the wellhead is at 1 372,2 / 3 972 = 0,35 of its strength, while at 1 000 m the 686,1
    // kN is measured against the 500 of the section below and not the 3 972 above, a ratio of
    // 1,37. Sections are numbered from the bottom, so section 1 is the lowest.
    const struct {
        const char* lowest_joint;
        const char* upper_joint;
        double depth;
        double limit;
        int section;
        std::string text;
    } cases[] = {
        {"3972", "1300", 0, 1300, 2,
         "Крит.: превышена прочность на растяжение ОК низ (секция 2) на гл.z=0 со значением "
         "Q=1372,2228кН"},
        {"500", "3972", 1000, 500, 1,
         "Крит.: превышена прочность на растяжение ОК низ (секция 1) на гл.z=1000 со значением "
         "Q=686,1114кН"},
    };
    for (const auto& c : cases) {
        calc::well_inputs in = two_strings();
        in.lower().lowest().top = "1000";
        in.lower().lowest().joint_strength = c.lowest_joint;
        // The lowest section is copied after its top and joint are set, so the new section above
        // starts with the same values and then gets its own joint. It also carries the copied top
        // of 1 000 m, yet the first case expects it to be checked up to the wellhead.
        in.lower().sections.push_back(in.lower().lowest());
        in.lower().sections[1].joint_strength = c.upper_joint;
        calc::calc_state state;
        checks::no_chart sink;
        const checks::tab_run run = checks::run_tab(checks::result_tab::tension, in, state, sink);
        // Picks the plain check of the lower string, because the one with n3 compares against a
        // smaller strength and could name another node. The assertion below has to come before the
        // iterator is read.
        const auto lower = std::find_if(run.records.begin(), run.records.end(), [](const auto& r) {
            return r.string == checks::casing::lower && !r.with_kzp;
        });
        ASSERT_NE(lower, run.records.end());
        EXPECT_EQ(lower->depth, c.depth);
        EXPECT_EQ(lower->limit, c.limit);
        EXPECT_EQ(lower->section, c.section);
        EXPECT_EQ(checks::memo_text(*lower), c.text);
        const checks::summary_row row = checks::strength_summary(in, state)[7];
        EXPECT_TRUE(row.exceeded);
        // Told at the node of the largest force to strength, here the node the record names.
        EXPECT_EQ(row.load_depth, c.depth);
        EXPECT_EQ(row.limit, c.limit);
        EXPECT_EQ(row.section, c.section);
        EXPECT_TRUE(row.several_sections);
    }
}

// Where tension reduces collapse, tabs 3 and 4 say which section has no σт (it is not reduced)
// or no weight (the force that reduces the sections above its bottom leaves it out), as tab 5
// says a weight is missing.
TEST(TensionCheck, CollapseTabsNameTheSectionWithoutYieldStrengthOrWeight) {
    const std::string no_yield =
        "Предупр.: нет предела текучести ОК низ (секция 2), смятие без учета растяжения";
    const std::string no_weight = "Предупр.: отсутствует вес 1 м ОК низ (секция 1), снижение "
                                  "прочности на смятие от растяжения занижено";
    // The expected lists hold warnings only, and an empty list means that no warning may appear. A
    // string of one section is named without a section number, a string of two with it.
    const struct {
        const char* name;
        std::function<void(calc::well_inputs&)> change;
        lines warnings;
    } cases[] = {
        {"every input given", [](calc::well_inputs&) {}, {}},
        {"no σт in the upper section",
         [](calc::well_inputs& in) { in.lower().sections[1].yield_strength.clear(); },
         {no_yield}},
        {"no weight in the lowest section",
         [](calc::well_inputs& in) { in.lower().lowest().weight.clear(); },
         {no_weight}},
        {"no weight in a string tension does not reduce",
         [](calc::well_inputs& in) {
             // With no yield strength in either section the lower string is not reduced at all, so
             // the missing weight has nothing to distort and its warning is not expected. The two
             // yield warnings remain, section 1 first.
             in.lower().lowest().weight.clear();
             in.lower().lowest().yield_strength.clear();
             in.lower().sections[1].yield_strength.clear();
         },
         {"Предупр.: нет предела текучести ОК низ (секция 1), смятие без учета растяжения",
          no_yield}},
        {"no weight in a string of one section",
         [](calc::well_inputs& in) { in.upper().lowest().weight.clear(); },
         {"Предупр.: отсутствует вес 1 м ОК верх, снижение прочности на смятие от растяжения "
          "занижено"}},
    };
    for (const auto& c : cases) {
        calc::well_inputs in = two_strings();
        in.tension_reduces_collapse = true;
        in.upper().kzp = in.lower().kzp = "100";
        in.upper().lowest().collapse = in.lower().lowest().collapse = "20";
        in.slurries[0] = {"1,8", "1000", "800"};
        in.slurries[1] = {"1,9", "1800", "200"};
        in.level_drop_depth = "1000";
        in.lower().lowest().top = "1000";
        // The second section has to exist before the case's change is applied, since some changes
        // write to sections[1]. Being a copy of a complete section, it adds no warning of its own.
        in.lower().sections.push_back(in.lower().lowest());
        c.change(in);
        for (const checks::result_tab tab :
             {checks::result_tab::cementing, checks::result_tab::operation}) {
            // Each tab starts from an empty state, so the operation tab cannot lean on what the
            // cementing tab calculated. Both are held to the same list of warnings.
            calc::calc_state state;
            checks::no_chart sink;
            lines warnings;
            for (const checks::check_record& r : checks::run_tab(tab, in, state, sink).records) {
                // Other kinds of record are skipped, so the outcome of the strength checks on
                // these loads does not affect this test.
                if (r.kind == checks::check_kind::warning)
                    warnings.push_back(checks::memo_text(r));
            }
            EXPECT_EQ(warnings, c.warnings) << c.name << ", tab " << checks::tab_number(tab);
        }
    }
}
