#pragma once

#include "report/report_document.h"

#include "checks/check_record.h"
#include "checks/strength_summary.h"

#include <vector>

namespace report {

// The verdict in large type, the governing check and the checks not made, then the summary
// table: one row per load case, string and check with its margins.
void verdict_section(report_document& out, const std::vector<checks::check_record>& records,
                     const std::vector<checks::summary_row>& rows, bool several_sections);

} // namespace report
