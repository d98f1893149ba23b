#pragma once

#include "calc/key_depths.h"

#include <vector>

class QCustomPlot;
class QCPItemText;

namespace charts {

// Short ticks at the key depths (shoes, cement tops and bottoms, the level) inside the left
// edge of a chart's plot, each with its name and depth. The chart owns the items.
class key_depth_marks {
public:
    key_depth_marks(QCustomPlot* chart, const std::vector<calc::key_depth>& depths);

    // Places the labels for the chart as laid out now: depths that are equal share one label,
    // a label that would overlap the one above moves down just below it. Call after the chart
    // was laid out at the size it is drawn at.
    void place();

private:
    QCustomPlot* chart_;
    std::vector<double> depths_;       // one per label, increasing
    std::vector<QCPItemText*> labels_; // same order
};

} // namespace charts
