/*
 * Marks points on a chart with a circle, a label and a stroke joining the two. The circle sits at
 * plot coordinates, the label hangs on it by a pixel offset and the stroke runs between them, so a
 * zoom or scroll moves all three. No list of marks is kept: the items are found again by object
 * name, and a label's stroke by their common anchor. Labels are spread when a mark is added and
 * again at each layout, as pixel distances change with the axes. Adding and clearing queue no
 * repaint; that is left to the caller.
 */
#include "charts/exceedance_marks.h"

#include "calc/number_format.h"

#include <qcustomplot.h>

#include <algorithm>
#include <vector>

namespace charts {
namespace {

const QColor mark_colour(210, 0, 0);

// Above the data lines, so no line hides a mark; the marks above every label, so a label
// beside one mark never hides another.
QCPLayer* marks_layer(QCustomPlot* chart, const QString& name, const char* above) {
    if (!chart->layer(name))
        chart->addLayer(name, chart->layer(QString::fromLatin1(above)), QCustomPlot::limAbove);
    return chart->layer(name);
}

bool is_mark(const QCPAbstractItem* item) {
    return item->objectName() == QLatin1String(exceedance_mark_name);
}

// Pixels between a mark and its label, and between labels.
constexpr double label_offset = 12;
constexpr double label_gap = 3;

void place_labels(QCustomPlot* chart) {
    struct placed {
        QCPItemText* text;
        QCPItemLine* stroke;
        QPointF dot; // pixels
    };
    std::vector<placed> labels;
    for (int i = 0; i < chart->itemCount(); ++i) {
        auto* text = qobject_cast<QCPItemText*>(chart->item(i));
        if (!text || !is_mark(text))
            continue;
        // The label and the stroke's start both hang on the circle's position, which pairs them.
        QCPItemAnchor* dot = text->position->parentAnchor();
        QCPItemLine* stroke = nullptr;
        for (int j = 0; j < chart->itemCount(); ++j) {
            auto* line = qobject_cast<QCPItemLine*>(chart->item(j));
            if (line && is_mark(line) && line->start->parentAnchor() == dot)
                stroke = line;
        }
        labels.push_back({text, stroke, dot->pixelPosition()});
    }
    // From the top of the screen down, so a label only has to give way to those placed before it.
    std::sort(labels.begin(), labels.end(),
              [](const placed& a, const placed& b) { return a.dot.y() < b.dot.y(); });
    const double centre = chart->axisRect()->rect().center().x();
    std::vector<QRectF> taken;
    for (const placed& label : labels) {
        const bool on_left = label.dot.x() > centre;
        const QFontMetricsF metrics(label.text->font());
        // The 6 and 2 are the label's padding, 3 px at each side and 1 px above and below.
        const QSizeF size(metrics.horizontalAdvance(label.text->text()) + 6, metrics.height() + 2);
        QRectF box(QPointF(on_left ? label.dot.x() - label_offset - size.width()
                                   : label.dot.x() + label_offset,
                           label.dot.y() + label_offset / 2),
                   size);
        // Two marks close together at rows 100 and 104, with labels 18 high, want tops at 106 and
        // 110; the first takes 106 to 124, so the second moves to 127.
        for (const QRectF& other : taken) {
            if (box.intersects(other))
                box.moveTop(other.bottom() + label_gap);
        }
        taken.push_back(box);
        // The aligned corner is the one next to the mark, and under a parent anchor the
        // coordinates are pixel offsets from it: a label on the left that was not pushed down gets
        // (-12, 6).
        label.text->setPositionAlignment((on_left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        label.text->position->setCoords((on_left ? box.right() : box.left()) - label.dot.x(),
                                        box.top() - label.dot.y());
        // The side can change as the chart scrolls, so the stroke is tied anew to the near corner.
        if (label.stroke)
            label.stroke->end->setParentAnchor(on_left ? label.text->topRight
                                                       : label.text->topLeft);
    }
}

// Places the labels at every layout of the chart, once connected.
void keep_labels_apart(QCustomPlot* chart) {
    // The named child object shows that the chart is connected already; a second connection would
    // only repeat the work. As the connection's context, it ends the connection when the chart
    // deletes it.
    const QString watcher = QStringLiteral("exceedance_labels");
    if (chart->findChild<QObject*>(watcher, Qt::FindDirectChildrenOnly))
        return;
    auto* placing = new QObject(chart);
    placing->setObjectName(watcher);
    QObject::connect(chart, &QCustomPlot::afterLayout, placing, [chart] { place_labels(chart); });
}

} // namespace

QString exceedance_label(double depth, double load, const QString& unit) {
    return QStringLiteral("превышение: z=") + QString::fromStdString(calc::format_general(depth)) +
           QStringLiteral(" м, P=") + QString::fromStdString(calc::format_fixed(load, 2)) +
           QLatin1Char(' ') + unit;
}

void add_exceedance_mark(QCustomPlot* chart, double load, double depth, const QString& label) {
    keep_labels_apart(chart);
    QCPLayer* labels = marks_layer(chart, QStringLiteral("exceedance_labels"), "main");
    // The label layer has to exist by now, as this one is inserted above it.
    QCPLayer* dots = marks_layer(chart, QStringLiteral("exceedances"), "exceedance_labels");
    const auto named = [](QCPAbstractItem* item, QCPLayer* layer) {
        item->setObjectName(QString::fromLatin1(exceedance_mark_name));
        item->setLayer(layer);
    };
    auto* dot = new QCPItemTracer(chart);
    named(dot, dots);
    dot->position->setAxes(chart->xAxis2, chart->yAxis);
    dot->position->setType(QCPItemPosition::ptPlotCoords);
    dot->position->setCoords(load, depth);
    dot->setStyle(QCPItemTracer::tsCircle);
    dot->setSize(9);
    dot->setPen(QPen(mark_colour, 2));
    dot->setBrush(QColor(255, 255, 255, 160));

    auto* text = new QCPItemText(chart);
    named(text, labels);
    text->setText(label);
    text->setColor(mark_colour);
    text->setPen(QPen(mark_colour));
    text->setBrush(QColor(255, 255, 255, 230));
    text->setPadding(QMargins(3, 1, 3, 1));
    text->position->setParentAnchor(dot->position);

    auto* stroke = new QCPItemLine(chart);
    named(stroke, labels);
    stroke->setPen(QPen(mark_colour, 1));
    stroke->start->setParentAnchor(dot->position);
    place_labels(chart);
}

void clear_exceedance_marks(QCustomPlot* chart) {
    // Backwards, because removing an item shifts the later ones down by one index.
    for (int i = chart->itemCount() - 1; i >= 0; --i) {
        if (chart->item(i)->objectName() == QLatin1String(exceedance_mark_name))
            chart->removeItem(i);
    }
}

} // namespace charts
