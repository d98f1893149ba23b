#pragma once

#include "calc/well.h"
#include "document/well_parts.h"
#include "io/casing_catalogue.h"
#include "io/ini_file.h"

#include <QString>

#include <array>
#include <functional>

using input_tables = document::input_tables;

// What the file commands ask of the window's inputs: the texts the document holds with the
// user's edits committed, the inputs file, and the steps that replace them.
class window_inputs {
public:
    virtual input_tables tables() = 0;
    // The tables as a file gives them: no step, as a load is none.
    virtual void show_tables(const input_tables& tables) = 0;
    // Every cell emptied, no step: a file holds the tables whole.
    virtual void clear_tables() = 0;
    // The derived columns of both tables; a step only of what the user changed before.
    virtual void recalc_tables() = 0;
    // The table file named beside the tables, set by its load and save without a step.
    virtual QString table_file() = 0;
    virtual void show_table_file(const QString& path) = 0;
    // The inputs file of the inputs and the unit, with the default gradients given.
    virtual io::ini_file controls_ini(const std::array<double, 3>& default_gradients) = 0;
    // The inputs, the unit and the default gradients the file holds into `loaded`, whose
    // catalogue gives the fields a stored pipe lacks.
    virtual void put_controls_ini(const io::ini_file& file, document::well_parts& loaded) = 0;
    // Whether the well's pressures are shown in MPa (as they are with no unit chosen).
    virtual bool mpa_shown() const = 0;
    // The well the window shows, as the report and the command line take it.
    virtual calc::well current_well() = 0;
    // Each string's fields as choosing its selected pipe gives them, as a load: no step.
    virtual void show_chosen_pipes() = 0;
    // The parts of an empty, new well; the catalogue, the default gradients, the unit and the
    // choices that are no part of a well stay.
    virtual document::well_parts startup_parts() const = 0;
    // The empty well with the first pipes of the catalogue, as "Очис" and a new well show it.
    virtual void show_empty_well() = 0;
    virtual void mark_implausible_inputs() = 0;
    // A change of the well's parts with what follow_up then changes of the inputs: one step,
    // none when nothing changes.
    virtual void document_step(const std::function<void()>& change,
                               const std::function<void()>& follow_up = {}) = 0;

protected:
    ~window_inputs() = default;
};
