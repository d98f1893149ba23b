#pragma once

#include "calc/well_inputs.h"

#include <map>
#include <string>

namespace io {

// Both recalculations first turn the first "." of every data cell into ",", then fill the
// derived columns row by row. A text that is not a number throws calc::conversion_error at
// its row: the rows before it and the separator pass stay done. A derived value that is not
// finite throws calc::non_finite_error naming its cell in the same way, its cell unchanged.

// Gradient table: each gradient (columns 3, 5, 7) times Zmax gives the pressure at the
// bottom of the interval (columns 4, 6, 8), in general format. A derived value stays when
// its gradient is erased.
void recalc_tab_plast(calc::grid_texts& grid);

// Which of the two cells of a gauge-table row that give each other the user typed last.
enum class gauge_source { gradient, reading };

// Gauge table: with a gradient (column 3) the pressures at Zmin and Zmax (4, 5) and the
// wellhead gauge reading (6) for a well full of fluid of the given density (g/cm3); without
// a gradient, the gradient and both pressures from the gauge reading. Fixed format, except
// a derived gradient: general format with 8 significant digits.
// typed (data row → cell) names the rows the user has just edited by hand: there the typed
// cell wins, so a typed reading gives the gradient even when one is there, and a cell typed
// empty empties what was derived from the other (both pressures and the other cell). Rows
// not named, as after loading a file, go by the rule above.
void recalc_tab_manom(calc::grid_texts& grid, const std::string& density,
                      const std::map<int, gauge_source>& typed = {});

} // namespace io
