#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <vector>

namespace calc {

// A depth interval of the gradient table with its gradient; both bounds belong to it.
struct depth_interval {
    double zmin = 0.0;
    double zmax = 0.0;
    double gradient = 0.0;
};

// Finds, for depths visited in non-decreasing order, the first interval in table order that
// holds the depth. A sweep over the intervals sorted by top keeps the open ones in a heap
// ordered by table row, so a grid of N nodes costs O(N + rows log rows), not N × rows.
class first_interval_lookup {
public:
    explicit first_interval_lookup(std::vector<depth_interval> intervals);

    // The gradient of the first interval in table order holding z; z must not decrease
    // from one call to the next.
    std::optional<double> gradient_at(double z) {
        // The answer only changes where an interval opens or the winning one closes.
        if (z < next_open_z_ && z <= winner_zmax_)
            return winner_;
        return advance_to(z);
    }

private:
    std::optional<double> advance_to(double z);

    static constexpr double infinity = std::numeric_limits<double>::infinity();

    std::vector<depth_interval> intervals_;
    std::vector<std::size_t> by_top_;
    std::size_t next_top_ = 0;
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> open_;

    double next_open_z_ = -infinity;
    double winner_zmax_ = infinity;
    std::optional<double> winner_;
};

} // namespace calc
