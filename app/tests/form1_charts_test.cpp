/*
 * Drives the started program as a user would, with typed text, keys and mouse events, and compares
 * what chart 1, its range fields, the readout box and the line editor then show. Qt Test calls
 * init and cleanup around each test, so every test starts the program anew. Tests that need lines
 * run calculate_chart1 first and turn chart values into pixels with pixel_of. Such a pixel holds
 * only while the axes stay as they are.
 */
#include "calc/number_format.h"
#include "charts/chart_gestures.h"
#include "checks/load_case.h"
#include "program_fixture.h"
#include "widgets/radio_group.h"
#include "widgets/string_grid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include <qcustomplot.h>

// Axis range fields, zoom and scroll with the mouse, the point readout and the line editor.
class Form1ChartsTest : public QObject, window_test::program_fixture {
    Q_OBJECT

    QCustomPlot* chart1() { return form().results().charts().chart(1); }
    // The same order as axes_of_chart1, pressure from and to, then depth from and to, so the two
    // lists can be compared directly.
    QStringList fields_of_chart1() {
        QStringList texts;
        for (const char* name : {"pressure_from_wellhead", "pressure_to_wellhead",
                                 "depth_from_wellhead", "depth_to_wellhead"})
            texts << field(name)->text();
        return texts;
    }
    // Formats the limits as the program writes them into the fields, so equal lists mean that the
    // fields show the axes.
    QStringList axes_of_chart1() {
        QStringList texts;
        for (double limit : {chart1()->xAxis2->range().lower, chart1()->xAxis2->range().upper,
                             chart1()->yAxis->range().lower, chart1()->yAxis->range().upper})
            texts << QString::fromStdString(calc::format_fixed(limit));
        return texts;
    }
    // Setting the text alone changes no axis; the Return key is what applies it.
    void type_enter(const char* name, const QString& text) {
        QLineEdit* f = field(name);
        f->setText(text);
        QTest::keyClick(f, Qt::Key_Return);
    }
    // Tab 1 of a 2000 m well (unless told otherwise) whose formation pressure is 12,5 MPa at
    // 1000 m.
    void calculate_chart1(const QString& bottom = QStringLiteral("2000")) {
        field("Edit1")->setText(bottom);
        field("Edit9")->setText(QStringLiteral("1"));
        auto* gradients = find<widgets::string_grid>("StringGrid1");
        gradients->set_cell(1, 1, QStringLiteral("0"));
        gradients->set_cell(2, 1, QStringLiteral("2000"));
        // The formation gradient: 0,0125 MPa per metre times 1000 m gives the 12,5 MPa at which
        // the tests click.
        gradients->set_cell(3, 1, QStringLiteral("0,0125"));
        gradients->set_cell(5, 1, QStringLiteral("0,02"));
        press("run_wellhead");
        // A run only queues its replots. Drawing at once settles the place of the axes, which
        // pixel_of needs for its conversion.
        chart1()->replot();
    }
    // Pressure runs along the upper axis, xAxis2, and depth along yAxis.
    QPoint pixel_of(double pressure, double depth) {
        return QPoint(qRound(chart1()->xAxis2->coordToPixel(pressure)),
                      qRound(chart1()->yAxis->coordToPixel(depth)));
    }

private slots:
    void init() {
        // The answers are set up before the program starts, so that a dialog cannot hold up the
        // test.
        answer_dialogs();
        start();
    }
    void cleanup() { close_program(); }

