#pragma once

#include "io/drawn_well.h"
#include "report/report_document.h"

#include "calc/calc_state.h"

namespace report {

// Which rows of the gradient and gauge tables the report prints.
enum class table_rows {
    all,  // every row up to the last filled one
    used, // only the rows the calculation reads
};

// The gradient and the gauge table of the well and the gauge row the calculation on state took,
// as the report's appendix prints them.
void input_tables(report_document& out, const io::drawn_well& doc, const calc::calc_state& state,
                  table_rows rows);

} // namespace report
