#pragma once

#include "calc/calc_state.h"
#include "calc/chart_fill.h"
#include "calc/input_number.h"
#include "calc/well_inputs.h"

namespace calc {

// Each load case does nothing before the base profile exists, resizes its arrays to the
// grid and then writes its nodes. A conversion_error leaves what the run had
// already written.

// Internal excess pressure on the upper string: fluid column plus gauge pressure inside,
// 0,011 MPa/m or the formation pressure outside, down to the string depth.
void calc_upper(const well_inputs& in, calc_state& state);

// External excess pressure when cementing stops: the two slurry columns behind the casing
// minus the fluid column inside. With fluid_above_cement the annulus holds the well's fluid
// wherever no slurry stands, so the difference is 0 above the cement. Node 0 is never written.
void calc_cement(const well_inputs& in, calc_state& state);

// External excess pressure in operation: formation pressure minus the fluid column that
// remains below the lowered level.
void calc_exploit(const well_inputs& in, calc_state& state);

// External excess pressure on an empty string: the level has fallen to the bottom, so the
// formation pressure outside meets nothing inside. Drawn on its own chart as the collapse
// cases are.
void calc_evacuation(const well_inputs& in, calc_state& state);
void draw_evacuation(const well_inputs& in, const calc_state& state, series_sink& sink);

// External excess pressure after lost returns at the bottomhole: the level falls until the
// column left inside balances the formation pressure there, L = D − Pпл(D) / (ρж·g), then the
// load is the operation case's with the level at L (at the wellhead where L is above it). No
// level without a fluid density: the arrays are left empty.
void calc_lost_returns(const well_inputs& in, calc_state& state);
void draw_lost_returns(const well_inputs& in, const calc_state& state, series_sink& sink);

} // namespace calc
