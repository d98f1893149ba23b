#pragma once

#include "charts/chart_set.h"

#include <QPen>

#include <vector>

namespace charts {

// The dash patterns given to the drawn lines of a printed chart, one per line in order, so a
// grey print tells every line apart by its pen alone.
std::vector<QPen> print_dashes();

// Readies a calculated chart for paper: each data line that is on gets a dash pattern of its
// own (keeping its colour and width), the BOP line of chart 1 turns dark and heavy so it does
// not sink into the grid, and the grid turns light. Calling it again gives the same looks.
void apply_print_looks(const chart_set& set, int mode);

// The light grid of a chart on paper.
void use_print_grid(QCustomPlot* chart);

} // namespace charts
