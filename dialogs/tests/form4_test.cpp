/*
 * Checks the TForm4 line editor from both ends: what its controls show after open_for, and which
 * series operations it sends when a control is used. Each test builds its own fake_lines and
 * passes it to the form by reference, so the recorder is declared first and outlives the form.
 * open_for gives a chart, an index and a line_look, and later clicks and keys must be recorded
 * against that chart and index. Where the recorded list is compared whole, the order and number of
 * operations count as much as their values.
 */
#include "charts/series_operations.h"
#include "dialogs/form4.h"
#include "dialogs/up_down.h"
#include "fake_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using dialog_test::find;

namespace {

// Records every operation as "operation chart index value", in call order.
class fake_lines : public charts::series_operations {
public:
    // Tests read this directly and clear it between steps, so a comparison covers only what
    // happened since the last clear.
    QStringList calls;

    void series_active(int chart, int index, bool active) override {
        record("active", chart, index, active ? "on" : "off");
    }
    void series_name(int chart, int index, const QString& title) override {
        record("name", chart, index, title);
    }
    // QColor::name() writes lower-case #rrggbb, so blue is recorded as "#0000ff"; expected strings
    // have to use that form.
    void series_col(int chart, int index, const QColor& colour) override {
        record("col", chart, index, colour.name());
    }
    void series_style(int chart, int index, bool dashed) override {
        record("style", chart, index, dashed ? "dashed" : "solid");
    }
    void series_width(int chart, int index, int width) override {
        record("width", chart, index, QString::number(width));
    }

private:
    // The value goes in last: a later arg() would replace a marker such as %1 inside a title, and
    // here none follows it.
    void record(const char* operation, int chart, int index, const QString& value) {
        calls << QStringLiteral("%1 %2 %3 %4")
                     .arg(QString::fromLatin1(operation))
                     .arg(chart)
                     .arg(index)
                     .arg(value);
    }
};

// Builds a look with a fixed title, so tests vary only what they are about; left alone, the line
// is red and on the chart.
line_look look(int width, bool dashed, const QColor& colour = QColor(255, 0, 0),
               bool active = true) {
    line_look l;
    l.title = QStringLiteral("Пластовое давление");
    l.width = width;
    l.colour = colour;
    l.dashed = dashed;
    l.active = active;
    return l;
}

// Finds the form's controls by object name. It holds plain pointers and deletes nothing, so it
// must not be used once its form is gone; a const one still lets a test change the widgets.
struct editor_controls {
    QLineEdit* title;
    QLineEdit* width;
    up_down* stepper;
    QComboBox* colour;
    QCheckBox* dashed;
    QCheckBox* active;
    QPushButton* ok;

    explicit editor_controls(const TForm4& form)
        : title(find<QLineEdit>(&form, "Edit2")), width(find<QLineEdit>(&form, "Edit1")),
          stepper(find<up_down>(&form, "UpDown1")), colour(find<QComboBox>(&form, "ColorBox1")),
          dashed(find<QCheckBox>(&form, "CheckBox1")), active(find<QCheckBox>(&form, "CheckBox2")),
          ok(find<QPushButton>(&form, "Button1")) {}
};

// Sends a real press and release, so the button's clicked signal fires as it does for a user;
// setChecked() on a check box would emit toggled but not clicked.
void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

} // namespace

class form4_test : public QObject {
    Q_OBJECT

private slots:
    void window_layout() {
        fake_lines lines;
        TForm4 form(lines);
        QCOMPARE(form.windowTitle(), QStringLiteral("редактирование линий"));
        QCOMPARE(form.size(), QSize(350, 165));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form.minimumSize(), QSize(350, 165));
        QCOMPARE(form.maximumSize(), QSize(350, 165));
        QCOMPARE(form.backgroundRole(), QPalette::Light);
        // Not being modal is what lets the form be pointed at another line while it is shown, as
        // retargeting_while_shown does.
        QVERIFY(!form.isModal());

        const struct {
            const char* name;
            QRect geometry;
        } controls[] = {
            {"Edit2", QRect(72, 16, 249, 21)},      {"Edit1", QRect(24, 56, 89, 21)},
            {"UpDown1", QRect(112, 48, 17, 33)},    {"ColorBox1", QRect(144, 56, 41, 22)},
            {"CheckBox1", QRect(192, 40, 129, 25)}, {"CheckBox2", QRect(192, 64, 129, 25)},
            {"Button1", QRect(120, 96, 89, 25)},
        };
        for (const auto& control : controls)
            QCOMPARE(find<QWidget>(&form, control.name)->geometry(), control.geometry);

