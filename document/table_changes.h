#pragma once

#include "document/well_step.h"

namespace document {

// The changes that make the inputs `held` hold `next`: each text that differs is exchanged
// alone, so a step keeps only what it changes.
void change_inputs(well_step& step, input_texts& held, const input_texts& next);

// The changes that make the table `held` hold `next`: the rows [at, at + taken) of held give
// way to the rows of next in their place, and every other row keeps its place relative to them
// with the cells that differ changed. A table that only grows or shrinks at its end is the
// case `at` = the shorter row count.
void change_table(well_step& step, part what, calc::grid_texts& held, const calc::grid_texts& next,
                  int at, int taken);

} // namespace document
