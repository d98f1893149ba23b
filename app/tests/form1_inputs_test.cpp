/*
 * Checks how the window treats typed, pasted and derived values: decimal dots in fields, the
 * cement interval, the recalculation and growth of the two tables, and the messages after a run.
 * Tests prepare data with setText and set_cell, then set off the rule in question with a key, a
 * focus move, a paste or a click. The order matters, as several rules run at the next key or on
 * leaving a field and not while the text is being typed. Errors are collected in log_, which init
 * empties before it builds a new window.
 */
#include "app/form1.h"
#include "widgets/string_grid.h"
#include "window_test_support.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// The input fields, the two tables and the messages under the charts, driven as a user would.
class Form1InputsTest : public QObject {
    Q_OBJECT

    window_test::message_log log_;
    // Shared by the tests of this class, none of which saves a file into it.
    QTemporaryDir program_folder_;
    std::unique_ptr<TForm1> form_;

    template <typename T> T* find(const char* name) const {
        return window_test::find<T>(form_.get(), name);
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    // Typing and then moving the focus on, as a user leaves a field.
    void type_and_leave(const char* name, const QString& text) {
        QLineEdit* f = field(name);
        f->setFocus();
        // Clearing first means that an empty text leaves an empty field, which the empty density
        // test relies on.
        f->clear();
        QTest::keyClicks(f, text);
        field("Edit8")->setFocus(); // a field without rules
    }
    widgets::string_grid* grid(const char* name) const { return find<widgets::string_grid>(name); }
    // Typing into a cell's editor, replacing its text, and clicking another cell.
    void type_in_cell(widgets::string_grid* table, int col, int row, const QString& text) {
        table->setFocus();
        // Row 1 is the first row below the header, which is model row 0; the column number is the
        // same in both.
        table->setCurrentCell(row - 1, col);
        // An editor closed earlier may still await deletion, and findChild below would return it
        // instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // earlier editors
        table->edit(table->model()->index(row - 1, col));
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        // Deletes the selected text even when nothing is typed afterwards, so an empty text
        // empties the cell.
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        // Going to the next row commits the editor and sets off the recalculation.
        table->setCurrentCell(row, 1);
    }
    QStringList memo_lines(const char* name) const {
        // Skipping empty parts makes an empty memo an empty list, not a list with one empty line.
        return find<QPlainTextEdit>(name)->toPlainText().split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void init() {
        // Comes before the construction of the window, so that its messages are logged as well.
        dialogs::set_dialogs(&log_);
        log_.errors.clear();
        form_ = std::make_unique<TForm1>(program_folder_.path()); // no catalogue there
        form_->show();
        QApplication::setActiveWindow(form_.get());
        // Typing and leaving fields work through focus events, which need an active window.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() {
        // Destroyed while log_ still receives dialogs.
        form_.reset();
        dialogs::set_dialogs(nullptr);
    }

    void dotBecomesCommaAtTheNextKeyOrOnLeaving() {
        QLineEdit* density = field("Edit11");
        density->setFocus();
        QTest::keyClicks(density, "2.");
        QCOMPARE(density->text(), QStringLiteral("2.")); // the key handler runs before the key
        // The handler first turns "2." into "2,", then the 5 is inserted. The caret check shows
        // that rewriting the text did not move the insertion point.
        QTest::keyClicks(density, "5");
        QCOMPARE(density->text(), QStringLiteral("2,5"));
        QCOMPARE(density->cursorPosition(), 3);

        type_and_leave("Edit12", "1.000.5"); // each key fixes the dot typed before it
        QCOMPARE(field("Edit12")->text(), QStringLiteral("1,000,5"));
        // setText passes no key handler, so leaving the field makes the one and only pass, which
        // replaces the first dot and keeps the second.
        field("Edit12")->setText(QStringLiteral("1.000.5")); // pasted whole: one dot per pass
        field("Edit12")->setFocus();
        field("Edit8")->setFocus();
        QCOMPARE(field("Edit12")->text(), QStringLiteral("1,000.5"));
        type_and_leave("Edit10", "2.5"); // no rule on this field
        QCOMPARE(field("Edit10")->text(), QStringLiteral("2.5"));
    }

    void caretStaysWhereTheUserPutIt() {
        QLineEdit* top = field("Edit13");
        top->setFocus();
        QTest::keyClicks(top, "25");
        QTest::keyClick(top, Qt::Key_Home);
        // The caret now stands between 2 and 5, so the dot goes in the middle and the caret must
        // end up after it, at position 2.
        QTest::keyClick(top, Qt::Key_Right);
        QTest::keyClicks(top, ".");
        QCOMPARE(top->text(), QStringLiteral("2.5"));
        QCOMPARE(top->cursorPosition(), 2);
        // Keys that type nothing leave the dot; the next typed character fixes it.
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_Shift})
            QTest::keyClick(top, key);
        QCOMPARE(top->text(), QStringLiteral("2.5"));
        // Home has already put the caret at 0, and Left keeps it there. The typed 0 first turns
        // the dot into a comma and is then inserted in front, which gives "02,5" with the caret at
        // 1.
        QTest::keyClick(top, Qt::Key_Left);
        QTest::keyClicks(top, "0");
        QCOMPARE(top->text(), QStringLiteral("02,5"));
        QCOMPARE(top->cursorPosition(), 1);
        top->setText(QStringLiteral("2."));
        // Enter types no character but finishes the edit, so it does fix the dot, unlike the arrow
        // keys above.
        QTest::keyClick(top, Qt::Key_Enter);
        QCOMPARE(top->text(), QStringLiteral("2,"));
    }

