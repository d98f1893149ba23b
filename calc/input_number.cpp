#include "calc/input_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace calc {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Unicode white space beyond ASCII, in UTF-8: cells pasted from a spreadsheet carry no-break
// and other spaces around their numbers.
constexpr std::string_view unicode_blanks[] = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
    "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

// Bytes of the white space character that begins (at_end: ends) the text, 0 for none.
std::size_t blank_length(std::string_view text, bool at_end) {
    if (text.empty())
        return 0;
    const char edge = at_end ? text.back() : text.front();
    if (edge == ' ' || (edge >= '\t' && edge <= '\r'))
        return 1;
    if (static_cast<unsigned char>(edge) < 0x80) // ASCII, and no part of a longer character
        return 0;
    for (std::string_view blank : unicode_blanks) {
        if (at_end ? text.size() >= blank.size() &&
                         text.compare(text.size() - blank.size(), blank.size(), blank) == 0
                   : text.compare(0, blank.size(), blank) == 0)
            return blank.size();
    }
    return 0;
}

// Trims white space; returns false when nothing remains.
bool trimmed(const std::string& text, const char*& first, const char*& last) {
    std::string_view rest(text);
    while (const std::size_t n = blank_length(rest, false))
        rest.remove_prefix(n);
    while (const std::size_t n = blank_length(rest, true))
        rest.remove_suffix(n);
    first = rest.data();
    last = rest.data() + rest.size();
    return !rest.empty();
}

std::string quoted_message(const std::string& text, conversion_error::expected kind) {
    // A NUL (pasted from a binary file) would end the message where it stands: shown as "\0".
    std::string shown;
    for (const char ch : text)
        shown += ch == '\0' ? std::string_view("\\0") : std::string_view(&ch, 1);
    // Engineers used to other programs type a point: the message says what is expected.
    return "\"" + shown + "\" — " +
           (kind == conversion_error::expected::whole
                ? "не целое число."
                : "не число. Дробную часть отделяйте запятой, например 12,5.");
}

// The parts of a decimal text that passed the grammar.
struct decimal_text {
    bool negative = false;
    std::uint64_t mantissa = 0; // the first 19 significant digits
    int significant_digits = 0;
    int scale = 0; // value = mantissa × 10^scale while significant_digits <= 19
};

// Checks sign, digits with at most one ",", at least one digit, an optional exponent.
bool parse_decimal(const char* p, const char* end, decimal_text& d) {
    if (*p == '+' || *p == '-')
        d.negative = *p++ == '-';
    int digits = 0;
    int decimals = 0;
    bool separator_seen = false;
    for (; p < end && (is_digit(*p) || *p == ','); ++p) {
        if (*p == ',') {
            if (separator_seen)
                return false;
            separator_seen = true;
            continue;
        }
        ++digits;
        if (separator_seen)
            ++decimals;
        if (d.significant_digits > 0 || *p != '0') {
            if (++d.significant_digits <= 19)
                d.mantissa = d.mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    if (digits == 0)
        return false;
    int exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool exponent_negative = false;
        if (p < end && (*p == '+' || *p == '-'))
            exponent_negative = *p++ == '-';
        if (p == end)
            return false;
        // An exponent this long is out of range for any number a field can hold; stopping
        // the count instead would let enough decimals bring a wrong value back into range.
        constexpr int longest_exponent = 99999;
        for (; p < end && is_digit(*p); ++p) {
            exponent = exponent * 10 + (*p - '0');
            if (exponent > longest_exponent)
                return false;
        }
        if (exponent_negative)
            exponent = -exponent;
    }
    d.scale = exponent - decimals;
    return p == end;
}

// Any valid text: std::from_chars wants "." and takes no "+".
double convert_with_from_chars(const char* p, const char* end, bool& ok) {
    std::string plain;
    for (; p < end; ++p) {
        if (*p != '+')
            plain.push_back(*p == ',' ? '.' : *p);
    }
    double value = 0.0;
    const auto [rest, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    ok = error == std::errc() && rest == plain.data() + plain.size() && std::isfinite(value);
    return value;
}

} // namespace

conversion_error::conversion_error(std::string text, expected kind)
    : calc_error(quoted_message(text, kind)), text_(std::move(text)), kind_(kind) {}

double input_number(const std::string& text) {
    if (text.empty())
        return 0.0;
    const char* p = nullptr;
    const char* end = nullptr;
    decimal_text d;
    if (!trimmed(text, p, end) || !parse_decimal(p, end, d))
        throw conversion_error(text, conversion_error::expected::decimal);

    // Up to 15 digits times an exactly representable power of ten is one correctly rounded
    // operation: the same double std::from_chars gives, at a fraction of its cost.
    constexpr std::array<double, 23> exact_powers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (d.significant_digits <= 15 && d.scale >= -22 && d.scale <= 22) {
        const auto m = static_cast<double>(d.mantissa);
        const double value = d.scale < 0 ? m / exact_powers[static_cast<std::size_t>(-d.scale)]
                                         : m * exact_powers[static_cast<std::size_t>(d.scale)];
        return d.negative ? -value : value;
    }
    bool ok = false;
    const double value = convert_with_from_chars(p, end, ok);
    if (!ok)
        throw conversion_error(text, conversion_error::expected::decimal);
    return value;
}

int input_whole_number(const std::string& text) {
    const auto fail = [&text]() {
        return conversion_error(text, conversion_error::expected::whole);
    };
    const char* p = nullptr;
    const char* end = nullptr;
    if (!trimmed(text, p, end))
        throw fail();
    const char* number = p;
    if (*p == '+' || *p == '-') {
        number = *p == '-' ? p : p + 1;
        ++p;
    }
    if (p == end)
        throw fail();
    for (const char* q = p; q < end; ++q) {
        if (!is_digit(*q))
            throw fail();
    }
    int value = 0;
    const auto [rest, error] = std::from_chars(number, end, value);
    if (error != std::errc() || rest != end)
        throw fail();
    return value;
}

bool is_blank_cell(const std::string& text) {
    const char* first = nullptr;
    const char* last = nullptr;
    return !trimmed(text, first, last);
}

std::optional<double> given_number(const std::string& text) {
    if (is_blank_cell(text))
        return std::nullopt;
    try {
        return input_number(text);
    } catch (const conversion_error&) {
        return std::nullopt;
    }
}

} // namespace calc
