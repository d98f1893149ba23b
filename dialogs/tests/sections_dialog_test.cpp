/*
 * Checks the casing sections dialog: edit() loads one string's sections and a catalogue into a
 * table, tests change cells, lists and rows, and OK either stores the result for sections() or
 * reports an error and stays. Rows run from the lowest section up, so row 0 stands at the shoe and
 * the last row reaches the wellhead. Tests build a fresh dialog from three_section_well() unless
 * they need a single section. Errors are collected in the shared fake, which must be installed
 * before a dialog reports anything and is emptied before each test.
 */
#include "dialogs/sections_dialog.h"
#include "fake_dialogs.h"
#include "pipes_177.h"

#include "calc/string_sections.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

using dialog_test::find;

namespace {

// Table columns the tests touch; the gaps are columns they do not read. Column 0, used as a plain
// number, holds the section number. These must match the dialog's own column order.
enum column {
    col_pipe = 1,
    col_top = 2,
    col_collapse = 3,
    col_weight = 5,
    col_thread = 6,
    col_joint = 7,
    col_length = 10,
    col_section_weight = 11,
    col_from_top = 12
};

io::casing_catalogue catalogue() {
    return dialog_test::pipes_177();
}

// A section refers to its pipe by this text, so it has to equal the name made from the catalogue
// entry, down to the decimal comma and the trailing zero in 177,80.
const std::string p110 = "Dк=177,80мм dст=10,36мм груп.пр=P110";
const std::string n80 = "Dк=177,80мм dст=9,19мм груп.пр=N80";
// No 168,28 mm pipe is in the catalogue, which makes this the pipe that can be shown but not
// looked up.
const std::string gone = "Dк=168,28мм dст=8,94мм груп.пр=J55";

// Fills only what the tests need. Thread 1 is the long round one, counted from 0 as in the thread
// list: short round, long round, buttress.
calc::pipe_section section(const std::string& pipe, const char* top, const char* weight) {
    calc::pipe_section s;
    s.pipe = pipe;
    s.top = top;
    s.weight = weight;
    s.thread = 1;
    return s;
}

// 1 000 m each of P110 at the shoe, N80 above it, and at the top a pipe the catalogue no longer
// has, whose top (never read) holds a stale text.
calc::well_inputs three_section_well() {
    // With the string 3000 m deep, each length is the top below minus the section's own top: 3000
    // - 2000, 2000 - 1000 and 1000 - 0. The stored 500 must not enter into it.
    calc::well_inputs in;
    in.lower().depth = "3000";
    in.lower().sections = {section(p110, "2000", "43,16"), section(n80, "1000", "38,69"),
                           section(gone, "500", "35,72")};
    return in;
}

QTableWidget* table_of(const dialogs::sections_dialog& dialog) {
    return find<QTableWidget>(&dialog, "table");
}

// Gives null for a cell that holds no combo box, so it suits only the pipe and thread columns.
QComboBox* list_at(const dialogs::sections_dialog& dialog, int row, int col) {
    return qobject_cast<QComboBox*>(table_of(dialog)->cellWidget(row, col));
}

QStringList column_texts(const dialogs::sections_dialog& dialog, int col) {
    QStringList texts;
    const QTableWidget* table = table_of(dialog);
    // A pipe cell holds a combo box and its text is read from there; the other columns read here
    // keep theirs in the table item.
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (col == col_pipe ? list_at(dialog, row, col)->currentText()
                                  : table->item(row, col)->text());
    return texts;
}

// QPushButton::click() needs no visible window, so tests can skip show() unless they type into a
// cell.
void click(const dialogs::sections_dialog& dialog, const char* button) {
    find<QPushButton>(&dialog, button)->click();
}

// Makes the row current, which is what the row buttons act on.
void select_row(const dialogs::sections_dialog& dialog, int row) {
    table_of(dialog)->setCurrentCell(row, 0);
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

class sections_dialog_test : public QObject {
    Q_OBJECT

    dialog_test::fake_dialogs fake;

private slots:
    void initTestCase() { dialogs::set_dialogs(&fake); }
    void cleanupTestCase() { dialogs::set_dialogs(nullptr); }
    // Runs before each test function, not before each case in a loop; a test that goes through
    // several error cases clears the list itself.
    void init() { fake.errors.clear(); }

    void shows_the_sections_lowest_first_with_their_weights() {
        dialogs::sections_dialog dialog;
        dialog.edit(three_section_well(), calc::lower_string, catalogue());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Секции ОК низ"));
        QCOMPARE(column_texts(dialog, 0), QStringList({"1", "2", "3"}));
        QCOMPARE(column_texts(dialog, col_pipe), QStringList({q(p110), q(n80), q(gone)}));
        // The highest hangs from the wellhead: its top shows 0 and is not typed.
        QCOMPARE(column_texts(dialog, col_top), QStringList({"2000", "1000", "0"}));
        QVERIFY(table_of(dialog)->item(1, col_top)->flags() & Qt::ItemIsEditable);
        QVERIFY(!(table_of(dialog)->item(2, col_top)->flags() & Qt::ItemIsEditable));
        QCOMPARE(column_texts(dialog, col_length), QStringList({"1000", "1000", "1000"}));
        // The expected weights equal length times unit weight times 0,00981, to six significant
        // digits: 1000 x 43,16 x 0,00981 = 423,3996, shown as 423,4.
        QCOMPARE(column_texts(dialog, col_section_weight),
                 QStringList({"423,4", "379,549", "350,413"}));
        // A running sum from the lowest row upwards, added before rounding: 423,3996 + 379,5489 =
        // 802,9485, shown as 802,949.
        QCOMPARE(column_texts(dialog, col_from_top), QStringList({"423,4", "802,949", "1153,36"}));
        // Only the threads the pipe gives a joint strength for can be chosen; none for a pipe
        // the catalogue lacks.
        const auto enabled = [&](int row) {
            // A combo box has no enabled flag per entry of its own; it lies in the items of its
            // default model, a QStandardItemModel, hence the cast.
            auto* items =
                static_cast<QStandardItemModel*>(list_at(dialog, row, col_thread)->model());
            QList<bool> on;
            for (int thread = 0; thread < items->rowCount(); ++thread)
                on << items->item(thread)->isEnabled();
            return on;
        };
        // P110 has no joint strength for the short round thread, so entry 0 is off.
        QCOMPARE(enabled(0), QList<bool>({false, true, true}));
        QCOMPARE(enabled(2), QList<bool>({false, false, false}));
        QCOMPARE(list_at(dialog, 0, col_thread)->currentText(), QStringLiteral("удлиненная"));
        QCOMPARE(dialog.sections().size(), std::size_t{3});

        // A weight that is not a number leaves empty what needs it, and nothing else.
        table_of(dialog)->item(1, col_weight)->setText(QStringLiteral("38.69"));
        QCOMPARE(column_texts(dialog, col_section_weight), QStringList({"423,4", "", "350,413"}));
        QCOMPARE(column_texts(dialog, col_from_top), QStringList({"423,4", "", ""}));
        QCOMPARE(column_texts(dialog, col_length), QStringList({"1000", "1000", "1000"}));
    }

    void choosing_a_pipe_or_a_thread_fills_the_row_from_the_catalogue() {
        dialogs::sections_dialog dialog;
        dialog.edit(three_section_well(), calc::lower_string, catalogue());
        QComboBox* pipes = list_at(dialog, 2, col_pipe);
        // Three catalogue pipes and the section's own missing one, which is listed so that the row
        // can still show it.
        QCOMPARE(pipes->count(), 4);
        pipes->setCurrentIndex(0);   // J55 has the section's long round thread: it stays
        QCOMPARE(pipes->count(), 3); // the pipe the catalogue lacks is no longer offered
        QCOMPARE(table_of(dialog)->item(2, col_collapse)->text(), QStringLiteral("22,55"));
        QCOMPARE(table_of(dialog)->item(2, col_weight)->text(), QStringLiteral("34,23"));
        QCOMPARE(table_of(dialog)->item(2, col_joint)->text(), QStringLiteral("1392"));
        QCOMPARE(list_at(dialog, 2, col_thread)->currentIndex(), 1);
        // The derived column follows the new pipe at once: 1000 x 34,23 x 0,00981 = 335,796.
        QCOMPARE(table_of(dialog)->item(2, col_section_weight)->text(), QStringLiteral("335,796"));
        // Changing the thread alone looks up the joint strength again: 1392 for the long round
        // thread becomes 1922 for buttress.
        list_at(dialog, 2, col_thread)->setCurrentIndex(2);
        QCOMPARE(table_of(dialog)->item(2, col_joint)->text(), QStringLiteral("1922"));
        // Still the user's to change.
        table_of(dialog)->item(2, col_joint)->setText(QStringLiteral("1900"));

        click(dialog, "ok_button");
        QVERIFY(fake.errors.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Diameter, wall, burst and the strengths of J55 must reach the section too, although the
        // test only picked the pipe; the joint strength is the typed 1900, not the catalogue's
        // 1922.
        const calc::pipe_section chosen = dialog.sections()[2];
        QCOMPARE(chosen.pipe, std::optional<std::string>("Dк=177,80мм dст=8,05мм груп.пр=J55"));
        QCOMPARE(chosen.diameter, std::string("177,80"));
        QCOMPARE(chosen.wall, std::string("8,05"));
        QCOMPARE(chosen.burst, std::string("30,06"));
        QCOMPARE(chosen.thread, std::optional<int>(2));
        QCOMPARE(chosen.joint_strength, std::string("1900"));
        QCOMPARE(chosen.body_yield, std::string("1628"));
        QCOMPARE(chosen.yield_strength, std::string("379,2"));
        // Filling one row must leave the pipes of the other rows alone.
        QCOMPARE(dialog.sections()[0].pipe, std::optional<std::string>(p110));
    }

    // Another pipe keeps the section's thread when it has a joint strength for it, else takes
    // its own first thread.
    void another_pipe_keeps_the_thread_it_has() {
        dialogs::sections_dialog dialog;
        dialog.edit(three_section_well(), calc::lower_string, catalogue());
        list_at(dialog, 2, col_pipe)->setCurrentIndex(0); // J55
        list_at(dialog, 2, col_thread)->setCurrentIndex(2);
        list_at(dialog, 2, col_pipe)->setCurrentIndex(1); // N80 has the buttress thread too
        QCOMPARE(list_at(dialog, 2, col_thread)->currentIndex(), 2);
        QCOMPARE(table_of(dialog)->item(2, col_joint)->text(), QStringLiteral("2967"));
        // J55 offers the short round thread, so choosing it sets up the opposite case: P110 lacks
        // it, and its first thread with a joint strength is number 1, with 3545.
        list_at(dialog, 2, col_pipe)->setCurrentIndex(0);
        list_at(dialog, 2, col_thread)->setCurrentIndex(0);
        list_at(dialog, 2, col_pipe)->setCurrentIndex(2); // P110 has no short round thread
        QCOMPARE(list_at(dialog, 2, col_thread)->currentIndex(), 1);
        QCOMPARE(table_of(dialog)->item(2, col_joint)->text(), QStringLiteral("3545"));
    }

    void adding_inserting_deleting_and_moving_keep_each_sections_data() {
        // Each case starts from weights 43,16, 38,69, 35,72 and tops 2000, 1000, 0, selects a row
        // and clicks one button. The weights show which section is where; the tops show what
        // travels with it. The top row always shows 0, whichever section ends up there.
        const struct {
            const char* what;
            int selected;
            const char* button;
            QStringList weights;
            QStringList tops;
        } cases[] = {
            // The section leaving the top shows an empty top, as a new one does.
            {"add", 1, "add_button", {"43,16", "38,69", "35,72", ""}, {"2000", "1000", "", "0"}},
            {"insert above the lowest",
             0,
             "insert_button",
             {"43,16", "", "38,69", "35,72"},
             {"2000", "", "1000", "0"}},
            {"insert above the highest",
             2,
             "insert_button",
             {"43,16", "38,69", "35,72", ""},
             {"2000", "1000", "", "0"}},
            {"delete the middle", 1, "delete_button", {"43,16", "35,72"}, {"2000", "0"}},
            {"delete the highest", 2, "delete_button", {"43,16", "38,69"}, {"2000", "0"}},
            {"lowest up", 0, "up_button", {"38,69", "43,16", "35,72"}, {"1000", "2000", "0"}},
            {"middle down", 1, "down_button", {"38,69", "43,16", "35,72"}, {"1000", "2000", "0"}},
            {"middle up", 1, "up_button", {"43,16", "35,72", "38,69"}, {"2000", "", "0"}},
            {"highest up", 2, "up_button", {"43,16", "38,69", "35,72"}, {"2000", "1000", "0"}},
            {"lowest down", 0, "down_button", {"43,16", "38,69", "35,72"}, {"2000", "1000", "0"}},
        };
        // "add" puts the new section on top whatever row is selected, while "insert" puts it just
        // above the selected one. Moving past either end changes nothing. A move may leave the
        // tops out of order, as "lowest up" does with 1000 below 2000; that is judged only on OK.
        for (const auto& c : cases) {
            dialogs::sections_dialog dialog;
            dialog.edit(three_section_well(), calc::lower_string, catalogue());
            select_row(dialog, c.selected);
            click(dialog, c.button);
            QVERIFY2(column_texts(dialog, col_weight) == c.weights, c.what);
            QVERIFY2(column_texts(dialog, col_top) == c.tops, c.what);
            QVERIFY2(column_texts(dialog, 0).size() == c.weights.size(), c.what);
            // Section numbers are counted afresh after a change, so the last one equals the number
            // of rows.
            QVERIFY2(column_texts(dialog, 0).last() == QString::number(c.weights.size()), c.what);
        }
        // Each section's pipe goes with it.
        dialogs::sections_dialog dialog;
        dialog.edit(three_section_well(), calc::lower_string, catalogue());
        select_row(dialog, 0);
        click(dialog, "up_button");
        QCOMPARE(column_texts(dialog, col_pipe), QStringList({q(n80), q(p110), q(gone)}));
        // The selection follows the moved section, so a second click on the same button moves the
        // same one again.
        QCOMPARE(table_of(dialog)->currentRow(), 1);
        QVERIFY(fake.errors.isEmpty());
    }

    void ok_refuses_tops_out_of_order_with_the_models_message_and_keeps_the_edits() {
        // Takes the wording from the model's own number parser, so the expected message keeps in
        // step with it.
        const QString not_a_number = [] {
            try {
                calc::input_number("1.5");
            } catch (const calc::conversion_error& e) {
                return QString::fromUtf8(e.what());
            }
            return QString();
        }();
        // Each case breaks one rule for the tops, mostly by a change to the open dialog; "no
        // string depth" breaks it in the input. A top equal to the string's depth is refused as
        // well as a deeper one. After "add_button" the message names section 3, not the new
        // section 4: the former highest has lost its 0 and needs a top.
        const struct {
            const char* what;
            void (*change)(dialogs::sections_dialog&);
            calc::well_inputs in;
            QString message;
        } cases[] = {
            {"not rising",
             [](dialogs::sections_dialog& d) { table_of(d)->item(1, col_top)->setText("2500"); },
             three_section_well(),
             "ОК низ, секция 2: глубина верха 2500 м должна быть меньше глубины верха секции 1 "
             "(2000 м)."},
            {"at the shoe",
             [](dialogs::sections_dialog& d) { table_of(d)->item(0, col_top)->setText("3000"); },
             three_section_well(),
             "ОК низ, секция 1: глубина верха 3000 м должна быть больше 0 и меньше глубины "
             "колонны 3000 м."},
            {"not a number",
             [](dialogs::sections_dialog& d) { table_of(d)->item(1, col_top)->setText("1.5"); },
             three_section_well(), "ОК низ, секция 2: глубина верха: " + not_a_number},
            {"a new section's top is not given",
             [](dialogs::sections_dialog& d) { click(d, "add_button"); }, three_section_well(),
             "ОК низ, секция 3: глубина верха не указана."},
            {"no string depth", [](dialogs::sections_dialog&) {},
             [] {
                 calc::well_inputs in = three_section_well();
                 in.lower().depth.clear();
                 return in;
             }(),
             "Поле «ОК низ: глубина» пусто: без глубины колонны глубину верха секций не "
             "проверить."},
        };
        for (const auto& c : cases) {
            fake.errors.clear();
            dialogs::sections_dialog dialog;
            dialog.edit(c.in, calc::lower_string, catalogue());
            c.change(dialog);
            // Taken before OK, to show that a refusal leaves the cells as the user left them.
            const QStringList typed = column_texts(dialog, col_top);
            click(dialog, "ok_button");
            // Compares the whole list, so exactly one message may appear per refusal.
            QVERIFY2(fake.errors == QStringList{c.message},
                     qPrintable(c.what + QStringLiteral(": ") + fake.errors.join(" | ")));
            QVERIFY2(dialog.result() != QDialog::Accepted, c.what);
            // sections() still gives what edit() loaded, even after a section was added in the
            // table.
            QVERIFY2(dialog.sections().size() == 3 && dialog.sections()[1].top == "1000", c.what);
            QVERIFY2(column_texts(dialog, col_top) == typed, c.what);
        }
    }

    void ok_takes_the_edited_sections_with_the_decimal_comma() {
        dialogs::sections_dialog dialog;
        dialog.edit(three_section_well(), calc::lower_string, catalogue());
        dialog.show();
        QTableWidget* table = table_of(dialog);
        select_row(dialog, 1);
        // Leaves P110 at the shoe and the pipe the catalogue lacks on top, which OK must accept as
        // it is.
        click(dialog, "delete_button");
        // Typed as on a keyboard: the dot becomes a comma at the next key, as in the window's
        // fields, or when the cell is left.
        const auto type_into = [&](int row, int col, const char* keys, const char* shown) {
            table->setCurrentCell(row, col);
            table->editItem(table->item(row, col));
            // The open editor is a child of the viewport, and the first line edit found is taken;
            // one left from an earlier cell would be mistaken for it.
            auto* editor = table->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QString::fromLatin1(keys));
            QCOMPARE(editor->text(), QString::fromLatin1(shown));
            QTest::keyClick(editor, Qt::Key_Return);
            // The view commits and closes the editor from its queue.
            QCoreApplication::processEvents();
            // processEvents() does not carry out deferred deletes at this level, so the closed
            // editor is destroyed explicitly before the next call looks for one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        type_into(0, col_top, "1500.5", "1500,5");
        // No key follows the dot, so the editor still shows it; leaving the cell turns it into the
        // comma checked below.
        type_into(0, col_weight, "44.", "44.");
        QCOMPARE(table->item(0, col_weight)->text(), QStringLiteral("44,"));
        type_into(0, col_weight, "44.5", "44,5");
        click(dialog, "ok_button");
        QVERIFY2(fake.errors.isEmpty(), qPrintable(fake.errors.join(" | ")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const std::vector<calc::pipe_section> taken = dialog.sections();
        QCOMPARE(taken.size(), std::size_t{2});
        // Stored as typed text with the comma, not as a number turned back into text.
        QCOMPARE(taken[0].top, std::string("1500,5"));
        QCOMPARE(taken[0].weight, std::string("44,5"));
        QCOMPARE(taken[0].pipe, std::optional<std::string>(p110));
        QCOMPARE(taken[1].pipe, std::optional<std::string>(gone));
        QCOMPARE(taken[1].weight, std::string("35,72"));
    }

    void the_last_section_cannot_be_deleted() {
        calc::well_inputs in;
        in.upper().depth = "1200";
        // The only section is also the highest, so its empty top is no obstacle to OK.
        in.upper().sections = {section(n80, "", "38,69")};
        dialogs::sections_dialog dialog;
        dialog.edit(in, calc::upper_string, catalogue());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Секции ОК верх"));
        select_row(dialog, 0);
        click(dialog, "delete_button");
        QCOMPARE(fake.errors, QStringList{QStringLiteral("Последнюю секцию удалить нельзя: в "
                                                         "колонне должна остаться хотя бы одна "
                                                         "секция.")});
        // The refusal leaves the row in place, and OK below shows that the dialog is still usable
        // with its data intact.
        QCOMPARE(table_of(dialog)->rowCount(), 1);
        click(dialog, "ok_button");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.sections()[0].weight, std::string("38,69"));
    }
};

QTEST_MAIN(sections_dialog_test)
#include "sections_dialog_test.moc"
