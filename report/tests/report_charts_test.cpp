// The report's charts drawn as on a page: lines told apart in grey, axes covering every line,
// key depths and limit values written on the plot.
#include "calc/calc_state.h"
#include "calc/chart_lines.h"
#include "calc/key_depths.h"
#include "calc/number_format.h"
#include "charts/limit_labels.h"
#include "charts/print_axes.h"
#include "cli/folder_load.h"
#include "report/report_charts.h"

#include <QtTest>
#include <qcustomplot.h>

#include <algorithm>

namespace {

// The well of the fixture folder with the inputs of every case a well may switch on, so each
// chart has lines to draw.
io::drawn_well fixture_well() {
    io::drawn_well doc =
        cli::load_folder(QStringLiteral(FIXTURE_DIR "/well"),
                         QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini"));
    doc.inputs.cases.test_pressure = {"15", "20"};
    doc.inputs.cases.gas_density = "0,2";
    doc.inputs.cases.packer_depth = "1500";
    doc.inputs.cases.packer_fluid_density = "1,1";
    return doc;
}

// Every tab run into the charts, as the report runs them.
void run_all(report::report_charts& charts, const io::drawn_well& doc) {
    calc::calc_state state;
    state.default_grad = doc.default_grad;
    for (const checks::result_tab tab : checks::result_tabs)
        charts.run(tab, doc, state);
}

// The chart drawn in the size a page gives it, in grey as a grey print shows it.
QImage grey_picture(const report::report_charts& charts, checks::result_tab tab) {
    QImage image(660, 620, QImage::Format_RGB32);
    image.fill(Qt::white);
    QCPPainter painter(&image);
    charts.chart(tab)(painter, image.width(), image.height());
    painter.end();
    QImage grey(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            grey.setPixel(x, y, static_cast<uint>(qGray(image.pixel(x, y))));
    }
    return grey;
}

std::vector<const QCPItemText*> shown_texts(const QCustomPlot* plot) {
    std::vector<const QCPItemText*> texts;
    for (int i = 0; i < plot->itemCount(); ++i) {
        if (const auto* text = qobject_cast<const QCPItemText*>(plot->item(i));
            text && text->visible())
            texts.push_back(text);
    }
    return texts;
}

QRectF text_rect(const QCPItemText* text) {
    return QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition()).normalized();
}

} // namespace

