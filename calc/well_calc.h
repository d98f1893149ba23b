#pragma once

// The calculation core in one include: a tool or a test fills well_inputs with the texts of
// one well and runs calc_base_profile, then any of the three load cases, on a calc_state.
//
//   calc::calc_state state;
//   calc::calc_base_profile(inputs, state);
//   calc::calc_upper(inputs, state);
//   calc::calc_cement(inputs, state);
//   calc::calc_exploit(inputs, state);

#include "calc/axial.h"
#include "calc/base_profile.h"
#include "calc/calc_state.h"
#include "calc/chart_fill.h"
#include "calc/hydrostatics.h"
#include "calc/input_number.h"
#include "calc/load_cases.h"
#include "calc/number_format.h"
#include "calc/section_strength.h"
#include "calc/section_weights.h"
#include "calc/string_sections.h"
#include "calc/well_inputs.h"
