/*
 * Checks how typed texts become numbers. input_number reads decimals written with a comma,
 * input_whole_number reads integers, and both report a refused text through a conversion_error
 * that carries the text and the kind of number expected. is_blank_cell and given_number cover
 * cells that may be left empty, and read_input adds to the error the field the text came from. The
 * accepted spellings are listed as tables, and a run of generated texts compares the results with
 * std::from_chars.
 */
#include "calc/input_number.h"
#include "calc/well_inputs.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

#include <string>
#include <vector>

namespace {

struct accepted {
    std::string text;
    double value;
};

// An empty text reads as 0, but white space alone is refused in the next test. White space around
// a number is dropped, including the multi-byte no-break and ideographic spaces, and digits may be
// absent on one side of the comma, though not on both.
TEST(InputNumber, AcceptsWhatAnEngineerTypes) {
    const std::vector<accepted> cases = {
        {"", 0.0},
        {"12,5", 12.5},
        {"  12,5\t", 12.5},
        {"-3", -3.0},
        {"+3", 3.0},
        {",5", 0.5},
        {"5,", 5.0},
        {"1,5E3", 1500.0},
        {"1,5e-3", 0.0015},
        {"2E+2", 200.0},
        {"0", 0.0},
        {"-0,0100", -0.01},
        {"007", 7.0},
        {"1e308", 1e308},
        // Pasted from a spreadsheet: line breaks and no-break spaces around the number.
        {"1,2\n", 1.2},
        {"1,2\r\n", 1.2},
        {"\u00A01,2\u00A0", 1.2},
        {"\u202F-7\u3000\r\n", -7.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(calc::input_number(c.text), c.value) << '"' << c.text << '"';
}

// A decimal point is refused even in a plain "12.5", so it can never be taken for a thousands
// separator or silently accepted. "1e400" is well formed but exceeds the range of a double. The
// last text ends in the first byte of a two-byte no-break space, and half a character must not be
// trimmed as white space.
TEST(InputNumber, RefusesAnythingElseQuotingTheText) {
    const std::vector<std::string> refused = {
        "abc", "12.5",       "1,2,3", "1.000.5", "inf",    "nan",     "-inf", "1e",    "1e+",
        ",",   "-",          "+-1",   "1 2",     "12,5 м", "0x10",    " ",    "1e400", "--1",
        "e5",  "1\u00A0200", "1\n2",  "\r\n",    "\u00A0", "1,2\xC2", // white space inside or alone
    };
    for (const auto& text : refused) {
        try {
            calc::input_number(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const calc::conversion_error& e) {
            // The error keeps the text exactly as typed, with its outer white space, so that the
            // message shows what stands in the field.
            EXPECT_EQ(e.text(), text);
            EXPECT_NE(std::string(e.what()).find('"' + text + '"'), std::string::npos);
            EXPECT_EQ(e.kind(), calc::conversion_error::expected::decimal);
        }
    }
}

// what() returns a C string, which would end at a raw NUL and lose the rest of the message, so the
// message spells it as a backslash and a zero. text() still holds the real byte.
TEST(InputNumber, ANulInTheTextIsQuotedAsBackslashZero) {
    using namespace std::string_literals;
    // The literal is split in two because "\02" would be read as one octal escape, the character
    // with code 2, and not as a NUL followed by the digit 2.
    for (const std::string& text : {"1\0"s
                                    "2"s,
                                    "\0"s}) {
        try {
            calc::input_number(text);
            ADD_FAILURE() << "accepted a NUL";
        } catch (const calc::conversion_error& e) {
            EXPECT_EQ(e.text(), text);
            std::string shown = text;
            shown.replace(shown.find('\0'), 1, "\\0");
            // rfind with position 0 can match only at the start, so this tests that the message
            // begins with the quoted text.
            EXPECT_EQ(std::string(e.what()).rfind('"' + shown + "\" — не число.", 0), 0u)
                << e.what();
        }
    }
}

TEST(InputNumber, ExponentTooLongIsAnErrorWhateverTheDecimals) {
    // Decimals enough to bring a capped exponent back into range must not give a value.
    const std::string text = "1," + std::string(99998, '0') + "e1000000000";
    EXPECT_THROW(calc::input_number(text), calc::conversion_error);
    EXPECT_THROW(calc::input_number("1e100000"), calc::conversion_error);
    EXPECT_EQ(calc::input_number("1e-00000000000000000003"), 1e-3); // long only in zeros
}

// The calculation, the table recalculation and the plausibility check skip a blank cell and
// the export leaves it out; a cell of white space alone is blank, anything else is a text.
TEST(BlankCell, IsNothingButWhiteSpace) {
    // This differs from input_number, which reads an empty text as 0 and refuses a lone space.
    // Code that must skip empty cells therefore has to ask here before converting.
    const struct {
        std::string text;
        bool blank;
    } cases[] = {
        {"", true},   {"\r", true},   {"\r\r", true}, {"\r\n", true},
        {"\n", true}, {" ", true},    {"  \t", true}, {"\u00A0 ", true},
        {"0", false}, {"1\r", false}, {" x ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::is_blank_cell(c.text), c.blank) << '"' << c.text << '"';
}

// Never throws for these texts: a refused one gives no value, just like a blank one. A typed "0"
// gives a value that is present and equal to 0, so it stays distinct from an empty cell.
TEST(GivenNumber, IsNoneForABlankTextOrOneThatIsNotANumber) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"", std::nullopt}, {" \t", std::nullopt}, {"1.5", std::nullopt}, {"x", std::nullopt},
        {"0", 0.0},         {" 1,5 ", 1.5}};
    for (const auto& c : cases)
        EXPECT_EQ(calc::given_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(InputWholeNumber, AcceptsSignedWholeNumbers) {
    EXPECT_EQ(calc::input_whole_number("2"), 2);
    EXPECT_EQ(calc::input_whole_number(" 9 "), 9);
    EXPECT_EQ(calc::input_whole_number("\u00A09\r\n"), 9);
    EXPECT_EQ(calc::input_whole_number("-1"), -1);
    EXPECT_EQ(calc::input_whole_number("+4"), 4);
    EXPECT_EQ(calc::input_whole_number("0"), 0);
}

// Unlike input_number, an empty text is an error here and not 0. The spelling counts as well as
// the value: "2,0" and "1e2" are whole in value but still refused. Eleven nines do not fit a
// 32-bit integer and are reported with the same kind as a misspelt text.
TEST(InputWholeNumber, RefusesFractionsLettersAndOverflow) {
    for (const std::string text : {"", "abc", "2,0", "2.0", "1e2", "+-1", "-", "99999999999"}) {
        try {
            calc::input_whole_number(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const calc::conversion_error& e) {
            EXPECT_EQ(e.text(), text);
            EXPECT_EQ(e.kind(), calc::conversion_error::expected::whole);
        }
    }
}

} // namespace

namespace {

// The short-number path must give the very double the standard conversion gives.
TEST(InputNumber, MatchesTheStandardConversionBitForBit) {
    // The fixed seed makes a failing text come up again on the next run with the same library.
    std::mt19937_64 random(12345);
    std::uniform_int_distribution<int> digit(0, 9);
    // Eighteen digits run past 2^53, about 9.007e15, up to which a double holds every whole
    // number, so the texts include digit strings that must be rounded.
    std::uniform_int_distribution<int> length(1, 18);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int n = 0; n < 20000; ++n) {
        std::string digits;
        for (int k = length(random); k > 0; --k)
            digits.push_back(static_cast<char>('0' + digit(random)));
        // The remainder keeps the comma inside the text or at either end: for "47" a draw of 5
        // gives 5 % 3 = 2, so "47,". With a draw of at most 9, no more than nine digits stand
        // before the comma.
        const std::size_t comma = static_cast<std::size_t>(digit(random)) % (digits.size() + 1);
        std::string typed = digits;
        typed.insert(comma, ",");
        std::string standard = digits;
        standard.insert(comma, ".");
        // Every third text gets an exponent from -30 to 30, so both forms are compared in one run.
        if (n % 3 == 0) {
            const std::string e = "e" + std::to_string(exponent(random));
            typed += e;
            standard += e;
        }
        double expected = 0.0;
        // from_chars ignores the locale and expects a point, which is why the same digits are also
        // built with one.
        std::from_chars(standard.data(), standard.data() + standard.size(), expected);
        ASSERT_EQ(calc::input_number(typed), expected) << typed;
        ASSERT_EQ(calc::input_number("-" + typed), -expected) << typed;
    }
}

} // namespace

// The depth reads correctly although the density is unreadable: read_input converts only the field
// it is asked for, and its error names that field.
TEST(ReadInput, AConversionErrorNamesTheFieldItCameFrom) {
    calc::well_inputs in;
    in.fluid_density = "1.2";
    in.bottom_depth = "3000";
    EXPECT_EQ(calc::read_input(in, calc::input_field::bottom_depth), 3000.0);
    try {
        calc::read_input(in, calc::input_field::fluid_density);
        FAIL() << "\"1.2\" read as a number";
    } catch (const calc::conversion_error& e) {
        EXPECT_EQ(e.place().field, calc::input_field::fluid_density);
        EXPECT_EQ(e.text(), "1.2");
    }
    try {
        calc::input_number("abc");
    } catch (const calc::conversion_error& e) {
        EXPECT_EQ(e.place(), calc::input_place{}); // a text read on its own names no place
    }
}

// The comparison is by address, because most of the texts are empty and would be equal by value
// whichever member was returned.
TEST(ReadInput, EachFieldOfTheWindowHoldsItsOwnTextOfTheModel) {
    using f = calc::input_field;
    calc::well_inputs in;
    const struct {
        f field;
        const std::string* text;
    } fields[] = {
        {f::upper_collapse, &in.upper().lowest().collapse},
        {f::lower_burst, &in.lower().lowest().burst},
        {f::lower_kzp, &in.lower().kzp},
        {f::cement1_top, &in.slurries[0].top},
        {f::cement2_density, &in.slurries[1].density},
    };
    for (const auto& c : fields)
        EXPECT_EQ(&calc::text_of(in, c.field), c.text);
    // Every field names a text of its own.
    std::set<const std::string*> texts;
    // The set keeps one entry per distinct address, so two fields sharing a text would make it
    // smaller. The expected size equals the last field's number only while bottom_depth is 1 and
    // the numbers run on without gaps.
    const int last = static_cast<int>(f::lower_tension_factor);
    for (int k = static_cast<int>(f::bottom_depth); k <= last; ++k)
        texts.insert(&calc::text_of(in, static_cast<f>(k)));
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(last));
    // Asking for the text of no field is a mistake in the calling code, not in what was typed, so
    // it is a logic_error and not a conversion_error.
    EXPECT_THROW(calc::text_of(in, f::none), std::logic_error);
}