        // Only text and position are compared for the labels, which leaves their sizes free to
        // follow the font.
        const struct {
            const char* name;
            QString text;
            QPoint pos;
        } labels[] = {
            {"Label1", QStringLiteral("Название"), QPoint(8, 20)},
            {"Label2", QStringLiteral("толщина"), QPoint(40, 40)},
            {"Label3", QStringLiteral("цвет"), QPoint(152, 40)},
        };
        for (const auto& label : labels) {
            QCOMPARE(find<QLabel>(&form, label.name)->text(), label.text);
            QCOMPARE(find<QLabel>(&form, label.name)->pos(), label.pos);
        }

        const editor_controls c(form);
        QCOMPARE(c.dashed->text(), QStringLiteral("Пунктир (толщина=1)"));
        QCOMPARE(c.active->text(), QStringLiteral("На графике"));
        QCOMPARE(c.ok->text(), QStringLiteral("Ок"));
        // The width cannot be typed: the field only shows it, and it changes through the arrows or
        // the dashed check.
        QVERIFY(!c.width->isEnabled());
        QCOMPARE(c.stepper->minimum(), 1);
        QCOMPARE(c.stepper->maximum(), 10);
        QCOMPARE(c.stepper->up_button()->arrowType(), Qt::UpArrow);
        QCOMPARE(c.stepper->down_button()->arrowType(), Qt::DownArrow);
    }

    // Fixes the order of the colours as well as their values, because colour_choice_applies picks
    // by position: index 12 is Blue and 13 is Fuchsia.
    void colour_list() {
        fake_lines lines;
        TForm4 form(lines);
        const QComboBox* box = editor_controls(form).colour;
        const struct {
            const char* name;
            QColor colour;
        } expected[] = {
            {"Black", QColor(0, 0, 0)},        {"Maroon", QColor(128, 0, 0)},
            {"Green", QColor(0, 128, 0)},      {"Olive", QColor(128, 128, 0)},
            {"Navy", QColor(0, 0, 128)},       {"Purple", QColor(128, 0, 128)},
            {"Teal", QColor(0, 128, 128)},     {"Gray", QColor(128, 128, 128)},
            {"Silver", QColor(192, 192, 192)}, {"Red", QColor(255, 0, 0)},
            {"Lime", QColor(0, 255, 0)},       {"Yellow", QColor(255, 255, 0)},
            {"Blue", QColor(0, 0, 255)},       {"Fuchsia", QColor(255, 0, 255)},
            {"Aqua", QColor(0, 255, 255)},     {"White", QColor(255, 255, 255)},
        };
        // A failed QCOMPARE leaves the test, so the loop below never asks for an entry that is not
        // there.
        QCOMPARE(box->count(), 16);
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(box->itemText(i), QString::fromLatin1(expected[i].name));
            // The colour travels in the entry's default user data; the name is only what the user
            // sees.
            QCOMPARE(box->itemData(i).value<QColor>(), expected[i].colour);
            QVERIFY(!box->itemIcon(i).isNull());
        }
    }

    // Rows for the test below, which QTest pairs with this function by the _data suffix. The last
    // two columns are what the colour box must show and how many entries it must then hold.
    void opening_fills_without_touching_the_line_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dashed");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("colour_text");
        QTest::addColumn<int>("colour_count");

        QTest::newRow("solid, listed colour")
            << 3 << false << QColor(0, 0, 128) << true << "Navy" << 16;
        QTest::newRow("dashed line") << 1 << true << QColor(255, 0, 0) << true << "Red" << 16;
        QTest::newRow("switched off") << 2 << false << QColor(0, 0, 0) << false << "Black" << 16;
        // A colour not in the list gets an entry of its own, named by its hex value: 10, 20, 30 is
        // 0a, 14, 1e, and the count goes from 16 to 17.
        QTest::newRow("colour outside the list")
            << 10 << false << QColor(10, 20, 30) << true << "#0a141e" << 17;
    }

    void opening_fills_without_touching_the_line() {
        QFETCH(int, width);
        QFETCH(bool, dashed);
        QFETCH(QColor, colour);
        QFETCH(bool, active);
        QFETCH(QString, colour_text);
        QFETCH(int, colour_count);
        fake_lines lines;
        TForm4 form(lines);
        const editor_controls c(form);
        // A previous line's state that every field must overwrite.
        form.open_for(2, 5, look(7, !dashed, QColor(1, 2, 3), !active));

        // The first opening used a colour outside the list too, so its extra entry must be dropped
        // here: a listed colour gives 16 entries, and another unlisted one gives 17, not 18.
        form.open_for(3, 3, look(width, dashed, colour, active));

        // Filling the controls changes their values in code, and neither opening may pass that on
        // to the chart as if the user had done it.
        QVERIFY(lines.calls.isEmpty());
        QVERIFY(form.isVisible());
        QCOMPARE(form.target_chart(), 3);
        QCOMPARE(form.target_index(), 3);
        QCOMPARE(c.title->text(), QStringLiteral("Пластовое давление"));
        QCOMPARE(c.width->text(), QString::number(width));
        // The text field and the stepper each hold the width, so both must be set or the next
        // arrow click would start from a stale value.
        QCOMPARE(c.stepper->position(), width);
        QCOMPARE(c.dashed->isChecked(), dashed);
        QCOMPARE(c.active->isChecked(), active);
        QCOMPARE(c.colour->currentText(), colour_text);
        QCOMPARE(c.colour->currentData().value<QColor>(), colour);
        QCOMPARE(c.colour->count(), colour_count);
    }

    // Ticking the box forces the width to 1, since a dashed line is drawn only at that width; the
    // field, the stepper and the chart must all follow.
    void dashed_check_makes_width_one() {
        fake_lines lines;
        TForm4 form(lines);
        const editor_controls c(form);
        form.open_for(1, 4, look(3, false));
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        click(c.dashed);
        QVERIFY(c.dashed->isChecked());
        QCOMPARE(c.width->text(), QStringLiteral("1"));
        QCOMPARE(c.stepper->position(), 1);
        // The width goes out before the style, so the line is already 1 wide when it turns dashed.
        QCOMPARE(lines.calls, QStringList({"width 1 4 1", "style 1 4 dashed"}));

        lines.calls.clear();
        click(c.dashed);
        // Unticking sends the style alone: the width stays 1 and the former 3 does not come back.
        QCOMPARE(lines.calls, QStringList({"style 1 4 solid"}));
        QCOMPARE(c.width->text(), QStringLiteral("1"));
    }

    // Each row gives the starting width and dash, the arrow to click, and the width and dash
    // expected afterwards.
    void arrow_click_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dashed");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("stepped");
        QTest::addColumn<bool>("still_dashed");

        QTest::newRow("dashed 1 up ends the dash") << 1 << true << true << 2 << false;
        QTest::newRow("dashed 1 down stays dashed") << 1 << true << false << 1 << true;
        QTest::newRow("solid 5 down") << 5 << false << false << 4 << false;
        // Reaching width 1 does not turn the dash on; only the check box does that.
        QTest::newRow("2 down to 1 stays solid") << 2 << false << false << 1 << false;
        QTest::newRow("10 up stays 10") << 10 << false << true << 10 << false;
    }

    // Clicks one arrow and checks that the field, the stepper, the check box and the chart agree
    // on the outcome.
    void arrow_click() {
        QFETCH(int, width);
        QFETCH(bool, dashed);
        QFETCH(bool, up);
        QFETCH(int, stepped);
        QFETCH(bool, still_dashed);
        fake_lines lines;
        TForm4 form(lines);
        const editor_controls c(form);
        form.open_for(4, 9, look(width, dashed));
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        click(up ? c.stepper->up_button() : c.stepper->down_button());

        QCOMPARE(c.width->text(), QString::number(stepped));
        QCOMPARE(c.stepper->position(), stepped);
        QCOMPARE(c.dashed->isChecked(), still_dashed);
        // An arrow sends the style first and the width second, the reverse of ticking the box, and
        // sends both even when nothing changed: at 10, up still records "width 4 9 10".
        QCOMPARE(lines.calls,
                 QStringList({QStringLiteral("style 4 9 ") + (still_dashed ? "dashed" : "solid"),
                              QStringLiteral("width 4 9 %1").arg(stepped)}));
    }

    // Calls the step handler directly, so the limits 1 and 10 are shown to hold in the handler and
    // not only in the arrow buttons.
    void width_never_leaves_range() {
        fake_lines lines;
        TForm4 form(lines);
        const editor_controls c(form);
        form.open_for(1, 0, look(8, false));

        QStringList shown;
        QStringList applied;
        // Clearing first makes last() the width operation of this very step; last() needs a
        // non-empty list, so a step at a limit must still send something.
        const auto step_and_note = [&](int step) {
            lines.calls.clear();
            form.UpDown1Changing(step);
            shown << c.width->text();
            applied << lines.calls.last();
        };
        for (int i = 0; i < 4; ++i)
            step_and_note(1);
        QCOMPARE(shown, QStringList({"9", "10", "10", "10"}));
        QCOMPARE(applied,
                 QStringList({"width 1 0 9", "width 1 0 10", "width 1 0 10", "width 1 0 10"}));

        shown.clear();
        applied.clear();
        for (int i = 0; i < 11; ++i)
            step_and_note(-1);
        // From 10, the ninth step down reaches 1, at position 8 of the list; the tenth and
        // eleventh must stay there.
        QCOMPARE(shown.mid(8), QStringList({"1", "1", "1"}));
        QCOMPARE(applied.last(), QStringLiteral("width 1 0 1"));
        QCOMPARE(c.stepper->position(), 1);
    }

    // Neither setting the text, nor typing, nor another key passed to the handler may rename the
    // line; Enter sends the whole text once.
    void title_applied_only_on_enter() {
        fake_lines lines;
        TForm4 form(lines);
        const editor_controls c(form);
        form.open_for(2, 1, look(2, false));
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        c.title->setText(QStringLiteral("Давление"));
        QTest::keyClicks(c.title, QStringLiteral(" 2"));
        form.Edit2KeyPress(Qt::Key_Space);
        QVERIFY(lines.calls.isEmpty());

        QTest::keyClick(c.title, Qt::Key_Return);
        QCOMPARE(lines.calls, QStringList({"name 2 1 Давление 2"}));
        // Enter belongs to the title, not to "Ок".
        QVERIFY(form.isVisible());
    }

    // "Ок" only hides the window. A title typed but not confirmed with Enter is dropped, and the
    // line keeps its old name.
    void hiding_before_enter_keeps_the_title() {
        fake_lines lines;
        TForm4 form(lines);
        const editor_controls c(form);
        form.open_for(2, 1, look(2, false));
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::keyClicks(c.title, QStringLiteral(" 2"));

        click(c.ok);

        QVERIFY(!form.isVisible());
        QVERIFY(lines.calls.isEmpty());
    }

    void on_chart_check_switches_the_line() {
        fake_lines lines;
        TForm4 form(lines);
        const editor_controls c(form);
        form.open_for(3, 7, look(2, false));
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // The line opens switched on, so the first click must send off and the second on, each at
        // once and without "Ок".
        click(c.active);
        click(c.active);

        QCOMPARE(lines.calls, QStringList({"active 3 7 off", "active 3 7 on"}));
    }

    void colour_choice_applies() {
        fake_lines lines;
        TForm4 form(lines);
        const editor_controls c(form);
        form.open_for(1, 2, look(2, false, QColor(10, 20, 30)));
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // Setting the index in code does not emit the box's activated signal, so the handler is
        // called by hand on the next line.
        c.colour->setCurrentIndex(12);
        form.ColorBox1Select();
        // Keyboard choice in the closed box goes through the box's own activation.
        QTest::keyClick(c.colour, Qt::Key_Down);

        // Two choices, two operations: Blue from the direct call, then Fuchsia, one entry further
        // down, from the key. The extra entry for 10, 20, 30 therefore does not shift the listed
        // ones.
        QCOMPARE(lines.calls, QStringList({"col 1 2 #0000ff", "col 1 2 #ff00ff"}));

        // The next line's colour is in the list: the foreign entry goes again.
        form.open_for(1, 3, look(2, false, QColor(0, 128, 0)));
        QCOMPARE(c.colour->count(), 16);
        QCOMPARE(c.colour->currentText(), QStringLiteral("Green"));
    }

    // A second open_for on a visible form must move every later operation to the new line;
    // anything still sent to chart 1, index 2 would alter the wrong one.
    void retargeting_while_shown() {
        fake_lines lines;
        TForm4 form(lines);
        const editor_controls c(form);
        form.open_for(1, 2, look(4, false));
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        form.open_for(3, 5, look(6, false, QColor(0, 0, 0), false));
        QVERIFY(form.isVisible());
        QVERIFY(lines.calls.isEmpty());
        // Starts from the new line's values: width 6 steps to 7, and the line that opened switched
        // off turns on.
        click(c.stepper->up_button());
        click(c.active);
        // The keypad's Enter counts as well as Return.
        form.Edit2KeyPress(Qt::Key_Enter);

        QCOMPARE(lines.calls, QStringList({"style 3 5 solid", "width 3 5 7", "active 3 5 on",
                                           "name 3 5 Пластовое давление"}));
    }

    // The same form object is opened again after close(), so closing may hide it but not destroy
    // it, and its size must survive.
    void closing_only_hides() {
        fake_lines lines;
        TForm4 form(lines);
        form.open_for(1, 0, look(2, false));
        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
        form.open_for(1, 1, look(2, false));
        QVERIFY(form.isVisible());
        QCOMPARE(form.size(), QSize(350, 165));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(form4_test)
#include "form4_test.moc"
