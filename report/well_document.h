#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"
#include "io/settings_groups.h"
#include "results/strength_check.h"

#include <array>
#include <string>

namespace report {

// Everything the main window holds of one well, as plain data: the report and the command
// line compute from it on their own calculation state, never on the window's.
struct well_document {
    calc::well_inputs inputs;
    results::selection_state selection;
    std::array<double, 3> default_grad = calc::calc_state::start_grad;
    bool mpa = true;         // the unit switch shows MPa, else atm
    std::string upper_label; // catalogue label of the chosen upper string, empty when none
    std::string lower_label; // the same for the lower string
    std::string cementing_head_pressure; // Edit7, MPa
    bool cementing_head_checked = false; // "Учитывать в расчете" beside it
    bool kill_fluid_shown = false;       // "Показать раствор глушения"
    std::string table_file;              // Edit8
    // The look of every data line of the four charts; an empty list keeps the look the
    // charts are created with.
    io::chart_line_settings lines;
};

} // namespace report
