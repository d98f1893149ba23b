#pragma once

#include "document/well_parts.h"

#include <QUndoCommand>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace document {

class well_document;

// One step of a well's history: each part it changes is exchanged with the value the step
// keeps, so redo and undo are the same exchange. The steps added as its children (the states
// of the controls the change brings) follow it both ways, after the parts.
class well_step : public QUndoCommand {
public:
    explicit well_step(well_document& document) : document_(document) {}

    // The part `held` of the document takes `value` when the step is done.
    template <typename T> void change(T& held, T value, part what) {
        auto kept = std::make_shared<T>(std::move(value));
        exchanges_.push_back({[&held, kept] { std::swap(held, *kept); }, what});
    }
    bool changes_nothing() const { return exchanges_.empty(); }

    void redo() override {
        exchange();
        QUndoCommand::redo();
    }
    void undo() override {
        exchange();
        QUndoCommand::undo();
    }

private:
    // Every part first, then the notifications: a view redrawn on one sees the others too.
    void exchange();

    struct exchange_of {
        std::function<void()> swap;
        part what;
    };
    well_document& document_;
    std::vector<exchange_of> exchanges_;
};

} // namespace document
