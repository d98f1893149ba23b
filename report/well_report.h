#pragma once

#include "io/drawn_well.h"
#include "report/input_tables.h"

#include <QString>

namespace report {

// The program's name and version as the report and the command line show them.
QString program_title();

// Writes the PDF report of the whole well: title block, inputs (with a table of the sections
// of each string of several), one section per tab with its chart and check lines, the margins
// of each string over the depth (with the triaxial check also its yield ellipse), the summary
// of the strength checks and the model. Everything is computed on the report's own calculation
// state. A text that is not a number throws calc::conversion_error before any file is touched;
// a failed write throws report_error naming the file.
void write_well_report(const io::drawn_well& doc, const QString& path,
                       table_rows rows = table_rows::all);

} // namespace report
