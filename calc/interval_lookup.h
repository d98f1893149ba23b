#pragma once

#include <cstddef>
#include <vector>

namespace calc {

// A depth interval of the gradient table with its gradient; both bounds belong to it.
struct depth_interval {
    double zmin = 0.0;
    double zmax = 0.0;
    double gradient = 0.0;
};

// For each node of a non-decreasing depth grid, the gradient of the first interval in table
// order that holds its depth, or a fallback where none does. Each row claims the nodes of
// its interval that no earlier row took; a table of the next unclaimed node, shortened as
// it is walked, lets every node be claimed once, so N nodes and R rows cost about
// O(N + R log N) instead of N × R.
class first_interval_lookup {
public:
    // What fill writes for a node: the gradient, or its pressure (the node's depth times it).
    enum class written { gradient, pressure };

    // Writes depth.size() values to `out`.
    void fill(const std::vector<depth_interval>& intervals, const std::vector<double>& depth,
              double fallback, double* out, written what = written::gradient);

private:
    // Kept between calls, so a run does not allocate (and fault in) a grid-sized table.
    std::vector<std::size_t> next_;
};

} // namespace calc
