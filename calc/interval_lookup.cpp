#include "calc/interval_lookup.h"

#include <algorithm>
#include <numeric>

namespace calc {

first_interval_lookup::first_interval_lookup(std::vector<depth_interval> intervals)
    : intervals_(std::move(intervals)), by_top_(intervals_.size()) {
    std::vector<std::size_t> heap_storage;
    heap_storage.reserve(intervals_.size());
    open_ = decltype(open_)(std::greater<>(), std::move(heap_storage));
    std::iota(by_top_.begin(), by_top_.end(), std::size_t{0});
    const auto shallower = [this](std::size_t a, std::size_t b) {
        return intervals_[a].zmin < intervals_[b].zmin;
    };
    // Tables are usually typed top down; then table order already is the sweep order.
    if (!std::is_sorted(by_top_.begin(), by_top_.end(), shallower))
        std::stable_sort(by_top_.begin(), by_top_.end(), shallower);
}

std::optional<double> first_interval_lookup::advance_to(double z) {
    while (next_top_ < by_top_.size() && intervals_[by_top_[next_top_]].zmin <= z)
        open_.push(by_top_[next_top_++]);
    // An interval that ends above z ends above every later depth too.
    while (!open_.empty() && intervals_[open_.top()].zmax < z)
        open_.pop();

    if (open_.empty()) {
        winner_zmax_ = infinity;
        winner_.reset();
        next_open_z_ = next_top_ < by_top_.size() ? intervals_[by_top_[next_top_]].zmin : infinity;
        return winner_;
    }
    const std::size_t winner = open_.top();
    winner_zmax_ = intervals_[winner].zmax;
    winner_ = intervals_[winner].gradient;
    // An interval opening while the winner lasts only matters if it comes earlier in the
    // table; the others wait until the winner ends. A short look ahead finds the next
    // such interval in an ordinary table; beyond it the sweep just checks again.
    constexpr std::size_t look_ahead = 8;
    next_open_z_ = infinity;
    for (std::size_t k = next_top_; k < by_top_.size(); ++k) {
        const depth_interval& next = intervals_[by_top_[k]];
        if (next.zmin > winner_zmax_)
            break;
        if (by_top_[k] < winner || k + 1 == next_top_ + look_ahead) {
            next_open_z_ = next.zmin;
            break;
        }
    }
    return winner_;
}

} // namespace calc
