// Number input and both number formats: arbitrary texts are read, arbitrary doubles are
// written and must read back to within the rounding of their format.
#include "calc/input_number.h"
#include "calc/number_format.h"
#include "fuzz_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

void read_text(const std::string& text) {
    try {
        const double value = calc::input_number(text);
        if (!std::isfinite(value))
            std::abort(); // the input rules accept finite numbers only
    } catch (const calc::conversion_error&) {
    }
    try {
        calc::input_whole_number(text);
    } catch (const calc::conversion_error&) {
    }
    calc::dot_to_comma(text);
}

// The formatted text reads back within `tolerance` of the value.
void expect_read_back(double value, const std::string& text, double tolerance) {
    double back = 0.0;
    try {
        back = calc::input_number(text);
    } catch (const calc::conversion_error&) {
        // Rounded up past the largest double, the text is right but has no double to read into.
        if (std::fabs(value) + tolerance >= std::numeric_limits<double>::max())
            return;
        std::fprintf(stderr, "%.17g written as \"%s\" does not read back\n", value, text.c_str());
        std::abort();
    }
    if (std::fabs(back - value) > tolerance) {
        std::fprintf(stderr, "%.17g written as \"%s\" reads back as %.17g\n", value, text.c_str(),
                     back);
        std::abort();
    }
}

void write_number(double value, int significant) {
    const std::string general = calc::format_general(value, significant);
    const std::string fixed = calc::format_fixed(value);
    // A value that is not finite has no text to read back; it must only not crash.
    if (!std::isfinite(value))
        return;
    const double magnitude = std::fabs(value);
    // Half a unit in the last kept digit, with room for the double's own rounding.
    const double slack = magnitude * 1e-15 + 1e-300;
    const double significant_step = magnitude * std::pow(10.0, 1 - significant);
    expect_read_back(value, general, significant_step + slack);
    expect_read_back(value, fixed, std::max(0.5e-4, magnitude * 1e-7) + slack);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_input input(data, size);
    const auto mode = input.take<std::uint8_t>();
    if (mode % 2 == 0) {
        read_text(input.take_rest());
        return 0;
    }
    const int significant = 1 + input.take<std::uint8_t>() % 15;
    while (!input.empty())
        write_number(input.take<double>(), significant);
    return 0;
}
