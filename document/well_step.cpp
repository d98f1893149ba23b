/*
 * Runs a step's exchanges and then tells the document which parts changed, while applied_ turns
 * the first redo after apply or join into a no-op, as the changes are already in place.
 */
#include "document/well_step.h"

#include "document/well_document.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace document {

void well_step::apply() {
    run(true);
    applied_ = true;
}

void well_step::join(well_step& later) {
    exchanges_.insert(exchanges_.end(), std::make_move_iterator(later.exchanges_.begin()),
                      std::make_move_iterator(later.exchanges_.end()));
    always_ = always_ || later.always_;
    applied_ = true;
    later.exchanges_.clear();
}

void well_step::redo() {
    // Pushed after it was done.
    if (std::exchange(applied_, false))
        return;
    run(true);
}

void well_step::undo() {
    run(false);
}

void well_step::run(bool forward) {
    if (forward) {
        for (const exchange_of& e : exchanges_)
            e.swap();
    } else {
        // Swaps of one member nest: A replaced by B, then by C, gets back to A only if the swap
        // that brought C runs first.
        for (auto e = exchanges_.rbegin(); e != exchanges_.rend(); ++e)
            e->swap();
    }
    std::vector<part> notified;
    for (const exchange_of& e : exchanges_) {
        if (std::find(notified.begin(), notified.end(), e.what) != notified.end())
            continue;
        notified.push_back(e.what);
        emit document_.changed(e.what);
    }
}

} // namespace document
