#pragma once

#include "report/report_document.h"

#include "calc/calc_state.h"
#include "calc/well_inputs.h"
#include "checks/result_tab.h"

namespace report {

// The tab's loads at the wellhead, every 500 m and the key depths, with each checked string's
// strength and design factor there; nothing for a tab that checks no string.
void key_depth_table(report_document& out, checks::result_tab tab, const calc::well_inputs& in,
                     const calc::calc_state& state);

} // namespace report
