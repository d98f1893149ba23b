/*
 * Writes the value of a chart's limit lines at their top ends. limit_lines picks the line indexes
 * from the chart's load case, the constructor creates one text item per index, and place() works
 * in two passes: it first fills and measures the labels that are to show, then gives them rows
 * from left to right. Rows are worked out in pixels but stored as plot coordinates, so they fit
 * only the size and axis ranges the chart had at the call.
 */
#include "charts/limit_labels.h"

#include "calc/chart_lines.h"
#include "calc/number_format.h"
#include "checks/load_case.h"

#include <qcustomplot.h>

#include <algorithm>

namespace charts {
namespace {

constexpr int label_point_size = 7;
// Pixels between a line's top end and its label, and between rows of labels.
constexpr double label_gap = 2.0;

// Both comparisons are strict, so spans that merely touch, such as 0..10 and 10..20, do not
// overlap.
struct span {
    double left;
    double right;
    bool overlaps(const span& other) const { return left < other.right && other.left < right; }
};

} // namespace

std::vector<int> limit_lines(int mode) {
    switch (checks::load_case_of(checks::tab_numbered(mode)).lines) {
    case checks::line_set::profiles:
        return {calc::bop_line};
    case checks::line_set::burst:
        return {1, 2};
    case checks::line_set::burst_per_string:
    case checks::line_set::tension:
    case checks::line_set::triaxial:
        // Indexes 0 and 1 are the loads of the upper and lower string, so the limits start at 2.
        return {2, 3, 4, 5};
    case checks::line_set::collapse:
        break;
    }
    return {1, 2, 3, 4};
}

limit_labels::limit_labels(const chart_set& set, int mode, QString unit)
    : chart_(set.chart(mode)), unit_(std::move(unit)) {
    for (int index : limit_lines(mode)) {
        lines_.push_back(set.curv(mode)[static_cast<std::size_t>(index)]);
        auto* label = new QCPItemText(chart_);
        label->setFont(QFont(chart_->font().family(), label_point_size));
        // The position is the label's bottom left corner, which is what place() computes.
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label->position->setAxes(chart_->xAxis2, chart_->yAxis);
        label->position->setType(QCPItemPosition::ptPlotCoords);
        label->setPadding(QMargins(1, 0, 1, 0));
        labels_.push_back(label);
    }
}

void limit_labels::place() {
    struct placed {
        QCPItemText* label;
        double left;      // pixel
        double width;     // pixels
        double top_end_y; // pixel of the line's top end
    };
    std::vector<placed> shown;
    const QRect plot = chart_->axisRect()->rect();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const QCPGraph* line = lines_[i];
        QCPItemText* label = labels_[i];
        // The emptiness test also guards constBegin below, which has no point to give on an empty
        // line.
        label->setVisible(line->visible() && !line->data()->isEmpty());
        if (!label->visible())
            continue;
        // Graph data is sorted by key, here the depth, so the first point is the shallowest.
        const QCPGraphData& top_end = *line->data()->constBegin();
        label->setText(QString::fromStdString(calc::format_fixed(top_end.value)) +
                       QLatin1Char(' ') + unit_);
        label->setColor(line->pen().color());
        const double width = QFontMetricsF(label->font()).horizontalAdvance(label->text()) + 2;
        const double centre = chart_->xAxis2->coordToPixel(top_end.value);
        // Centred on the line but kept inside the plot: with a plot of 50..450, a width of 60 and
        // a centre at 440, left goes from 410 to 390. The max keeps the upper bound from falling
        // below the lower one, which std::clamp requires, when a label is wider than the plot.
        const double left = std::clamp(centre - width / 2, double(plot.left()),
                                       std::max(double(plot.left()), plot.right() - width));
        shown.push_back({label, left, width, chart_->yAxis->coordToPixel(top_end.key)});
    }
    // Left to right, each label in the lowest row where it meets no label placed before.
    std::sort(shown.begin(), shown.end(),
              [](const placed& a, const placed& b) { return a.left < b.left; });
    std::vector<std::pair<span, double>> taken; // horizontal span, bottom pixel
    for (const placed& p : shown) {
        const double height = QFontMetricsF(p.label->font()).height();
        const span across{p.left, p.left + p.width};
        double bottom = p.top_end_y - label_gap;
        // A move up can run into a label already passed, so the scan repeats until nothing moves.
        // It ends because bottom only gets smaller.
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& [other, other_bottom] : taken) {
                if (across.overlaps(other) && bottom > other_bottom - height &&
                    bottom - height < other_bottom) {
                    bottom = other_bottom - height - label_gap;
                    moved = true;
                }
            }
        }
        taken.push_back({across, bottom});
        p.label->position->setCoords(chart_->xAxis2->pixelToCoord(p.left),
                                     chart_->yAxis->pixelToCoord(bottom));
    }
}

} // namespace charts
