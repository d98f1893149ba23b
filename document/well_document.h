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

// The well being edited: every part of it, its inputs and tables included, and the one history
// of every change to it. A change is a step on the history; the views follow `changed`.
class well_document : public QObject {
    Q_OBJECT
public:
    explicit well_document(QObject* parent = nullptr);

    const well_parts& parts() const { return parts_; }
    QUndoStack& history() { return history_; }
    // Changed since the well was last opened or saved: the history is off its clean index.
    bool unsaved() const { return !history_.isClean(); }

    // Each of these is done at once and is one step of the history, or a part of the step
    // gathered (one_step) or of a load (no_step); false, and no step, when the well stays as it
    // is.
    bool set_input(std::size_t input, std::string text);
    // The table as `texts` holds it: the rows it gains or loses at its end and the cells that
    // differ.
    bool set_table(input_table table, const calc::grid_texts& texts);
    // An empty data row before data row `row`, or data row `row` taken out; the rows below
    // move and are numbered again. A row outside the data rows changes nothing.
    bool insert_row(input_table table, int row);
    bool remove_row(input_table table, int row);
    bool set_strings(std::array<string_layout, 2> strings);
    bool set_passport(calc::well_passport passport);
    // The load cases switched on and the inputs of the cases a well may switch on.
    bool set_cases(std::vector<std::string> cases_on, calc::case_inputs inputs);
    // Each further section then re-chooses its pipe by label, as the pipe lists do, and takes
    // what choosing it gives; a pipe that is gone leaves the section without one. The pipes may
    // hold other values than a design judged, so no string is the design's any more.
    bool set_catalogue(io::casing_catalogue catalogue);
    bool set_default_gradients(std::array<double, 3> gradients);
    // No step, inside one or not: the unit is how the well is shown.
    bool set_unit(int unit);
    // The whole well replaced: a step even when nothing differs, as the user asked for it.
    void replace(well_parts parts);

    // The parts as read from files: no step. A load opens a fresh history (`stored`), or its
    // parts are where the steps after it start from.
    void load(well_parts parts);
    // The well is now stored at `place`: the history is clean here, and emptied when the well
    // was opened rather than saved.
    void stored(well_place place, bool opened);

    // While one lives, the changes made are one step, pushed when it goes (none when nothing
    // changed); one inside another joins it. Made with is_step false, they are no step, as a
    // load is none.
    class one_step {
    public:
        explicit one_step(well_document& document, bool is_step = true);
        ~one_step();
        one_step(const one_step&) = delete;
        one_step& operator=(const one_step&) = delete;

    private:
        well_document& document_;
        bool is_step_;
    };
    class no_step : public one_step {
    public:
        explicit no_step(well_document& document) : one_step(document, false) {}
    };

signals:
    // After a part was changed, by a step, its undo or redo, or a load.
    void changed(document::part what);

private:
    friend class well_step;
    // A step of the parts of `next` that differ from those held.
    std::unique_ptr<well_step> step_to(well_parts next);
    std::unique_ptr<well_step> new_step() { return std::make_unique<well_step>(*this); }
    // The step done, and kept as a step of its own, in the step gathered, or in none.
    bool done(std::unique_ptr<well_step> step);
    // A step of one part.
    template <typename T> bool change(T& held, T& next, part what);
    // The catalogue's change, with the lists' choices of `inputs` it leaves as they were
    // following their pipes.
    void change_catalogue(well_step& step, io::casing_catalogue& next, input_texts& inputs);
    bool change_table(input_table table, const calc::grid_texts& next, int at, int taken);

    well_parts parts_;
    QUndoStack history_;
    int gathering_ = 0;
    int loading_ = 0;
    std::unique_ptr<well_step> gathered_;
};

} // namespace document
