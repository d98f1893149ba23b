#pragma once

#include "results/chart_set.h"

namespace results {

// Gives each chart its axes (depth down the inverted left axis, pressure along the top),
// title and legend below, and creates every line with its role's title and look, all on
// and empty. Called once at start-up.
void series_setup(chart_set& set);

} // namespace results
