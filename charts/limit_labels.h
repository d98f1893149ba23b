#pragma once

#include "charts/chart_set.h"

#include <QString>

#include <vector>

class QCPItemText;

namespace charts {

// The data lines of a chart that draw a limit (strength lines, with and without КЗП or n3,
// and the BOP 80 % line).
std::vector<int> limit_lines(int mode);

// The value of each limit line of a chart written at its top end, in the chart's unit.
// The chart owns the items.
class limit_labels {
public:
    // unit: the text after each value, e.g. "МПа".
    limit_labels(const chart_set& set, int mode, QString unit);

    // Writes the values of the limit lines that are on and hold points above their top ends;
    // a label that would overlap another goes a row higher. Call after the chart was laid out
    // at the size it is drawn at.
    void place();

private:
    QCustomPlot* chart_;
    std::vector<QCPGraph*> lines_;
    std::vector<QCPItemText*> labels_; // one per line
    QString unit_;
};

} // namespace charts
