#pragma once

#include <qcustomplot.h>

namespace charts {

// Axis ticks labelled in the program's general number format, so a zoomed axis reads "40,2"
// as every other number on screen does, not with the decimal point of the chart library.
class number_ticker : public QCPAxisTicker {
protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override;
};

// Gives every axis of the chart the ticker above.
void use_number_ticks(QCustomPlot* chart);

} // namespace charts
