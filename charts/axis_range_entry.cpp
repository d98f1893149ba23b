/*
 * Turns two typed limits into an ordered axis range and puts such a range on a chart.
 */
#include "charts/axis_range_entry.h"

#include "calc/input_number.h"
#include "calc/number_format.h"
#include "charts/chart_gestures.h"
#include "charts/chart_set.h"

#include <cmath>

namespace charts {

range_entry range_from_fields(const std::string& from_text, const std::string& to_text,
                              bool typed_in_from) {
    constexpr double spread = 0.1;
    range_entry r;
    r.from = calc::input_number(from_text);
    r.to = calc::input_number(to_text);
    if (r.from > r.to) {
        // With 50 typed in "from" against 30, the gap is 2 and "to" becomes 52; had 30 been typed
        // in "to", "from" would become 28. Equal limits pass unchanged.
        const double gap = spread * std::fabs(r.from - r.to);
        if (typed_in_from) {
            r.to = calc::finite_result(r.from + gap, "Поле «до»");
            r.to_text = calc::format_fixed(r.to);
        } else {
            r.from = calc::finite_result(r.to - gap, "Поле «от»");
            r.from_text = calc::format_fixed(r.from);
        }
    }
    return r;
}

void apply_range_entry(QCPAxis* axis, const range_entry& range) {
    set_axis_range(axis, range.from, range.to);
    QCustomPlot* chart = axis->parentPlot();
    // Otherwise the next undo would bring back the ranges saved before the zoom, over the typed
    // ones.
    chart_gestures::forget_zoom(chart);
    chart->replot();
}

} // namespace charts
