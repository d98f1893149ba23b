/*
 * Labels axis ticks through calc::format_general, ignoring the locale, format and precision passed
 * in; the axes of a chart share one ticker.
 */
#include "charts/number_ticker.h"

#include "calc/number_format.h"

namespace charts {

QString number_ticker::getTickLabel(double tick, const QLocale&, QChar, int) {
    return QString::fromStdString(calc::format_general(tick));
}

void use_number_ticks(QCustomPlot* chart) {
    const QSharedPointer<QCPAxisTicker> ticker(new number_ticker);
    for (QCPAxis* axis : chart->axisRect()->axes())
        axis->setTicker(ticker);
}

} // namespace charts
