#pragma once

#include "calc/calc_state.h"
#include "charts/chart_set.h"
#include "checks/result_tab.h"
#include "checks/tab_run.h"
#include "report/report_document.h"
#include "report/well_document.h"

#include <memory>

class QWidget;

namespace report {

// The four charts of a report, never shown: set up as the window's, in the document's unit
// and with its line looks.
class report_charts {
public:
    explicit report_charts(const well_document& doc);
    ~report_charts();
    report_charts(const report_charts&) = delete;
    report_charts& operator=(const report_charts&) = delete;

    // One tab's "Расчет" into its chart, scaled as the window scales it after "Расчет".
    checks::tab_run run(checks::result_tab tab, const well_document& doc, calc::calc_state& state);
    QCustomPlot* plot(checks::result_tab tab) const { return set_.chart(checks::tab_number(tab)); }
    // The tab's chart as the report document draws it; it lives as long as this.
    drawing chart(checks::result_tab tab) const;

private:
    std::unique_ptr<QWidget> host_;
    charts::chart_set set_;
};

} // namespace report
