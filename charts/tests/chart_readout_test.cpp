/*
 * Checks the readout of a clicked point in three parts: its text, the two-stroke cross drawn on
 * the chart, and the text box shown near the mouse. The cross is created hidden by
 * add_readout_cross and appears once place_readout_cross gives it a point. The box tests feed
 * text, mostly from readout_text, to show_readout_box and measure the widget afterwards.
 */
#include "charts/chart_readout.h"

#include <QPlainTextEdit>
#include <QtTest>
#include <qcustomplot.h>

// The cross on a clicked point and the box that reads it out.
class ChartReadoutTest : public QObject {
    Q_OBJECT

    static QList<QPair<double, double>> points_of(const QCPGraph* stroke) {
        // Depth comes first because the strokes use the depth axis as their key axis, the reverse
        // of the (pressure, depth) order in the calls that place them.
        QList<QPair<double, double>> points; // depth, pressure
        for (const QCPGraphData& point : *stroke->data())
            points << qMakePair(point.key, point.value);
        return points;
    }

private slots:
    void textNamesTheLineAndThePoint_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("pressure");
        QTest::addColumn<double>("depth");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Пластовое давление") << 12.5 << 1000.0
                               << QStringLiteral("Пластовое давление\nx=12,5000\ny=1000,0000");
        QTest::newRow("below zero, rounded")
            << QStringLiteral("P") << -0.123456 << 0.0 << QStringLiteral("P\nx=-0,1235\ny=0,0000");
        // Four decimals give way to an exponent with eight significant digits for a large value,
        // while 12000 still prints in fixed form.
        QTest::newRow("beyond the fixed digits")
            << QStringLiteral("P") << 123456789.0 << 12000.0
            << QStringLiteral("P\nx=1,2345679E8\ny=12000,0000");
        QTest::newRow("untitled line")
            << QString() << 1.0 << 2.0 << QStringLiteral("\nx=1,0000\ny=2,0000");
    }
    void textNamesTheLineAndThePoint() {
        QFETCH(QString, title);
        QFETCH(double, pressure);
        QFETCH(double, depth);
        QFETCH(QString, text);
        QCOMPARE(charts::readout_text(title, pressure, depth), text);
    }

    void crossIsCentredOnThePointAndSpansATenthOfEachAxis() {
        QCustomPlot chart;
        // The same axes as the chart's lines, key on the left and value on top; the strokes must
        // match them and lie on a higher layer, so that the cross is drawn over the lines.
        auto* line = new QCPGraph(chart.yAxis, chart.xAxis2);
        chart.xAxis2->setRange(0, 200);
        chart.yAxis->setRange(0, 3000);
        const charts::readout_cross cross = charts::add_readout_cross(&chart);
        for (const QCPGraph* stroke : cross) {
            QVERIFY(!stroke->visible());
            QVERIFY(stroke->layer()->index() > line->layer()->index());
            QCOMPARE(stroke->keyAxis(), chart.yAxis);
            QCOMPARE(stroke->valueAxis(), chart.xAxis2);
            // A stroke is a graph too, so it must stay out of selection and the legend.
            QCOMPARE(stroke->selectable(), QCP::stNone);
            QVERIFY(!chart.legend->hasItemWithPlottable(stroke));
        }

        charts::place_readout_cross(cross, 120, 500); // moved from an earlier point
        charts::place_readout_cross(cross, 50, 1200);
        using points = QList<QPair<double, double>>;
        // Each stroke is a tenth of its axis range long, centred on the point: 200 / 10 = 20 gives
        // pressures 40 to 60, and 3000 / 10 = 300 gives depths 1050 to 1350. The exact lists also
        // show that the earlier point's data is gone.
        QCOMPARE(points_of(cross[0]), (points{{1200, 40}, {1200, 60}}));
        QCOMPARE(points_of(cross[1]), (points{{1050, 50}, {1350, 50}}));
        QVERIFY(cross[0]->visible() && cross[1]->visible());
    }

    void boxSitsBesideTheMouseAndFitsItsText() {
        QWidget window;
        window.resize(600, 400);
        auto* box = new QPlainTextEdit(&window);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->resize(113, 80);
        // The minimum size is the floor that the box returns to when a text is short.
        box->setMinimumSize(box->size());
        box->hide();
        window.show();
        // A child widget counts as visible only while its window is shown, so the checks wait for
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        charts::show_readout_box(box, charts::readout_text(QStringLiteral("P"), 1, 2),
                                 QPoint(30, 40));
        QVERIFY(box->isVisible());
        // The box sits 20 pixels right of and below the given position: (30, 40) becomes (50, 60).
        QCOMPARE(box->pos(), QPoint(50, 60));
        QCOMPARE(box->size(), box->minimumSize());

        const QString title = QStringLiteral("Предел прочности на сжатие ОК вверх, учет КЗП");
        charts::show_readout_box(box, charts::readout_text(title, 1, 2), QPoint(0, 0));
        QVERIFY(box->width() > QFontMetrics(box->font()).horizontalAdvance(title));
        QCOMPARE(box->document()->lineCount(), 3); // nothing wraps

        const QString many_lines = QStringLiteral("a\nb\nc\nd\ne\nf");
        charts::show_readout_box(box, many_lines, QPoint(0, 0));
        QVERIFY(box->height() >= 6 * QFontMetrics(box->font()).lineSpacing());
        // The long title widened the box before, so this also proves that it shrinks back for
        // narrow text while growing in height.
        QCOMPARE(box->width(), box->minimumWidth());
    }
};

QTEST_MAIN(ChartReadoutTest)
#include "chart_readout_test.moc"
