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

// External excess pressure after lost returns at a loss zone (the bottomhole unless its depth
// Zп is given): the level falls until the column left inside balances the zone's pressure (Pп,
// else the formation pressure there), L = Zп − Pп / (ρж·g), then the
// load is the operation case's with the level at L (at the wellhead where L is above it). No
// level without a fluid density: the arrays are left empty.
void calc_lost_returns(const well_inputs& in, calc_state& state);
void draw_lost_returns(const well_inputs& in, const calc_state& state, series_sink& sink);

// The burst cases a well may switch on, each loading a string with Pi − Pe, Pe the backup
// (0,011 MPa/m or the formation pressure where higher), down to the string's depth:
// the pressure test of each string given a test pressure, Pi = Pоп + ρоп·g·z (ρоп the well's
// fluid where not given);
void calc_pressure_test(const well_inputs& in, calc_state& state);
void draw_pressure_test(const well_inputs& in, const calc_state& state, series_sink& sink);
// the strings filled with gas to a closed wellhead, Pi = Pпл(D) − ρг·g·(D − z), on the upper
// string no more than the fracture pressure at its shoe holds, Pгрп(H) − ρг·g·(H − z);
void calc_gas_filled(const well_inputs& in, calc_state& state);
void draw_gas_filled(const well_inputs& in, const calc_state& state, series_sink& sink);
// a tubing leak at the hanger over the packer fluid of the lower string: the gas's shut-in
// pressure Pу = Pпл(D) − ρг·g·D plus the packer fluid above the packer, the gas column below.
// A case without one of its inputs leaves its arrays empty.
void calc_tubing_leak(const well_inputs& in, calc_state& state);
void draw_tubing_leak(const well_inputs& in, const calc_state& state, series_sink& sink);

} // namespace calc
