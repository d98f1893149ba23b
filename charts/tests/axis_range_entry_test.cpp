/*
 * Checks how two typed axis limits become an ordered pair. A table feeds text pairs, with a flag
 * for the field typed in, to range_from_fields and compares the numbers and the optional
 * replacement texts. Input that must throw follows.
 */
#include "charts/axis_range_entry.h"

#include "calc/input_number.h"
#include "calc/number_format.h"

#include <gtest/gtest.h>

namespace {

TEST(RangeFromFields, OrderedLimitsAndTheTenthSpread) {
    struct range_case {
        std::string from, to;
        bool typed_in_from;
        double expected_from, expected_to;
        std::optional<std::string> from_text, to_text;
    };
    // The typed limit stays and its partner moves past it by a tenth of their gap: -5,5 and -10
    // lie 4.5 apart, so from becomes -10 - 0.45 = -10.45. Equal limits stay as they are, and only
    // a moved limit gets a text.
    const std::vector<range_case> cases = {
        {"10", "20", true, 10, 20, std::nullopt, std::nullopt},
        {"100", "50", true, 100, 105, std::nullopt, "105,0000"},
        {"100", "50", false, 45, 50, "45,0000", std::nullopt},
        {"7", "7", true, 7, 7, std::nullopt, std::nullopt},
        {"-5,5", "-10", false, -10.45, -10, "-10,4500", std::nullopt},
        {"0,5", "0,25", true, 0.5, 0.525, std::nullopt, "0,5250"},
    };
    for (const auto& c : cases) {
        const charts::range_entry r = charts::range_from_fields(c.from, c.to, c.typed_in_from);
        EXPECT_DOUBLE_EQ(r.from, c.expected_from) << c.from << ' ' << c.to;
        EXPECT_DOUBLE_EQ(r.to, c.expected_to) << c.from << ' ' << c.to;
        EXPECT_EQ(r.from_text, c.from_text) << c.from << ' ' << c.to;
        EXPECT_EQ(r.to_text, c.to_text) << c.from << ' ' << c.to;
    }
    // The decimal separator is a comma, so a point throws although the limits are in order.
    EXPECT_THROW(charts::range_from_fields("5.5", "9", true), calc::conversion_error);
    // The partner's new limit would be infinite: stopped, naming the field.
    for (const bool typed_in_from : {true, false}) {
        try {
            charts::range_from_fields("1e308", "-1e308", typed_in_from);
            ADD_FAILURE() << "no error";
        } catch (const calc::non_finite_error& e) {
            EXPECT_NE(std::string(e.what()).find(typed_in_from ? "«до»" : "«от»"),
                      std::string::npos);
        }
    }
}

} // namespace
