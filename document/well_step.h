#pragma once

#include "document/well_parts.h"

#include <QUndoCommand>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace document {

class well_document;

// One step of a well's history: each change it makes is an exchange of what the document
// holds with what the step keeps, so redo and undo are the same exchanges, run forward or
// backward.
class well_step : public QUndoCommand {
public:
    explicit well_step(well_document& document) : document_(document) {}

    // The part `held` of the document takes `value` when the step is done.
    template <typename T> void change(T& held, T value, part what) {
        auto kept = std::make_shared<T>(std::move(value));
        exchange(what, [&held, kept] { std::swap(held, *kept); });
    }
    // A change of `what` that `swap` makes and, run again, takes back.
    void exchange(part what, std::function<void()> swap) {
        exchanges_.push_back({std::move(swap), what});
    }
    bool changes_nothing() const { return exchanges_.empty() && !always_; }
    // A step even when it changes nothing, as the user asked for it.
    void make_always() { always_ = true; }

    // Done at once, with the notifications; the history's first redo then does nothing.
    void apply();
    // The changes of `later`, done already, become the last ones of this step.
    void join(well_step& later);

    void redo() override;
    void undo() override;

private:
    // Every change first, then one notification a part: a view redrawn on one part sees the
    // others too. Undone, the changes run last first.
    void run(bool forward);

    struct exchange_of {
        std::function<void()> swap;
        part what;
    };
    well_document& document_;
    std::vector<exchange_of> exchanges_;
    bool always_ = false;
    bool applied_ = false;
};

} // namespace document
