#include "charts/chart_scaling.h"
#include "charts/line_graphs.h"
#include "charts/series_setup.h"

#include <QtTest>
#include <qcustomplot.h>

#include <memory>

namespace {

// The chart set on `host` with its lines, and the lines as the chart lines group takes them.
charts::chart_lines set_up_lines(charts::chart_set& set, QWidget& host) {
    for (QCustomPlot*& chart : set.charts)
        chart = new QCustomPlot(&host);
    charts::series_setup(set);
    charts::chart_lines lines;
    for (int mode = 1; mode <= calc::chart_count; ++mode)
        lines[static_cast<std::size_t>(mode - 1)] = set.curv(mode);
    return lines;
}

} // namespace

// The legend below each chart, the lines' titles and their stored looks.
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
    // are written back as they were read, into both stored copies of the line. A title the user
    // typed is kept, also where it is a former title of another line, and a title typed after
    // loading is written.
    void formerDefaultTitlesShowAsTodays() {
        auto host = std::make_unique<QWidget>();
        charts::chart_set set;
        const charts::chart_lines lines = set_up_lines(set, *host);
        const struct {
            int chart;
            int index;
            const char* stored;
            const char* shown;
        } cases[] = {
            {2, 1, "Предел прочности на растяжение учет КЗП",
             "Предел прочности на разрыв учет КЗП"},
            {2, 2, "Предел прочности на растяжение", "Предел прочности на разрыв"},
            {3, 1, "Предел прочности на сжатие ОК вверх", "Предел прочности на смятие ОК вверх"},
            {4, 4, "Предел прочности на сжатие ОК низ, учет КЗП",
             "Предел прочности на смятие ОК низ, учет КЗП"},
            {2, 0, "Мой предел", "Мой предел"},
            // the load line never had that title
            {3, 0, "Предел прочности на растяжение", "Предел прочности на растяжение"},
            {5, 2, "Предел прочности на растяжение", "Предел прочности на растяжение"},
        };
        io::chart_line_settings stored = charts::settings_of(lines, true);
        for (const auto& c : cases)
            stored[static_cast<std::size_t>(c.chart - 1)][static_cast<std::size_t>(c.index)].title =
                QString::fromUtf8(c.stored);
        charts::apply_settings(stored, lines, true, [](int, int, bool) {});
        const io::chart_line_settings written = charts::settings_of(lines, true);
        for (const auto& c : cases) {
            const auto chart = static_cast<std::size_t>(c.chart - 1);
            const auto index = static_cast<std::size_t>(c.index);
            const QString name = QStringLiteral("chart %1 line %2").arg(c.chart).arg(c.index);
            QCOMPARE(lines[chart][index]->name(), QString::fromUtf8(c.shown));
            for (std::size_t copy = index; copy < written[chart].size();
                 copy += static_cast<std::size_t>(calc::data_line_count(c.chart)))
                QVERIFY2(written[chart][copy].title == stored[chart][index].title,
                         qPrintable(name));
        }
        set.curv(2)[2]->setName(QStringLiteral("Разрыв"));
        QCOMPARE(charts::settings_of(lines, true)[1][2].title, QStringLiteral("Разрыв"));
    }

    // The file keeps a pressure line's looks twice, its MPa copy and its atm copy; the lines of
    // the unit not shown were always stored off. A line takes its looks from the copy of the
    // unit the file was saved under: the unit shown, unless all its copies are off and some of
    // the other unit's are on. Written back, both copies carry the line's looks, and only the
    // copy of the unit shown may be on.
    void aLineTakesTheCopyOfTheUnitItsLooksWereSavedUnder_data() {
        QTest::addColumn<bool>("mpa");
        QTest::addColumn<bool>("saved_in_mpa");
        QTest::newRow("MPa file in MPa") << true << true;
        QTest::newRow("atm file in atm") << false << false;
        QTest::newRow("MPa file in atm") << false << true;
        QTest::newRow("atm file in MPa") << true << false;
    }
    void aLineTakesTheCopyOfTheUnitItsLooksWereSavedUnder() {
        QFETCH(bool, mpa);
        QFETCH(bool, saved_in_mpa);
        auto host = std::make_unique<QWidget>();
        charts::chart_set set;
        const charts::chart_lines lines = set_up_lines(set, *host);
        const int count = calc::data_line_count(2);
        io::chart_line_settings stored = charts::settings_of(lines, true);
        const int saved = saved_in_mpa ? 0 : count;
        const int other = saved_in_mpa ? count : 0;
        for (int k = 0; k < count; ++k) {
            io::line_settings& kept = stored[1][static_cast<std::size_t>(saved + k)];
            io::line_settings& dropped = stored[1][static_cast<std::size_t>(other + k)];
            kept.visible = k != 1;
            kept.colour = 0x0000FF; // red
            kept.width = 40000;
            kept.title = QStringLiteral("сохранённая %1").arg(k);
            dropped.visible = false;
            dropped.colour = 0x00FF00;
            dropped.width = 1;
            dropped.title = QStringLiteral("другая");
        }
        charts::apply_settings(stored, lines, mpa, [&set](int chart, int k, bool on) {
            charts::set_line_active(set, chart, k, on);
        });
        for (int k = 0; k < count; ++k) {
            const QCPGraph* line = set.curv(2)[static_cast<std::size_t>(k)];
            QCOMPARE(line->visible(), k != 1);
            QCOMPARE(line->pen().color(), QColor(255, 0, 0));
            QCOMPARE(line->pen().width(), io::max_drawn_width);
            QCOMPARE(line->name(), QStringLiteral("сохранённая %1").arg(k));
        }
        const io::chart_line_settings written = charts::settings_of(lines, mpa);
        const int shown = mpa ? 0 : count;
        for (int k = 0; k < 2 * count; ++k) {
            const io::line_settings& copy = written[1][static_cast<std::size_t>(k)];
            const bool on = k - shown >= 0 && k - shown < count && k % count != 1;
            QCOMPARE(copy.visible, on);
            QCOMPARE(copy.colour, 0x0000FF);
            QCOMPARE(copy.width, 40000);
            QCOMPARE(copy.title, QStringLiteral("сохранённая %1").arg(k % count));
        }
    }
};

QTEST_MAIN(SeriesSetupTest)
#include "series_setup_test.moc"
