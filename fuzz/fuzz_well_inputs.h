#pragma once

#include "calc/well_inputs.h"
#include "fuzz_input.h"
#include "fuzz_tables.h"

// The fields in a fixed order, one line each, then the diameter and wall of each string's
// pipe; then the table rows (see take_tables).
inline calc::well_inputs inputs_from(fuzz_input& input) {
    calc::well_inputs in;
    in.upper().lowest().pipe = in.lower().lowest().pipe = "fuzz";
    for (int field = static_cast<int>(calc::input_field::bottom_depth);
         field <= static_cast<int>(calc::input_field::lower_tension_factor); ++field)
        calc::text_of(in, static_cast<calc::input_field>(field)) = input.take_until('\n');
    for (calc::casing_string& string : in.strings) {
        string.lowest().diameter = input.take_until('\n');
        string.lowest().wall = input.take_until('\n');
    }
    take_tables(input, in.gradient_table, in.gauge_table);
    return in;
}
