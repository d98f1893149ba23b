#pragma once

#include "calc/calc_state.h"
#include "charts/chart_set.h"
#include "checks/result_tab.h"
#include "checks/tab_run.h"
#include "io/drawn_well.h"
#include "report/report_document.h"

#include <array>
#include <functional>
#include <memory>

class QWidget;

namespace charts {
class key_depth_marks;
class limit_labels;
} // namespace charts

namespace report {

// The charts of a report, never shown: set up as the window's, in the document's unit and
// with its line looks, then made to read on paper, in grey too: every line its own dash
// pattern, the axes round and covering every line, the well's key depths marked at the depth
// axis and each limit line's value written at its top.
class report_charts {
public:
    explicit report_charts(const io::drawn_well& doc);
    ~report_charts();
    report_charts(const report_charts&) = delete;
    report_charts& operator=(const report_charts&) = delete;

    // One tab's "Расчет" into its chart, its axes fitted to every line drawn.
    checks::tab_run run(checks::result_tab tab, const io::drawn_well& doc, calc::calc_state& state);
    QCustomPlot* plot(checks::result_tab tab) const { return set_.chart(checks::tab_number(tab)); }
    // The tab's chart as the report document draws it; it lives as long as this.
    drawing chart(checks::result_tab tab) const;
    // A chart that draw puts on a plot of its own at the window's chart size, as the report
    // document draws it; it lives as long as this.
    drawing picture(const std::function<void(QCustomPlot*)>& draw);

private:
    std::unique_ptr<QWidget> host_;
    charts::chart_set set_;
    // Items on the charts, placed again for the size a chart is drawn at.
    std::array<std::unique_ptr<charts::key_depth_marks>, calc::chart_count> key_depths_;
    std::array<std::unique_ptr<charts::limit_labels>, calc::chart_count> limits_;
};

} // namespace report
