/*
 * Drives the main window by clicks and keys and reads back what it shows of a run: the tab icons
 * and tooltips, the text marks on the charts and the contents of the memos. Each test gets a
 * freshly started program from init and loses it in cleanup, so a run or an edit does not carry
 * over. A test that needs a well loads a fixture folder first, then runs it with F9 or Ctrl+F9,
 * since loading alone leaves the tabs unmarked. Tabs are counted from 0 and charts from 1, so the
 * marks belonging to tab 3 are looked for on chart 4.
 */
#include "app/tab_status_icon.h"
#include "charts/exceedance_marks.h"
#include "checks/load_case.h"
#include "dialogs/report_dialog.h"
#include "program_fixture.h"
#include "widgets/radio_group.h"

#include <QPlainTextEdit>
#include <QTabBar>
#include <QtTest>
#include <qcustomplot.h>

// What a run says at a glance: the marks on the tab captions, the exceedances on the charts,
// and the keys that run the tabs and make the report.
class Form1VerdictTest : public QObject, window_test::program_fixture {
    Q_OBJECT

    static constexpr const char* memos[] = {"memo_wellhead", "memo_upper_burst", "memo_cementing",
                                            "memo_operation", "memo_tension"};

    void load_folder(const char* name) {
        log_.next_folder = QStringLiteral(FIXTURE_DIR "/") + QString::fromLatin1(name);
        press("load_wellhead");
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&form(), Qt::Key(key), modifiers);
    }
    QTabBar* tabs() { return form().results().tab_bar(); }
    // QIcon has no equality operator, so icons are compared as images drawn at one size.
    static QImage picture(const QIcon& icon) { return icon.pixmap(16).toImage(); }
    // No state means no icon at all, which differs from a tab that was run and passed.
    bool icon_is(int tab, std::optional<checks::tab_state> state) {
        const QIcon shown = tabs()->tabIcon(tab);
        return state ? picture(shown) == picture(tab_status_icon(*state)) : shown.isNull();
    }
    // Picks the exceedance marks out by object name, so other text items on the chart are not
    // counted. The labels keep the chart's item order, which the expected lists rely on.
    QStringList exceedance_labels(int mode) {
        QStringList labels;
        QCustomPlot* chart = form().results().charts().chart(mode);
        for (int i = 0; i < chart->itemCount(); ++i) {
            auto* text = qobject_cast<QCPItemText*>(chart->item(i));
            if (text && text->objectName() == QLatin1String(charts::exceedance_mark_name))
                labels << text->text();
        }
        return labels;
    }
    QString caption(int tab) {
        return QString::fromUtf8(checks::load_case_of(checks::result_tabs[static_cast<std::size_t>(tab)]).caption);
    }

