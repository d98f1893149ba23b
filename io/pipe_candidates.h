#pragma once

#include "calc/well_inputs.h"
#include "io/casing_catalogue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace io {

// The catalogue's pipes of the outer diameter (as a number: "177,8" is "177,80"), in catalogue
// order, one per thread of threads (calc::thread_kind indices; all three when empty) the row
// gives a joint strength for; a row with no joint strength at all comes once, without a thread.
std::vector<calc::catalogue_pipe> pipe_candidates(const casing_catalogue& catalogue,
                                                  const std::string& diameter,
                                                  const std::vector<int>& threads);

// The outer diameters of the catalogue, as written in the first row of each, in catalogue order.
std::vector<std::string> catalogue_diameters(const casing_catalogue& catalogue);

} // namespace io
