/*
 * Fixes how numbers turn into text with a decimal comma: a shortest form limited by significant
 * digits, and a form with a set number of decimals that gives way to an exponent once the integer
 * part is too long. The tables pair a value with its exact text and sit mostly on the edges where
 * rounding changes the digit count or the form. Two further tests cover values that are not finite
 * and the plain replacement of a dot.
 */
#include "calc/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct formatted {
    double value;
    std::string text;
};

TEST(FormatGeneral, ShortestFormWithDecimalComma) {
    // The exponent form starts below 0,0001 and above 15 integer digits, judged after rounding. It
    // has no plus sign and no padding zeros: 1234567890123456 has 16 digits, so it is cut to 15
    // and written with E15.
    const std::vector<formatted> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {1200.0, "1200"},
        {31.25, "31,25"},
        {2.5, "2,5"},
        {21.0, "21"},
        {-15.0, "-15"},
        {0.1 + 0.2, "0,3"}, // 15 significant digits hide the binary noise
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {0.0001, "0,0001"}, // the smallest magnitude without exponent
        {0.00009999, "9,999E-5"},
        {-0.000015, "-1,5E-5"},
        {123456789012345.0, "123456789012345"}, // 15 integer digits
        {1234567890123456.0, "1,23456789012346E15"},
        {1e20, "1E20"},
        {999999999999999.9, "1E15"}, // rounding carries into a 16th integer digit
        {1e-300, "1E-300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::format_general(c.value), c.text) << c.value;
}

TEST(FormatGeneral, FewerSignificantDigits) {
    EXPECT_EQ(calc::format_general(123456789.0, 8), "1,2345679E8");
    EXPECT_EQ(calc::format_general(12345678.0, 8), "12345678");
}

TEST(FormatFixed, FourDecimalsAtMostEightSignificantDigits) {
    // Rounding happens once, at whichever limit is reached first. 0,0000499999999 taken to 8
    // significant digits would become 0,00005 and then round up to 0,0001, which is why two passes
    // give a wrong text. Where 8 digits run out before the decimals do, zeros fill the rest.
    const std::vector<formatted> cases = {
        {0.01, "0,0100"},
        {1.2, "1,2000"},
        {31.25, "31,2500"},
        {300.0, "300,0000"},
        {0.0, "0,0000"},
        {-0.0, "0,0000"},
        {-15.0, "-15,0000"},
        {1000.0 / 3.0, "333,3333"},
        {12.34565, "12,3457"}, // halves round away from zero
        {0.03125, "0,0313"},   // an exact binary half too
        {-0.03125, "-0,0313"},
        {2.675, "2,6750"},
        {0.00004, "0,0000"},
        {-0.00004, "0,0000"}, // no "-0,0000"
        {0.00005, "0,0001"},
        {0.0000499999999, "0,0000"}, // rounded once, not first to 8 digits
        {1234.56789, "1234,5679"},   // 8 significant digits leave four decimals
        {123456.789, "123456,79"
                     "00"}, // only two decimals are significant
        {12345678.9, "12345679,0000"},
        {99999999.4, "99999999,0000"},
        {99999999.5, "1E8"}, // rounding makes nine integer digits
        {123456789.0, "1,2345679E8"},
        {-123456789.0, "-1,2345679E8"},
        {1e20, "1E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::format_fixed(c.value), c.text) << c.value;
}

TEST(FixedFormat, FewerDecimalsRoundTheSameWay) {
    const struct {
        // The binary double nearest 2,675 lies slightly below it, yet 2,68 is expected, so halves
        // are judged on the decimal digits and not on the exact binary value. 1234,5 becomes 1235,
        // not the even 1234, and with no decimals the comma goes too.
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1.2, 2, "1,20"},
        {2.675, 2, "2,68"},
        {5.0 / 5.4 * 100.0, 1, "92,6"},
        {0.004, 2, "0,00"},
        {-0.004, 2, "0,00"},
        {99.95, 1, "100,0"},
        {1234.5, 0, "1235"},
        {123456789.0, 2, "1,2345679E8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::format_fixed(c.value, c.decimals), c.text) << c.value;
}

TEST(NonFinite, FormatsSpellItAndNoResultGoesOutWithIt) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    EXPECT_EQ(calc::format_general(inf), "inf");
    EXPECT_EQ(calc::format_general(-inf, 8), "-inf");
    EXPECT_EQ(calc::format_general(nan), "nan");
    EXPECT_EQ(calc::format_fixed(inf), "inf");
    EXPECT_EQ(calc::format_fixed(-inf), "-inf");
    EXPECT_EQ(calc::format_fixed(nan), "nan");

    // A very large but finite value passes through unchanged; the check is for infinity and NaN,
    // not for size.
    EXPECT_EQ(calc::finite_result(-1e308, "Поле"), -1e308);
    for (const double value : {inf, -inf, nan}) {
        try {
            calc::finite_result(value, "Строка 2, «P до»");
            ADD_FAILURE() << "no error";
        } catch (const calc::non_finite_error& e) {
            // Searching backwards from position 0 can match only at the start, so this tests a
            // prefix: the message must open with the given field name, a colon and a space.
            EXPECT_EQ(std::string(e.what()).rfind("Строка 2, «P до»: ", 0), 0u) << e.what();
        }
    }
}

// The replacement is purely textual and does not check for a number: a comma already present is
// ignored, so 1,2.3 ends up with two.
TEST(DotToComma, ReplacesOnlyTheFirstDot) {
    EXPECT_EQ(calc::dot_to_comma("2.5"), "2,5");
    EXPECT_EQ(calc::dot_to_comma("1.000.5"), "1,000.5");
    EXPECT_EQ(calc::dot_to_comma("1,2.3"), "1,2,3");
    EXPECT_EQ(calc::dot_to_comma("12"), "12");
    EXPECT_EQ(calc::dot_to_comma(""), "");
}

} // namespace
