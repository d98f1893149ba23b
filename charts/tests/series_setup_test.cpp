#include "charts/chart_scaling.h"
#include "charts/series_setup.h"

#include <QtTest>
#include <qcustomplot.h>

#include <memory>

// The legend below each chart.
class SeriesSetupTest : public QObject {
    Q_OBJECT

private slots:
    // The collapse chart has the longest titles: two columns at the window's width, one where
    // a second column would cut "…, учет КЗП"; the lines keep their order either way.
    void legendTakesOneColumnWhereTwoWouldCutATitle_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("window") << 737 << 2;
        QTest::newRow("report page") << 661 << 1;
    }
    void legendTakesOneColumnWhereTwoWouldCutATitle() {
        QFETCH(int, width);
        QFETCH(int, columns);
        auto host = std::make_unique<QWidget>();
        charts::chart_set set;
        for (QCustomPlot*& chart : set.charts)
            chart = new QCustomPlot(host.get());
        charts::series_setup(set);
        QCustomPlot* chart = set.chart(4);

        charts::fit_legend_columns(chart, width);
        QCOMPARE(chart->legend->columnCount(), columns);
        QVERIFY(chart->legend->minimumOuterSizeHint().width() <= width);
        auto* second = qobject_cast<QCPPlottableLegendItem*>(chart->legend->item(1));
        QVERIFY(second);
        QCOMPARE(second->plottable()->name(), set.curv(4)[1]->name());
    }

    // The limit lines are titled after the load they bear; the tension chart has its forces
    // once, in kN, whatever the unit.
    void linesAreTitledAfterTheirLoad() {
        auto host = std::make_unique<QWidget>();
        charts::chart_set set;
        for (QCustomPlot*& chart : set.charts)
            chart = new QCustomPlot(host.get());
        charts::series_setup(set);
        const auto title = [&set](int chart, int k) {
            return set.curv(chart)[static_cast<std::size_t>(k)]->name();
        };
        QCOMPARE(title(2, 2), QStringLiteral("Предел прочности на разрыв"));
        for (int chart : {3, 4})
            QCOMPARE(title(chart, 3),
                     QStringLiteral("Предел прочности на смятие ОК вверх, учет КЗП"));
        QCOMPARE(set.curv(5).size(), std::size_t{6 + 2});
        QCOMPARE(title(5, 0), QStringLiteral("Осевая нагрузка ОК верх"));
        QCOMPARE(title(5, 5), QStringLiteral("Прочность на растяжение ОК низ, учет n3"));
        charts::show_unit(set, false, false);
        QVERIFY(set.curv(5)[0]->visible()); // atm leaves the forces in kN
        QCOMPARE(set.titles[4]->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("кН"));
    }

    // Every axis of every chart, zoomed to a range of fractional ticks.
    void tickLabelsUseTheDecimalComma() {
        auto host = std::make_unique<QWidget>();
        charts::chart_set set;
        for (QCustomPlot*& chart : set.charts) {
            chart = new QCustomPlot(host.get());
            chart->resize(737, 560);
        }
        charts::series_setup(set);
        QCustomPlot* chart = set.chart(3);
        chart->xAxis2->setRange(40, 41);
        chart->yAxis->setRange(1000.5, 1001.5);
        chart->replot();
        for (QCPAxis* axis : chart->axisRect()->axes()) {
            const QVector<QString> labels = axis->tickVectorLabels();
            QVERIFY(!labels.isEmpty());
            for (const QString& label : labels)
                QVERIFY2(!label.contains(QLatin1Char('.')), qPrintable(label));
        }
        QVERIFY(chart->xAxis2->tickVectorLabels().contains(QStringLiteral("40,2")));
        QVERIFY(chart->yAxis2->tickVectorLabels().contains(QStringLiteral("1001,2")));
    }
};

QTEST_MAIN(SeriesSetupTest)
#include "series_setup_test.moc"
