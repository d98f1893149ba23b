#include "calc/number_format.h"
#include "checks/load_case.h"
#include "checks/memo_text.h"
#include "checks/strength_summary.h"
#include "checks/tab_run.h"
#include "lowered_level_well.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

namespace {

// What a row of the table promises is what the checks, the summary and the design read of it:
// each case's records compare its kind of load on its strings only, its summary rows are one
// per string it checks, and the design meets exactly the pressure cases of each string.
TEST(LoadCases, EveryCaseChecksWhatItsRowSays) {
    calc::well_inputs in = lowered_level_well("20", "100");
    in.upper().lowest().weight = in.lower().lowest().weight = "30";
    in.upper().lowest().joint_strength = in.lower().lowest().joint_strength = "2000";
    in.upper().tension_factor = in.lower().tension_factor = "1,5";
    for (calc::casing_string* s : {&in.upper(), &in.lower()}) {
        s->lowest().diameter = "177,8";
        s->lowest().wall = "9,19";
        s->lowest().yield_strength = "551,6";
    }
    in.gauge_row_checked = false;
    in.cases_on = checks::optional_case_ids();
    std::set<std::string> ids;
    calc::calc_state state;
    checks::no_chart sink;
    for (const checks::load_case& c : checks::load_cases()) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(ids.insert(c.id).second) << "identifiers are unique";
        const checks::tab_run run = checks::run_tab(c.tab, in, state, sink);
        EXPECT_TRUE(run.calculated);
        EXPECT_TRUE(checks::has_result(c.tab, state));
        std::set<checks::casing> strings;
        for (const checks::check_record& r : run.records) {
            EXPECT_FALSE(r.kind == checks::check_kind::missing_input) << static_cast<int>(r.about);
            if (!r.is_evaluation() || r.kind == checks::check_kind::gauge)
                continue;
            EXPECT_EQ(r.kind, c.check);
            strings.insert(r.string);
        }
        EXPECT_EQ(strings, std::set<checks::casing>(c.strings.begin(), c.strings.end()));
    }

    std::size_t rows_expected = 0;
    for (const checks::load_case& c : checks::load_cases())
        rows_expected += c.strings.size() + (c.check == checks::check_kind::gauge ? 1 : 0);
    EXPECT_EQ(checks::strength_summary(in, state).size(), rows_expected);

    for (const std::size_t string : {calc::upper_string, calc::lower_string}) {
        for (const checks::load_case& c : checks::load_cases()) {
            const std::vector<checks::result_tab> tabs = checks::pressure_tabs(in, string);
            EXPECT_EQ(std::count(tabs.begin(), tabs.end(), c.tab),
                      checks::is_pressure_case(c) && checks::checks_string(c, in, string) ? 1 : 0)
                << c.id << " string " << string;
        }
    }
}

// A case a well may switch on is checked, summarised and designed for only where it is on.
TEST(LoadCases, ACaseSwitchedOnlyWhereTheWellSaysSo) {
    calc::well_inputs in = lowered_level_well("20", "100");
    calc::calc_state state;
    for (const checks::load_case& c : checks::load_cases()) {
        if (!c.optional)
            continue;
        SCOPED_TRACE(c.id);
        for (const bool on : {false, true}) {
            in.cases_on = on ? std::vector<std::string>{c.id} : std::vector<std::string>{};
            const std::vector<checks::result_tab> tabs = checks::cases_of(in);
            EXPECT_EQ(std::count(tabs.begin(), tabs.end(), c.tab), on ? 1 : 0);
            const std::vector<checks::result_tab> designed =
                checks::pressure_tabs(in, calc::lower_string);
            EXPECT_EQ(std::count(designed.begin(), designed.end(), c.tab),
                      on && checks::is_pressure_case(c) ? 1 : 0);
            const auto rows = checks::strength_summary(in, state);
            EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                    [&c](const checks::summary_row& r) { return r.tab == c.tab; }),
                      on ? static_cast<long>(c.strings.size()) : 0);
        }
    }
}

