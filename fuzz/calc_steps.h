#pragma once

#include "calc/input_number.h"

// Runs one step of the calculation; a step that refuses its inputs ends with calc_error, as
// in the program, and the next step still runs.
template <typename Step> void run_step(Step step) {
    try {
        step();
    } catch (const calc::calc_error&) {
    }
}
