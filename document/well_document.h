#pragma once

#include "document/well_parts.h"
#include "document/well_step.h"

#include <QObject>
#include <QUndoStack>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace document {

// The well being edited: the parts no control holds and the one history of every change to
// it. A change of a part is a step on the history; the views redraw on `changed`.
class well_document : public QObject {
    Q_OBJECT
public:
    explicit well_document(QObject* parent = nullptr);

    const well_parts& parts() const { return parts_; }
    QUndoStack& history() { return history_; }
    // Changed since the well was last opened or saved: the history is off its clean index.
    bool unsaved() const { return !history_.isClean(); }

    // Each of these is one step of the history, done at once; none when the part stays as it
    // is. The step returned belongs to the history; the states of the controls the change
    // brings may be added to it as its children.
    QUndoCommand* set_strings(std::array<string_layout, 2> strings);
    QUndoCommand* set_passport(calc::well_passport passport);
    // The load cases switched on and the inputs of the cases a well may switch on.
    QUndoCommand* set_cases(std::vector<std::string> cases_on, calc::case_inputs inputs);
    // Each further section then re-chooses its pipe by label, as the window's lists do, and
    // takes what choosing it gives; a pipe that is gone leaves the section without one. The
    // pipes may hold other values than a design judged, so no string is the design's any more.
    QUndoCommand* set_catalogue(io::casing_catalogue catalogue);
    QUndoCommand* set_default_gradients(std::array<double, 3> gradients);
    // The whole well replaced: a step even when nothing differs, as the user asked for it.
    QUndoCommand* replace(well_parts parts);
    // A step of the window's controls.
    void push(QUndoCommand* step);

    // The parts as read from files: no step. A load opens a fresh history (`stored`), or its
    // parts are where the steps after it start from.
    void load(well_parts parts);
    // The well is now stored at `place`: the history is clean here, and emptied when the well
    // was opened rather than saved.
    void stored(well_place place, bool opened);

signals:
    // After a part was changed, by a step, its undo or redo, or a load.
    void changed(document::part what);

private:
    // A step of the parts of `next` that differ from those held.
    std::unique_ptr<well_step> step_to(well_parts next);
    // That step pushed; none when it changes nothing.
    QUndoCommand* change_to(well_parts next);
    QUndoCommand* pushed(std::unique_ptr<well_step> step);

    well_parts parts_;
    QUndoStack history_;
};

} // namespace document
