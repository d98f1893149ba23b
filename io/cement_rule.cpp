/*
 * Proposes where a second cement slurry starts and how long it is by reading the first slurry's
 * texts as numbers, adding them up and formatting the results as text again.
 */
#include "io/cement_rule.h"

#include "calc/number_format.h"
#include "calc/well_inputs.h"

namespace io {

std::optional<second_slurry> propose_second_slurry(const std::string& density1,
                                                   const std::string& top1,
                                                   const std::string& length1,
                                                   const std::string& density2,
                                                   const std::string& bottom_depth) {
    if (density1.empty() || top1.empty() || length1.empty() || density2.empty() ||
        bottom_depth.empty())
        return std::nullopt;
    // Two statements: an error quotes top 1 before length 1, whatever the compiler.
    using f = calc::input_field;
    const double top = calc::read_input_text(top1, f::cement1_top);
    const double s = top + calc::read_input_text(length1, f::cement1_length);
    const double H = calc::read_input_text(bottom_depth, f::bottom_depth);
    // With top 400, length 2200 and bottomhole 3000 the second slurry starts at 2600 and is 400
    // long; with bottomhole 2500 its length is 0, not -100.
    const double length2 = s > H ? 0.0 : H - s;
    return second_slurry{calc::format_general(s), calc::format_general(length2)};
}

} // namespace io
