#include "charts/chart_scaling.h"
#include "charts/line_graphs.h"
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

    // Older files hold the titles the program once gave the limit lines ("… на растяжение" on
    // the burst chart, "… на сжатие" on the collapse charts): they show as today's titles and
    // are written back as they were read. A title the user typed is kept, also where it is a
    // former title of another line, and a title typed after loading is written.
    void formerDefaultTitlesShowAsTodays() {
        auto host = std::make_unique<QWidget>();
        charts::chart_set set;
        for (QCustomPlot*& chart : set.charts)
            chart = new QCustomPlot(host.get());
        charts::series_setup(set);
        charts::chart_lines lines;
        for (int mode = 1; mode <= calc::chart_count; ++mode)
            lines[static_cast<std::size_t>(mode - 1)] = set.curv(mode);
        const struct {
            int chart;
            int index;
            const char* stored;
            const char* shown;
        } cases[] = {
            {2, 1, "Предел прочности на растяжение учет КЗП",
             "Предел прочности на разрыв учет КЗП"},
            {2, 2, "Предел прочности на растяжение", "Предел прочности на разрыв"},
            {2, 5, "Предел прочности на растяжение", "Предел прочности на разрыв"}, // atm copy
            {3, 1, "Предел прочности на сжатие ОК вверх", "Предел прочности на смятие ОК вверх"},
            {4, 9, "Предел прочности на сжатие ОК низ, учет КЗП",
             "Предел прочности на смятие ОК низ, учет КЗП"},
            {2, 0, "Мой предел", "Мой предел"},
            // the load line's atm copy never had that title
            {2, 3, "Предел прочности на растяжение", "Предел прочности на растяжение"},
            {5, 2, "Предел прочности на растяжение", "Предел прочности на растяжение"},
        };
        io::chart_line_settings stored = charts::settings_of(lines);
        for (const auto& c : cases)
            stored[static_cast<std::size_t>(c.chart - 1)][static_cast<std::size_t>(c.index)].title =
                QString::fromUtf8(c.stored);
        charts::apply_settings(stored, lines, [](int, int, bool) {});
        const io::chart_line_settings written = charts::settings_of(lines);
        for (const auto& c : cases) {
            const auto chart = static_cast<std::size_t>(c.chart - 1);
            const auto index = static_cast<std::size_t>(c.index);
            const QString name = QStringLiteral("chart %1 line %2").arg(c.chart).arg(c.index);
            QCOMPARE(lines[chart][index]->name(), QString::fromUtf8(c.shown));
            QVERIFY2(written[chart][index].title == stored[chart][index].title, qPrintable(name));
        }
        set.curv(2)[2]->setName(QStringLiteral("Разрыв"));
        QCOMPARE(charts::settings_of(lines)[1][2].title, QStringLiteral("Разрыв"));
    }
};

QTEST_MAIN(SeriesSetupTest)
#include "series_setup_test.moc"
