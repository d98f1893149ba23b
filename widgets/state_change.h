#pragma once

#include <QUndoCommand>

#include <functional>

namespace widgets {

// One step of an undo history for a change already made: pushing it changes nothing, undo and
// redo put back the state before and after it.
class state_change : public QUndoCommand {
public:
    state_change(std::function<void()> put_before, std::function<void()> put_after)
        : put_before_(std::move(put_before)), put_after_(std::move(put_after)) {}
    // The same as a part of `step`, which is done already: it follows that step's undo and redo.
    state_change(std::function<void()> put_before, std::function<void()> put_after,
                 QUndoCommand* step)
        : QUndoCommand(step), put_before_(std::move(put_before)), put_after_(std::move(put_after)),
          pushed_(true) {}

    void undo() override { put_before_(); }
    void redo() override {
        // QUndoStack::push runs redo; the change is there already.
        if (pushed_)
            put_after_();
        pushed_ = true;
    }

private:
    std::function<void()> put_before_;
    std::function<void()> put_after_;
    bool pushed_ = false;
};

} // namespace widgets