// Lost returns say why they have no level, or that the fluid stays above the wellhead.
TEST(LoadCases, LostReturnsSayWhatTheLevelIs) {
    struct level_case {
        const char* density;
        checks::check_kind kind;
        checks::notice about;
        bool checked;
    };
    const level_case cases[] = {
        {"", checks::check_kind::missing_input, checks::notice::loss_fluid_density, false},
        {"0,5", checks::check_kind::warning, checks::notice::no_loss, true},
    };
    for (const level_case& c : cases) {
        calc::well_inputs in = lowered_level_well("20", "100");
        in.fluid_density = c.density;
        in.cases_on = {"lost_returns"};
        calc::calc_state state;
        checks::no_chart sink;
        const checks::tab_run run =
            checks::run_tab(checks::result_tab::lost_returns, in, state, sink);
        const auto noticed = std::count_if(
            run.records.begin(), run.records.end(),
            [&c](const checks::check_record& r) { return r.kind == c.kind && r.about == c.about; });
        EXPECT_EQ(noticed, 1) << c.density;
        const auto evaluations =
            std::count_if(run.records.begin(), run.records.end(),
                          [](const checks::check_record& r) { return r.is_evaluation(); });
        EXPECT_EQ(evaluations, c.checked ? 4 : 0) << c.density;
    }
}

// What a well's tabs say, in tab order: each tab's memo lines, then each summary row's verdict.
std::vector<std::string> what_the_tabs_say(const calc::well_inputs& in) {
    calc::calc_state state;
    checks::no_chart sink;
    std::vector<std::string> said;
    for (const checks::result_tab tab : checks::cases_of(in)) {
        for (const std::string& line :
             checks::memo_lines(checks::run_tab(tab, in, state, sink).records))
            said.push_back(line);
    }
    for (const checks::summary_row& row : checks::strength_summary(in, state)) {
        said.push_back(row.evaluation + " " + calc::format_general(row.largest_load) + " " +
                       (row.exceeded ? "превышение" : "норма"));
    }
    return said;
}

// Across random wells, switching the cases a well may check on adds their tabs and summary rows
// and changes nothing the other tabs say, though every tab runs on one calculation state.
TEST(LoadCases, ACaseSwitchedOnChangesNoOtherTab) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        const auto uniform = [&rng](double lo, double hi) {
            return calc::format_general(std::uniform_real_distribution<double>(lo, hi)(rng), 3);
        };
        calc::well_inputs in = lowered_level_well(uniform(5, 60), uniform(50, 100));
        in.bottom_depth = uniform(500, 5000);
        in.lower().depth = in.bottom_depth;
        in.upper().depth = uniform(100, 500);
        in.fluid_density = uniform(0.8, 2.0);
        in.level_drop_depth = uniform(0, 500);
        in.lower().lowest().collapse = uniform(10, 80);
        // A pipe body the triaxial check takes, so that it runs on the strings too.
        for (calc::casing_string* s : {&in.upper(), &in.lower()}) {
            s->lowest().diameter = "177,8";
            s->lowest().wall = uniform(6, 12);
            s->lowest().weight = uniform(20, 60);
            s->lowest().yield_strength = uniform(300, 800);
        }
        const std::vector<std::string> off = what_the_tabs_say(in);
        in.cases_on = checks::optional_case_ids();
        std::vector<std::string> on = what_the_tabs_say(in);

        std::ptrdiff_t rows = 0;       // of the cases every well checks
        std::ptrdiff_t added_rows = 0; // of those switched on
        for (const checks::load_case& c : checks::load_cases()) {
            const auto count = static_cast<std::ptrdiff_t>(
                c.strings.size() + (c.check == checks::check_kind::gauge ? 1 : 0));
            (c.optional ? added_rows : rows) += count;
        }
        ASSERT_GT(on.size(), off.size() + static_cast<std::size_t>(added_rows)) << seed;
        // The tabs every well checks come first; the summary keeps tab order, so the rows of
        // the cases switched on are its last.
        EXPECT_TRUE(std::equal(off.begin(), off.end() - rows, on.begin())) << seed;
        EXPECT_TRUE(std::equal(off.end() - rows, off.end(), on.end() - rows - added_rows)) << seed;
    }
}

} // namespace
