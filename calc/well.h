#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"
#include "calc/well_passport.h"

#include <array>
#include <string>

namespace calc {

// One well as the user keeps it: the texts the calculation reads and the choices that only
// change what is shown of it. The window, the report and the command line each fill one from
// their source (the controls, the saved files) and compute on their own calculation state.
struct well {
    well_inputs inputs;
    std::array<double, 3> default_grad = calc_state::start_grad;
    bool mpa = true;                     // the unit switch shows MPa, else atm
    std::string cementing_head_pressure; // Edit7, MPa
    bool cementing_head_checked = false; // "Учитывать в расчете" beside it
    bool kill_fluid_shown = false;       // "Показать раствор глушения"
    std::string table_file;              // Edit8
    // The pipe lists select from the catalogue stored with the well; false when the well was
    // read without one, so its stored list positions took rows of the catalogue already in use.
    bool own_catalogue = true;
    well_passport passport;
};

} // namespace calc
