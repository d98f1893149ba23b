#include "calc/interval_lookup.h"

#include <algorithm>
#include <numeric>

namespace calc {
namespace {

// The first node at or below z. A table typed top down starts each row where the last one
// stopped, at `hint` or the node before it, so the search is rarely needed.
std::size_t first_node_from(const std::vector<double>& depth, double z, std::size_t hint) {
    const auto starts_at = [&depth, z](std::size_t i) {
        return i <= depth.size() && (i == 0 || depth[i - 1] < z) &&
               (i == depth.size() || depth[i] >= z);
    };
    if (starts_at(hint))
        return hint;
    if (hint > 0 && starts_at(hint - 1))
        return hint - 1;
    return static_cast<std::size_t>(std::lower_bound(depth.begin(), depth.end(), z) -
                                    depth.begin());
}

using written = first_interval_lookup::written;

// The nodes first to end of one gradient.
void fill_run(const std::vector<double>& depth, std::size_t first, std::size_t end, double gradient,
              double* out, written what) {
    if (what == written::gradient) {
        std::fill(out + first, out + end, gradient);
        return;
    }
    for (std::size_t i = first; i < end; ++i)
        out[i] = depth[i] * gradient;
}

// Whether each row starts at or below every earlier row's end, with its bounds in order: then
// a row takes its interval's nodes below the earlier rows' ends, one run of nodes, and the
// values are written in one pass without the table of unclaimed nodes.
bool rows_in_depth_order(const std::vector<depth_interval>& intervals) {
    for (std::size_t r = 0; r < intervals.size(); ++r) {
        if (!(intervals[r].zmin <= intervals[r].zmax))
            return false;
        if (r > 0 && !(intervals[r - 1].zmax <= intervals[r].zmin))
            return false;
    }
    return true;
}

void fill_in_depth_order(const std::vector<depth_interval>& intervals,
                         const std::vector<double>& depth, double fallback, double* out,
                         written what) {
    const auto begin = depth.begin();
    std::size_t taken = 0; // nodes down to an earlier row's end
    for (const depth_interval& row : intervals) {
        const auto first = static_cast<std::size_t>(
            std::lower_bound(begin + static_cast<std::ptrdiff_t>(taken), depth.end(), row.zmin) -
            begin);
        const auto end = static_cast<std::size_t>(
            std::upper_bound(begin + static_cast<std::ptrdiff_t>(first), depth.end(), row.zmax) -
            begin);
        fill_run(depth, taken, first, fallback, out, what);
        fill_run(depth, first, end, row.gradient, out, what);
        taken = end;
    }
    fill_run(depth, taken, depth.size(), fallback, out, what);
}

} // namespace

void first_interval_lookup::fill(const std::vector<depth_interval>& intervals,
                                 const std::vector<double>& depth, double fallback, double* out,
                                 written what) {
    if (rows_in_depth_order(intervals)) {
        fill_in_depth_order(intervals, depth, fallback, out, what);
        return;
    }
    fill_run(depth, 0, depth.size(), fallback, out, what);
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
    const std::size_t n = depth.size();
    std::size_t stop = 0; // the first node below the last row's interval
    for (const depth_interval& row : intervals) {
        std::size_t i = unclaimed_from(first_node_from(depth, row.zmin, stop));
        for (; i < n && depth[i] <= row.zmax; i = unclaimed_from(i + 1)) {
            out[i] = what == written::gradient ? row.gradient : depth[i] * row.gradient;
            next_[i] = i + 1;
        }
        stop = i;
    }
}

} // namespace calc
