#pragma once

#include "calc/well_inputs.h"

namespace io {

// The inputs of a freshly started window before any file is read: both tables laid out with
// their headings and empty data rows, each string's КЗП at 100 % and its tension safety factor
// n3 at 1,15, gauge row 1 taken into the calculation, every other field empty. The window shows them at its start and the command
// line reads a saved folder over them, so the two start alike.
calc::well_inputs startup_inputs();

} // namespace io
