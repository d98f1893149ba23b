#include "report/report_charts.h"

#include "calc/chart_lines.h"
#include "calc/key_depths.h"
#include "charts/chart_scaling.h"
#include "charts/key_depth_marks.h"
#include "charts/limit_labels.h"
#include "charts/line_graphs.h"
#include "charts/print_axes.h"
#include "charts/print_looks.h"
#include "charts/series_setup.h"
#include "io/settings_groups.h"

#include <QLineEdit>
#include <QWidget>
#include <qcustomplot.h>

namespace report {
namespace {

// The window's chart size, so titles, legends and ticks sit as they do there.
constexpr int chart_width = 737;
constexpr int chart_height = 560;

// The lines drawn as the window's line editor left them, through the same routine, over the
// looks the set has: each line with the looks of the stored copy of the unit they were saved
// under, in the document's unit.
void apply_looks(const charts::chart_set& set, const io::ini_file& stored, bool mpa) {
    charts::chart_lines graphs;
    for (int mode = 1; mode <= calc::chart_count; ++mode)
        graphs[static_cast<std::size_t>(mode - 1)] = set.curv(mode);
    charts::apply_settings(io::lines_from_ini(stored, charts::settings_of(graphs, mpa)), graphs,
                           mpa, [&set](int chart, int index, bool visible) {
                               charts::set_line_active(set, chart, index, visible);
                           });
}

// Laid out at the drawn size first, so labels are kept apart in the pixels drawn.
void lay_out(QCustomPlot* plot, int width, int height) {
    plot->resize(width, height);
    plot->setViewport(QRect(0, 0, width, height));
    plot->replot(QCustomPlot::rpImmediateRefresh);
}

} // namespace

report_charts::report_charts(const io::drawn_well& doc) : host_(std::make_unique<QWidget>()) {
    for (std::size_t c = 0; c < set_.charts.size(); ++c) {
        set_.charts[c] = new QCustomPlot(host_.get());
        set_.charts[c]->resize(chart_width, chart_height);
        for (QLineEdit*& field : set_.range_fields[c])
            field = new QLineEdit(host_.get());
    }
    charts::series_setup(set_);
    charts::show_unit(set_, doc.mpa, doc.inputs.bop_line_checked);
    apply_looks(set_, doc.lines, doc.mpa);
    const std::vector<calc::key_depth> depths = calc::key_depths(doc.inputs);
    for (int mode = 1; mode <= calc::chart_count; ++mode) {
        const auto c = static_cast<std::size_t>(mode - 1);
        key_depths_[c] = std::make_unique<charts::key_depth_marks>(set_.chart(mode), depths);
        limits_[c] =
            std::make_unique<charts::limit_labels>(set_, mode, charts::value_unit(mode, doc.mpa));
    }
}

report_charts::~report_charts() = default;

checks::tab_run report_charts::run(checks::result_tab tab, const io::drawn_well& doc,
                                   calc::calc_state& state) {
    const int mode = checks::tab_number(tab);
    charts::chart_sink sink(set_, mode);
    checks::tab_run result = checks::run_tab(tab, doc.inputs, state, sink);
    if (result.calculated && checks::has_result(tab, state))
        charts::fit_print_axes(set_, mode);
    return result;
}

drawing report_charts::chart(checks::result_tab tab) const {
    const int mode = checks::tab_number(tab);
    const auto c = static_cast<std::size_t>(mode - 1);
    return [this, mode, c](QCPPainter& painter, int width, int height) {
        charts::apply_print_looks(set_, mode);
        QCustomPlot* plot = set_.chart(mode);
        lay_out(plot, width, height);
        key_depths_[c]->place();
        limits_[c]->place();
        plot->toPainter(&painter, width, height);
    };
}

drawing report_charts::picture(const std::function<void(QCustomPlot*)>& draw) {
    auto* plot = new QCustomPlot(host_.get());
    plot->resize(chart_width, chart_height);
    draw(plot);
    return [plot](QCPPainter& painter, int width, int height) {
        lay_out(plot, width, height);
        plot->toPainter(&painter, width, height);
    };
}

} // namespace report
