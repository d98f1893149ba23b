/*
 * Writes doubles as text with a decimal comma by working on their decimal digits rather than on
 * the binary value. A finite number is split into sign, digits and separator position, rounded in
 * that form, and then laid out positionally or with an exponent. Both formats turn away infinities
 * and NaN first, because the digit splitting relies on finding an exponent in the converted text.
 * The fixed format hands values too long for it to the general one.
 */
#include "calc/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace calc {
namespace {

// value = 0,d1d2d3... × 10^(point); digits hold no leading zero and are empty for zero.
struct decimal_digits {
    bool negative = false;
    std::string digits;
    int point = 0; // count of digits before the separator
};

// The shortest text that reads back as the same double supplies the digits: 0,0125 comes as
// "1.25e-02", which gives digits "125" and point -1. Zero, also a negative one, ends with no
// digits and point 0.
decimal_digits shortest_digits(double value) {
    decimal_digits d;
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf)); // "-d.ddde+XX"
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.')
            d.digits.push_back(c);
    }
    d.point = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.point = 0;
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero; keep may be 0 or negative.
void round_to(decimal_digits& d, int keep) {
    if (static_cast<int>(d.digits.size()) <= keep)
        return;
    // With keep 0 the first digit alone decides, so 0,6 without decimals becomes 1. With a
    // negative keep the value is below a tenth of the last place shown and drops to zero.
    const bool up = keep >= 0 && d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep < 0 ? 0 : keep));
    if (up) {
        int i = keep - 1;
        // The carry runs left through the nines. 9,996 kept to three digits turns "999" into
        // "000", gains a leading 1 and moves point from 1 to 2, giving 10.
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.point = 0;
}

char digit_at(const decimal_digits& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                           : '0';
}

// Positional form with at least `decimals` digits after the separator.
std::string positional(const decimal_digits& d, int decimals) {
    // A value rounded away to nothing loses its sign, so -0,00001 with four decimals reads
    // "0,0000".
    std::string out = d.negative && !d.digits.empty() ? "-" : "";
    if (d.point <= 0) {
        out.push_back('0');
    } else {
        for (int i = 0; i < d.point; ++i)
            out.push_back(digit_at(d, i));
    }
    // Digits beyond `decimals` are still written, so callers must round first. Indexes outside the
    // digits read as 0, which supplies both the zeros after the separator in 0,0125 and the
    // padding at the end.
    const int fraction = std::max(decimals, static_cast<int>(d.digits.size()) - d.point);
    if (fraction > 0) {
        out.push_back(',');
        for (int i = 0; i < fraction; ++i)
            out.push_back(digit_at(d, d.point + i));
    }
    return out;
}

// Needs at least one digit; format_general returns "0" before it gets here.
std::string exponential(const decimal_digits& d) {
    std::string out = d.negative ? "-" : "";
    out.push_back(d.digits.front());
    if (d.digits.size() > 1) {
        out.push_back(',');
        out.append(d.digits, 1, std::string::npos);
    }
    return out + "E" + std::to_string(d.point - 1);
}

// "inf", "-inf" or "nan", spelled as the standard conversion spells them.
std::string non_finite_text(double value) {
    // NaN must be tested first: it compares false with 0 and would otherwise be written "inf".
    if (std::isnan(value))
        return "nan";
    return value < 0 ? "-inf" : "inf";
}

} // namespace

non_finite_error::non_finite_error(const std::string& place, double value)
    : calc_error(place + ": результат «" + non_finite_text(value) +
                 "» не является конечным числом и не записан.") {}

double finite_result(double value, const std::string& place) {
    if (!std::isfinite(value))
        throw non_finite_error(place, value);
    return value;
}

std::string format_general(double value, int significant) {
    if (!std::isfinite(value))
        return non_finite_text(value);
    decimal_digits d = shortest_digits(value);
    round_to(d, significant);
    if (d.digits.empty())
        return "0";
    // point < -3 means a magnitude below 0,0001.
    if (d.point < -3 || d.point > significant)
        return exponential(d);
    return positional(d, 0);
}

std::string format_fixed(double value) {
    return format_fixed(value, 4);
}

std::string format_fixed(double value, int decimals) {
    if (!std::isfinite(value))
        return non_finite_text(value);
    constexpr int significant = 8;
    const decimal_digits exact = shortest_digits(value);
    decimal_digits d = exact;
    // This trial rounding only shows whether the value outgrows eight integer digits: 99999999,6
    // rounds up to nine and is written "1E8".
    round_to(d, significant);
    if (d.point > significant)
        return format_general(value, significant);
    // Round once, to whichever limit keeps fewer digits, so no digit is rounded twice.
    d = exact;
    // 0,123449996 gives 0,1234 here; going through eight digits first would make it 0,12345 and
    // then 0,1235. For 12345,67891 the eight-digit limit wins, and the fourth decimal is padded:
    // "12345,6790".
    round_to(d, std::min(significant, exact.point + decimals));
    return positional(d, decimals);
}

std::string dot_to_comma(std::string text) {
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos)
        text[dot] = ',';
    return text;
}

} // namespace calc
