#pragma once

#include "calc/well.h"
#include "document/well_parts.h"
#include "io/casing_catalogue.h"
#include "io/ini_file.h"

#include <QString>

#include <array>
#include <functional>

class QUndoCommand;

// The two input tables' texts.
struct input_tables {
    calc::grid_texts gradients;
    calc::grid_texts gauges;
};

// What the file commands ask of the window's inputs: the texts they hold, the controls of the
// inputs file, and the steps that replace them.
class window_inputs {
public:
    virtual input_tables tables() const = 0;
    virtual void show_tables(const input_tables& tables) = 0;
    // Every cell emptied: a file holds the tables whole.
    virtual void clear_tables() = 0;
    // The derived columns of both tables.
    virtual void recalc_tables() = 0;
    // The table file named beside the tables, set by its load and save.
    virtual QString table_file() const = 0;
    virtual void show_table_file(const QString& path) = 0;
    // The controls of the inputs file and the unit, with the default gradients given.
    virtual io::ini_file controls_ini(const std::array<double, 3>& default_gradients) = 0;
    // The controls and the unit as the file holds them; the fields a stored pipe lacks come
    // from the catalogue, the default gradients the file holds go to default_gradients.
    virtual void put_controls_ini(const io::ini_file& file, const io::casing_catalogue& catalogue,
                                  std::array<double, 3>& default_gradients) = 0;
    // Whether the unit switch shows MPa (as it does with no unit chosen).
    virtual bool mpa_shown() const = 0;
    // The well the window shows, as the report and the command line take it.
    virtual calc::well current_well() const = 0;
    // Each string's fields as choosing its selected pipe gives them.
    virtual void show_chosen_pipes() = 0;
    // The parts of an empty, new well; the catalogue and the default gradients stay.
    virtual document::well_parts startup_parts() const = 0;
    // The empty well with the first pipes of the catalogue, as "Очис" and a new well show it.
    virtual void show_empty_well() = 0;
    virtual void mark_implausible_inputs() = 0;
    // A change of the well's parts (the step the document makes of it, none when nothing
    // changes) with what follow_up then puts in the controls: one step.
    virtual void document_step(const std::function<QUndoCommand*()>& change,
                               const std::function<void()>& follow_up = {}) = 0;

protected:
    ~window_inputs() = default;
};