    void secondSlurryFollowsTheFirst() {
        type_and_leave("Edit1", "1000");
        type_and_leave("Edit11", "1.8");
        type_and_leave("Edit12", "100");
        type_and_leave("Edit13", "200");
        QCOMPARE(field("Edit14")->text(), QString()); // density 2 still empty
        QLineEdit* density2 = field("Edit15");
        density2->setFocus();
        QTest::keyClicks(density2, "1.9");
        // Return applies the rule while the focus is still in the field: the first slurry ends at
        // 100 + 200 = 300, and 1000 - 300 = 700 remains.
        QTest::keyClick(density2, Qt::Key_Return);
        QCOMPARE(density2->text(), QStringLiteral("1,9"));
        QCOMPARE(field("Edit14")->text(), QStringLiteral("300"));
        QCOMPARE(field("Edit16")->text(), QStringLiteral("700"));

        // The bottomhole is now above the end of the first slurry: 250 - 300 is negative, and the
        // length is held at 0.
        type_and_leave("Edit1", "250"); // leaving the bottomhole applies the rule again
        QCOMPARE(field("Edit16")->text(), QStringLiteral("0"));

        // The first character is the letter l, not the digit 1.
        type_and_leave("Edit12", "l00");
        type_and_leave("Edit1", "900");
        // Both fields have been left by now, yet one message is expected in total.
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(log_.errors[0].contains(QStringLiteral("\"l00\"")));
        // The message has to begin with the field's caption, so the user can tell which input is
        // wrong.
        QVERIFY2(log_.errors[0].startsWith(QStringLiteral("поле «Цемент 1: верх»: ")),
                 qPrintable(log_.errors[0]));
        // With an unreadable top there is nothing to calculate from, so the earlier length stays.
        QCOMPARE(field("Edit16")->text(), QStringLiteral("0"));

        QTest::mouseClick(find<QPushButton>("BitBtn10"), Qt::LeftButton);
        // The two derived fields, Edit14 and Edit16, are emptied along with the typed ones.
        for (const char* name : {"Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16"})
            QVERIFY(field(name)->text().isEmpty());
    }

    void fluidDensityRefreshesTheGaugeTable() {
        widgets::string_grid* gauge = grid("StringGrid2");
        gauge->set_cell(1, 1, QStringLiteral("50"));
        gauge->set_cell(2, 1, QStringLiteral("100"));
        // Written with a dot on purpose: the refresh is also expected to turn it into a comma.
        gauge->set_cell(3, 1, QStringLiteral("0.02"));
        QLineEdit* density = field("Edit9");
        density->setFocus();
        QTest::keyClicks(density, "1");
        // Typing the density alone recalculates nothing; Enter does.
        QCOMPARE(gauge->cell(4, 1), QString());
        QTest::keyClick(density, Qt::Key_Enter);
        QCOMPARE(gauge->cell(3, 1), QStringLiteral("0,02"));
        // The figures fit 0,02 * 50 = 1 for column 4 and 0,02 * 100 = 2 for column 5. Column 6 is
        // 2 less the fluid's 0,00981 * 100 = 0,981 at density 1, which gives 1,0190.
        QCOMPARE(gauge->cell(4, 1), QStringLiteral("1,0000"));
        QCOMPARE(gauge->cell(5, 1), QStringLiteral("2,0000"));
        QCOMPARE(gauge->cell(6, 1), QStringLiteral("1,0190"));

        // With a reading but no gradient, a refresh could derive column 3; its staying empty shows
        // that none took place.
        gauge->set_cell(3, 1, QString());
        gauge->set_cell(6, 1, QStringLiteral("2"));
        type_and_leave("Edit9", ""); // an empty density refreshes nothing
        QCOMPARE(gauge->cell(3, 1), QString());
    }

