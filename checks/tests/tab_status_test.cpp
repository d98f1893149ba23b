/*
 * Checks how a list of check records is reduced to a tab's state and reason, and which records are
 * kept as marks at nodes. The records are built by hand with two small helpers, so no calculation
 * runs here. Expected reasons come partly from memo_text, which ties the status wording to the
 * memo wording.
 */
#include "checks/memo_text.h"
#include "checks/tab_status.h"

#include <gtest/gtest.h>

using checks::check_kind;
using checks::check_record;
using checks::notice;
using checks::tab_state;

namespace {

// Depth and value are filled only for an exceeded record, so one that holds carries a limit and no
// node. The default value 31 lies just over the limit 30.
check_record evaluation(check_kind kind, bool exceeded, double depth = 1200, double value = 31) {
    check_record r;
    r.kind = kind;
    r.string = checks::casing::upper;
    r.limit = 30;
    r.exceeded = exceeded;
    if (exceeded) {
        r.depth = depth;
        r.value = value;
    }
    return r;
}

check_record notice_of(check_kind kind, notice about) {
    check_record r;
    r.kind = kind;
    r.about = about;
    return r;
}

} // namespace

// The order of the records matters in two cases: burst_over precedes collapse_over, so its text is
// the reason, while no_density precedes no_bottom and still lands on the second line. An
// exceedance also outranks a missing input in the same list.
TEST(TabStatus, StateAndReasonFromTheRecords) {
    const check_record burst_over = evaluation(check_kind::burst, true, 1200);
    const check_record collapse_over = evaluation(check_kind::collapse, true, 800);
    const check_record holds = evaluation(check_kind::burst, false);
    const check_record no_bottom = notice_of(check_kind::missing_input, notice::bottom_depth);
    const check_record no_upper = notice_of(check_kind::missing_input, notice::upper_string);
    const check_record no_density = notice_of(check_kind::warning, notice::fluid_density);
    const struct {
        const char* name;
        std::vector<check_record> records;
        tab_state state;
        std::string reason;
    } cases[] = {
        {"all hold", {holds, holds}, tab_state::passed, "проверки пройдены"},
        {"the first exceedance tells",
         {holds, burst_over, collapse_over, no_bottom},
         tab_state::exceeded,
         checks::memo_text(burst_over)},
        {"missing inputs, one line",
         {no_bottom, holds, no_upper},
         tab_state::attention,
         "нет исходных данных: не введена глубина забоя; не выбрана ОК верх"},
        {"a warning only", {holds, no_density}, tab_state::attention, memo_text(no_density)},
        {"missing inputs first, then warnings",
         {no_density, no_bottom},
         tab_state::attention,
         "нет исходных данных: не введена глубина забоя\n" + memo_text(no_density)},
    };
    for (const auto& c : cases) {
        const checks::tab_status status = checks::status_of(c.records);
        EXPECT_EQ(status.state, c.state) << c.name;
        EXPECT_EQ(status.reason, c.reason) << c.name;
    }
}

// An exceeded record without a depth is dropped, while one at depth 0 stays, since the wellhead is
// a real node and not an absent value. The two kept records hold their input order.
TEST(TabStatus, MarksOnlyExceedancesAtANode) {
    check_record gauge_over = evaluation(check_kind::gauge, true);
    gauge_over.depth.reset();
    const check_record tension_over = evaluation(check_kind::tension, true, 0, 950);
    const std::vector<check_record> marked = checks::exceedances_at_nodes(
        {evaluation(check_kind::burst, false), gauge_over, tension_over,
         evaluation(check_kind::collapse, true, 700, 12)});
    // Stops the test here on a wrong count, because the lines below index both elements.
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0].kind, check_kind::tension);
    EXPECT_EQ(*marked[1].depth, 700);
}
