#pragma once

#include "calc/well.h"
#include "document/well_parts.h"

namespace document {

// The well the parts make, as the calculation, the report and the files take it: each
// string's lowest section is its pipe list's choice with the fields and thread of the inputs,
// below the further sections.
calc::well current_well(const well_parts& parts);

} // namespace document