private slots:
    void init() {
        answer_dialogs();
        start_active_with_shipped_catalogue();
    }
    void cleanup() { close_program(); }

    void captionsAndChartsTellTheVerdictOfEachTab() {
        using checks::tab_state;
        // In "exceeded" the tooltip gives only the exceedance at z=801 with P=8,4105, while the
        // chart marks that one, rounded to 8,41, and the one at z=721 as well.
        const struct {
            const char* well;
            std::array<tab_state, 5> states;
            QString tab4_reason;
            QString tab5_reason;
            QStringList chart4_labels;
        } cases[] = {
            {"well",
             {tab_state::passed, tab_state::passed, tab_state::passed, tab_state::passed,
              tab_state::passed},
             QStringLiteral("проверки пройдены"),
             QStringLiteral("проверки пройдены"),
             {}},
            {"exceeded",
             {tab_state::passed, tab_state::passed, tab_state::passed, tab_state::exceeded,
              tab_state::attention},
             QStringLiteral("Крит.: превышена прочность на смятие ОК верх на гл.z=801 со "
                            "значением P=8,4105МПа"),
             QStringLiteral("нет исходных данных: отсутствует вес 1 м ОК верх; отсутствует вес "
                            "1 м ОК низ; отсутствует прочность на растяжение ОК верх; "
                            "отсутствует прочность на растяжение ОК низ"),
             {QStringLiteral("превышение: z=801 м, P=8,41 МПа"),
              QStringLiteral("превышение: z=721 м, P=7,21 МПа")}},
        };
        for (const auto& c : cases) {
            load_folder(c.well);
            // In the second round the first well has already been run, so this also checks that
            // loading another well takes the old marks away.
            for (int tab = 0; tab < 5; ++tab) {
                QVERIFY2(icon_is(tab, std::nullopt), c.well); // not run yet
                QCOMPARE(tabs()->tabToolTip(tab), caption(tab));
            }
            key(Qt::Key_F9, Qt::ControlModifier);
            for (int tab = 0; tab < 5; ++tab)
                QVERIFY2(icon_is(tab, c.states[static_cast<std::size_t>(tab)]), c.well);
            QCOMPARE(tabs()->tabToolTip(3), caption(3) + QLatin1Char('\n') + c.tab4_reason);
            QCOMPARE(tabs()->tabToolTip(4), caption(4) + QLatin1Char('\n') + c.tab5_reason);
            QCOMPARE(exceedance_labels(4), c.chart4_labels);
            // Chart 5 stays unmarked in "exceeded" too: its tab is at attention for missing data,
            // which is not an exceedance.
            for (int mode : {1, 2, 3, 5})
                QVERIFY(exceedance_labels(mode).isEmpty());
        }
    }

    void marksFollowTheUnitAndGoWithTheResult() {
        load_folder("exceeded");
        key(Qt::Key_F9, Qt::ControlModifier);
        find<widgets::radio_group>("RadioGroup1")->set_item_index(0);
        // The handler is called directly, and there is no new run: the two marks must change their
        // unit from the result already there.
        form().inputs().RadioGroup1Click();
        const QStringList in_atm = exceedance_labels(4);
        QCOMPARE(in_atm.size(), 2);
        for (const QString& label : in_atm)
            QVERIFY2(label.endsWith(QStringLiteral(" кгс/см²")), qPrintable(label));

        // The added digit makes the text differ whatever the fixture holds, and the marks, icon
        // and tooltip reason must then go together.
        field("Edit1")->setText(field("Edit1")->text() + QLatin1Char('0')); // out of date
        QVERIFY(exceedance_labels(4).isEmpty());
        QVERIFY(icon_is(3, std::nullopt));
        QCOMPARE(tabs()->tabToolTip(3), caption(3));
    }

    void f9RunsTheShownTabOnlyAndCtrlF9EveryTab() {
        load_folder("well");
        tabs()->setCurrentIndex(2);
        key(Qt::Key_F9);
        for (int tab = 0; tab < 5; ++tab) {
            // The memo names stand in tab order, so after F9 on tab 2 only memo_cementing may hold
            // text.
            const bool run = !find<QPlainTextEdit>(memos[tab])->toPlainText().isEmpty();
            QCOMPARE(run, tab == 2);
        }
        key(Qt::Key_F9, Qt::ControlModifier);
        for (const char* memo : memos)
            QVERIFY(!find<QPlainTextEdit>(memo)->toPlainText().isEmpty());
    }

    void ctrlPOpensTheReportAsTheReportButtonDoes() {
        int report_dialogs = 0;
        // Set before the key press, because the dialog is answered while the press is being
        // handled. Rejected ends it without accepting a report.
        log_.on_exec = [&report_dialogs](QDialog* dialog) {
            report_dialogs += qobject_cast<dialogs::report_dialog*>(dialog) != nullptr;
            return int{QDialog::Rejected};
        };
        key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(report_dialogs, 1);
    }
};

QTEST_MAIN(Form1VerdictTest)
#include "form1_verdict_test.moc"
