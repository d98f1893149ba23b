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

// The governing check as the verdict states it: its load case, its governing node with load,
// strength and margins, and where an exceedance begins and ends.
QString governing_case(const std::vector<checks::summary_row>& rows);

// The summary table's cells of a row, with the section column when with_section.
QStringList summary_cells(const checks::summary_row& row, bool with_section);

} // namespace report
