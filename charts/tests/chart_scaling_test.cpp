#include "calc/calc_state.h"
#include "charts/chart_scaling.h"
#include "charts/series_setup.h"

#include <QLineEdit>
#include <QtTest>
#include <qcustomplot.h>

#include <memory>
#include <utility>
#include <vector>

using points = std::vector<std::pair<double, double>>; // (pressure, depth)

// The fit of a chart's axes to its lines.
class ChartScalingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> host_;
    charts::chart_set set_;

    void draw(int index, const points& line, int mode = 2) {
        charts::chart_sink sink(set_, mode);
        sink.clear(index);
        for (const auto& [pressure, depth] : line)
            sink.add(index, pressure, depth);
    }

    points shown(int mode, int index) const {
        points values;
        for (const QCPGraphData& point : *set_.curv(mode)[static_cast<std::size_t>(index)]->data())
            values.emplace_back(point.value, point.key);
        return values;
    }

    static points scaled(const points& line, double scale) {
        points values;
        for (const auto& [pressure, depth] : line)
            values.emplace_back(pressure * scale, depth);
        return values;
    }

private slots:
    void init() {
        host_ = std::make_unique<QWidget>();
        set_ = {};
        for (std::size_t c = 0; c < set_.charts.size(); ++c) {
            set_.charts[c] = new QCustomPlot(host_.get());
            for (QLineEdit*& field : set_.range_fields[c])
                field = new QLineEdit(host_.get());
        }
        charts::series_setup(set_);
        charts::show_unit(set_, true, false);
    }

    // Line 0 and 1 of chart 2 are shown, line 2 is switched off.
    void fitCoversEveryShownPointWithAMarginOnBothSides_data() {
        QTest::addColumn<points>("line0");
        QTest::addColumn<points>("line1");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("positive loads start at zero")
            << points{{0, 0}, {100, 2000}} << points{{20, 1000}}
            << QStringList{"-10,0000", "110,0000", "-200,0000", "2200,0000"};
        QTest::newRow("negative burst load below the shoe")
            << points{{40, 0}, {-71, 3500}} << points{{10, 1000}}
            << QStringList{"-82,1000", "51,1000", "-350,0000", "3850,0000"};
        QTest::newRow("all loads negative")
            << points{{-10, 0}, {-50, 1000}} << points{}
            << QStringList{"-55,0000", "5,0000", "-100,0000", "1100,0000"};
    }
    void fitCoversEveryShownPointWithAMarginOnBothSides() {
        QFETCH(points, line0);
        QFETCH(points, line1);
        QFETCH(QStringList, fields);
        draw(0, line0);
        draw(1, line1);
        charts::set_line_active(set_, 2, 2, false);
        draw(2, {{-1000, 9000}}); // a line switched off does not count
        charts::scale_chart(set_, 2, true);
        QStringList shown;
        for (const QLineEdit* field : set_.range_fields[1])
            shown << field->text();
        QCOMPARE(shown, fields);
    }

    // A pressure line is drawn once, in MPa, and shown in the unit chosen: the atm points are
    // the MPa values times atm_per_mpa, to the last bit, and MPa shows them as drawn again
    // however often the unit changes. Forces and zero lines keep their values.
    void unitSwitchScalesThePressuresDrawn() {
        const points profile = {{0.0, 0.0}, {12.3456789, 1000.0}, {-7.1, 2500.0}, {-7.1, 2500.0}};
        const points force = {{1234.5, 0.0}, {987.6, 1500.0}};
        draw(0, profile, 1);
        draw(calc::bop_line, {{16.0, 0.0}, {16.0, 1502.0}}, 1);
        draw(0, force, calc::tension_chart);
        const int zero_line = calc::data_line_count(1);
        draw(zero_line, {{-1000, 0}, {1000, 0}}, 1);
        for (int round = 0; round < 2; ++round) {
            charts::show_unit(set_, false, true);
            QCOMPARE(shown(1, 0), scaled(profile, calc::atm_per_mpa));
            QCOMPARE(shown(1, calc::bop_line),
                     (points{{16.0 * calc::atm_per_mpa, 0.0}, {16.0 * calc::atm_per_mpa, 1502.0}}));
            QCOMPARE(shown(calc::tension_chart, 0), force);
            QCOMPARE(shown(1, zero_line), (points{{-1000, 0}, {1000, 0}}));
            charts::show_unit(set_, true, true);
            QCOMPARE(shown(1, 0), profile);
            QCOMPARE(shown(1, calc::bop_line), (points{{16.0, 0.0}, {16.0, 1502.0}}));
        }
        // Drawn while atm is shown: scaled as it comes, in MPa after the switch back.
        charts::show_unit(set_, false, true);
        draw(0, profile, 3);
        QCOMPARE(shown(3, 0), scaled(profile, calc::atm_per_mpa));
        charts::show_unit(set_, true, true);
        QCOMPARE(shown(3, 0), profile);
    }

    // One line per role keeps whether it is on across a unit switch; the BOP line follows its
    // check box in either unit.
    void unitSwitchKeepsWhichLinesAreOn() {
        charts::set_line_active(set_, 1, 2, false);
        for (const bool mpa : {false, true}) {
            charts::show_unit(set_, mpa, false);
            QVERIFY(!set_.curv(1)[2]->visible());
            QVERIFY(set_.curv(1)[1]->visible());
            QVERIFY(!set_.curv(1)[calc::bop_line]->visible());
        }
        charts::show_bop_line(set_, true);
        QVERIFY(set_.curv(1)[calc::bop_line]->visible());
        charts::show_all_lines(set_, 1, false);
        QVERIFY(set_.curv(1)[2]->visible());
        QVERIFY(!set_.curv(1)[calc::bop_line]->visible());
    }
};

QTEST_MAIN(ChartScalingTest)
#include "chart_scaling_test.moc"