    void rangeFieldsSetTheAxisOnEnter() {
        field("pressure_to_wellhead")->setText(QStringLiteral("50"));
        type_enter("pressure_from_wellhead", QStringLiteral("100"));
        // The field where Enter was pressed wins and its partner moves 5 beyond it: from 100 with
        // an upper limit of 50 gives 100 + 5 = 105. The typed text stays as typed, only the moved
        // partner is rewritten with four decimals.
        QCOMPARE(field("pressure_to_wellhead")->text(), QStringLiteral("105,0000"));
        QCOMPARE(field("pressure_from_wellhead")->text(), QStringLiteral("100"));
        QCOMPARE(chart1()->xAxis2->range(), QCPRange(100, 105));

        field("pressure_from_wellhead")->setText(QStringLiteral("100"));
        type_enter("pressure_to_wellhead", QStringLiteral("50"));
        // The same rule the other way round: an upper limit of 50 pulls the lower one down to 50 -
        // 5 = 45.
        QCOMPARE(field("pressure_from_wellhead")->text(), QStringLiteral("45,0000"));
        QCOMPARE(chart1()->xAxis2->range(), QCPRange(45, 50));

        const QCPRange depth_before = chart1()->yAxis->range();
        field("depth_to_wellhead")->setText(QStringLiteral("7"));
        type_enter("depth_from_wellhead", QStringLiteral("7")); // equal limits
        QCOMPARE(field("depth_to_wellhead")->text(), QStringLiteral("7"));
        // Equal limits are not moved apart in the fields, yet the axis must not collapse to a zero
        // span.
        QVERIFY(chart1()->yAxis->range().size() >= 1e-10);
        QVERIFY(chart1()->yAxis->range() != depth_before);
        QCOMPARE(chart1()->xAxis2->range(), QCPRange(45, 50)); // the other axis stays
    }

    void rangeFieldKeysWithoutEffect() {
        const QCPRange before = chart1()->xAxis2->range();
        QLineEdit* from = field("pressure_from_wellhead");
        from->setFocus();
        QTest::keyClicks(from, "5.5");
        QCOMPARE(from->text(), QStringLiteral("5,5")); // the dot fixed by the next key
        field("pressure_to_wellhead")->setText(QStringLiteral("9"));
        QCOMPARE(chart1()->xAxis2->range(), before); // no Enter yet
        field("pressure_to_wellhead")->clear();
        QTest::keyClick(from, Qt::Key_Enter);
        QCOMPARE(chart1()->xAxis2->range(), before); // partner empty
        field("pressure_to_wellhead")->setText(QStringLiteral("nine"));
        // Text that is not a number is reported and leaves the axis alone. The second Enter must
        // report it again, which the count of two below shows.
        QTest::keyClick(from, Qt::Key_Enter);
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(log_.errors[0].contains(QStringLiteral("\"nine\"")));
        QCOMPARE(chart1()->xAxis2->range(), before);
        QTest::keyClick(from, Qt::Key_Enter);
        QCOMPARE(log_.errors.size(), 2);
        field("pressure_to_wellhead")->setText(QStringLiteral("9"));
        QTest::keyClick(from, Qt::Key_Enter);
        // The field still holds "5,5" from the keys typed at the start, so correcting the partner
        // is enough.
        QCOMPARE(chart1()->xAxis2->range(), QCPRange(5.5, 9));
    }

    void zoomUndoAndScrollKeepTheFieldsOnTheAxes() {
        calculate_chart1();
        // The limits fitted by the run, which the double click further down has to bring back.
        const QStringList fitted = fields_of_chart1();
        QCustomPlot* chart = chart1();
        const QPoint a = pixel_of(5, 500);
        const QPoint b = pixel_of(20, 1500);
        // A left drag zooms to the rectangle between the two points.
        QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(chart, b);
        QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, b);
        QVERIFY(fields_of_chart1() != fitted);
        QCOMPARE(fields_of_chart1(), axes_of_chart1());
        // Not compared exactly: the drag starts on a whole pixel, which stands for several metres
        // of depth.
        QVERIFY(std::abs(chart->yAxis->range().lower - 500) < 10);

        QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, a);
        QCOMPARE(fields_of_chart1(), fitted);

        QTest::mousePress(chart, Qt::RightButton, Qt::NoModifier, a);
        QTest::mouseMove(chart, a + QPoint(0, 40));
        QTest::mouseRelease(chart, Qt::RightButton, Qt::NoModifier, a + QPoint(0, 40));
        QVERIFY(chart->yAxis->range().lower < -200); // dragged down: shallower depths come in
        QCOMPARE(fields_of_chart1(), axes_of_chart1());
        QVERIFY(!windows_->form4.isVisible()); // a right drag is no click

        // A delta of -120 is one notch of the wheel towards the user. Only the agreement of fields
        // and axes is checked, not how far the chart scrolls.
        QWheelEvent wheel(QPointF(a), chart->mapToGlobal(QPointF(a)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart, &wheel);
        QCOMPARE(fields_of_chart1(), axes_of_chart1());
    }

    // A fit after a new run and typed limits both set the axes anew: undoing a zoom made
    // before them keeps the axes instead of bringing back the limits of the earlier run.
    void undoingAnOlderZoomKeepsAFitOrTypedLimits() {
        calculate_chart1();
        // The pixels are worked out at each call, because every zoom, fit or typed limit moves the
        // axes.
        const auto zoom = [this] {
            const QPoint a = pixel_of(5, 500);
            const QPoint b = pixel_of(20, 1500);
            QTest::mousePress(chart1(), Qt::LeftButton, Qt::NoModifier, a);
            QTest::mouseMove(chart1(), b);
            QTest::mouseRelease(chart1(), Qt::LeftButton, Qt::NoModifier, b);
        };
        const auto undo = [this] {
            QTest::mouseDClick(chart1(), Qt::LeftButton, Qt::NoModifier, pixel_of(5, 500));
        };

        zoom();
        // A deeper well gives another fit than the first run, so limits brought back by mistake
        // would show.
        calculate_chart1(QStringLiteral("3000"));
        const QStringList refitted = axes_of_chart1();
        undo();
        QCOMPARE(axes_of_chart1(), refitted);
        QCOMPARE(fields_of_chart1(), refitted);

        // A new zoom is needed here, so that there is again something to undo when the limits are
        // typed.
        zoom();
        field("depth_to_wellhead")->setText(QStringLiteral("900"));
        type_enter("depth_from_wellhead", QStringLiteral("100"));
        const QStringList typed = axes_of_chart1();
        undo();
        QCOMPARE(axes_of_chart1(), typed);
        QCOMPARE(fields_of_chart1(), typed);
    }

    void leftClickShowsTheReadoutAndTheCross() {
        calculate_chart1();
        QCustomPlot* chart = chart1();
        const QPoint on_line = pixel_of(12.5, 1000);
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, on_line);
        auto* memo = find<QPlainTextEdit>("Memo5");
        QVERIFY(memo->isVisible());
        // The title of the line, then pressure and depth with four decimals, one to a row.
        QCOMPARE(memo->toPlainText().split('\n'),
                 QStringList({QStringLiteral("Пластовое давление"), QStringLiteral("x=12,5000"),
                              QStringLiteral("y=1000,0000")}));
        // The box opens 20 pixels to the right of the click and 20 below it, counted from the
        // corner of TabControl1, so it does not cover the point.
        QCOMPARE(memo->pos(), find<QWidget>("TabControl1")->pos() + on_line + QPoint(20, 20));
        const auto& cross = form().results().chart_control().marker_curv()[0];
        QVERIFY(cross[0]->visible() && cross[1]->visible());
        // Each arm reaches 5 % of its axis to either side: on a pressure axis 40 wide that is 2,
        // so the horizontal line would run from 10,5 to 14,5.
        const double dx = 0.05 * chart->xAxis2->range().size();
        QCOMPARE(cross[0]->data()->at(0)->value, 12.5 - dx);
        // Depth is the key of these graphs and pressure the value, so the vertical line is checked
        // by its key.
        QCOMPARE(cross[1]->data()->at(1)->key, 1000 + 0.05 * chart->yAxis->range().size());

        // Only the left button closes the box, and the cross goes with it.
        for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(memo->viewport(), other);
            QVERIFY(memo->isVisible());
        }
        QTest::mouseClick(memo->viewport(), Qt::LeftButton);
        QVERIFY(!memo->isVisible());
        QVERIFY(!cross[0]->visible());

        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, on_line);
        // The change of tab reaches show_current_tab, which hides the readout.
        form().results().tab_bar()->setCurrentIndex(1);
        QVERIFY(!memo->isVisible());
    }

    void clicksThatDoNothing() {
        calculate_chart1();
        QCustomPlot* chart = chart1();
        QTest::mouseClick(chart, Qt::MiddleButton, Qt::NoModifier, pixel_of(12.5, 1000));
        // At 1500 m the formation line is at 18,75 MPa, far from the zero line, so the click
        // cannot hit it by accident.
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, pixel_of(0, 1500)); // zero line
        QTest::mouseClick(chart, Qt::RightButton, Qt::NoModifier, pixel_of(0, 1500));
        QVERIFY(!find<QPlainTextEdit>("Memo5")->isVisible());
        QVERIFY(!windows_->form4.isVisible());
    }

    void readoutBoxGrowsWithALongTitle() {
        calculate_chart1();
        auto* memo = find<QPlainTextEdit>("Memo5");
        // The size before any readout, to which the box has to return after the short title.
        const QSize designed = memo->size();
        const QString title = QStringLiteral("Предел прочности на сжатие ОК вверх, учет КЗП");
        form().results().chart_control().series_name(1, 0, title);
        QTest::mouseClick(chart1(), Qt::LeftButton, Qt::NoModifier, pixel_of(12.5, 1000));
        QVERIFY(memo->isVisible());
        QVERIFY(memo->width() > QFontMetrics(memo->font()).horizontalAdvance(title));
        QCOMPARE(memo->document()->lineCount(), 3); // nothing wraps
        QCOMPARE(memo->height(), designed.height());
        // A box that only ever grew would keep the width of the long title here.
        form().results().chart_control().series_name(1, 0, QStringLiteral("P"));
        QTest::mouseClick(chart1(), Qt::LeftButton, Qt::NoModifier, pixel_of(12.5, 1000));
        QCOMPARE(memo->size(), designed);
    }

    void everyShownTabIsInViewWithItsCaptionAsTooltip() {
        QTabBar* tabs = form().results().tab_bar();
        // With every optional case switched on the bar is at its fullest, the hardest case for
        // fitting all tabs in.
        form().document().set_cases(checks::optional_case_ids(), {});
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QVERIFY(tabs->isTabVisible(tab));
            QVERIFY(tabs->rect().contains(tabs->tabRect(tab)));
            // No tab has been run yet, so the tooltip is the caption alone; a run would add the
            // reason for its status.
            QCOMPARE(tabs->tabToolTip(tab), tabs->tabText(tab));
        }
        QCOMPARE(form().minimumSize(), QSize(TForm1::minimum_width, TForm1::minimum_height));
    }

    void onlyShownLinesAnswerClicks() {
        // The spy counts the answered clicks themselves, so a click on a hidden line is noticed
        // even if no window opens.
        calculate_chart1();
        QSignalSpy answered(chart1()->findChild<charts::chart_gestures*>(),
                            &charts::chart_gestures::line_clicked);
        form().results().chart_control().series_active(1, 0, false);
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            QTest::mouseClick(chart1(), button, Qt::NoModifier, pixel_of(12.5, 1000));
        QVERIFY(answered.isEmpty());
        QVERIFY(!find<QPlainTextEdit>("Memo5")->isVisible());
        QVERIFY(!windows_->form4.isVisible());

        // Near the wellhead the lines lie within a click of each other and of where their
        // values in atm would be: a click picks a shown line.
        form().results().chart_control().series_active(1, 0, true);
        for (const double depth : {10.0, 30.0, 60.0}) {
            // With 0,0980665 MPa to one atm the gradient is about 0,1275 atm per metre: 1,27 at 10
            // m and 7,65 at 60 m. These numbers are used as positions on the MPa axis, where a
            // line drawn in atm would lie.
            const double atm_formation = 0.0125 / 0.0980665 * depth;
            for (const double pressure : {atm_formation, 0.6 * atm_formation})
                QTest::mouseClick(chart1(), Qt::LeftButton, Qt::NoModifier,
                                  pixel_of(pressure, depth));
        }
        // Without this the loop below would also pass when no click was answered at all.
        QVERIFY(!answered.isEmpty());
        for (const QList<QVariant>& click : answered)
            QVERIFY(click[0].value<QCPGraph*>()->visible());
    }

    void legendKeepsTheLinesOrder() {
        const auto legend_lines = [this] {
            QList<QCPAbstractPlottable*> shown;
            for (int k = 0; k < chart1()->legend->itemCount(); ++k) {
                // The cast leaves out whatever in the legend does not stand for a line, an empty
                // cell included.
                if (auto* item = qobject_cast<QCPPlottableLegendItem*>(chart1()->legend->item(k)))
                    shown << item->plottable();
            }
            return shown;
        };
        const QList<QCPAbstractPlottable*> before = legend_lines();
        QCOMPARE(before.size(), 5);
        QCOMPARE(before.first(), form().results().charts().curv(1)[0]);
        form().results().chart_control().series_active(1, 0, false);
        QCOMPARE(legend_lines(), before.mid(1));
        form().results().chart_control().series_active(1, 0, true);
        // The line must come back in its old first place; simply adding it to the legend again
        // would put it last.
        QCOMPARE(legend_lines(), before);
    }

    void readoutCrossIsDrawnAboveTheLines() {
        for (int mode = 1; mode <= 4; ++mode) {
            // Charts are numbered from 1 but marker_curv from 0, hence mode - 1. A layer with a
            // higher index is drawn later and so lies on top.
            const int cross_layer =
                form().results().chart_control().marker_curv()[mode - 1][0]->layer()->index();
            for (const QCPGraph* line : form().results().charts().curv(mode))
                QVERIFY(cross_layer > line->layer()->index());
        }
    }

    // The line editor edits a line, whichever unit shows it.
    void rightClickEditsTheLineInBothUnits() {
        calculate_chart1();
        QTest::mouseClick(chart1(), Qt::RightButton, Qt::NoModifier, pixel_of(12.5, 1000));
        QVERIFY(windows_->form4.isVisible());
        QCOMPARE(windows_->form4.target_chart(), 1);
        QCOMPARE(windows_->form4.target_index(), 0);
        // These calls change the line through the chart control, without going through the
        // controls of the editor window.
        form().results().chart_control().series_width(1, 0, 5);
        form().results().chart_control().series_style(1, 0, true);
        form().results().chart_control().series_name(1, 0, QStringLiteral("Поровое"));
        form().results().chart_control().series_col(1, 0, Qt::red);
        form().results().chart_control().series_active(1, 0, false);
        const auto& lines = form().results().charts().curv(1);
        // Holds the lines by reference, so each call looks at their state at that moment, also
        // after the unit has changed.
        const auto expect_edited = [&lines] {
            const QCPGraph* edited = lines[0];
            QCOMPARE(edited->pen().width(), 5);
            QCOMPARE(edited->pen().style(), Qt::DashLine);
            QCOMPARE(edited->name(), QStringLiteral("Поровое"));
            QCOMPARE(edited->pen().color(), QColor(Qt::red));
        };
        expect_edited();
        QVERIFY(!lines[0]->visible());
        QCOMPARE(lines[1]->pen().width(), 2); // the other lines keep their looks
        QCOMPARE(lines[1]->name(), QStringLiteral("Давление ГРП"));

        // Switched off in MPa, it stays off in atm with its looks; switched on there, it is on
        // in MPa again.
        auto* units = find<widgets::radio_group>("RadioGroup1");
        // Item 0 switches to atm, item 1 further down back to MPa.
        QTest::mouseClick(units->item(0), Qt::LeftButton);
        expect_edited();
        QVERIFY(!lines[0]->visible());
        QVERIFY(lines[1]->visible());
        form().results().chart_control().series_active(1, 0, true);
        QVERIFY(lines[0]->visible());
        QTest::mouseClick(units->item(1), Qt::LeftButton);
        QVERIFY(lines[0]->visible());

        // The data lines have the indexes below this count, so the count itself is the index of
        // the first zero line.
        const int zero_line = calc::data_line_count(1);
        form().results().chart_control().series_width(6, 0, 3); // no such chart
        form().results().chart_control().series_width(1, zero_line,
                                                      3); // a zero line cannot be addressed
        // Still 1, not the 3 asked for above, so the call was ignored.
        QCOMPARE(lines[static_cast<std::size_t>(zero_line)]->pen().width(), 1);
    }
};

QTEST_MAIN(Form1ChartsTest)
#include "form1_charts_test.moc"
