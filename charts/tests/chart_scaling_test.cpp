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

    void draw(int index, const points& line) {
        charts::chart_sink sink(set_, 2);
        sink.clear(index);
        for (const auto& [pressure, depth] : line)
            sink.add(index, pressure, depth);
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

    // Line 0 and 1 of chart 2 are shown (MPa), line 3 is the atm copy of line 0 (hidden).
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
        draw(3, {{-1000, 9000}}); // the other unit's copy does not count
        charts::scale_chart(set_, 2, true);
        QStringList shown;
        for (const QLineEdit* field : set_.range_fields[1])
            shown << field->text();
        QCOMPARE(shown, fields);
    }
};

QTEST_MAIN(ChartScalingTest)
#include "chart_scaling_test.moc"
