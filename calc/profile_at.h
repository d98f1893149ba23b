#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace calc {

// A profile's value at depth z, linear between the grid's nodes and held at its ends.
inline double profile_at(const std::vector<double>& depth, const std::vector<double>& profile,
                         double z) {
    const std::size_t n = std::min(depth.size(), profile.size());
    if (n == 0)
        return 0.0;
    const auto below = static_cast<std::size_t>(
        std::upper_bound(depth.begin(), depth.begin() + static_cast<std::ptrdiff_t>(n), z) -
        depth.begin());
    if (below == 0)
        return profile.front();
    if (below == n)
        return profile[n - 1];
    const std::size_t above = below - 1;
    const double share = (z - depth[above]) / (depth[below] - depth[above]);
    return profile[above] + share * (profile[below] - profile[above]);
}

} // namespace calc
