/*
 * Drives a real TForm1 window as a user would, typing into fields, clicking buttons and switching
 * tabs, and compares what the form then shows and holds with expected numbers and texts. Each test
 * gets a new form, and most start by typing in one sample well and pressing a run button. From
 * there they follow the result through the calculated arrays, the lines on the four charts, the
 * range fields beside them, the chart titles and the message memos. Messages the program would pop
 * up are caught in a log, so a test can count and read them. Other tests cover layout, rounding,
 * text fit and translation.
 */
#include "app/form1.h"
#include "app/proportional_layout.h"
#include "app/qt_translation.h"
#include "calc/number_format.h"
#include "widgets/radio_group.h"
#include "widgets/string_grid.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextBlock>
#include <QtTest>
#include <qcustomplot.h>

namespace {

// About 10.197. It is worked out here apart from calc::atm_per_mpa, so the expected axis limit in
// unitSwitch does not rest on the program's own factor.
constexpr double atm = 1 / 0.0980665; // MPa to kgf/cm2

} // namespace

// Qt Test runs the private slots one by one on a single object of this class, with init before and
// cleanup after each of them and each data row. A slot ending in _data only supplies rows to its
// namesake.
class Form1Test : public QObject {
    Q_OBJECT

private:
    // Declared before form_, so it is destroyed after it: the form can still report a message
    // while it closes.
    window_test::message_log log_;
    QTemporaryDir program_folder_;
    std::unique_ptr<TForm1> form_;