class ReportChartsTest : public QObject {
    Q_OBJECT

private slots:
    // Green and purple print as the same grey: only the dash patterns keep them apart.
    void legendSamplesDifferInGrey() {
        const io::drawn_well doc = fixture_well();
        report::report_charts charts(doc);
        run_all(charts, doc);
        const QImage grey = grey_picture(charts, checks::result_tab::general);
        const QCPLegend* legend = charts.plot(checks::result_tab::general)->legend;
        std::vector<QImage> samples;
        for (int i = 0; i < legend->itemCount(); ++i) {
            if (const QCPAbstractLegendItem* item = legend->item(i)) // a grid cell may be empty
                samples.push_back(grey.copy(item->rect().left(), item->rect().top(),
                                            legend->iconSize().width(), item->rect().height()));
        }
        QCOMPARE(samples.size(), std::size_t(5));
        for (std::size_t a = 0; a < samples.size(); ++a) {
            for (std::size_t b = a + 1; b < samples.size(); ++b)
                QVERIFY2(samples[a] != samples[b],
                         qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
        }
    }

    void axisEndsAreRoundAroundTheValues() {
        const struct {
            double lowest, highest, lower, upper;
        } cases[] = {
            {-9.6, 40.0, -15.0, 45.0}, // a cementing load below zero
            {0.0, 54.4, -5.0, 60.0},
            {0.0, 3000.0, -500.0, 3500.0},
            {0.0, 0.0, -0.1, 0.1}, // nothing but zero still spans an axis
        };
        for (const auto& c : cases) {
            const charts::axis_ends ends = charts::round_axis_ends(c.lowest, c.highest);
            QCOMPARE(ends.lower, c.lower);
            QCOMPARE(ends.upper, c.upper);
        }
    }

    // The value axis of every chart runs over every point of its drawn lines, the cementing
    // load far below zero too, to round ends.
    void valueAxisCoversEveryDrawnLine() {
        const io::drawn_well doc = fixture_well();
        report::report_charts charts(doc);
        run_all(charts, doc);
        for (const checks::result_tab tab : checks::result_tabs) {
            const QCustomPlot* plot = charts.plot(tab);
            double lowest = 0;
            double highest = 0;
            for (int g = 0; g < calc::data_line_count(checks::tab_number(tab)); ++g) {
                const QCPGraph* line = plot->graph(g);
                if (!line->visible())
                    continue;
                for (const QCPGraphData& point : *line->data()) {
                    lowest = std::min(lowest, point.value);
                    highest = std::max(highest, point.value);
                }
            }
            if (tab == checks::result_tab::cementing)
                QVERIFY(lowest < -8.0);
            const charts::axis_ends ends = charts::round_axis_ends(lowest, highest);
            QCOMPARE(plot->xAxis2->range().lower, ends.lower);
            QCOMPARE(plot->xAxis2->range().upper, ends.upper);
            QVERIFY(ends.lower < lowest && highest < ends.upper);
        }
    }

    // Each key depth's name and each limit line's value are written on every chart, no two
    // texts on top of each other.
    void keyDepthsAndLimitValuesAreLabelled() {
        const io::drawn_well doc = fixture_well();
        report::report_charts charts(doc);
        run_all(charts, doc);
        const std::vector<calc::key_depth> depths = calc::key_depths(doc.inputs);
        QVERIFY(depths.size() >= 5);
        for (const checks::result_tab tab : checks::result_tabs) {
            grey_picture(charts, tab);
            const QCustomPlot* plot = charts.plot(tab);
            const std::vector<const QCPItemText*> texts = shown_texts(plot);
            const auto written = [&texts](const QString& wanted) {
                return std::any_of(texts.begin(), texts.end(), [&](const QCPItemText* text) {
                    return text->text().contains(wanted);
                });
            };
            for (const calc::key_depth& key : depths)
                QVERIFY2(written(QString::fromStdString(key.label)), key.label.c_str());
            const QString unit =
                tab == checks::result_tab::tension ? QStringLiteral(" кН") : QStringLiteral(" МПа");
            for (int index : charts::limit_lines(checks::tab_number(tab))) {
                const QCPGraph* line = plot->graph(index);
                if (!line->visible() || line->data()->isEmpty())
                    continue;
                const QString value =
                    QString::fromStdString(calc::format_fixed(line->data()->constBegin()->value));
                QVERIFY2(written(value + unit), qPrintable(value));
            }
            for (std::size_t a = 0; a < texts.size(); ++a) {
                for (std::size_t b = a + 1; b < texts.size(); ++b)
                    QVERIFY2(
                        !text_rect(texts[a]).intersects(text_rect(texts[b])),
                        qPrintable(texts[a]->text() + QStringLiteral(" / ") + texts[b]->text()));
            }
        }
    }

    // A report in atm of line looks saved while the window showed MPa, so that every atm copy
    // is stored off: each pressure line is drawn all the same, its points the MPa report's
    // times atm_per_mpa; only a line the user switched off stays off.
    void aReportInAtmDrawsTheLinesLooksSavedUnderMpa() {
        const io::drawn_well in_mpa = fixture_well();
        report::report_charts mpa_charts(in_mpa);
        run_all(mpa_charts, in_mpa);
        io::drawn_well doc = fixture_well();
        doc.mpa = false;
        const QString switched_off_chart = QStringLiteral("chart3");
        const int switched_off = 1;
        doc.lines.set(switched_off_chart, QStringLiteral("curv %1_visible").arg(switched_off), 0);
        report::report_charts charts(doc);
        run_all(charts, doc);
        for (const checks::result_tab tab :
             {checks::result_tab::upper, checks::result_tab::cementing,
              checks::result_tab::operation}) {
            const int mode = checks::tab_number(tab);
            const bool has_switched_off = QStringLiteral("chart%1").arg(mode) == switched_off_chart;
            for (int k = 0; k < calc::data_line_count(mode); ++k) {
                const QString name = QStringLiteral("chart %1 line %2").arg(mode).arg(k);
                const QCPGraph* atm = charts.plot(tab)->graph(k);
                const bool off = has_switched_off && k == switched_off;
                QVERIFY2(atm->visible() == !off, qPrintable(name));
                QVERIFY2(!atm->data()->isEmpty(), qPrintable(name));
                const QCPGraph* mpa = mpa_charts.plot(tab)->graph(k);
                QCOMPARE(atm->data()->size(), mpa->data()->size());
                for (int i = 0; i < atm->data()->size(); ++i)
                    QVERIFY2(atm->data()->at(i)->value ==
                                 mpa->data()->at(i)->value * calc::atm_per_mpa,
                             qPrintable(name));
            }
        }
    }
};

QTEST_MAIN(ReportChartsTest)
#include "report_charts_test.moc"
