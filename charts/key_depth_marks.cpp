/*
 * Marks given depths at the left edge of a chart with ticks and small labels, names at the same
 * depth sharing one label. The constructor makes the items; place() then stacks the labels by
 * their pixel rows, and has to run again after the depth range or the chart's size changes. The
 * depths are expected in rising order, since only neighbours are merged and labels are only pushed
 * down.
 */
#include "charts/key_depth_marks.h"

#include "calc/number_format.h"

#include <qcustomplot.h>

#include <algorithm>

namespace charts {
namespace {

// Tick length as a share of the plot's width; the label starts just after it.
constexpr double tick_share = 0.025;
constexpr double label_share = 0.03;
constexpr int label_point_size = 7;
// Labels sit on a half-transparent white so a line under them still shows.
const QColor label_back(255, 255, 255, 210);

void at_depth(QCPItemPosition* position, QCustomPlot* chart, double share, double depth) {
    position->setAxes(chart->xAxis2, chart->yAxis);
    // A share of the plot's width keeps the mark in place when the pressure axis moves; at 400 px
    // a tick is 10 px long and its label starts at 12.
    position->setTypeX(QCPItemPosition::ptAxisRectRatio);
    position->setTypeY(QCPItemPosition::ptPlotCoords);
    position->setCoords(share, depth);
}

QCPItemText* new_label(QCustomPlot* chart) {
    auto* label = new QCPItemText(chart);
    label->setFont(QFont(chart->font().family(), label_point_size));
    label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setBrush(label_back);
    label->setPadding(QMargins(2, 0, 2, 0));
    return label;
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : separator) + part;
    return joined;
}

} // namespace

key_depth_marks::key_depth_marks(QCustomPlot* chart, const std::vector<calc::key_depth>& depths)
    : chart_(chart) {
    std::vector<std::string> names; // of the depth last labelled
    const auto finish_label = [&] {
        if (!names.empty())
            labels_.back()->setText(QString::fromStdString(
                join(names, ", ") + " " + calc::format_general(depths_.back()) + " м"));
    };
    for (const calc::key_depth& key : depths) {
        auto* tick = new QCPItemLine(chart);
        at_depth(tick->start, chart, 0.0, key.depth);
        at_depth(tick->end, chart, tick_share, key.depth);
        tick->setPen(QPen(Qt::black, 1.5));
        if (depths_.empty() || depths_.back() != key.depth) {
            // Writes the label of the depth just left, so it has to come before the new depth and
            // label are appended.
            finish_label();
            names.clear();
            depths_.push_back(key.depth);
            labels_.push_back(new_label(chart));
        }
        names.push_back(key.label);
    }
    // The last depth has no successor to finish its label.
    finish_label();
}

void key_depth_marks::place() {
    double free_from = -1e300; // the pixel row below the last label placed
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        QCPItemText* label = labels_[i];
        const double height = QFontMetricsF(label->font()).height();
        // Centred on its tick unless the label above reaches there: with labels 12 high and ticks
        // at rows 100 and 105, the tops are 94 and 106, not 99.
        const double top =
            std::max(chart_->yAxis->coordToPixel(depths_[i]) - height / 2, free_from);
        at_depth(label->position, chart_, label_share, chart_->yAxis->pixelToCoord(top));
        free_from = top + height;
    }
}

} // namespace charts
