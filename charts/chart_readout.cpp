/*
 * Shows the reading of one chart point as two short line graphs crossing at it and a text box near
 * the mouse. The graphs are created hidden; placing them replaces their points and makes them
 * visible. Their length comes from the axis ranges at that moment, so after a zoom they span a
 * different share until placed again.
 */
#include "charts/chart_readout.h"

#include "calc/number_format.h"

#include <QPlainTextEdit>
#include <qcustomplot.h>

#include <algorithm>

namespace charts {

readout_cross add_readout_cross(QCustomPlot* chart) {
    const QString layer = QStringLiteral("readout");
    chart->addLayer(layer, chart->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    readout_cross cross{};
    for (QCPGraph*& stroke : cross) {
        stroke = new QCPGraph(chart->yAxis, chart->xAxis2);
        stroke->setLayer(layer);
        stroke->setPen(QPen(Qt::black, 1));
        // A new graph may enter the legend by itself, and the cross is no data line.
        stroke->removeFromLegend();
        stroke->setSelectable(QCP::stNone);
        stroke->setVisible(false);
    }
    return cross;
}

void place_readout_cross(const readout_cross& cross, double pressure, double depth) {
    // Lines are keyed by depth with the pressure as value.
    QCPGraph* across = cross[0];
    QCPGraph* down = cross[1];
    const double dx = 0.05 * across->valueAxis()->range().size();
    const double dy = 0.05 * down->keyAxis()->range().size();
    // On a pressure axis 40 wide, dx is 2 and a point at 10 gets a stroke from 8 to 12. The old
    // points go first, or the former cross would stay joined to the new one.
    across->data()->clear();
    across->addData(depth, pressure - dx);
    across->addData(depth, pressure + dx);
    down->data()->clear();
    down->addData(depth - dy, pressure);
    down->addData(depth + dy, pressure);
    for (QCPGraph* stroke : cross)
        stroke->setVisible(true);
    across->parentPlot()->replot(QCustomPlot::rpQueuedReplot);
}

QString readout_text(const QString& title, double pressure, double depth) {
    return title + QStringLiteral("\nx=") + QString::fromStdString(calc::format_fixed(pressure)) +
           QStringLiteral("\ny=") + QString::fromStdString(calc::format_fixed(depth));
}

void show_readout_box(QPlainTextEdit* box, const QString& text, QPoint at) {
    box->setPlainText(text);
    box->move(at + QPoint(20, 20));
    const QFontMetrics metrics(box->font());
    int text_width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        text_width = std::max(text_width, metrics.horizontalAdvance(line));
    // Frame and document margin count on both sides, plus 8 px to spare: a frame of 1 and a margin
    // of 4 give 18.
    const int margins =
        2 * (box->frameWidth() + static_cast<int>(box->document()->documentMargin())) + 8;
    box->resize(QSize(text_width + margins,
                      static_cast<int>(lines.size()) * metrics.lineSpacing() + margins)
                    .expandedTo(box->minimumSize()));
    box->raise();
    box->show();
}

} // namespace charts