    // The gauge reading and the gradient give each other: the one typed last wins.
    void typedGaugeReadingOrGradientWins() {
        widgets::string_grid* gauge = grid("StringGrid2");
        // The density is set without leaving the field, so the recalculations below come from the
        // cells alone.
        field("Edit9")->setText(QStringLiteral("1"));
        gauge->set_cell(1, 1, QStringLiteral("50"));
        gauge->set_cell(2, 1, QStringLiteral("100"));
        type_in_cell(gauge, 3, 1, QStringLiteral("0,02"));
        QCOMPARE(gauge->cell(6, 1), QStringLiteral("1,0190"));

        // The way back: 30 + 0,981 = 30,981 in column 5, and divided by 100 this is the gradient
        // 0,30981.
        type_in_cell(gauge, 6, 1, QStringLiteral("30"));
        QCOMPARE(gauge->cell(3, 1), QStringLiteral("0,30981"));
        QCOMPARE(gauge->cell(5, 1), QStringLiteral("30,9810"));
        // Selecting a cell recalculates again. The reading must stay the source, although a
        // gradient now stands in column 3 as well.
        gauge->setCurrentCell(2, 2); // the next recalculation keeps the reading
        QCOMPARE(gauge->cell(6, 1), QStringLiteral("30,0000"));

        // Typing a gradient takes the lead back from the reading: 0,03 * 100 - 0,981 = 2,0190.
        type_in_cell(gauge, 3, 1, QStringLiteral("0,03"));
        QCOMPARE(gauge->cell(6, 1), QStringLiteral("2,0190"));
        type_in_cell(gauge, 3, 1, QString()); // nothing left to derive the reading from
        // Columns 3 to 6 are emptied together, while the typed depths stay; a leftover reading
        // would otherwise give the gradient back.
        for (int col = 3; col <= 6; ++col)
            QCOMPARE(gauge->cell(col, 1), QString());
        QCOMPARE(gauge->cell(2, 1), QStringLiteral("100"));
        QVERIFY(log_.errors.isEmpty());
    }

    void selectingACellRecalculatesAndKeepsWhatWasTyped() {
        widgets::string_grid* gradients = grid("StringGrid1");
        gradients->set_cell(1, 1, QStringLiteral("0"));
        gradients->set_cell(2, 1, QStringLiteral("1200"));
        // The user types a gradient in the cell editor and clicks another cell.
        gradients->setFocus();
        // Model row 0 is row 1 of the table, the row prepared above.
        gradients->setCurrentCell(0, 3);
        gradients->edit(gradients->model()->index(0, 3));
        auto* editor = gradients->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, "0.0102");
        // Leaving the cell commits the text, turns its dot into a comma and recalculates: 0,0102 *
        // 1200 = 12,24.
        gradients->setCurrentCell(2, 5);
        QCOMPARE(gradients->cell(3, 1), QStringLiteral("0,0102"));
        QCOMPARE(gradients->cell(4, 1), QStringLiteral("12,24"));

