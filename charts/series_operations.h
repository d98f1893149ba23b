#pragma once

#include <QColor>
#include <QString>

namespace charts {

// What may be done to a chart line, addressed by chart number 1-5 and line index: the line
// editor asks, the window holding the charts does it. A line is one line in both units, so
// its look survives a unit switch.
class series_operations {
public:
    virtual ~series_operations() = default;
    virtual void series_active(int chart, int index, bool active) = 0;
    virtual void series_name(int chart, int index, const QString& title) = 0;
    virtual void series_col(int chart, int index, const QColor& colour) = 0;
    virtual void series_style(int chart, int index, bool dashed) = 0;
    virtual void series_width(int chart, int index, int width) = 0;
};

} // namespace charts