    // Looks a control up by object name in the current form, so it works only between init and
    // cleanup. Renaming a control in the form breaks tests at run time, not at compile time.
    template <typename T> T* find(const char* name) const {
        return window_test::find<T>(form_.get(), name);
    }
    // Replaces the whole text by setText, which also works on a disabled field and does not check
    // whether a user could have typed there.
    void type(const char* field, const QString& text) { find<QLineEdit>(field)->setText(text); }
    // The click is sent straight to the button, so a run can be started while its tab is not the
    // one in front, as several tests do.
    void press(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    // Takes a mode from 1 to 4 and returns that chart's limits in the order lowest pressure,
    // highest pressure, lowest depth, highest depth. The texts are returned as shown, so an
    // unfitted chart gives four empty strings.
    QStringList range_texts(int mode) const {
        QStringList texts;
        for (QLineEdit* field :
             form_->results().charts().range_fields[static_cast<std::size_t>(mode - 1)])
            texts << field->text();
        return texts;
    }
    // The mode counts from 1 but the index from 0: line(1, 4) is the fifth line of the first
    // chart. In these graphs the key is the depth and the value is the pressure.
    QCPGraph* line(int mode, int index) const {
        return form_->results().charts().curv(mode)[static_cast<std::size_t>(index)];
    }
    // The sample well behind the expected numbers in most tests: a bottom at 2500, for instance,
    // gives 2502 grid points and a depth axis from -250 to 2750. Changing a value here means
    // working those numbers out again. Decimals use a comma, as in "1,2". Nothing is calculated
    // until a run button is pressed.
    void fill_well() {
        type("Edit1", "2500");
        type("Edit2", "1500");
        type("Edit4", "2500");
        type("Edit6", "20");
        type("Edit9", "1,2");
        type("Edit10", "500");
        type("Edit11", "1,8");
        type("Edit12", "1000");
        type("Edit13", "500");
        type("Edit15", "1,9");
        type("Edit14", "1500");
        type("Edit16", "1000");
        type("Edit21", "30");
        type("Edit22", "40");
        type("Edit23", "35");
        type("Edit24", "45");
    }

private slots:
    // The log is put in place before the form is built, so a message raised during construction is
    // recorded too instead of opening a box that would block the test. Waiting for exposure
    // matters because later checks ask whether widgets are really visible.
    void init() {
        dialogs::set_dialogs(&log_);
        log_.errors.clear();
        form_ = std::make_unique<TForm1>(program_folder_.path()); // no catalogue there
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    // The form goes first, while the log still receives its messages; only then is the dialog hook
    // cleared.
    void cleanup() {
        form_.reset();
        dialogs::set_dialogs(nullptr);
    }

    // Fixes the state other tests start from: the first tab in front, MPa chosen (item 1 of the
    // unit group), range fields empty and no grid calculated.
    void startUpState() {
        QCOMPARE(form_->size(), QSize(1372, 831));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Новая скважина — Проверка обсадных колонн"));
        QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form_->results().tab_bar()->currentIndex(), 0);
        QVERIFY(find<QWidget>("page_wellhead")->isVisible());
        for (const char* hidden : {"page_upper_burst", "page_cementing", "page_operation", "Memo5"})
            QVERIFY(!find<QWidget>(hidden)->isVisible());
        QCOMPARE(find<QLineEdit>("Edit3")->text(), QStringLiteral("100"));
        QCOMPARE(find<QLineEdit>("Edit5")->text(), QStringLiteral("100"));
        QCOMPARE(find<QLineEdit>("Edit25")->text(), QStringLiteral("1"));
        QCOMPARE(find<widgets::radio_group>("RadioGroup1")->item_index(), 1);
        QVERIFY(!find<QLineEdit>("Edit21")->isEnabled());

        for (int mode = 1; mode <= 4; ++mode) {
            const auto& curv = form_->results().charts().curv(mode);
            QCOMPARE(static_cast<int>(curv.size()), mode == 2 ? 5 : 7);
            // The second chart has 3 data lines out of 5, the others 5 out of 7. The two left over
            // in each case are zero lines, which exist and are visible from the start but must
            // have no legend entry.
            const int data_lines = mode == 2 ? 3 : 5;
            for (int k = 0; k < static_cast<int>(curv.size()); ++k) {
                QVERIFY(curv[static_cast<std::size_t>(k)]->data()->isEmpty());
                QVERIFY(line(mode, k)->visible());
                if (k >= data_lines) // a zero line
                    QVERIFY(!form_->results().charts().chart(mode)->legend->hasItemWithPlottable(
                        line(mode, k)));
            }
            QCOMPARE(range_texts(mode), QStringList({"", "", "", ""}));
            QVERIFY(form_->results()
                        .charts()
                        .titles[static_cast<std::size_t>(mode - 1)]
                        ->text()
                        .startsWith(QStringLiteral("МПа (МН/м2)")));
        }
        QCOMPARE(line(1, 0)->name(), QStringLiteral("Пластовое давление"));
        // Two lines of the third chart are compared so that a dashed thin line and a line of width
        // 2 cannot be swapped unnoticed.
        QCOMPARE(line(3, 3)->pen().style(), Qt::DashLine);
        QCOMPARE(line(3, 3)->pen().width(), 1);
        QCOMPARE(line(3, 1)->pen().width(), 2);
        QVERIFY(form_->results().arrays().depth_mas.empty());
    }

    // The products are exact in binary, so they are true halves. 31.5 and 43.5 go up to the even
    // 32 and 44, which rules out rounding halves down; 40.5 goes down to 40, which rules out
    // rounding them up to 41. The last two rows show that other fractions go to the nearest
    // integer.
    void roundingHalvesToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("31.5") << 21 * 1.5 << 32;
        QTest::newRow("43.5") << 29 * 1.5 << 44;
        QTest::newRow("40.5") << 27 * 1.5 << 40;
        QTest::newRow("below half") << 40.49 << 40;
        QTest::newRow("above half") << 40.51 << 41;
    }
    void roundingHalvesToEven() {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(round_half_even(value), rounded);
    }

    // Width and height scale separately, each from the designed 1372 x 831. Doubling only the
    // width turns x 56 into 112 and width 81 into 162, while y 16 and height 21 stay. The return
    // to the designed size must give the first geometry exactly, so rounding may not pile up over
    // several resizes.
    void resizeScalesEveryControl() {
        form_->resize(2744, 831);
        QCOMPARE(find<QWidget>("GroupBox1")->geometry(), QRect(16, 8, 1122, 185));
        QCOMPARE(find<QWidget>("Edit1")->geometry(), QRect(112, 16, 162, 21));
        // The height factor is 1246/831, slightly under 1.5, so Edit1's height is 21 x 1.4994 =
        // 31.49, giving 31, while its y of 16 gives 23.99, so 24.
        form_->resize(2058, 1246); // 1,5 × 1,5 (1246,5 would be 1246 too)
        QCOMPARE(find<QWidget>("Edit1")->geometry(), QRect(84, 24, 122, 31)); // 81×1,5 = 121,5
        form_->resize(1372, 831);
        QCOMPARE(find<QWidget>("Edit1")->geometry(), QRect(56, 16, 81, 21));
    }

