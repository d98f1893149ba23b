#include "app/margin_window.h"
#include "calc/input_fields.h"
#include "program_fixture.h"

#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <qcustomplot.h>

// "Запас прочности…": the window of both strings' margins over the depth and, with the triaxial
// case on, their yield ellipses.
class MarginWindowTest : public QObject, window_test::program_fixture {
    Q_OBJECT

    margin_window* window() { return form().findChild<margin_window*>(); }
    QCustomPlot* chart(const char* name) { return window_test::find<QCustomPlot>(window(), name); }
    QTabWidget* pages() { return window()->findChild<QTabWidget*>(); }
    void load_test_well() {
        log_.next_folder = QStringLiteral(FIXTURE_DIR "/well");
        press("load_wellhead");
    }
    // The titles of the chart's lines that hold points.
    static QStringList drawn_lines(QCustomPlot* chart) {
        QStringList titles;
        for (int i = 0; i < chart->plottableCount(); ++i) {
            QCPAbstractPlottable* line = chart->plottable(i);
            if (!line->name().isEmpty() && line->interface1D()->dataCount() > 0)
                titles << line->name();
        }
        return titles;
    }

private slots:
    void init() {
        answer_dialogs();
        start();
    }
    void cleanup() { close_program(); }

    // The button shows one margin chart per string, each with a line per check of the cases
    // that check it; switched on, the triaxial case adds its line and the ellipses, which the
    // window shows once the menu's command has drawn them again.
    void showsEachStringsChartsAndTheEllipsesWithTheTriaxialCase() {
        load_test_well();
        press("margins_button");
        QVERIFY(window() && window()->isVisible());
        QVERIFY(!window()->isModal());
        const QStringList upper = drawn_lines(chart("margin_upper"));
        const QStringList lower = drawn_lines(chart("margin_lower"));
        QVERIFY2(upper.contains(QStringLiteral("Внутреннее давление в ОК верх: разрыв")),
                 qPrintable(upper.join(u'|')));
        QVERIFY2(lower.contains(QStringLiteral("Растяжение от веса колонны: растяжение")),
                 qPrintable(lower.join(u'|')));
        QVERIFY(!lower.contains(QStringLiteral("Внутреннее давление в ОК верх: разрыв")));
        QVERIFY(!pages()->isTabVisible(1));

        form().document().set_cases({"triaxial"}, form().document().parts().case_inputs);
        QAction* command = nullptr;
        for (QAction* item : find<QToolButton>("BitBtn37")->menu()->actions()) {
            if (item->text() == QStringLiteral("Запас прочности…"))
                command = item;
        }
        QVERIFY(command);
        command->trigger();
        QVERIFY(pages()->isTabVisible(1));
        for (const char* name : {"margin_upper", "margin_lower"})
            QVERIFY(drawn_lines(chart(name))
                        .contains(QStringLiteral("Трехосная проверка (эквивалентное напряжение)")));
        for (const char* name : {"ellipse_upper", "ellipse_lower"}) {
            const QStringList lines = drawn_lines(chart(name));
            QVERIFY2(lines.contains(QStringLiteral("σэкв = σт/n4")), qPrintable(lines.join(u'|')));
            QVERIFY2(lines.contains(QStringLiteral("Эксплуатация, снижение уровня")),
                     qPrintable(lines.join(u'|')));
        }
        QVERIFY(log_.errors.isEmpty());
    }

    // A text that is not a number is named, the charts stay, and the window works on once it
    // is corrected.
    void aTextThatIsNotANumberIsNamed() {
        load_test_well();
        press("margins_button");
        const QStringList before = drawn_lines(chart("margin_upper"));
        field("Edit3")->setText(QStringLiteral("девяносто"));
        press("margins_button");
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY2(log_.errors[0].startsWith(QString::fromStdString(
                     calc::field_place(calc::input_field::upper_kzp) + ": ")),
                 qPrintable(log_.errors[0]));
        QCOMPARE(drawn_lines(chart("margin_upper")), before);
        field("Edit3")->setText(QStringLiteral("80"));
        press("margins_button");
        QCOMPARE(log_.errors.size(), 1);
        QCOMPARE(drawn_lines(chart("margin_upper")), before);
    }
};

QTEST_MAIN(MarginWindowTest)
#include "margin_window_test.moc"
