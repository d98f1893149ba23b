/*
 * Drives a shown TForm1 with key presses, focus moves, clicks and pastes, and checks that one user
 * action is taken back by one Ctrl+Z and restored by Ctrl+Y or Ctrl+Shift+Z. A test starts on the
 * new window built by init, acts through helpers such as type_and_leave, takes snapshots with
 * state() and compares them with VERIFY_STATE. Keys go to the focused widget, so where a helper
 * leaves the focus decides who receives the next undo(). Questions and errors land in log_, whose
 * answer must be set before the click that asks.
 */
#include "app/form1.h"
#include "widgets/string_grid.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <vector>

// Undo and redo of the main window's inputs, driven as a user would.
class Form1HistoryTest : public QObject {
    Q_OBJECT

    window_test::message_log log_;
    // Lives as long as the test object, so an input.ini saved by one test is still there for the
    // next; the tests that load it save it first.
    QTemporaryDir program_folder_;
    // QtTest calls init and cleanup around each data row too, so a pointer from find() is valid
    // only until that row ends.
    std::unique_ptr<TForm1> form_;

    template <typename T> T* find(const char* name) const {
        return window_test::find<T>(form_.get(), name);
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    widgets::string_grid* grid(const char* name) const { return find<widgets::string_grid>(name); }

    // Every input control's text, choice or check, and the two tables' cells.
    struct well_state {
        // Entries have the form "name=value" in the order findChildren returns them, so two
        // snapshots of one window can be compared by position.
        QStringList controls;
        std::vector<std::vector<std::string>> gradients;
        std::vector<std::vector<std::string>> gauges;
        bool operator==(const well_state& other) const {
            return controls == other.controls && gradients == other.gradients &&
                   gauges == other.gauges;
        }
        // The first control or table that differs, for the failure message.
        QString difference(const well_state& other) const {
            // Called on the current state with the expected one as argument, so the current value
            // comes first: "Edit11=1,85 / Edit11=" means that the undo left the text in place.
            for (int c = 0; c < controls.size() && c < other.controls.size(); ++c) {
                if (controls[c] != other.controls[c])
                    return controls[c] + QStringLiteral(" / ") + other.controls[c];
            }
            if (gradients != other.gradients)
                return QStringLiteral("StringGrid1");
            return gauges != other.gauges ? QStringLiteral("StringGrid2") : QString();
        }
    };
// A macro, because QVERIFY2 returns from the function it stands in; inside a helper a failure
// would end the helper and let the test go on. The argument is expanded twice, so pass a plain
// variable.
#define VERIFY_STATE(expected)                                                                     \
    QVERIFY2(state() == (expected), qPrintable(state().difference(expected)))
    well_state state() const {
        well_state s;
        // A cell editor of the tables is a QLineEdit inside the window as well; the name prefix
        // keeps such line edits out, as one more entry would shift the positions.
        for (const QLineEdit* f : form_->findChildren<QLineEdit*>()) {
            if (f->objectName().startsWith(QStringLiteral("Edit")))
                s.controls << f->objectName() + '=' + f->text();
        }
        for (const QComboBox* list : form_->findChildren<QComboBox*>())
            s.controls << list->objectName() + '=' + QString::number(list->currentIndex());
        // QAbstractButton covers check boxes, radio buttons and push buttons; a button that is not
        // checkable adds a constant 0, which does no harm to the comparison.
        for (const QAbstractButton* flag : form_->findChildren<QAbstractButton*>())
            s.controls << flag->objectName() + '=' + QString::number(flag->isChecked());
        s.gradients = grid("StringGrid1")->texts().rows;
        s.gauges = grid("StringGrid2")->texts().rows;
        return s;
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        // Without a focused widget the key goes to the window itself. A focused line edit can take
        // Ctrl+Z for its own text before a window shortcut sees it.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    void undo() {
        press(Qt::Key_Z);
    }
    void redo() {
        press(Qt::Key_Y);
    }

    void type_into(const char* name, const QString& text) {
        QLineEdit* f = field(name);
        f->setFocus();
        // The first typed character replaces the selection. With an empty text no key is sent and
        // the old text stays, so this helper cannot empty a field.
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    void type_and_leave(const char* name, const QString& text) {
        type_into(name, text);
        leave();
    }
    // To a control without text of its own, so Ctrl+Z goes to the window.
    void leave() {
        find<QPushButton>("run_wellhead")->setFocus();
    }
    void type_in_cell(widgets::string_grid* table, int col, int row, const QString& text) {
        table->setFocus();
        // Rows are counted from 1 here, as in cell() and set_cell(), where row 0 is the header;
        // the model has no header row. Column 3, row 2 is therefore model index (1, 3).
        table->setCurrentCell(row - 1, col);
        table->edit(table->model()->index(row - 1, col));
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        // Moving to another cell makes the view commit the text and close the editor.
        table->setCurrentCell(row, 1);
        // A closed editor waits for deferred deletion; until that is delivered, the next findChild
        // could return the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the editor
    }
    void choose_in_row_menu(widgets::string_grid* table, int row, const QString& command) {
        const QRect cell = table->visualRect(table->model()->index(row - 1, 0));
        // Stands in for a right click on the row. The handler has to return with the menu still
        // open, since the menu is looked up and its action triggered afterwards.
        emit table->customContextMenuRequested(cell.center());
        auto* menu = table->findChild<QMenu*>();
        QVERIFY(menu);
        // A command that matches no action triggers nothing; the caller then notices that the
        // state has not changed.
        for (QAction* action : menu->actions()) {
            if (action->text() == command)
                action->trigger();
        }
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void click(const char* button) {
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    }
    // Some inputs and table rows of a well, each typed by the user.
    void fill_well() {
        type_and_leave("Edit1", "3000");
        type_and_leave("Edit10", "1,2");
        widgets::string_grid* gradients = grid("StringGrid1");
        gradients->setFocus();
        // Model row 0, column 1: the block below fills columns 1 to 3 of rows 1 to 3.
        gradients->setCurrentCell(0, 1);
        QGuiApplication::clipboard()->setText(
            QStringLiteral("0\t1000\t0,01\n1000\t2000\t0,012\n2000\t3000\t0,013\n"));
        press(Qt::Key_V);
        // Typed last so that the focus ends on a button; an undo after a change that moves no
        // focus then reaches the window.
        type_and_leave("Edit13", "200");
    }

private slots:
    void init() {
        // Set before the window is built, so that a message raised during construction is logged
        // too. The log outlives a single test, hence the clearing.
        dialogs::set_dialogs(&log_);
        log_.errors.clear();
        log_.questions.clear();
        // Confirmations are accepted by default, so the clearing buttons act at once unless a test
        // refuses.
        log_.answer = true;
        form_ = std::make_unique<TForm1>(program_folder_.path());
        form_->show();
        QApplication::setActiveWindow(form_.get());
        // Focus changes and QApplication::focusWidget() depend on an active window, so typing must
        // wait for it.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() {
        // The window goes first, while log_ is still there to receive anything it may ask or
        // report on closing.
        form_.reset();
        dialogs::set_dialogs(nullptr);
    }

    // A row's change is applied to the filled well. It must alter something that state() records
    // and amount to a single undo step.
    void eachChangeIsOneStepBackAndForth_data() {
        QTest::addColumn<std::function<void(Form1HistoryTest&)>>("change");
        using change = std::function<void(Form1HistoryTest&)>;
        // The dot turns into a comma along the way, and that must not become a step of its own.
        QTest::newRow("field left")
            << change([](Form1HistoryTest& t) { t.type_and_leave("Edit11", "1.85"); });
        // Enter finishes the edit but keeps the focus, so Ctrl+Z is pressed inside Edit9.
        QTest::newRow("field with Enter") << change([](Form1HistoryTest& t) {
            t.type_into("Edit9", "1,1");
            QTest::keyClick(t.field("Edit9"), Qt::Key_Return); // refreshes the gauge table
        });
        // The field is not left, so the three keystrokes are still an unfinished edit when Ctrl+Z
        // arrives, and one undo must remove them together.
        QTest::newRow("field undone while typing")
            << change([](Form1HistoryTest& t) { t.type_into("Edit12", "250"); });
        QTest::newRow("check box") << change([](Form1HistoryTest& t) {
            QTest::mouseClick(t.find<QCheckBox>("CheckBox4"), Qt::LeftButton);
        });
        // Row 2 was pasted as 1000, 2000 and 0,012. The new gradient changes the product in column
        // 4 from 24 to 40, and one undo must bring back both cells.
        QTest::newRow("cell, with its recalculation") << change(
            [](Form1HistoryTest& t) { t.type_in_cell(t.grid("StringGrid1"), 3, 2, "0,02"); });
        // The three lines go to rows 48, 49 and a new row 50, so the undo has to remove the added
        // row as well as the texts.
        QTest::newRow("paste") << change([](Form1HistoryTest& t) {
            widgets::string_grid* gradients = t.grid("StringGrid1");
            gradients->setFocus();
            gradients->setCurrentCell(47, 1);
            QGuiApplication::clipboard()->setText(QStringLiteral("5\t6\t0,01\n6\t7\t0,02\n8\t9"));
            t.press(Qt::Key_V); // grows the table by a row
        });
        QTest::newRow("row inserted") << change([](Form1HistoryTest& t) {
            t.choose_in_row_menu(t.grid("StringGrid1"), 2, QStringLiteral("Вставить строку"));
        });
        // Row 1 is filled, so the undo must bring back its texts and move the rows below down
        // again.
        QTest::newRow("row deleted") << change([](Form1HistoryTest& t) {
            t.choose_in_row_menu(t.grid("StringGrid1"), 1, QStringLiteral("Удалить строку"));
        });
        QTest::newRow("row added") << change([](Form1HistoryTest& t) { t.click("BitBtn28"); });
        QTest::newRow("table cleared") << change([](Form1HistoryTest& t) { t.click("BitBtn8"); });
        QTest::newRow("cement fields cleared")
            << change([](Form1HistoryTest& t) { t.click("BitBtn10"); });
        QTest::newRow("selection deleted") << change([](Form1HistoryTest& t) {
            widgets::string_grid* gradients = t.grid("StringGrid1");
            gradients->setFocus();
            // The current cell is set before the selection, because setCurrentCell replaces
            // whatever is selected. The block then covers columns 0 to 2 of rows 1 and 2 and
            // leaves the gradients in column 3 outside.
            gradients->setCurrentCell(1, 2);
            gradients->selectionModel()->select(
                QItemSelection(gradients->model()->index(0, 0), gradients->model()->index(1, 2)),
                QItemSelectionModel::Select);
            QTest::keyClick(gradients, Qt::Key_Delete);
        });
        QTest::newRow("well cleared") << change([](Form1HistoryTest& t) { t.click("BitBtn4"); });
    }
    void eachChangeIsOneStepBackAndForth() {
        QFETCH(std::function<void(Form1HistoryTest&)>, change);
        fill_well();
        const well_state before = state();
        change(*this);
        const well_state after = state();
        // A change without effect would pass every comparison below.
        QVERIFY(!(after == before));
        // One undo must be enough: had the change been recorded as two steps, the state would stop
        // halfway.
        undo();
        VERIFY_STATE(before);
        redo();
        VERIFY_STATE(after);
        undo();
        // The second redo shortcut, tried from the same undone state as Ctrl+Y.
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        VERIFY_STATE(after);
        QVERIFY(log_.errors.isEmpty());
    }

    void undoMarksTheResultsOutOfDate() {
        type_and_leave("Edit11", "1,85");
        form_->results().run(checks::result_tab::general);
        // Shows that the run cleared the mark, so the mark seen after the undo comes from the
        // undo.
        QVERIFY(!form_->results().is_out_of_date(checks::result_tab::general));
        undo();
        QVERIFY(form_->results().is_out_of_date(checks::result_tab::general));
    }

    void tableClearAsksFirst() {
        widgets::string_grid* gauges = grid("StringGrid2");
        gauges->set_cell(2, 1, QStringLiteral("100"));
        log_.answer = false;
        click("BitBtn9");
        // The whole list is compared, so a second question would fail the test as well.
        QCOMPARE(log_.questions, QStringList{QStringLiteral("Очистить таблицу манометра?")});
        QCOMPARE(gauges->cell(2, 1), QStringLiteral("100"));
        log_.answer = true;
        click("BitBtn9");
        QCOMPARE(gauges->cell(2, 1), QString());
    }

    void clearingTheWellGivesAnEmptyWell() {
        // Taken from the new window before any typing; the cleared well must match it in the
        // fields, choices, checks and both tables.
        const well_state empty = state();
        fill_well();
        log_.answer = false;
        click("BitBtn4");
        QCOMPARE(log_.questions, QStringList{QStringLiteral("Очистить исходные данные скважины?")});
        QVERIFY(!(state() == empty));
        log_.answer = true;
        click("BitBtn4");
        VERIFY_STATE(empty);
    }

    // The second slurry below the first, down to the bottomhole: written when the bottomhole
    // or the second density is changed, in the step of that change and in the form a user
    // types; a field left as it was, or a well loaded, keeps the interval the well holds.
    void theSecondSlurryFollowsAnEditInItsStep() {
        type_and_leave("Edit1", "1000");
        type_and_leave("Edit11", "1,8");
        type_and_leave("Edit12", "100");
        type_and_leave("Edit13", "200");
        // The last missing value: the first slurry ends at 100 + 200 = 300, and 1000 - 300 = 700
        // is left for the second.
        type_and_leave("Edit15", "1,9");
        QCOMPARE(field("Edit14")->text(), QStringLiteral("300"));
        QCOMPARE(field("Edit16")->text(), QStringLiteral("700"));
        type_and_leave("Edit16", "650"); // the user's own length
        // The fields are entered and left without typing. As 650 differs from the derived 700, a
        // recalculation on mere leaving would show.
        for (const char* name : {"Edit1", "Edit15"}) {
            field(name)->setFocus();
            leave();
            QCOMPARE(field("Edit16")->text(), QStringLiteral("650"));
        }
        const well_state before = state();
        // 2000 - 300 = 1700 replaces the user's 650; the single undo must restore both the
        // bottomhole and that length.
        type_and_leave("Edit1", "2000");
        QCOMPARE(field("Edit16")->text(), QStringLiteral("1700"));
        const well_state after = state();
        undo();
        VERIFY_STATE(before);
        redo();
        VERIFY_STATE(after);

        const QString file = program_folder_.filePath(QStringLiteral("input.ini"));
        // Again a length that differs from the derived one, 1700, so the saved well can be told
        // from a recalculated one.
        type_and_leave("Edit16", "1650");
        form_->files().save_ini(3, file);
        // Makes the bottomhole differ from the file, so the load changes Edit1 from 5000 back to
        // 2000; visiting the field afterwards must not count that as the user's edit.
        type_and_leave("Edit1", "5000");
        form_->files().load_ini(3, file);
        for (const char* name : {"Edit1", "Edit15"}) {
            field(name)->setFocus();
            leave();
            QCOMPARE(field("Edit16")->text(), QStringLiteral("1650"));
        }
        QVERIFY(log_.errors.isEmpty());
    }

    // Emptying a table takes the marks of its cells.
    void aClearedTableKeepsNoMarks() {
        widgets::string_grid* gradients = grid("StringGrid1");
        // The last character is the letter l, so the text is no number and the cell gets a mark,
        // seen here as its tooltip.
        type_in_cell(gradients, 3, 2, "0,0l");
        QVERIFY(!gradients->model()->index(1, 3).data(Qt::ToolTipRole).toString().isEmpty());
        click("BitBtn8");
        QVERIFY(gradients->model()->index(1, 3).data(Qt::ToolTipRole).toString().isEmpty());
    }

    void loadingAWellIsNoStep() {
        const QString file = program_folder_.filePath(QStringLiteral("input.ini"));
        type_and_leave("Edit10", "1,5");
        form_->files().save_ini(3, file);
        type_and_leave("Edit11", "1,8");
        // The file was saved before the density was typed, so loading empties Edit11 without
        // adding a step.
        form_->files().load_ini(3, file);
        const well_state loaded = state();
        type_and_leave("Edit12", "100");
        undo();
        VERIFY_STATE(loaded);
        // If the load were a step, this undo would take back the load and bring 1,8 into Edit11.
        undo(); // the typed density, not the load
        QCOMPARE(field("Edit11")->text(), QString());
        QCOMPARE(field("Edit10")->text(), QStringLiteral("1,5"));
        undo();
        QCOMPARE(field("Edit10")->text(), QString());
    }
};

// Provides the QApplication that widgets need and runs the private slots as tests; the moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(Form1HistoryTest)
#include "form1_history_test.moc"