        gradients->set_cell(1, 2, QStringLiteral("1200"));
        gradients->set_cell(2, 2, QStringLiteral("2.500"));
        // Ends with the letter O, so row 2 cannot be calculated.
        gradients->set_cell(3, 2, QStringLiteral("0,01O"));
        // Row 1 gets a new gradient as well, so its product tells whether the pass that fails in
        // row 2 had already dealt with row 1: 0,011 * 1200 = 13,2.
        gradients->set_cell(3, 1, QStringLiteral("0,011"));
        gradients->setCurrentCell(4, 4);
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(log_.errors[0].contains(QStringLiteral("\"0,01O\"")));
        QVERIFY2(log_.errors[0].startsWith(QStringLiteral("таблица градиентов, строка 2, ")),
                 qPrintable(log_.errors[0]));
        QCOMPARE(gradients->cell(4, 1), QStringLiteral("13,2")); // the row before the error
        // The dot in the failing row is replaced all the same.
        QCOMPARE(gradients->cell(2, 2), QStringLiteral("2,500"));
    }

    void addAndClearRows() {
        widgets::string_grid* gradients = grid("StringGrid1");
        // The last row of a new table, to show that clearing reaches the end.
        gradients->set_cell(5, 49, QStringLiteral("0,02"));
        QTest::mouseClick(find<QPushButton>("BitBtn27"), Qt::LeftButton);
        // The count includes the header row: 49 numbered rows before the click, 50 after it.
        QCOMPARE(gradients->row_count(), 51);
        QCOMPARE(gradients->cell(0, 50), QStringLiteral("50"));
        QTest::mouseClick(find<QPushButton>("BitBtn8"), Qt::LeftButton);
        QCOMPARE(gradients->cell(5, 49), QString());
        // Clearing keeps the row numbers, the header and the added row; only the cells the user
        // fills are emptied.
        QCOMPARE(gradients->cell(0, 49), QStringLiteral("49"));
        QCOMPARE(gradients->cell(1, 0), QStringLiteral("Zmin"));
        QCOMPARE(gradients->row_count(), 51);

        QTest::mouseClick(find<QPushButton>("BitBtn28"), Qt::LeftButton);
        // The gauge table starts with 9 numbered rows and a header, so the new row is number 10.
        QCOMPARE(grid("StringGrid2")->row_count(), 11);
        QCOMPARE(grid("StringGrid2")->cell(0, 10), QStringLiteral("10"));
    }

    void pasteOfASpreadsheetBlockFillsTheTable() {
        widgets::string_grid* gradients = grid("StringGrid1");
        gradients->setFocus();
        gradients->setCurrentCell(47, 1); // Zmin of row 48 of 49
        // The four lines go to rows 48 to 51, so two rows are added. The last line has nine values
        // starting at column 1, one more than fits into columns 1 to 8.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("0\t1000\t0,01\r\n1000\t2000\t0,012\r\n2000\t3000\t0,013\r\n"
                           "3000\t4000\t0,014\t1\t2\t3\t4\t5\t6\r\n"));
        QTest::keyClick(gradients, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(gradients->row_count(), 52); // grown as by the add-row button
        QCOMPARE(gradients->cell(0, 51), QStringLiteral("51"));
        QCOMPARE(gradients->cell(1, 48), QStringLiteral("0"));
        QCOMPARE(gradients->cell(3, 49), QStringLiteral("0,012"));
        QCOMPARE(gradients->cell(2, 51), QStringLiteral("4000"));
        QCOMPARE(gradients->cell(7, 51), QStringLiteral("4"));
        QCOMPARE(gradients->col_count(), 9); // past the last column: dropped
        // 0,01 * 1000 = 10. In row 51 the pasted 1 in column 4 is likewise overwritten, by 0,014 *
        // 4000 = 56.
        QCOMPARE(gradients->cell(4, 48), QStringLiteral("10")); // recalculated
        QCOMPARE(gradients->cell(4, 51), QStringLiteral("56"));

        widgets::string_grid* gauge = grid("StringGrid2");
        field("Edit9")->setText(QStringLiteral("1"));
        gauge->setFocus();
        gauge->setCurrentCell(0, 1);
        // No line break at the end: the block is a single row, and the table must not grow.
        QGuiApplication::clipboard()->setText(QStringLiteral("50\t100\t0,02"));
        QTest::keyClick(gauge, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(gauge->cell(6, 1), QStringLiteral("1,0190"));
        QCOMPARE(gauge->row_count(), 10);
    }

    // A table file holds 10 000 rows, so a paste stops there and says what it left out.
    void pasteStopsAtTheRowsATableFileHolds() {
        widgets::string_grid* gauge = grid("StringGrid2");
        gauge->setFocus();
        gauge->setCurrentCell(0, 1);
        QStringList block;
        // Two lines more than the limit, starting at row 1, so rows 1 to 10000 are filled and two
        // lines are left over.
        for (int row = 1; row <= 10002; ++row)
            block << QString::number(row);
        QGuiApplication::clipboard()->setText(block.join(QLatin1Char('\n')));
        QTest::keyClick(gauge, Qt::Key_V, Qt::ControlModifier);
        // The 10000 rows and the header.
        QCOMPARE(gauge->row_count(), 10001);
        QCOMPARE(gauge->cell(1, 10000), QStringLiteral("10000"));
        // Comparing the whole list also proves that there is one message for the paste, not one
        // for each line left out.
        QCOMPARE(log_.errors, QStringList{QStringLiteral(
                                  "Вставка остановлена на строке 10000: файл таблицы "
                                  "хранит не больше 10000 строк. Не вставлено строк: 2.")});
    }

    void pastedLineBreaksKeepTheFirstLine() {
        QGuiApplication::clipboard()->setText(QStringLiteral("0\r\n1200\r\n"));
        QLineEdit* depth = field("Edit1");
        depth->setText(QStringLiteral("ab"));
        // Pasting between the two letters shows that the text around the caret survives and that
        // 1200 is dropped, not joined on.
        depth->setCursorPosition(1);
        depth->paste();
        QCOMPARE(depth->text(), QStringLiteral("a0b"));
        depth->selectAll();
        depth->paste();
        QCOMPARE(depth->text(), QStringLiteral("0"));

        widgets::string_grid* gradients = grid("StringGrid1");
        gradients->setFocus();
        gradients->setCurrentCell(0, 2);
        // The cell editor must follow the same rule as the fields, while Ctrl+V on the table
        // itself spreads the lines over the rows.
        gradients->edit(gradients->model()->index(0, 2));
        auto* editor = gradients->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->paste();
        QCOMPARE(editor->text(), QStringLiteral("0"));
    }

    void everyRunEndsWithItsMessages() {
        // setText is enough here, because the run button reads the inputs; no field has to be left
        // first.
        field("Edit1")->setText(QStringLiteral("2500"));
        field("Edit2")->setText(QStringLiteral("1200"));
        field("Edit9")->setText(QStringLiteral("1,2"));
        field("Edit22")->setText(QStringLiteral("10"));
        widgets::string_grid* gauge = grid("StringGrid2"); // 11 MPa on the gauge
        for (int col = 1; col <= 3; ++col)
            gauge->set_cell(col, 1, QStringLiteral("0"));
        // A reading of 11 against the 10 in Edit22. The three messages are compared as a list, so
        // their order and their number formats, 11,0000 and 11, count too.
        gauge->set_cell(6, 1, QStringLiteral("11"));
        QTest::mouseClick(find<QPushButton>("run_upper_burst"), Qt::LeftButton);
        QCOMPARE(memo_lines("memo_upper_burst"),
                 QStringList({QStringLiteral("Крит: не выбрана ОК верх"),
                              QStringLiteral("Крит.: превышена прочность на разрыв на гл.z=0 со "
                                             "значением P=11,0000МПа"),
                              QStringLiteral("Крит.: превышена прочность на разрыв c учетом КЗП "
                                             "на гл.z=0 со значением P=11МПа")}));
        // The same press with an empty bottomhole keeps the profile and checks it again.
        field("Edit1")->clear();
        // Edit3 is not filled in this test, so the missing bottomhole is what changes between the
        // two runs.
        field("Edit3")->clear();
        QTest::mouseClick(find<QPushButton>("run_upper_burst"), Qt::LeftButton);
        // Just the first and the last message are checked, so others may stand between them.
        QCOMPARE(memo_lines("memo_upper_burst").first(),
                 QStringLiteral("Крит: не введена глубина забоя"));
        QCOMPARE(memo_lines("memo_upper_burst").last(),
                 QStringLiteral("Предупр.: не указано КЗП ОК вверх"));
        // A bad number empties the messages and says so once.
        field("Edit22")->setText(QStringLiteral("1O"));
        QTest::mouseClick(find<QPushButton>("run_upper_burst"), Qt::LeftButton);
        // Counts from the start of the test, so the two earlier runs must have raised no error.
        // The messages of the previous run have to go, or they would seem to belong to the bad
        // input.
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(memo_lines("memo_upper_burst").isEmpty());
    }
};

// Creates the QApplication and runs the private slots; the moc output below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(Form1InputsTest)
#include "form1_inputs_test.moc"
