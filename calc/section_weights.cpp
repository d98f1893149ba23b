/*
 * Works out each section's length, weight in air and hanging weight in one pass from the lowest
 * section up. Each step hands its top and its total to the section above as that one's bottom and
 * load.
 */
#include "calc/section_weights.h"

#include "calc/axial.h"

#include <cmath>

namespace calc {
namespace {

// Both given and the result finite, or none.
template <typename Combine>
std::optional<double> both(std::optional<double> a, std::optional<double> b, Combine combine) {
    if (!a || !b)
        return std::nullopt;
    const double value = combine(*a, *b);
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

std::vector<section_weight> section_weights(const casing_string& string) {
    const std::vector<pipe_section>& sections = string.sections;
    std::vector<section_weight> out(sections.size());
    std::optional<double> bottom = given_number(string.depth);
    std::optional<double> below = 0.0; // what hangs under the section being looked at
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const std::optional<double> top =
            k + 1 == sections.size() ? 0.0 : given_number(sections[k].top);
        section_weight& w = out[k];
        w.length = both(bottom, top, [](double b, double t) { return b - t; });
        w.weight = both(given_number(sections[k].weight), w.length, weight_in_air);
        w.from_top = both(below, w.weight, [](double a, double b) { return a + b; });
        // A none is carried on to every section above, whose totals include this one, while a
        // missing top spoils only the two lengths that share it.
        below = w.from_top;
        bottom = top;
    }
    return out;
}

} // namespace calc
