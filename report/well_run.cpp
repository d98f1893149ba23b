/*
 * Runs one tab on the caller's state; the calculation must come first, because the strength checks
 * read the profiles it leaves there.
 */
#include "report/well_run.h"

#include "results/strength_check.h"
#include "results/tab_run.h"

namespace report {

tab_run run_tab(int mode, const well_document& doc, calc::calc_state& state,
                calc::series_sink& sink) {
    tab_run run;
    run.calculated = results::calculate_tab(mode, doc.inputs, state, sink);
    run.check_lines = results::strength_check(mode, doc.inputs, doc.selection, state);
    return run;
}

} // namespace report
