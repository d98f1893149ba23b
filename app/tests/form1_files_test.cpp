/*
 * Drives the main window through its widgets and checks what then stands in the lists, fields,
 * tables and files. A test writes its catalogue into the program folder before start(), because
 * the window reads it there while starting. It then puts the coming answer into log_ (next_file,
 * next_folder or on_exec) and presses a button; the notes and errors gathered in log_ show how the
 * command ended. Dropping windows_ and calling start() again plays a restart, while log_ and both
 * folders live on. Decimals in the fields and in the files written by the program use a comma.
 */
#include "dialogs/passport_dialog.h"
#include "dialogs/sections_dialog.h"
#include "io/ini_file.h"
#include "calc/string_sections.h"
#include "program_fixture.h"
#include "widgets/radio_group.h"
#include "widgets/string_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <qcustomplot.h>

// The casing lists, the settings files and the file commands of the main window.
class Form1FilesTest : public QObject, window_test::program_fixture {
    Q_OBJECT

    widgets::string_grid* grid(const char* name) { return find<widgets::string_grid>(name); }

    // A file that cannot be opened gives empty bytes, the same as an empty file, so a missing file
    // shows up as a failed comparison in the caller.
    QByteArray read_work(const char* name) {
        QFile file(in_work(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Replaces the file's whole contents, and the QFile closes on return, so the bytes are on disk
    // before the window reads them. A failing QVERIFY leaves this helper alone: the test is marked
    // as failed, but its next lines still run.
    static void put(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A catalogue file of `entries` types in the program's folder.
    void write_catalogue(const char* file_name, int entries) {
        // The length in the first section says how many numbered sections follow, counted from 0.
        // With 3 entries the sections are [cols_mas 0] to [cols_mas 2].
        QByteArray text = "[cols_mas]\r\nlength=" + QByteArray::number(entries) + "\r\n";
        // Keys 0, 3 and 4 grow with the entry number, so a field's text tells which entry it came
        // from. Entry 2 gets 0=102, 3=22,5 and 4=32; keys 1 and 2 are the same in each entry and
        // just fill the label.
        for (int i = 0; i < entries; ++i) {
            text += "[cols_mas " + QByteArray::number(i) + "]\r\n0=" + QByteArray::number(100 + i) +
                    "\r\n1=8,9\r\n2=J55\r\n3=" + QByteArray::number(20 + i) +
                    ",5\r\n4=" + QByteArray::number(30 + i) + "\r\n";
        }
        QFile file(in_program(file_name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private slots:
    // QtTest runs this before each test and before each data row. It does not start the program,
    // since a test may first need to put files in place.
    void init() {
        answer_dialogs();
        QVERIFY(program_folder_.isValid() && work_folder_.isValid());
        // The program folder is shared by the tests, so a catalogue left by one would be read at
        // the next start. Other files put there are not removed here; a test that adds one has to
        // be sure that later tests can live with it.
        for (const char* name : {"base_cols.ini", "base_cols_default.ini"})
            QFile::remove(in_program(name));
        QDir(work_folder_.path()).removeRecursively(); // each test starts from an empty folder
        // removeRecursively() takes the folder itself away as well, so it is made again under the
        // same path, which the data rows below have already stored.
        QVERIFY(QDir().mkpath(work_folder_.path()));
    }
    // QtTest calls this after a failed test too, so the windows are gone before the next init()
    // touches the files.
    void cleanup() { close_program(); }

    // The two catalogues differ in length, 2 entries against 5, so the count in the list tells
    // which file was read. In the second start both files are present and the own one has to win.
    void startUpReadsTheOwnCatalogueBeforeTheDefault() {
        write_catalogue("base_cols_default.ini", 2);
        start();
        QCOMPARE(find<QComboBox>("ComboBox1")->count(), 2);
        QCOMPARE(find<QComboBox>("ComboBox1")->itemText(1),
                 QStringLiteral("Dк=101мм dст=8,9мм груп.пр=J55"));
        // Nothing was chosen by the test: start-up picks entry 0 by itself and fills its strength
        // fields, 20,5 and 30 being keys 3 and 4 of that entry.
        QCOMPARE(find<QComboBox>("ComboBox2")->currentIndex(), 0);
        QCOMPARE(field("Edit21")->text(), QStringLiteral("20,5"));
        QCOMPARE(field("Edit24")->text(), QStringLiteral("30"));

        // The windows go first, so the second file is met by a fresh start and not by a window
        // that has already read its catalogue.
        windows_.reset();
        write_catalogue("base_cols.ini", 5);
        start();
        QCOMPARE(find<QComboBox>("ComboBox1")->count(), 5);
    }

    void noCatalogueLeavesTheListsEmpty() {
        // init() has removed both catalogue files. The list then has no entry to choose, so its
        // index is -1 and the strength field stays blank instead of showing a number without a
        // pipe.
        start();
        QCOMPARE(find<QComboBox>("ComboBox1")->count(), 0);
        QCOMPARE(find<QComboBox>("ComboBox1")->currentIndex(), -1);
        QVERIFY(field("Edit21")->text().isEmpty());
    }

    void choosingAndClearingAString() {
        write_catalogue("base_cols.ini", 3);
        start();
        auto* upper = find<QComboBox>("ComboBox1");
        upper->setCurrentIndex(2);
        // QComboBox sends activated for a user's choice but not for setCurrentIndex(), so the test
        // emits it by hand to act as the user would. Entry 2 then gives 22,5 and 32.
        emit upper->activated(2);
        QCOMPARE(field("Edit21")->text(), QStringLiteral("22,5"));
        QCOMPARE(field("Edit22")->text(), QStringLiteral("32"));
        // Typed so that the clearing below has something it must leave alone: BitBtn1 empties the
        // pipe choice and its strength fields, not this input.
        field("Edit2")->setText(QStringLiteral("1200"));
        press("BitBtn1");
        QCOMPARE(upper->currentIndex(), -1);
        QVERIFY(field("Edit21")->text().isEmpty() && field("Edit22")->text().isEmpty());
        QCOMPARE(field("Edit2")->text(), QStringLiteral("1200"));
        QCOMPARE(field("Edit23")->text(), QStringLiteral("20,5")); // the other string stays
    }

    // "Секции…" shows the string as the window holds it; what the dialog accepts replaces the
    // string's sections, the lowest one in the window's fields; a cancel changes nothing.
    void sectionsDialogReplacesTheStringsSections() {
        write_catalogue("base_cols.ini", 3);
        start();
        auto* lower = find<QComboBox>("ComboBox2");
        lower->setCurrentIndex(1);
        // Entry 1 of the catalogue, whose collapse value is 21,5; that number is looked for in the
        // dialog below.
        emit lower->activated(1);
        field("Edit4")->setText(QStringLiteral("3000"));
        std::vector<calc::pipe_section> shown;
        // The handler runs inside press(), while the dialog exists, and its return value stands
        // for the result of the dialog. What has to be checked afterwards is therefore copied out
        // into shown.
        log_.on_exec = [&shown](QDialog* dialog) {
            auto* sections = dynamic_cast<dialogs::sections_dialog*>(dialog);
            if (!sections)
                return 0;
            sections->accept(); // the string as it came
            shown = sections->sections();
            // 0 is QDialog::Rejected, so the window takes this first pass as a cancel although
            // accept() was called on the dialog. The pass just looks at what the dialog was given.
            return 0;
        };
        press("BitBtn35");
        // A failed QCOMPARE leaves the test, so this check also guards shown[0] on the next line
        // against an empty vector.
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(shown[0].collapse, std::string("21,5"));
        QCOMPARE(form().inputs().current_well().inputs.lower().sections.size(), std::size_t{1});

        log_.on_exec = [this](QDialog* dialog) {
            auto* sections = dynamic_cast<dialogs::sections_dialog*>(dialog);
            // Works on a copy of the well's inputs; the window's own well changes when the dialog
            // is accepted, not by these assignments.
            calc::well_inputs edited = form().inputs().current_well().inputs;
            calc::pipe_section lowest = edited.lower().lowest();
            lowest.top = "2000";
            // A section names its pipe by the catalogue label and not by an index. Entry 2 is
            // taken here, with its own collapse value 22,5 set by hand on the next line.
            lowest.pipe = form().document().parts().catalogue[2][io::casing_entry::label];
            lowest.collapse = "22,5";
            // edited has not been changed yet, so this is a second copy of the section as it came,
            // still with the pipe of entry 1. Its collapse becomes 19, a value no catalogue entry
            // has, which makes it easy to recognise later.
            calc::pipe_section upper = edited.lower().lowest();
            upper.collapse = "19";
            // The order carries meaning: the lowest section comes first, and sections[0] is the
            // one the window's own fields show.
            edited.lower().sections = {lowest, upper};
            // Loads the edited well into the open dialog in place of typing in its table; accept()
            // then takes it over, and result() hands the outcome to the window.
            sections->edit(edited, calc::lower_string, form().document().parts().catalogue);
            sections->accept();
            return sections->result();
        };
        press("BitBtn35");
        const calc::well_inputs in = form().inputs().current_well().inputs;
        QCOMPARE(in.lower().sections.size(), std::size_t{2});
        QCOMPARE(in.lower().sections[0].top, std::string("2000"));
        QCOMPARE(in.lower().sections[1].collapse, std::string("19"));
        // The window follows sections[0]: its pipe is entry 2, so the list stands at 2 and the
        // field at 22,5, not at the 19 of the upper section.
        QCOMPARE(lower->currentIndex(), 2);
        QCOMPARE(field("Edit23")->text(), QStringLiteral("22,5"));
        // The button of the changed string now shows the number of sections, while the button of
        // the other string, which still has one, keeps its plain caption.
        QCOMPARE(find<QPushButton>("BitBtn35")->text(), QStringLiteral("Секций: 2"));
        QCOMPARE(find<QPushButton>("BitBtn34")->text(), QStringLiteral("Секции…"));

        // The dialog is filled with an empty well before it is cancelled. If the window read the
        // dialog without looking at the result, the two sections would be lost.
        log_.on_exec = [](QDialog* dialog) {
            auto* sections = dynamic_cast<dialogs::sections_dialog*>(dialog);
            sections->edit(calc::well_inputs{}, calc::lower_string, {});
            return 0; // cancelled
        };
        press("BitBtn35");
        QCOMPARE(form().inputs().current_well().inputs.lower().sections.size(), std::size_t{2});
    }

    void tableFileRoundTrip() {
        start();
        widgets::string_grid* gradients = grid("StringGrid1");
        gradients->set_cell(1, 1, QStringLiteral("0"));
        gradients->set_cell(2, 1, QStringLiteral("1200"));
        // Typed with a point on purpose: after the round trip the cell has to read 0,0102, with a
        // comma.
        gradients->set_cell(3, 1, QStringLiteral("0.0102"));
        gradients->set_cell(1, 3, QStringLiteral("1200")); // a blank row 2 before it
        gradients->set_cell(2, 3, QStringLiteral("2500"));
        // The row runs from 1200 to 2500, so the derived end value checked after loading is 2500 ×
        // 0,0175 = 43,75.
        gradients->set_cell(5, 3, QStringLiteral("0,0175"));
        grid("StringGrid2")->set_cell(6, 1, QStringLiteral("Ж"));
        log_.next_file = in_work("таблица.ini");
        press("BitBtn6");
        QCOMPARE(log_.notes, QStringList{QStringLiteral("сохранен файл ") + log_.next_file});
        QCOMPARE(field("Edit8")->text(), log_.next_file);
        // Nothing typed this cell. It is the lower depth times the gradient, 1200 × 0,0102 =
        // 12,24, so saving must have recalculated the table first.
        QCOMPARE(gradients->cell(4, 1), QStringLiteral("12,24")); // derived before saving

        // Fills a column the saved file holds no numbers for. Loading must empty it; otherwise
        // rows of the previous table would mix with the loaded ones.
        for (int row = 1; row <= 10; ++row)
            gradients->set_cell(7, row, QStringLiteral("0,023"));
        // Emptied so that the file name seen after loading must have been put there by the load
        // and not be left over from the save.
        field("Edit8")->clear();
        press("BitBtn5");
        QCOMPARE(log_.notes.last(), QStringLiteral("загружен файл ") + log_.next_file);
        QCOMPARE(field("Edit8")->text(), log_.next_file);
        QCOMPARE(gradients->cell(3, 1), QStringLiteral("0,0102"));
        QCOMPARE(gradients->cell(6, 3), QStringLiteral("43,75")); // rows after the blank one
        QCOMPARE(gradients->cell(7, 5), QString());               // cleared before loading
        QCOMPARE(grid("StringGrid2")->cell(6, 1), QStringLiteral("Ж"));

        log_.next_file.clear(); // cancel: nothing happens
        press("BitBtn5");
        // One note from the save and one from the load; a third would mean the cancelled dialog
        // still did something.
        QCOMPARE(log_.notes.size(), 2);
    }

    void folderRoundTripKeepsTheWholeState() {
        write_catalogue("base_cols.ini", 4);
        start();
        find<QComboBox>("ComboBox1")->setCurrentIndex(3);
        field("Edit1")->setText(QStringLiteral("2500"));
        field("Edit9")->setText(QStringLiteral("1,15"));
        // Deliberately not a number: the folder keeps the text as it was typed, so an unfinished
        // or wrong entry comes back for the user to correct.
        field("Edit16")->setText(QStringLiteral("сто"));
        QTest::mouseClick(find<QRadioButton>("RadioButton2"), Qt::LeftButton);
        find<QCheckBox>("CheckBox2")->setChecked(true);
        find<QCheckBox>("CheckBox3")->setChecked(true);
        grid("StringGrid1")->set_cell(8, 2, QStringLiteral("99"));
        // The second line of chart 2 gets its own colour, style and name, set straight on the
        // graph, so what returns after the restart can only come from graphics.ini.
        QCPGraph* line = form().results().charts().curv(2)[1];
        line->setPen(QPen(QColor(0, 128, 0), 1, Qt::DotLine));
        line->setName(QStringLiteral("Разрыв с запасом"));
        // The unit starts at item 1, so item 0 is picked to make the stored value differ from what
        // a fresh window has.
        QTest::mouseClick(find<widgets::radio_group>("RadioGroup1")->item(0), Qt::LeftButton);

        log_.next_folder = work_folder_.path();
        press("save_upper_burst"); // every tab's "Сохранить" saves the folder
        QCOMPARE(log_.notes, QStringList{QStringLiteral("сохранено")});
        QCOMPARE(log_.folder_titles, QStringList{QStringLiteral("Выберите папку сохранения")});
        // A folder save consists of these four files: the catalogue goes along with the inputs,
        // because the chosen pipes are stored as positions in it.
        for (const char* name : {"base_cols.ini", "tabs.ini", "input.ini", "graphics.ini"})
            QVERIFY2(QFile::exists(in_work(name)), name);

        windows_.reset();
        // With the program's own catalogue gone too, the 4 entries found after loading must come
        // from the folder.
        QFile::remove(in_program("base_cols.ini"));
        start(); // an empty program: no catalogue, nothing typed
        press("load_operation");
        QCOMPARE(log_.notes.last(), QStringLiteral("загружено"));
        QCOMPARE(find<QComboBox>("ComboBox1")->count(), 4);
        QCOMPARE(find<QComboBox>("ComboBox1")->currentIndex(), 3);
        QCOMPARE(field("Edit1")->text(), QStringLiteral("2500"));
        QCOMPARE(field("Edit16")->text(), QStringLiteral("сто"));
        QCOMPARE(field("Edit3")->text(), QStringLiteral("100"));
        QVERIFY(find<QRadioButton>("RadioButton2")->isChecked());
        QVERIFY(!find<QRadioButton>("RadioButton1")->isChecked());
        QVERIFY(find<QCheckBox>("CheckBox2")->isChecked());
        QVERIFY(find<QCheckBox>("CheckBox3")->isChecked());
        QCOMPARE(grid("StringGrid1")->cell(8, 2), QStringLiteral("99"));
        QCOMPARE(find<widgets::radio_group>("RadioGroup1")->item_index(), 0);
        // Fetched anew, because line pointed into the windows that were dropped above and must not
        // be used any more.
        const QCPGraph* loaded = form().results().charts().curv(2)[1];
        QCOMPARE(loaded->pen().color(), QColor(0, 128, 0));
        QCOMPARE(loaded->pen().width(), 1);
        // Colour and width survive the file, but the dotted style set above returns as
        // Qt::DashLine; the test fixes that as the expected result.
        QCOMPARE(loaded->pen().style(), Qt::DashLine); // dotted comes back dashed
        QCOMPARE(loaded->name(), QStringLiteral("Разрыв с запасом"));
        QVERIFY(form().results().charts().curv(2)[0]->visible()); // the one line shows in atm
    }

    void fluidAboveCementIsTheLastInputAndOffWhenMissing() {
        start();
        QVERIFY(!find<QCheckBox>("CheckBox3")->isChecked());
        find<QCheckBox>("CheckBox3")->setChecked(true);
        log_.next_folder = work_folder_.path();
        press("save_wellhead");
        QFile inputs(in_work("input.ini"));
        QVERIFY(inputs.open(QIODevice::ReadOnly));
        const QByteArray text = inputs.readAll();
        // Closed before the same QFile is opened again for writing below; open() fails on a file
        // that is already open.
        inputs.close();
        // Appended after the unit, so an older program reads its own sections unchanged.
        QVERIFY(text.contains("[radigroup1]\r\n1=1\r\n[checkbox3]\r\n1=1\r\n[edit26]\r\n"));

        QVERIFY(inputs.open(QIODevice::WriteOnly)); // a file of the older program
        // Keeps the text up to the [checkbox3] section, so that section and the ones after it are
        // absent. The box is still ticked in the window, so the load has to switch it off rather
        // than leave it as it is.
        inputs.write(text.left(text.indexOf("[checkbox3]")));
        inputs.close();
        press("load_wellhead");
        QVERIFY(!find<QCheckBox>("CheckBox3")->isChecked());
    }

    // The axial inputs come with the chosen pipe, are stored after the older inputs and come
    // back from the folder; a file of the older program gets them from the pipes.
    void axialInputsFollowThePipeAndRoundTrip() {
        // Entry 0 has the extra keys 5, 6, 8 and 10 but no 9; entry 1 stops at key 4. The gaps are
        // what the test is about: they decide which thread items can be chosen and which fields
        // stay blank.
        const QByteArray catalogue("[cols_mas]\r\nlength=2\r\n"
                                   "[cols_mas 0]\r\n0=114,30\r\n1=5,69\r\n2=J55\r\n3=27,65\r\n"
                                   "4=33,03\r\n5=15,63\r\n6=379,2\r\n8=587\r\n10=903\r\n"
                                   "[cols_mas 1]\r\n0=168\r\n1=8\r\n2=E\r\n3=25\r\n4=35\r\n");
        put(in_program("base_cols.ini"), catalogue);
        start();
        auto* threads = find<QComboBox>("ComboBox3");
        // Reads the enabled flag of each item. The cast holds because a QComboBox uses a
        // QStandardItemModel unless it is given another model; a list with its own model could not
        // be passed here.
        const auto enabled = [](const QComboBox* list) {
            QList<bool> on;
            const auto* items = static_cast<const QStandardItemModel*>(list->model());
            for (int item = 0; item < list->count(); ++item)
                on << items->item(item)->isEnabled();
            return on;
        };
        // Collects the texts in the order of the names, so one comparison covers a whole group of
        // fields and a failure shows which of them differs.
        const auto axial = [this](std::initializer_list<const char*> names) {
            QStringList texts;
            for (const char* name : names)
                texts << field(name)->text();
            return texts;
        };
        QCOMPARE(threads->count(), 3);
        QCOMPARE(threads->itemText(2), QStringLiteral("трапецеидальная"));
        QCOMPARE(threads->currentIndex(), 0);
        // The items go with keys 8, 9 and 10 of the entry. Entry 0 has no key 9, so the middle
        // item is off and the first one that can be used is chosen.
        QCOMPARE(enabled(threads), QList<bool>({true, false, true}));
        // 15,63, 587 and 379,2 are keys 5, 8 and 6 of entry 0. No key holds 738, so that value has
        // to be derived, and 1,15 appears even for a pipe without axial data, as the lower string
        // shows below.
        QCOMPARE(axial({"Edit26", "Edit27", "Edit28", "Edit29", "Edit30"}),
                 QStringList({"15,63", "587", "738", "379,2", "1,15"}));
        QVERIFY(!find<QCheckBox>("CheckBox4")->isChecked());
        QVERIFY(!find<QCheckBox>("CheckBox5")->isChecked());

        // Choosing the third thread swaps the joint value from key 8 to key 10, so 587 becomes
        // 903.
        threads->setCurrentIndex(2);
        emit threads->activated(2);
        QCOMPARE(field("Edit27")->text(), QStringLiteral("903"));
        auto* lower = find<QComboBox>("ComboBox2");
        lower->setCurrentIndex(1);
        emit lower->activated(1);
        // Entry 1 has none of the thread keys: no item can be used, so the list stands at -1
        // instead of on a disabled item.
        QCOMPARE(find<QComboBox>("ComboBox4")->currentIndex(), -1);
        QCOMPARE(enabled(find<QComboBox>("ComboBox4")), QList<bool>({false, false, false}));
        QCOMPARE(axial({"Edit31", "Edit32", "Edit33", "Edit34", "Edit35"}),
                 QStringList({"", "", "", "", "1,15"}));
        // Differs from the 1,15 filled in by the program, so the file and the later load can be
        // told from the preset.
        field("Edit30")->setText(QStringLiteral("1,3"));
        find<QCheckBox>("CheckBox4")->setChecked(true);
        log_.next_folder = work_folder_.path();
        press("save_wellhead");
        const QByteArray text = read_work("input.ini");
        // endsWith fixes the order and the form of the stored sections as well as their values:
        // blank fields are written as empty keys, and a list without a choice as -1. A new input
        // placed among these would break the comparison.
        QVERIFY(text.endsWith("[checkbox3]\r\n1=0\r\n"
                              "[edit26]\r\n1=15,63\r\n[edit27]\r\n1=903\r\n[edit28]\r\n1=738\r\n"
                              "[edit29]\r\n1=379,2\r\n[edit30]\r\n1=1,3\r\n[combobox3]\r\n1=2\r\n"
                              "[edit31]\r\n1=\r\n[edit32]\r\n1=\r\n[edit33]\r\n1=\r\n"
                              "[edit34]\r\n1=\r\n[edit35]\r\n1=1,15\r\n[combobox4]\r\n1=-1\r\n"
                              "[checkbox4]\r\n1=1\r\n[checkbox5]\r\n1=0\r\n"));
        // The catalogue must come out byte for byte as it went in: 114,30 keeps its trailing zero
        // and the absent keys are not added.
        QCOMPARE(read_work("base_cols.ini"), catalogue);

        // The window is moved away from the saved state first, so the values found after loading
        // must have come from the file.
        field("Edit27")->setText(QStringLiteral("1"));
        threads->setCurrentIndex(0);
        find<QCheckBox>("CheckBox4")->setChecked(false);
        press("load_wellhead");
        QCOMPARE(threads->currentIndex(), 2);
        QCOMPARE(axial({"Edit27", "Edit30"}), QStringList({"903", "1,3"}));
        QVERIFY(find<QCheckBox>("CheckBox4")->isChecked());
        // The enabled items are not in the file; they have to be worked out again from the loaded
        // pipe.
        QCOMPARE(enabled(find<QComboBox>("ComboBox4")), QList<bool>({false, false, false}));

        // The cut drops the thread choice and the factors along with the strengths. The load must
        // then return to the first usable thread and its 587, and not keep the 903 and 1,3 still
        // in the window.
        put(in_work("input.ini"), text.left(text.indexOf("[edit26]"))); // the older program's
        press("load_wellhead");
        QCOMPARE(threads->currentIndex(), 0);
        QCOMPARE(axial({"Edit26", "Edit27", "Edit28", "Edit29", "Edit30"}),
                 QStringList({"15,63", "587", "738", "379,2", "1,15"}));
        QVERIFY(!find<QCheckBox>("CheckBox4")->isChecked());
    }

    void folderLoadNeverAddressesAMissingEntry() {
        write_catalogue("base_cols.ini", 4);
        start();
        // The last of 4 entries, stored as position 3. It is this number that no longer fits the
        // shortened catalogue.
        find<QComboBox>("ComboBox2")->setCurrentIndex(3);
        log_.next_folder = work_folder_.path();
        press("save_wellhead");
        QFile catalogue(in_work("base_cols.ini")); // the folder's catalogue shrinks to 2
        QVERIFY(catalogue.open(QIODevice::WriteOnly));
        // The length alone sets the size of the list, here 2, even with no entry sections behind
        // it. The stored 3 is outside 0 to 1, so the list must end without a choice, not on
        // another pipe.
        catalogue.write("[cols_mas]\r\nlength=2\r\n");
        catalogue.close();
        press("load_wellhead");
        QCOMPARE(find<QComboBox>("ComboBox2")->count(), 2);
        QCOMPARE(find<QComboBox>("ComboBox2")->currentIndex(), -1);
    }

    void failedSaveSaysSoAndStops() {
        start();
        QFile blocker(in_work("not_a_folder"));
        // Opening for writing is what creates the file; it stays empty, since just its name is
        // needed to stand in the folder's way.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        log_.next_folder = blocker.fileName(); // a file where a folder should be
        press("save_wellhead");
        QCOMPARE(log_.errors.size(), 1);
        // The message has to name the path, so the user can see which choice failed. No note may
        // follow, as that would report a save that did not happen.
        QVERIFY(log_.errors[0].contains(QStringLiteral("папку ") + blocker.fileName()));
        QVERIFY(log_.notes.isEmpty());
    }

    // The inputs saved alone would point at pipes of a catalogue not saved with them.
    void aSaveFailingOnOneFileReplacesNone() {
        start();
        log_.next_folder = work_folder_.path();
        // A first, complete save gives the state that the failing second one must leave untouched.
        press("save_wellhead");
        QFile inputs(in_work("input.ini"));
        QVERIFY(inputs.open(QIODevice::ReadOnly));
        const QByteArray saved = inputs.readAll();
        inputs.close();
        QVERIFY(QFile::remove(in_work("graphics.ini")));
        // A folder under the file's name cannot be replaced by a file. Since this file comes last,
        // a save that replaced the files one after another would already have overwritten
        // input.ini by then.
        QVERIFY(QDir(work_folder_.path()).mkdir(QStringLiteral("graphics.ini"))); // written last

        // Makes the new input.ini differ from the saved one; without this change the final
        // comparison would pass even if the file had been replaced.
        field("Edit1")->setText(QStringLiteral("3333"));
        press("save_wellhead");
        QCOMPARE(log_.errors.size(), 1);
        QCOMPARE(log_.errors[0], QStringLiteral("Не удалось записать файл ") +
                                     in_work("graphics.ini") +
                                     QStringLiteral(": под этим именем уже есть папка. Ни один "
                                                    "файл не заменен."));
        QVERIFY(inputs.open(QIODevice::ReadOnly));
        QCOMPARE(inputs.readAll(), saved);
    }

    void defaultGradientsDialogOpensWithTheCurrentValues() {
        start();
        // Set to 0.012, which is not the start value 0.01, so the dialog must read the document
        // and not a constant. It shows four decimals with a comma: 0,0120.
        form().document().set_default_gradients({0.012, 0.017, 0.023});
        QString shown;
        log_.on_exec = [&shown](QDialog* dialog) {
            shown = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
            // The braces turn the enum value into an int, so the lambda's return type is the int
            // expected of a dialog result.
            return int{QDialog::Rejected};
        };
        press("BitBtn7");
        QCOMPARE(shown, QStringLiteral("0,0120"));
    }

    void tablesGoToTheWorkbookMadeFromTheTemplate() {
        start();
        grid("StringGrid1")->set_cell(1, 1, QStringLiteral("0"));
        grid("StringGrid1")->set_cell(3, 1, QStringLiteral("0,0102"));
        log_.next_file = in_work("скважина.xlsx");
        // The workbook is built from obj_plast.xlsx in the program folder. Without it the command
        // has to report an error and leave no half-made file under the chosen name.
        press("BitBtn29"); // no template next to the program yet
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(log_.notes.isEmpty());
        QVERIFY(!QFile::exists(log_.next_file));

        // QFile::copy() does not overwrite and returns false if the target exists, so the check
        // also confirms that the failed attempt above left nothing under the template's name.
        QVERIFY(QFile::copy(QStringLiteral(SHIPPED_DATA_DIR "/obj_plast.xlsx"),
                            in_program("obj_plast.xlsx")));
        press("BitBtn29");
        QCOMPARE(log_.notes, QStringList{QStringLiteral("сохранен файл ") + log_.next_file});
        QVERIFY(QFileInfo(log_.next_file).size() > 0);

        // Writing here would destroy the source of later workbooks. The error count is a running
        // total, so 2 means one more error than before.
        log_.next_file = in_program("obj_plast.xlsx"); // the template itself is refused
        press("BitBtn29");
        QCOMPARE(log_.errors.size(), 2);
        QVERIFY(QFile::exists(in_program("obj_plast.xlsx")));
    }

    void editorReturnRebuildsTheListsAndWritesTheCatalogue() {
        write_catalogue("base_cols_default.ini", 10);
        start();
        // The two choices lie on either side of entry 4, which is removed below: entry 3 keeps its
        // position, while entry 7 moves to 6.
        find<QComboBox>("ComboBox1")->setCurrentIndex(3);
        find<QComboBox>("ComboBox2")->setCurrentIndex(7);
        log_.on_exec = [](QDialog*) { return int{QDialog::Rejected}; };
        press("BitBtn3");
        QVERIFY(!QFile::exists(in_program("base_cols.ini"))); // cancelled: nothing written

        log_.on_exec = [this](QDialog*) {
            auto* table = window_test::find<widgets::string_grid>(&windows_->form2, "StringGrid1");
            // Row 0 and column 0 are headings, so entry n stands in row n + 1 and its keys 0 to 4
            // in columns 1 to 5. Row 5 is therefore entry 4; with its cells empty it drops out and
            // 9 of 10 entries remain.
            for (int col = 1; col <= 5; ++col)
                table->set_cell(col, 5, QString());         // entry 4 goes
            // Typed with a point; the rebuilt label shows 177,8 with a comma.
            table->set_cell(1, 1, QStringLiteral("177.8")); // and entry 0 changes
            // Calls the editor's accepting handler directly, then returns the result it left in
            // the dialog, which is what the main window acts on.
            windows_->form2.BitBtn1Click();
            return windows_->form2.result();
        };
        press("BitBtn3");
        QCOMPARE(find<QComboBox>("ComboBox1")->count(), 9);
        QCOMPARE(find<QComboBox>("ComboBox1")->itemText(0),
                 QStringLiteral("Dк=177,8мм dст=8,9мм груп.пр=J55"));
        // Each list keeps its pipe, found by its label: entry 7 moved up to 7th place.
        QCOMPARE(find<QComboBox>("ComboBox1")->currentIndex(), 3);
        QCOMPARE(find<QComboBox>("ComboBox2")->currentIndex(), 6);
        // 27,5 belongs to the entry that was number 7, so the field still matches the pipe and not
        // the new position 6, where a list kept by index would have gone wrong.
        QCOMPARE(field("Edit23")->text(), QStringLiteral("27,5"));
        // The edited catalogue goes into the program's own file; the default one stays beside it
        // and is read when the own one is absent.
        QVERIFY(QFile::exists(in_program("base_cols.ini")));
        QVERIFY(QFile::exists(in_program("base_cols_default.ini")));

        // A chosen pipe taken out of the catalogue leaves its list without a choice.
        log_.on_exec = [this](QDialog*) {
            auto* table = window_test::find<widgets::string_grid>(&windows_->form2, "StringGrid1");
            // Row 4 is entry 3 and column 3 its key 2. One empty cell is enough to drop the entry,
            // so its label is no longer found and the lower string's pipe moves from 6 to 5.
            table->set_cell(3, 4, QString()); // entry 3, the upper string, loses a cell
            windows_->form2.BitBtn1Click();
            return windows_->form2.result();
        };
        press("BitBtn3");
        QCOMPARE(find<QComboBox>("ComboBox1")->currentIndex(), -1);
        QVERIFY(field("Edit21")->text().isEmpty());
        QCOMPARE(find<QComboBox>("ComboBox2")->currentIndex(), 5);
    }

    void folderLoadTakesTheCatalogueOfOlderSavesOrKeepsTheCurrentOne() {
        write_catalogue("base_cols.ini", 3);
        start();
        // The folder holds just this file, without a catalogue, so the load has to go on with the
        // 3 entries already in the window.
        put(in_work("input.ini"), "[edit1]\r\n1=2500\r\n");
        log_.next_folder = work_folder_.path();
        press("load_wellhead");
        QCOMPARE(log_.notes.last(), QStringLiteral("загружено"));
        QCOMPARE(find<QComboBox>("ComboBox1")->count(), 3); // no catalogue file: kept
        QCOMPARE(field("Edit1")->text(), QStringLiteral("2500"));

        // Puts the catalogue into the folder under the default name, the one the load falls back
        // on when base_cols.ini is absent there.
        QVERIFY(QFile::copy(in_program("base_cols.ini"), in_work("base_cols_default.ini")));
        // An own catalogue with no entries makes the lists empty after the restart, so the 3
        // entries at the end must come from the folder.
        put(in_program("base_cols.ini"), "[cols_mas]\r\nlength=0\r\n");
        windows_.reset();
        start();
        QCOMPARE(find<QComboBox>("ComboBox1")->count(), 0);
        // log_ outlives the windows, so next_folder still names the same folder.
        press("load_wellhead");
        QCOMPARE(find<QComboBox>("ComboBox1")->count(), 3);
    }

    // QtTest finds this table by the _data suffix and runs it once, ahead of init(). The paths
    // stored in the rows stay right because init() makes the work folder again under the same
    // path.
    void filesThatCannotBeLoadedChangeNothing_data() {
        QTest::addColumn<QString>("bad_file");      // the file that cannot be loaded, if any
        QTest::addColumn<QByteArray>("contents");   // what it holds; none: it is a folder
        QTest::addColumn<QString>("message_names"); // what the error must name
        QTest::newRow("no settings file at all")
            << QString() << QByteArray() << work_folder_.path();
        QTest::newRow("unreadable inputs") << "input.ini" << QByteArray() << in_work("input.ini");
        QTest::newRow("unreadable catalogue")
            << "base_cols.ini" << QByteArray() << in_work("base_cols.ini");
        QTest::newRow("binary inputs")
            << "input.ini" << QByteArray("\x01\x02\x03\xFF junk") << in_work("input.ini");
        // A readable settings file of the wrong kind: its section belongs in tabs.ini. It must be
        // refused, not read as inputs that are all missing.
        QTest::newRow("tables as inputs")
            << "input.ini" << QByteArray("[tab_plast]\r\nlength=0\r\n") << in_work("input.ini");
        // The mirror case: inputs under the name of the lines file. The error must name
        // graphics.ini, even though the folder has no input.ini at all.
        QTest::newRow("inputs as lines")
            << "graphics.ini" << QByteArray("[edit1]\r\n1=3000\r\n") << in_work("graphics.ini");
    }
    void filesThatCannotBeLoadedChangeNothing() {
        QFETCH(QString, bad_file);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message_names);
        write_catalogue("base_cols.ini", 3);
        start();
        field("Edit1")->setText(QStringLiteral("2500"));
        grid("StringGrid1")->set_cell(2, 1, QStringLiteral("1200"));
        // Remembered rather than written as a number, because the test is about the unit not
        // changing, whatever it starts with.
        const int unit = find<widgets::radio_group>("RadioGroup1")->item_index();
        if (!bad_file.isEmpty()) {
            if (contents.isEmpty())
                QVERIFY(QDir(work_folder_.path()).mkdir(bad_file));
            else
                put(work_folder_.filePath(bad_file), contents);
            // A valid file with empty tables beside the bad one. If the load took over the good
            // files before meeting the bad one, the 1200 typed above would be gone. The row
            // without a bad file skips this, so its folder has no settings file at all.
            put(in_work("tabs.ini"), "[tab_plast]\r\nlength=0\r\n");
        }
        // Makes the folder non-empty, so the first row tests a folder without settings files and
        // not simply an empty one.
        put(in_work("note.txt"), "not a settings file");
        log_.next_folder = work_folder_.path();
        press("load_wellhead");
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY2(log_.errors[0].contains(message_names), qPrintable(log_.errors[0]));
        QVERIFY(log_.notes.isEmpty());
        QCOMPARE(field("Edit1")->text(), QStringLiteral("2500"));
        QCOMPARE(grid("StringGrid1")->cell(2, 1), QStringLiteral("1200"));
        QCOMPARE(find<QComboBox>("ComboBox1")->count(), 3);
        QCOMPARE(find<widgets::radio_group>("RadioGroup1")->item_index(), unit);
    }

    void tableFileThatCannotBeReadKeepsTheTables() {
        start();
        grid("StringGrid1")->set_cell(2, 1, QStringLiteral("1200"));
        field("Edit8")->setText(QStringLiteral("прежний.ini"));
        QVERIFY(QDir(work_folder_.path()).mkdir("папка.ini"));
        put(in_work("input.ini"), "[edit1]\r\n1=3000\r\n"); // an inputs file, not tables
        // Three ways to fail: the first name does not exist, the second is a folder, and the third
        // is a readable file that holds inputs instead of tables.
        for (const char* chosen : {"опечатка.ini", "папка.ini", "input.ini"}) {
            log_.next_file = in_work(chosen);
            press("BitBtn5");
            QVERIFY(log_.errors.last().contains(log_.next_file));
        }
        QCOMPARE(log_.errors.size(), 3);
        QVERIFY(log_.notes.isEmpty());
        QCOMPARE(grid("StringGrid1")->cell(2, 1), QStringLiteral("1200"));
        // The field still names the file the tables came from; a failed load must not put its own
        // name there, or it would no longer match the tables shown.
        QCOMPARE(field("Edit8")->text(), QStringLiteral("прежний.ini"));
    }

    void aFolderThatIsNotThereOrIsAFileIsSaidSo() {
        start();
        field("Edit1")->setText(QStringLiteral("2500"));
        // Serves twice: it is the file wrongly chosen as a folder, and its 3000 would show in
        // Edit1 if the load read it all the same.
        put(in_work("input.ini"), "[edit1]\r\n1=3000\r\n");
        const struct {
            QString chosen;
            QString reason;
        } cases[] = {
            {in_work("нет такой"), QStringLiteral(": папка не найдена.")},
            {in_work("input.ini"), QStringLiteral(": это файл, а не папка.")},
        };
        for (const auto& c : cases) {
            log_.next_folder = c.chosen;
            press("load_wellhead");
            QCOMPARE(log_.errors.last(),
                     QStringLiteral("Не удалось прочитать папку ") + c.chosen + c.reason);
        }
        QVERIFY(log_.notes.isEmpty());
        QCOMPARE(field("Edit1")->text(), QStringLiteral("2500"));
    }

    // A folder written by a script or an older tool, without the strength fields: they come
    // from the pipes chosen, as choosing them would give them.
    void missingStrengthFieldsComeFromTheChosenPipes() {
        write_catalogue("base_cols.ini", 3);
        start();
        // Gives a pipe for the lower string and just one of its two strength fields. The upper
        // string has neither choice nor fields here and stays on entry 0, hence 20,5 and 30 below.
        put(in_work("input.ini"), "[combobox2]\r\n1=2\r\n[edit24]\r\n1=99\r\n");
        log_.next_folder = work_folder_.path();
        press("load_wellhead");
        QCOMPARE(log_.notes.last(), QStringLiteral("загружено"));
        QCOMPARE(field("Edit21")->text(), QStringLiteral("20,5"));
        QCOMPARE(field("Edit22")->text(), QStringLiteral("30"));
        QCOMPARE(field("Edit23")->text(), QStringLiteral("22,5"));
        // Entry 2 would give 32; filling the gaps must not run over a value the file does hold.
        QCOMPARE(field("Edit24")->text(), QStringLiteral("99")); // a stored one stands
    }

    // Without a lines file the lines keep their looks, and the unit switch has shown them in
    // its unit.
    void aFolderWithoutLinesKeepsTheLines() {
        start();
        QCPGraph* line = form().results().charts().curv(1)[0];
        // Red and three wide, unlike a fresh line, so a load that reset the looks would be
        // noticed.
        line->setPen(QPen(QColor(255, 0, 0), 3));
        line->setName(QStringLiteral("своя"));
        log_.next_folder = work_folder_.path();
        press("save_wellhead");
        QVERIFY(QFile::remove(in_work("graphics.ini")));
        QFile inputs(in_work("input.ini"));
        QVERIFY(inputs.open(QIODevice::ReadWrite));
        // Changes the stored unit from 1 to 0, so the load has to switch units while there is no
        // lines file to read.
        const QByteArray text =
            inputs.readAll().replace("[radigroup1]\r\n1=1", "[radigroup1]\r\n1=0");
        // readAll() left the position at the end. Cutting the file to nothing brings it back to
        // the start, so the new text does not land behind the old one.
        inputs.resize(0);
        inputs.write(text);
        inputs.close();
        press("load_wellhead");
        QCOMPARE(log_.notes.last(), QStringLiteral("загружено"));
        const auto& lines = form().results().charts().curv(1);
        QCOMPARE(lines[0]->pen().color(), QColor(255, 0, 0));
        QCOMPARE(lines[0]->pen().width(), 3);
        QCOMPARE(lines[0]->name(), QStringLiteral("своя"));
        // The neighbouring line, which was not changed, keeps its standard name, so the switch of
        // unit has not spread the custom one.
        QCOMPARE(lines[1]->name(), QStringLiteral("Давление ГРП"));
        QVERIFY(form().results().charts().titles[0]->text().startsWith(QStringLiteral("кгс/см²")));
        QVERIFY(lines[0]->visible() && lines[1]->visible());
    }

    // The default gradients are part of the well: the same folder gives the same numbers
    // anywhere. A well that keeps the start values writes its file as before.
    void defaultGradientsAreStoredWithTheWell() {
        start();
        log_.next_folder = work_folder_.path();
        press("save_wellhead");
        const QByteArray plain = read_work("input.ini");
        // With the start values nothing follows [checkbox5]: the section for the gradients is
        // written when they differ from the start values.
        QVERIFY(plain.endsWith("[checkbox4]\r\n1=0\r\n[checkbox5]\r\n1=0\r\n"));

        form().document().set_default_gradients({0.01, 0.0185, 0.023});
        press("save_wellhead");
        // The new section is added behind the unchanged older text, so the file is exactly plain
        // plus these lines.
        QCOMPARE(read_work("input.ini"),
                 plain + "[default_grad]\r\n1=0,01\r\n2=0,0185\r\n3=0,023\r\n");
        // Moves the middle value to 0.02, so finding 0.0185 after the load proves that it came
        // from the file.
        form().document().set_default_gradients({0.01, 0.02, 0.023});
        press("load_wellhead");
        // The values are compared exactly, so each number must survive being written with a comma
        // and read back. The parentheses keep the commas of the initialiser from splitting the
        // macro's arguments.
        QCOMPARE(form().document().parts().default_gradients,
                 (std::array<double, 3>{0.01, 0.0185, 0.023}));

        // The window still holds 0.0185 from the load before. The absent section has to mean the
        // start values, not whatever the last well left behind.
        put(in_work("input.ini"), plain); // a folder without them sets the start values
        press("load_wellhead");
        QCOMPARE(form().document().parts().default_gradients,
                 (std::array<double, 3>{0.01, 0.017, 0.023}));
    }

    // Saving a table file writes the derived cells anew; a number rewritten in another form
    // ("30" as "30,0000") leaves the results current.
    void savingATableFileKeepsCurrentResultsCurrent() {
        start();
        field("Edit1")->setText(QStringLiteral("3000"));
        field("Edit9")->setText(QStringLiteral("1,2"));
        widgets::string_grid* gauges = grid("StringGrid2");
        gauges->set_cell(1, 1, QStringLiteral("0"));
        gauges->set_cell(2, 1, QStringLiteral("1000"));
        gauges->set_cell(6, 1, QStringLiteral("30"));
        // Brings the derived cells up to date before the run, so the results are based on the
        // table as it will stand when it is saved.
        form().inputs().recalc_tab_manom();
        press("run_wellhead");
        QVERIFY(!form().results().is_out_of_date(checks::result_tab::general));
        log_.next_file = in_work("таблица.ini");
        press("BitBtn6");
        // Shows that the save really rewrote the text of the cell; otherwise the next check would
        // prove nothing. 30 and 30,0000 are the same number, so the results stay current, while 31
        // below makes them out of date.
        QCOMPARE(gauges->cell(6, 1), QStringLiteral("30,0000"));
        QVERIFY(!form().results().is_out_of_date(checks::result_tab::general));

        gauges->set_cell(6, 1, QStringLiteral("31")); // a typed change still counts
        QVERIFY(form().results().is_out_of_date(checks::result_tab::general));
    }

    void storedValuesOutsideWhatIsShownComeBackUnchanged() {
        start();
        // A unit outside the two items. It loads as -1, with no item checked, and is saved as -1,
        // unlike the line values below, which are written back as they were read.
        put(in_work("input.ini"), "[radigroup1]\r\n1=-4\r\n");
        // Both widths lie outside what the lines are drawn with: 40000 is shown as 10 and 0 as 1.
        // The file's numbers are kept beside the shown ones and go back on saving.
        put(in_work("graphics.ini"), "[chart1]\r\ncurv 0_width=40000\r\ncurv 1_width=0\r\n"
                                     "curv 2_color=-2147483643\r\n");
        auto* units = find<widgets::radio_group>("RadioGroup1");
        // Starts from the other unit, so the МПа title after the load is a visible change and not
        // the title that was there before.
        QTest::mouseClick(units->item(0), Qt::LeftButton); // from "кгс/см²"
        log_.next_folder = work_folder_.path();
        press("load_wellhead");
        QCOMPARE(units->item_index(), -1);
        QVERIFY(!units->item(0)->isChecked() && !units->item(1)->isChecked());
        QVERIFY(form().results().charts().titles[0]->text().startsWith(
            QStringLiteral("МПа"))); // as in MPa
        const auto& lines = form().results().charts().curv(1);
        QCOMPARE(lines[0]->pen().width(), 10);
        QCOMPARE(lines[1]->pen().width(), 1);

        press("save_wellhead");
        const io::ini_file inputs = io::ini_file::read(in_work("input.ini"));
        QCOMPARE(inputs.text("radigroup1", "1", QString()), QStringLiteral("-1"));
        const io::ini_file graphics = io::ini_file::read(in_work("graphics.ini"));
        QCOMPARE(graphics.integer("chart1", "curv 0_width", 0), 40000);
        // The fallback is 7, so the 0 found here is a stored one and cannot be mistaken for a
        // missing key.
        QCOMPARE(graphics.integer("chart1", "curv 1_width", 7), 0);
        QCOMPARE(graphics.integer("chart1", "curv 2_color", 0), -2147483643);

        // A change made through the chart control replaces the kept 40000, so from now on the
        // shown width 3 is what gets stored.
        form().results().chart_control().series_width(
            1, 0, 3); // the line editor's change is stored as made
        press("save_wellhead");
        QCOMPARE(io::ini_file::read(in_work("graphics.ini")).integer("chart1", "curv 0_width", 0),
                 3);
    }

    // "Паспорт скважины…" edits the passport the report names (OK takes it, Отмена changes
    // nothing); "Сохранить" writes it last in input.ini and "Загрузить" brings it back, or
    // empties it for a folder without one. A passport the file could not hold (read from a file
    // saved as UTF-8) is named and nothing is saved.
    void passportIsEditedSavedAndLoaded() {
        start();
        // Prepares the reply before pressing, since the dialog opens and closes within press().
        // The well name and the button are captured as pointers by value, which is enough because
        // the callers pass literals.
        const auto answer = [this](const char* well, const char* button) {
            log_.on_exec = [well, button](QDialog* dialog) {
                auto* passport = qobject_cast<dialogs::passport_dialog*>(dialog);
                if (!passport)
                    return 0;
                window_test::find<QLineEdit>(passport, "well")->setText(QString::fromUtf8(well));
                window_test::find<QLineEdit>(passport, "revision")->setText(QStringLiteral("3"));
                QTest::mouseClick(window_test::find<QPushButton>(passport, button), Qt::LeftButton);
                return passport->result();
            };
            press("BitBtn36");
        };
        QVERIFY(form().inputs().current_well().passport.empty());
        answer("Южная-3", "ok_button");
        // The text is typed in the same way but left through cancel, so the name accepted one line
        // earlier must still be there.
        answer("другая", "cancel_button");
        QCOMPARE(form().inputs().current_well().passport.well, std::string("Южная-3"));
        QCOMPARE(form().inputs().current_well().passport.revision, std::string("3"));

        log_.next_folder = work_folder_.path();
        press("save_wellhead");
        const QByteArray saved = read_work("input.ini");
        // The five letters of Южная take one byte each: the file is written in a single-byte
        // Cyrillic encoding. That is why some names cannot be stored, as the end of this test
        // shows. Empty passport fields are written too.
        QVERIFY(saved.endsWith("[checkbox5]\r\n1=0\r\n[passport]\r\nfield=\r\npad=\r\nwell=\xDE\xE6"
                               "\xED\xE0\xFF-3\r\ncustomer=\r\nproject=\r\nauthor=\r\nchecker=\r\n"
                               "approver=\r\nrevision=3\r\ndate=\r\n"));

        windows_.reset();
        start();
        QVERIFY(form().inputs().current_well().passport.empty());
        press("load_wellhead");
        QCOMPARE(form().inputs().current_well().passport.well, std::string("Южная-3"));
        // The passport is still filled in the window when this shorter file is loaded. It must
        // become empty, so that one well's passport does not pass to another.
        put(in_work("input.ini"), saved.left(saved.indexOf("[passport]")));
        press("load_wellhead");
        QVERIFY(form().inputs().current_well().passport.empty());

        // The name is put in as UTF-8 and has to be read correctly, although the program's own
        // files use another encoding. Its ü has no place in that encoding, which makes the
        // following save fail.
        put(in_work("input.ini"), "[edit1]\r\n1=3000\r\n[passport]\r\ncustomer=" +
                                      QStringLiteral("Müller").toUtf8() + "\r\n");
        press("load_wellhead");
        QCOMPARE(form().inputs().current_well().passport.customer, std::string("Müller"));
        log_.next_folder = in_work("again");
        // The folder is made beforehand, so a missing folder cannot be the reason for the error,
        // and its emptiness afterwards shows that no file was written.
        QVERIFY(QDir().mkpath(log_.next_folder));
        press("save_wellhead");
        QCOMPARE(log_.errors.size(), 1);
        // The message names the field by its label on the dialog, so the user knows which entry to
        // change; customer is the field that was filled.
        QVERIFY(log_.errors.front().contains(QStringLiteral("«Заказчик»")));
        QVERIFY(log_.errors.front().endsWith(QStringLiteral("Ничего не сохранено.")));
        QVERIFY(QDir(log_.next_folder).isEmpty());
    }

    // A load case a well may switch on: its tab shows only while it is on, the switch is kept
    // with the well's inputs, and its chart's looks join graphics.ini once they are changed.
    void aCaseTheWellSwitchesOnHasItsTabAndIsSaved() {
        start_active_with_shipped_catalogue();
        QTabBar* tabs = form().results().tab_bar();
        const int evacuation = 5;
        QCOMPARE(tabs->tabText(evacuation), QStringLiteral("Полное опорожнение"));
        QVERIFY(!tabs->isTabVisible(evacuation));
        // Stays null if no menu entry has the expected text; the check after the loop then ends
        // the test before trigger() would use it.
        QAction* cases = nullptr;
        for (QAction* item : find<QToolButton>("BitBtn37")->menu()->actions()) {
            if (item->text() == QStringLiteral("Расчетные случаи…"))
                cases = item;
        }
        QVERIFY(cases);
        // Ticks the case and presses OK in the open dialog; both happen inside trigger(), so the
        // tab can be checked right after it.
        log_.on_exec = [](QDialog* dialog) {
            dialog->findChild<QCheckBox*>(QStringLiteral("case_evacuation"))->setChecked(true);
            dialog->findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
            return dialog->result();
        };
        cases->trigger();
        QVERIFY(tabs->isTabVisible(evacuation));
        QVERIFY(form().has_unsaved_changes());
        form().document().history().undo(); // the switch is a step of the well's history
        QVERIFY(!tabs->isTabVisible(evacuation));
        // Undoing the one change also returns the well to its unmodified state, so the window no
        // longer reports anything to save.
        QVERIFY(!form().has_unsaved_changes());
        form().document().history().redo();
        QVERIFY(tabs->isTabVisible(evacuation));

        field("Edit1")->setText(QStringLiteral("2500"));
        field("Edit2")->setText(QStringLiteral("1500"));
        field("Edit4")->setText(QStringLiteral("2500"));
        // The tab is made current while it is visible; at the end of the test the bar has to leave
        // it when it is hidden.
        tabs->setCurrentIndex(evacuation);
        press("run_evacuation");
        const QString memo = find<QPlainTextEdit>("memo_evacuation")->toPlainText();
        QVERIFY2(memo.contains(QStringLiteral("ОК низ")) && memo.contains(QStringLiteral("смяти")),
                 qPrintable(memo));
        // The empty string meets the whole formation pressure.
        const QCPGraph* load = form().results().charts().curv(calc::evacuation_chart)[0];
        const std::vector<double>& formation =
            form().results().arrays().base_mas[calc::base_formation];
        // The chart has one point per element of the array, so the point with index 1500 can be
        // compared with formation[1500] directly.
        QCOMPARE(load->data()->size(), static_cast<int>(formation.size()));
        QCOMPARE(load->data()->at(1500)->value, formation[1500]);

        log_.next_folder = work_folder_.path();
        press("save_evacuation");
        QVERIFY(read_work("input.ini").endsWith("[load_cases]\r\nevacuation=1\r\n"));
        // The case has been run but its lines have not been restyled, so the lines file has no
        // section for its chart yet.
        QVERIFY(!read_work("graphics.ini").contains("chart_evacuation"));
        // Black is stored as the number 0, so the section must appear even though its one value is
        // zero.
        form().results().chart_control().series_col(calc::evacuation_chart, 0, QColor(0, 0, 0));
        press("save_evacuation");
        QVERIFY(read_work("graphics.ini").contains("[chart_evacuation]\r\ncurv 0_color=0\r\n"));

        // A well that does not switch it on hides its tab again.
        const QByteArray inputs = read_work("input.ini");
        // Cuts the file before the switch and keeps the rest, so the load has to read the missing
        // section as "off" and not keep the state of the window.
        put(in_work("input.ini"), inputs.left(inputs.indexOf("[load_cases]")));
        press("load_evacuation");
        QVERIFY(!tabs->isTabVisible(evacuation));
        // Hiding the tab must also move the choice away from it, or the window would stand on a
        // page the user cannot see a tab for.
        QVERIFY(tabs->currentIndex() != evacuation);
    }
};

// Supplies main() with the application object the widgets need. The moc output is included after
// it because the class with Q_OBJECT is defined in this source file and has to be complete at that
// point.
QTEST_MAIN(Form1FilesTest)
#include "form1_files_test.moc"
