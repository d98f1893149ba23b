#pragma once

#include "calc/well_inputs.h"
#include "fuzz_input.h"

#include <string>

// The table rows, one line each with tab-separated cells from column 1, the gradient table
// first and an empty line before the gauge table; at most 200 rows and 8 columns each.
inline void take_tables(fuzz_input& input, calc::grid_texts& gradient, calc::grid_texts& gauge) {
    calc::grid_texts* table = &gradient;
    for (int row = 1; !input.empty() && row < 200;) {
        const std::string line = input.take_until('\n');
        if (line.empty() && table == &gradient) {
            table = &gauge;
            row = 1;
            continue;
        }
        fuzz_input cells(line);
        for (int column = 1; column <= 8 && !cells.empty(); ++column)
            table->set_cell(column, row, cells.take_until('\t'));
        ++row;
    }
}