    // What a caption or a casing label says must show in full, at the designed size and at
    // the smallest: the strength group at the end of a label tells L80 from P110.
    void textsShowInFullDownToTheMinimumSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("designed") << QSize(TForm1::reference_width, TForm1::reference_height);
        QTest::newRow("minimum") << QSize(TForm1::minimum_width, TForm1::minimum_height);
    }
    void textsShowInFullDownToTheMinimumSize() {
        QFETCH(QSize, size);
        // The shared form has no catalogue, which would leave no casing labels to measure. This
        // test therefore builds its own window over a temporary folder holding a copy of the
        // shipped one.
        QTemporaryDir folder;
        QVERIFY(QFile::copy(QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini"),
                            folder.filePath(QStringLiteral("base_cols_default.ini"))));
        TForm1 window(folder.path());
        window.show();
        window.resize(size);
        // Makes sure the window really took the size asked for; otherwise the measurements below
        // would be of some other size.
        QCOMPARE(window.size(), size);

        // Space a plain text needs: the width of its longest line, and one font height plus a line
        // spacing for each further line, so three lines need the height plus two spacings.
        const auto text_size = [](const QFontMetrics& metrics, const QString& text) {
            const QStringList lines = text.split(QRegularExpression(QStringLiteral("\\r?\\n")));
            int width = 0;
            for (const QString& line : lines)
                width = std::max(width, metrics.horizontalAdvance(line));
            return QSize(width, metrics.height() +
                                    metrics.lineSpacing() * static_cast<int>(lines.size() - 1));
        };
        // Controls that are too small are gathered rather than failed on the spot, so one failing
        // run names them all with needed and actual sizes.
        QStringList cut;
        const auto check = [&cut](const QWidget* control, const QSize& needed) {
            if (needed.width() > control->width() || needed.height() > control->height())
                cut << QStringLiteral("%1 %2x%3 in %4x%5")
                           .arg(control->objectName())
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(control->width())
                           .arg(control->height());
        };
        // findChildren also returns labels on the tabs that are not in front. A wrapped label is
        // given its own width as the needed one, so only its height can fail; an unwrapped one is
        // measured in both directions.
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            const QFontMetrics metrics = label->fontMetrics();
            check(label, label->wordWrap()
                             ? QSize(label->width(), label->heightForWidth(label->width()))
                             : text_size(metrics, label->text()));
        }
        // A check or radio button shows its indicator, a gap, then the caption.
        for (const QAbstractButton* box : window.findChildren<QAbstractButton*>()) {
            // Radio buttons and check boxes have separate style metrics for indicator and gap, so
            // the kind decides which pair is read. Other buttons, such as push buttons, are
            // skipped.
            const bool radio = qobject_cast<const QRadioButton*>(box) != nullptr;
            if (!radio && !qobject_cast<const QCheckBox*>(box))
                continue;
            const QStyle* style = box->style();
            const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                           : QStyle::PM_IndicatorWidth,
                                                     nullptr, box);
            const int gap = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                     : QStyle::PM_CheckBoxLabelSpacing,
                                               nullptr, box);
            const QFontMetrics metrics = box->fontMetrics();
            check(box, text_size(metrics, box->text()) + QSize(indicator + gap, 0));
        }
        for (int mode = 1; mode <= 4; ++mode) {
            // The tab is brought to the front and the chart replotted first, since the legend gets
            // its layout during a replot and its rectangles would otherwise be out of date.
            window.results().tab_bar()->setCurrentIndex(mode - 1);
            QCustomPlot* chart = window.results().charts().chart(mode);
            chart->replot();
            // Legend entries are clipped to the legend's inner rectangle.
            const int room = chart->legend->rect().right() + 1;
            for (int cell = 0; cell < chart->legend->itemCount(); ++cell) {
                const QCPAbstractLegendItem* entry = chart->legend->item(cell);
                // A cell of the legend's grid may hold no entry, which gives null. For the others,
                // the left edge plus the width the entry needs is held against the first pixel
                // beyond the legend, hence the + 1 on QRect::right().
                if (entry &&
                    entry->outerRect().left() + entry->minimumOuterSizeHint().width() > room)
                    cut << QStringLiteral("legend of chart %1").arg(mode);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) {
            const auto* list = window_test::find<QComboBox>(&window, name);
            // Without this, an empty list would pass the loop below with nothing measured.
            QVERIFY(list->count() > 0);
            QStyleOptionComboBox option;
            option.initFrom(list);
            // The width of the text part of the closed box, without the drop-down arrow. Each list
            // item must fit there, not just the one chosen now.
            const int room = list->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, list)
                                 .width();
            for (int item = 0; item < list->count(); ++item)
                QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(item)) <= room,
                         qPrintable(list->itemText(item)));
        }
    }

    // Twice the designed size in both directions. The pages double with the window, so their top
    // lies at 48, while the tab bar doubles only in width and stays 24 high. The hidden pages are
    // checked as well: a tab chosen after the resize must already have its new geometry.
    void tabSwitchAfterResize() {
        form_->resize(2744, 1662);
        // The tabs span the tab control and keep their height.
        QCOMPARE(form_->results().tab_bar()->geometry(), QRect(0, 0, 1474, 24));
        form_->results().tab_bar()->setCurrentIndex(2);
        for (const char* panel :
             {"page_wellhead", "page_upper_burst", "page_cementing", "page_operation"})
            QCOMPARE(find<QWidget>(panel)->geometry(), QRect(0, 48, 1474, 1506));
        QVERIFY(find<QWidget>("page_cementing")->isVisible());
        QVERIFY(!find<QWidget>("page_wellhead")->isVisible());
        QVERIFY(!find<QWidget>("Memo5")->isVisible());
    }

    // Runs the four calculations in turn on one form and follows each from the stored profile to
    // the drawn line and on to the axes and range fields.
    void eachRunDrawsAndFitsItsChart() {
        fill_well();
        const char* buttons[] = {"run_wellhead", "run_upper_burst", "run_cementing",
                                 "run_operation"};
        for (int mode = 1; mode <= 4; ++mode) {
            form_->results().tab_bar()->setCurrentIndex(mode - 1);
            press(buttons[mode - 1]);
            QVERIFY2(log_.errors.isEmpty(), qPrintable(log_.errors.join('\n')));
            // A reference to the form's own arrays, so it shows what the run just pressed has
            // stored.
            const calc::calc_state& s = form_->results().arrays();
            QCOMPARE(s.depth_mas.size(), std::size_t{2502});
            QCOMPARE(line(mode, 0)->data()->size(), 2502);
            const auto last = line(mode, 0)->data()->at(2501);
            QCOMPARE(last->key, 2500.0);
            // The array behind the first line of each chart. The second chart is the exception:
            // its first line comes from index 2 of its set, not from index 0.
            const std::vector<double>& profile = mode == 1   ? s.base_mas[0]
                                                 : mode == 2 ? s.upper_mas[2]
                                                 : mode == 3 ? s.cement_mas[0]
                                                             : s.exploit_mas[0];
            QCOMPARE(last->value, profile.back());
            // A point inside the profile is compared as well as the last one, because a line
            // shifted or reordered in the middle could still end on the right value.
            QCOMPARE(line(mode, 0)->data()->at(1000)->value, profile[1000]);
            // The fields show what the axes show.
            QCustomPlot* chart = form_->results().charts().chart(mode);
            // The depths run from 0 to 2500 and the fit adds a tenth of that span at both ends,
            // giving -250 and 2750. The depth axis is reversed so that depth grows downwards.
            const QStringList fields = range_texts(mode);
            QCOMPARE(fields[2], QStringLiteral("-250,0000"));
            QCOMPARE(fields[3], QStringLiteral("2750,0000"));
            QCOMPARE(chart->yAxis->range().upper, 2750.0);
            QVERIFY(chart->yAxis->rangeReversed());
            QCOMPARE(fields[1].toStdString(), calc::format_fixed(chart->xAxis2->range().upper));
        }
        // Chart 1: the fracture line is the widest, so it sets the pressure axis.
        QCOMPARE(range_texts(1)[1], QString::fromStdString(calc::format_fixed(1.1 * 0.017 * 2500)));
        const auto bop = line(1, 4)->data()->at(1);
        QCOMPARE(bop->value, 16.0);
        QCOMPARE(bop->key, 1502.0);
        // Chart 2: the burst limit 40 is the largest pressure, the difference below the shoe
        // the lowest (-25); the fit leaves a tenth of the 65 between them on either side.
        QCOMPARE(range_texts(2)[0], QStringLiteral("-31,5000"));
        QCOMPARE(range_texts(2)[1], QStringLiteral("46,5000"));
    }

    // Index 500 is negative while the check box is off. With it on, the pressure there must be
    // zero in the array and on the redrawn line. The tolerance of QCOMPARE for doubles is
    // relative, so comparing with 0.0 demands an exact zero.
    void fluidAboveCementReachesTheCementingTab() {
        fill_well();
        form_->results().tab_bar()->setCurrentIndex(2);
        press("run_cementing");
        QVERIFY(form_->results().arrays().cement_mas[0][500] < 0.0); // minus the fluid inside
        find<QCheckBox>("CheckBox3")->setChecked(true);
        press("run_cementing");
        QVERIFY2(log_.errors.isEmpty(), qPrintable(log_.errors.join('\n')));
        QCOMPARE(form_->results().arrays().cement_mas[0][500], 0.0);
        QCOMPARE(line(3, 0)->data()->at(500)->value, 0.0);
    }

    // Shows how far a run gets before a bad field stops it. The errors add up in the log over the
    // test, so the count goes to 1, then 2, and stays at 2 once a run succeeds.
    void conversionErrorStopsTheRunAndKeepsTheWindow() {
        fill_well();
        press("run_wellhead");
        const QStringList fitted = range_texts(1);
        type("Edit1", "3000");
        // The second character is the letter O, not a zero, so the text looks like 20 but does not
        // convert. The message must name the field and quote the text as typed.
        type("Edit6", "2O");
        press("run_wellhead");
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(log_.errors[0].contains(QStringLiteral("\"2O\"")));
        QVERIFY2(log_.errors[0].startsWith(QStringLiteral("поле «P опрессовки ПВО»: ")),
                 qPrintable(log_.errors[0]));
        // By the time the field is read, the new 3000 m profiles are already calculated and drawn:
        // 3002 points. The lines that come after it stay empty and the axes keep the fit of the
        // earlier run.
        QCOMPARE(line(1, 0)->data()->size(), 3002); // the profiles of the new run
        QVERIFY(line(1, 4)->data()->isEmpty());     // BOP and zero lines not drawn
        QVERIFY(line(1, 5)->data()->isEmpty());
        QCOMPARE(range_texts(1), fitted); // no scaling
        // A bad depth stops even before the grid.
        type("Edit6", "20");
        type("Edit1", "30000");
        press("run_wellhead");
        QCOMPARE(log_.errors.size(), 2);
        QVERIFY(log_.errors[1].contains(QStringLiteral("30000")));
        // Still the 3002 points of the run before, which proves that the depth of 30000 was
        // refused before the grid was rebuilt.
        QCOMPARE(form_->results().arrays().depth_mas.size(), std::size_t{3002});
        // The window keeps working.
        type("Edit1", "2500");
        press("run_wellhead");
        QCOMPARE(log_.errors.size(), 2);
        QCOMPARE(line(1, 5)->data()->size(), 2);
    }

    // A first run leaves a verdict in the memo. The second stops on the letter O in "1,2O", and
    // the memo must then be empty, so an old verdict cannot be read as the answer to the new
    // input.
    void stoppedRunLeavesNoEarlierVerdict() {
        fill_well();
        press("run_upper_burst");
        auto* messages = find<QPlainTextEdit>("memo_upper_burst");
        // Only shows that a verdict was written: the word also occurs inside "не превышена", so it
        // matches either outcome.
        QVERIFY(messages->toPlainText().contains(QStringLiteral("превышена")));
        type("Edit9", "1,2O"); // read by the base profile, before any check
        press("run_upper_burst");
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(messages->toPlainText().isEmpty());
    }

    // Values that convert but make no sense do not stop a run or raise a message. They are marked
    // by a tooltip and a different background, and the mark goes after a later run with the value
    // put right.
    void implausibleInputsAreMarkedAfterARun() {
        fill_well();
        type("Edit2", "99999");
        type("Edit4", "");
        auto* upper = find<QLineEdit>("Edit2");
        QVERIFY(upper->toolTip().isEmpty()); // nothing before a run, nothing pops up
        press("run_wellhead");
        QVERIFY(log_.errors.isEmpty());
        QCOMPARE(upper->toolTip(),
                 QStringLiteral("Глуб. ОК верх 99999 м больше глубины забоя 2500 м"));
        QVERIFY(upper->palette().color(QPalette::Base) !=
                find<QLineEdit>("Edit1")->palette().color(QPalette::Base));
        // A table recalculation marks a cell, and takes the mark away once it is mended.
        auto* gradients = find<widgets::string_grid>("StringGrid1");
        // set_cell takes the column first, then the row: this is Zmin in row 1, and the next line
        // sets Zmax there. The model leaves out the heading row, so the same cell is index(0, 1)
        // below, row before column.
        gradients->set_cell(1, 1, QStringLiteral("2000"));
        gradients->set_cell(2, 1, QStringLiteral("1000"));
        // Moving to another cell is what sets off the table recalculation, and with it the check;
        // set_cell alone is not relied on for that.
        gradients->setCurrentCell(3, 3);
        QCOMPARE(gradients->model()->index(0, 1).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Таблица градиентов, строка 1: Zmin 2000 м больше Zmax 1000 м"));
        gradients->set_cell(1, 1, QStringLiteral("0"));
        gradients->setCurrentCell(4, 4);
        QVERIFY(gradients->model()->index(0, 1).data(Qt::ToolTipRole).toString().isEmpty());
        type("Edit2", "1500");
        press("run_upper_burst");
        QVERIFY(upper->toolTip().isEmpty());
    }

    // A change to an input must mark the tabs already calculated, whichever way it is made: a
    // field, one table cell, a whole table or a radio button. A tab that was never calculated has
    // nothing to go stale and stays unmarked.
    void changedInputsMarkCalculatedTabsOutOfDate() {
        fill_well();
        press("run_wellhead");
        press("run_upper_burst");
        const auto title = [this](int mode) {
            return form_->results().charts().titles[mode - 1]->text();
        };
        QVERIFY(!title(1).contains(QStringLiteral("не пересчитано")));
        // The changes are not undone between rounds, so each one has to touch a different input;
        // repeating an earlier value would change nothing and the mark would have no reason to
        // appear.
        const struct {
            const char* name;
            std::function<void()> change;
        } changes[] = {
            {"field", [this] { type("Edit9", "1,3"); }},
            {"table cell",
             [this] { find<widgets::string_grid>("StringGrid2")->set_cell(6, 1, "3"); }},
            {"table filled",
             [this] {
                 auto* grid = find<widgets::string_grid>("StringGrid2");
                 calc::grid_texts texts = grid->texts();
                 texts.set_cell(6, 2, "4");
                 grid->set_texts(texts);
             }},
            {"flag", [this] { find<QRadioButton>("RadioButton2")->setChecked(true); }},
        };
        for (const auto& c : changes) {
            // Both tabs are calculated afresh so that the mark left by the previous round is gone
            // and the next change has to set it again.
            press("run_wellhead");
            press("run_upper_burst");
            QVERIFY2(!form_->results().is_out_of_date(checks::result_tab::general) &&
                         !form_->results().is_out_of_date(checks::result_tab::upper),
                     c.name);
            c.change();
            QVERIFY2(form_->results().is_out_of_date(checks::result_tab::general) &&
                         form_->results().is_out_of_date(checks::result_tab::upper),
                     c.name);
            QVERIFY2(!form_->results().is_out_of_date(checks::result_tab::cementing),
                     c.name); // never calculated
        }
        QVERIFY(title(2).endsWith(QStringLiteral("\n(не пересчитано)")));
        // A unit switch rewrites the title, whose first line is the unit, so the mark has to be
        // put back at its end. Running one tab afterwards clears only that tab's mark.
        QTest::mouseClick(find<widgets::radio_group>("RadioGroup1")->item(0), Qt::LeftButton);
        QVERIFY(title(2).startsWith(QStringLiteral("кгс/см²\n"))); // the mark stays
        QVERIFY(title(2).endsWith(QStringLiteral("(не пересчитано)")));
        const QString verdict = find<QPlainTextEdit>("memo_upper_burst")->toPlainText();
        press("run_upper_burst");
        QVERIFY(!form_->results().is_out_of_date(checks::result_tab::upper) &&
                form_->results().is_out_of_date(checks::result_tab::general));
        QVERIFY(!title(2).contains(QStringLiteral("не пересчитано")));
        QCOMPARE(find<QPlainTextEdit>("memo_upper_burst")->toPlainText().isEmpty(),
                 verdict.isEmpty());
    }

    void aFailedRunMarksItsTabOutOfDate() {
        const auto title = [this] { return form_->results().charts().titles[1]->text(); };
        // Three ways for a depth to fail: a number too large, one far beyond any integer type, and
        // a text that is no number. Each round first restores the well and runs it with success,
        // so the mark seen afterwards comes from the failed run.
        for (const char* bottom : {"30000", "1e308", "abc"}) {
            fill_well();
            press("run_upper_burst");
            QVERIFY2(!form_->results().is_out_of_date(checks::result_tab::upper), bottom);
            // Clearing the log here means that the check below can only be met by the run with the
            // bad depth.
            log_.errors.clear();
            type("Edit1", QString::fromLatin1(bottom));
            press("run_upper_burst");
            QVERIFY2(!log_.errors.isEmpty(), bottom);
            // The previous well's lines are still drawn, so the tab says they are stale.
            QVERIFY2(!line(2, 0)->data()->isEmpty(), bottom);
            QVERIFY2(form_->results().is_out_of_date(checks::result_tab::upper), bottom);
            QVERIFY2(title().endsWith(QStringLiteral("\n(не пересчитано)")), bottom);
        }
    }

    // Each paragraph of the memo is judged by the colour of its first piece of text: amber for a
    // warning, green for a limit kept, red for one exceeded. The green wording is tested before
    // the red one because "не превышена" contains "превышена".
    void messagesAreColouredByWhatTheySay() {
        fill_well();
        type("Edit3", "");
        press("run_upper_burst");
        const QTextDocument* text = find<QPlainTextEdit>("memo_upper_burst")->document();
        QSet<QRgb> colours;
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
            const QColor colour = block.begin().fragment().charFormat().foreground().color();
            if (block.text().startsWith(QStringLiteral("Предупр.")))
                QCOMPARE(colour, QColor(170, 110, 0));
            else if (block.text().contains(QStringLiteral("не превышена")))
                QCOMPARE(colour, QColor(0, 128, 0));
            else if (block.text().contains(QStringLiteral("превышена")))
                QCOMPARE(colour, QColor(200, 0, 0));
            colours << colour.rgb();
        }
        // The comparisons above apply only to paragraphs that match, so this guards against a memo
        // written in a single colour.
        QVERIFY(colours.size() >= 2);
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("Крит")));
    }

    // The readout and a marker are switched on by hand, without moving a mouse over the chart.
    // Changing the unit must hide both, as their figures would belong to the old unit.
    void depthAxisIsTitledAndTheReadoutHidesOnAUnitSwitch() {
        for (int mode = 1; mode <= 4; ++mode)
            QCOMPARE(form_->results().charts().chart(mode)->yAxis->label(),
                     QStringLiteral("Глубина, м"));
        auto* readout = find<QPlainTextEdit>("Memo5");
        readout->show();
        form_->results().chart_control().marker_curv()[0][0]->setVisible(true);
        QTest::mouseClick(find<widgets::radio_group>("RadioGroup1")->item(0), Qt::LeftButton);
        QVERIFY(!readout->isVisible());
        QVERIFY(!form_->results().chart_control().marker_curv()[0][0]->visible());
    }

    // Looks up two texts from Qt's own translation contexts, so it checks that Qt's Russian
    // catalogue was found and loaded, not the program's own captions.
    void standardDialogsSpeakRussian() {
        QVERIFY(install_qt_russian(*QCoreApplication::instance()));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Открыть"));
    }

    // No well is typed in, so the run has no depth to work with. It must end quietly: no message,
    // no grid and no fitted ranges.
    void emptyBottomDepthSkipsTheCalculation() {
        press("run_upper_burst");
        QVERIFY(log_.errors.isEmpty());
        QVERIFY(form_->results().arrays().depth_mas.empty());
        QCOMPARE(range_texts(2), QStringList({"", "", "", ""}));
    }

    // Goes through the switch before any calculation, after one, back again, and finally on the
    // unit already chosen.
    void unitSwitch() {
        auto* units = find<widgets::radio_group>("RadioGroup1");
        QCOMPARE(units->item(0)->text(), QStringLiteral("кгс/см²"));
        QCOMPARE(units->item(1)->text(), QStringLiteral("МПа"));
        // Without a calculation only the titles change; each role is one line in either unit.
        QTest::mouseClick(units->item(0), Qt::LeftButton);
        QVERIFY(form_->results().charts().titles[0]->text().startsWith(QStringLiteral("кгс/см²")));
        QCOMPARE(form_->results().charts().curv(1).size(), std::size_t(calc::line_count(1)));
        QVERIFY(line(1, 0)->visible() && line(1, 4)->visible());
        QCOMPARE(range_texts(1), QStringList({"", "", "", ""}));
        QTest::mouseClick(units->item(1), Qt::LeftButton);

        fill_well();
        press("run_wellhead");
        const QStringList mpa = range_texts(1);
        // The pressures as drawn on a line of the first chart, so what is on screen can be
        // compared with the stored arrays.
        const auto values = [this](int index) {
            std::vector<double> shown;
            for (const QCPGraphData& point : *line(1, index)->data())
                shown.push_back(point.value);
            return shown;
        };
        const std::vector<double> formation_in_mpa = values(0);
        QCOMPARE(formation_in_mpa.size(),
                 form_->results().arrays().base_mas[calc::base_formation].size());
        QTest::mouseClick(units->item(0), Qt::LeftButton);
        const QStringList in_atm = range_texts(1);
        // Built from the arrays after the switch, which therefore must still hold MPa: only the
        // drawn values are converted. The vectors are compared without tolerance.
        std::vector<double> formation_in_atm;
        for (const double pressure : form_->results().arrays().base_mas[calc::base_formation])
            formation_in_atm.push_back(pressure * calc::atm_per_mpa);
        QVERIFY(values(0) == formation_in_atm);
        // The same 46.75 MPa limit as in the chart fit, times 10.197, is about 476.72. The depth
        // limits do not depend on the unit and stay as they were.
        QCOMPARE(in_atm[1].toStdString(), calc::format_fixed(1.1 * 0.017 * 2500 * atm));
        QCOMPARE(in_atm.mid(2), mpa.mid(2));
        QCOMPARE(range_texts(2), QStringList({"", "", "", ""})); // never calculated
        QTest::mouseClick(units->item(1), Qt::LeftButton);
        QCOMPARE(range_texts(1), mpa);
        // Exact equality after the round trip: converting the drawn values there and back could
        // leave rounding errors in them.
        QVERIFY(values(0) == formation_in_mpa);

        // The unit already chosen: a line switched off stays off, a typed limit stays.
        form_->results().chart_control().series_active(1, 0, false);
        type("pressure_to_wellhead", "7");
        QTest::mouseClick(units->item(1), Qt::LeftButton);
        QVERIFY(!line(1, 0)->visible());
        QCOMPARE(range_texts(1)[1], QStringLiteral("7"));
    }

    // The third chart has axes on all four sides. The bottom and right ones must repeat the ranges
    // of the top pressure axis and the left depth axis, including the reversed direction.
    void chart3FrameReadsTheSameOnBothSides() {
        fill_well();
        press("run_cementing");
        QCustomPlot* chart = form_->results().charts().chart(3);
        QVERIFY(chart->xAxis->visible() && chart->yAxis2->visible());
        QCOMPARE(chart->xAxis->range(), chart->xAxis2->range());
        QCOMPARE(chart->yAxis2->range(), chart->yAxis->range());
        QCOMPARE(chart->yAxis2->rangeReversed(), chart->yAxis->rangeReversed());
        // QCustomPlot axes start with the range 0 to 5, so without this the equal ranges above
        // could be just untouched defaults.
        QVERIFY(chart->xAxis2->range().upper > 5);
    }

    // The choice hides or shows the line without refitting the axes.
    void bopLineFollowsItsRadioButton() {
        fill_well();
        press("run_wellhead");
        const QStringList fitted = range_texts(1);
        QTest::mouseClick(find<QRadioButton>("RadioButton2"), Qt::LeftButton);
        QVERIFY(!line(1, 4)->visible());
        QTest::mouseClick(find<QRadioButton>("RadioButton1"), Qt::LeftButton);
        QVERIFY(line(1, 4)->visible());
        QCOMPARE(range_texts(1), fitted); // no rescaling

        QTest::mouseClick(find<QRadioButton>("RadioButton2"), Qt::LeftButton);
        // The unit changes while the line is hidden: the redraw must not bring it back, and the
        // other radio button must still be able to show it afterwards.
        QTest::mouseClick(find<widgets::radio_group>("RadioGroup1")->item(0), Qt::LeftButton);
        QVERIFY(!line(1, 4)->visible());
        QTest::mouseClick(find<QRadioButton>("RadioButton1"), Qt::LeftButton);
        QVERIFY(line(1, 4)->visible());
    }
};

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// a Q_OBJECT class defined in a .cpp file has its meta-object code compiled along with it.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
