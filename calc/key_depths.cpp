/*
 * Gathers the shoes, slurry ends and lowered level typed in the inputs as labelled depths, then
 * cuts the list at the well's bottom and sorts it stably, so the order of the add calls settles
 * ties.
 */
#include "calc/key_depths.h"

#include "calc/number_format.h"

#include <algorithm>
#include <optional>

namespace calc {

std::vector<key_depth> key_depths(const well_inputs& in) {
    std::vector<key_depth> depths;
    const auto add = [&depths](std::optional<double> depth, std::string label) {
        if (depth && *depth >= 0.0)
            depths.push_back({*depth, std::move(label)});
    };
    add(given_number(in.upper().depth), "ОК верх");
    add(given_number(in.lower().depth), "ОК низ");
    for (std::size_t i = 0; i < in.slurries.size(); ++i) {
        const std::string name = "цемент " + format_general(static_cast<int>(i) + 1);
        const std::optional<double> top = given_number(in.slurries[i].top);
        const std::optional<double> length = given_number(in.slurries[i].length);
        // Without both numbers the bottom can't be placed, so the slurry gives neither depth. A
        // top of 500 and a length of 300 give 500 and 800; a bottom depth of 700 then removes the
        // 800.
        if (!top || !length || *length <= 0.0)
            continue;
        add(top, name + " кровля");
        add(*top + *length, name + " подошва");
    }
    add(given_number(in.level_drop_depth), "уровень");
    if (const std::optional<double> bottom = given_number(in.bottom_depth)) {
        depths.erase(std::remove_if(depths.begin(), depths.end(),
                                    [&](const key_depth& k) { return k.depth > *bottom; }),
                     depths.end());
    }
    std::stable_sort(depths.begin(), depths.end(),
                     [](const key_depth& a, const key_depth& b) { return a.depth < b.depth; });
    return depths;
}

} // namespace calc
