#pragma once

#include "calc/input_number.h"

#include <string>

namespace calc {

// A result that overflowed (or is not a number at all) on its way to a field or cell.
class non_finite_error : public calc_error {
public:
    non_finite_error(const std::string& place, double value);
};

// The two ways the program writes a number for the user, both with the decimal comma.
// Rounding is decimal, half away from zero, applied to the shortest decimal form of the
// double, so 2,675 shown with two decimals is 2,68 as an engineer expects.

// General format: at most `significant` significant digits, no trailing zeros, no separator
// for whole values; exponent notation ("1,5E-5", "1E16") for a non-zero magnitude below
// 0,0001 or for more integer digits than `significant`.
std::string format_general(double value, int significant = 15);

// Fixed format: at most 8 significant digits and exactly four decimals ("0,0100");
// a value with more than 8 integer digits falls back to format_general(value, 8).
std::string format_fixed(double value);
// The same with the given number of decimals, for margins read to a set precision ("1,20").
std::string format_fixed(double value, int decimals);

// A value that is not finite is written "inf", "-inf" or "nan" by both formats; no such
// value may reach a field or cell (see finite_result).

// The value when it is finite; otherwise throws non_finite_error naming the field or cell
// the result was meant for.
double finite_result(double value, const std::string& place);

// Replaces the first "." by ",", the one correction the input rules make on a typed text.
std::string dot_to_comma(std::string text);

} // namespace calc
