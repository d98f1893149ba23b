#include "calc/interval_lookup.h"

#include <algorithm>
#include <numeric>

namespace calc {

void first_interval_lookup::fill(const std::vector<depth_interval>& intervals,
                                 const std::vector<double>& depth, double fallback,
                                 double* gradient) {
    std::fill(gradient, gradient + depth.size(), fallback);
    // next_[i] is i while node i is unclaimed, else a later node to look at; next_[N] = N.
    next_.resize(depth.size() + 1);
    std::iota(next_.begin(), next_.end(), std::size_t{0});
    const auto unclaimed_from = [this](std::size_t i) {
        while (next_[i] != i) {
            next_[i] = next_[next_[i]]; // halve the path for the next walk
            i = next_[i];
        }
        return i;
    };
    for (const depth_interval& row : intervals) {
        const auto first = std::lower_bound(depth.begin(), depth.end(), row.zmin) - depth.begin();
        const auto end = std::upper_bound(depth.begin(), depth.end(), row.zmax) - depth.begin();
        for (auto i = unclaimed_from(static_cast<std::size_t>(first));
             i < static_cast<std::size_t>(end); i = unclaimed_from(i + 1)) {
            gradient[i] = row.gradient;
            next_[i] = i + 1;
        }
    }
}

} // namespace calc
