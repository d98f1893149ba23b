#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"
#include "checks/strength_check.h"
#include "io/settings_groups.h"

#include <array>
#include <string>

namespace report {

// Everything the main window holds of one well, as plain data: the report and the command
// line compute from it on their own calculation state, never on the window's.
struct well_document {
    calc::well_inputs inputs;
    std::array<double, 3> default_grad = calc::calc_state::start_grad;
    bool mpa = true;                     // the unit switch shows MPa, else atm
    std::string cementing_head_pressure; // Edit7, MPa
    bool cementing_head_checked = false; // "Учитывать в расчете" beside it
    bool kill_fluid_shown = false;       // "Показать раствор глушения"
    std::string table_file;              // Edit8
    // The chart lines group as stored: the look of the data lines of the four charts. A key it
    // lacks keeps the look the line has in a freshly started window in the document's unit.
    io::ini_file lines;
};

} // namespace report
