#pragma once

#include "calc/well_inputs.h"
#include "io/table_headings.h"
#include "xlsx/workbook.h"

#include <string>

namespace xlsx {

// A table cell as the workbook gets it: a text that reads as a number under the input
// rules becomes that number ("0,0100" -> 0.01), as a spreadsheet turns a typed or pasted
// number into one; any other text stays text.
cell_value exported_cell(const std::string& text);

// How many data rows of the table are exported: up to the last row with a non-blank
// cell in columns 1..last_column. Blank rows before it are exported too, so nothing
// after a gap is lost.
int exported_row_count(const calc::grid_texts& table, int last_column);

// Makes the workbook at target_path from the template: the gradient table goes to sheet 1
// from A2 on, the gauge table to sheet 2, every cell as exported_cell makes it; the
// rest of the template stays as it is. The template is copied to a temporary file in
// the target's folder, filled there and only then renamed over the target, so a failure
// leaves an existing target as it was. The template itself is never changed, nor taken
// as the target. Throws workbook_error.
void excel_export(const std::string& template_path, const std::string& target_path,
                  const calc::grid_texts& gradient_table, const calc::grid_texts& gauge_table);

} // namespace xlsx
