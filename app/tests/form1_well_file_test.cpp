#include "app/recent_wells.h"
#include "calc/string_sections.h"
#include "dialogs/passport_dialog.h"
#include "dialogs/sections_dialog.h"
#include "io/ini_file.h"
#include "io/well_file.h"
#include "program_fixture.h"
#include "widgets/string_grid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>

// The well in one file, the window's title, the question before unsaved changes are lost and
// the recent wells.
class Form1WellFileTest : public QObject, window_test::program_fixture {
    Q_OBJECT

    static QString fixture(const char* name) {
        return QStringLiteral(FIXTURE_DIR "/") + QString::fromLatin1(name);
    }
    static QByteArray bytes_of(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString title(const QString& name) {
        return name + QStringLiteral(" — Проверка обсадных колонн");
    }

    QMenu* well_menu() { return find<QToolButton>("BitBtn37")->menu(); }
    QAction* command(const char* text) {
        for (QAction* action : well_menu()->actions())
            if (action->text() == QString::fromUtf8(text))
                return action;
        qFatal("no command %s", text);
    }
    void run(const char* text) { command(text)->trigger(); }
    void history_key(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &form(), key, Qt::ControlModifier);
    }
    void undo() { history_key(Qt::Key_Z); }
    void redo() { history_key(Qt::Key_Y); }

    // "Паспорт скважины…" taken with OK, the well named so.
    void name_well(const char* well) {
        log_.on_exec = [well](QDialog* dialog) {
            auto* passport = qobject_cast<dialogs::passport_dialog*>(dialog);
            if (!passport)
                return 0;
            window_test::find<QLineEdit>(passport, "well")->setText(QString::fromUtf8(well));
            QTest::mouseClick(window_test::find<QPushButton>(passport, "ok_button"),
                              Qt::LeftButton);
            return passport->result();
        };
        press("BitBtn36");
    }
    // A well file saved through the window from a fixture folder.
    QString well_file_from(const char* folder, const char* name) {
        log_.next_folder = fixture(folder);
        press("load_wellhead");
        log_.next_file = in_work(name);
        run("Сохранить скважину как…");
        return log_.next_file;
    }
    // The window's folder save into a new folder of the work folder.
    void save_folder(const char* name) {
        log_.next_folder = in_work(name);
        QVERIFY(QDir().mkpath(log_.next_folder));
        press("save_wellhead");
    }

private slots:
    void initTestCase() {
        // A test closes the window and goes on with the next.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() {
        answer_dialogs();
        QDir(work_folder_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(work_folder_.path()));
        for (const QString& path : recent_wells().paths())
            recent_wells().remove(path);
    }
    void cleanup() { close_program(); }

    // The commands stand in the "Скважина" menu, and their shortcuts work with it closed.
    void commandsAndTheirShortcuts() {
        start();
        const struct {
            const char* text;
            QKeySequence keys;
        } commands[] = {
            {"Новая скважина", QKeySequence(QStringLiteral("Ctrl+N"))},
            {"Открыть скважину…", QKeySequence(QStringLiteral("Ctrl+O"))},
            {"Сохранить скважину…", QKeySequence(QStringLiteral("Ctrl+S"))},
            {"Сохранить скважину как…", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        };
        for (const auto& c : commands) {
            QCOMPARE(command(c.text)->shortcut(), c.keys);
            QVERIFY(form().actions().contains(command(c.text)));
        }
    }

    // A folder saved to a well file and back gives its files byte for byte: the well file
    // holds them, under its version, in folder order.
    void aWellFileKeepsTheFolderByteForByte() {
        start();
        const QString well = well_file_from("sections", "sections.well.ini");
        save_folder("direct");
        windows_.reset();
        start();
        log_.next_file = well;
        run("Открыть скважину…");
        QVERIFY(log_.errors.isEmpty());
        save_folder("through_file");
        QByteArray expected = "[well]\r\nversion=1\r\n";
        for (const char* file : {"base_cols.ini", "tabs.ini", "input.ini", "graphics.ini"}) {
            const QByteArray direct = bytes_of(in_work("direct/") + QLatin1String(file));
            QVERIFY(!direct.isEmpty());
            QCOMPARE(bytes_of(in_work("through_file/") + QLatin1String(file)), direct);
            expected += direct;
        }
        QCOMPARE(bytes_of(well), expected);
        QCOMPARE(log_.notes.last(), QStringLiteral("сохранено"));
    }

    // The well file replaces the tables; a folder's input.ini loads the folder, as "Загрузить".
    void openingTakesTheWholeWell() {
        start();
        const QString well = well_file_from("well", "well.well.ini");
        // A table row the well does not have, in both tables; no question may keep them.
        log_.answer = false;
        const auto put_stray_rows = [this] {
            for (const char* table : {"StringGrid1", "StringGrid2"}) {
                auto* grid = find<widgets::string_grid>(table);
                grid->set_cell(1, grid->row_count() - 1, QStringLiteral("77"));
            }
        };
        const auto stray_rows_gone = [this] {
            for (const char* table : {"StringGrid1", "StringGrid2"}) {
                auto* grid = find<widgets::string_grid>(table);
                if (!grid->cell(1, grid->row_count() - 1).isEmpty())
                    return false;
            }
            return true;
        };
        put_stray_rows();
        log_.next_file = well;
        run("Открыть скважину…");
        QVERIFY(stray_rows_gone());
        QCOMPARE(log_.notes.last(), QStringLiteral("загружен файл ") + well);
        QCOMPARE(form().windowTitle(), title(QStringLiteral("well")));
        // "Загрузить" replaces them too.
        put_stray_rows();
        log_.next_folder = fixture("well");
        press("load_wellhead");
        QVERIFY(stray_rows_gone());
        QVERIFY(log_.questions.isEmpty());

        log_.next_file = fixture("exceeded") + QStringLiteral("/input.ini");
        run("Открыть скважину…");
        QCOMPARE(log_.notes.last(), QStringLiteral("загружено"));
        QCOMPARE(form().windowTitle(), title(QStringLiteral("exceeded")));

        log_.next_file = fixture("exceeded") + QStringLiteral("/tabs.ini");
        run("Открыть скважину…");
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(log_.errors.front().contains(QStringLiteral("это не файл скважины")));
        QCOMPARE(form().windowTitle(), title(QStringLiteral("exceeded")));
    }

    // The title names the passport's well, else the file's or the folder's, else a new well,
    // with "*" while a change is not saved; the window keeps its name.
    void titleNamesTheWellAndItsUnsavedChanges() {
        start();
        QCOMPARE(form().windowTitle(), title(QStringLiteral("Новая скважина")));
        QCOMPARE(form().objectName(), QStringLiteral("Form1"));
        name_well("Южная-3");
        QCOMPARE(form().windowTitle(), title(QStringLiteral("Южная-3*")));
        log_.next_file = in_work("south.well.ini");
        run("Сохранить скважину…");
        QCOMPARE(form().windowTitle(), title(QStringLiteral("Южная-3")));
        name_well("");
        QCOMPARE(form().windowTitle(), title(QStringLiteral("south*")));
        // Saved again into its file, with no question.
        log_.next_file.clear();
        run("Сохранить скважину…");
        QCOMPARE(form().windowTitle(), title(QStringLiteral("south")));
        QCOMPARE(log_.save_starts.size(), 1);

        log_.next_folder = fixture("exceeded");
        press("load_wellhead");
        QCOMPARE(form().windowTitle(), title(QStringLiteral("exceeded")));
        // A well of a folder has no file yet: its name is asked, proposed beside the folder.
        run("Сохранить скважину…");
        QCOMPARE(log_.save_starts.last(), fixture("exceeded") + QStringLiteral(".well.ini"));
    }

    // A save that fails says why and leaves the old file as it was; the changes stay unsaved,
    // and closing then keeps the window.
    void aFailedSaveKeepsTheOldFile() {
        start();
        log_.next_file = in_work("kept.well.ini");
        run("Сохранить скважину…");
        const QByteArray before = bytes_of(log_.next_file);
        QVERIFY(QFile::setPermissions(log_.next_file, QFile::ReadOwner));
        name_well("12");
        run("Сохранить скважину…");
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(log_.errors.front().startsWith(QStringLiteral("Не удалось записать файл ") +
                                               log_.next_file + QStringLiteral(": ")));
        QCOMPARE(bytes_of(log_.next_file), before);
        QCOMPARE(form().windowTitle(), title(QStringLiteral("12*")));
        log_.changes_answer = dialogs::save_answer::save;
        QVERIFY(!form().close());
        QCOMPARE(log_.errors.size(), 2);
    }

    // Before unsaved changes would be lost, closing the window asks: "Сохранить" saves (and a
    // name not given keeps the window), "Не сохранять" closes, "Отмена" keeps the window.
    void closingAsksAboutUnsavedChanges_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("name_given");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        using a = dialogs::save_answer;
        QTest::newRow("save") << static_cast<int>(a::save) << true << true << true;
        QTest::newRow("save, no name") << static_cast<int>(a::save) << false << false << false;
        QTest::newRow("discard") << static_cast<int>(a::discard) << true << true << false;
        QTest::newRow("cancel") << static_cast<int>(a::cancel) << true << false << false;
    }
    void closingAsksAboutUnsavedChanges() {
        QFETCH(int, answer);
        QFETCH(bool, name_given);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        start();
        name_well("12");
        log_.changes_answer = static_cast<dialogs::save_answer>(answer);
        log_.next_file = name_given ? in_work("12.well.ini") : QString();
        QCOMPARE(form().close(), closed);
        QCOMPARE(log_.changes_asked, QStringList{QStringLiteral("12")});
        // Enter saves before closing.
        QCOMPARE(log_.changes_defaults, std::vector{dialogs::save_answer::save});
        QCOMPARE(QFile::exists(in_work("12.well.ini")), saved);
        QCOMPARE(form().isVisible(), !closed);
        if (saved)
            QCOMPARE(form().windowTitle(), title(QStringLiteral("12")));
    }
    void aSavedWellClosesWithoutAQuestion() {
        start();
        QVERIFY(form().close());
        QVERIFY(log_.changes_asked.isEmpty());
    }

    // Opening another well over unsaved changes asks too: "Сохранить" saves the well into its
    // file first, "Не сохранять" opens without, "Отмена" keeps the well and asks for no file.
    void openingAsksAboutUnsavedChanges_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("saved");
        using a = dialogs::save_answer;
        QTest::newRow("save") << static_cast<int>(a::save) << QStringLiteral("other") << true;
        QTest::newRow("discard") << static_cast<int>(a::discard) << QStringLiteral("other")
                                 << false;
        QTest::newRow("cancel") << static_cast<int>(a::cancel) << QStringLiteral("Первая*")
                                << false;
    }
    void openingAsksAboutUnsavedChanges() {
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(bool, saved);
        start();
        const QString other = well_file_from("exceeded", "other.well.ini");
        const QString first = well_file_from("well", "first.well.ini");
        const QByteArray before = bytes_of(first);
        name_well("Первая");
        log_.changes_answer = static_cast<dialogs::save_answer>(answer);
        log_.next_file = other;
        run("Открыть скважину…");
        QCOMPARE(log_.changes_asked, QStringList{QStringLiteral("Первая")});
        QCOMPARE(form().windowTitle(), title(shown));
        QCOMPARE(bytes_of(first) != before, saved);

        // "Загрузить" asks the same, before its folder dialog.
        name_well("Первая");
        log_.next_folder = fixture("well");
        press("load_wellhead");
        QCOMPARE(log_.changes_asked.size(), 2);
        const bool cancelled = log_.changes_answer == dialogs::save_answer::cancel;
        QCOMPARE(log_.folder_titles.size(), cancelled ? 2 : 3); // two fixture loads before
        QCOMPARE(form().windowTitle(), title(cancelled ? shown : QStringLiteral("well")));
        // Enter changes nothing before another well replaces this one.
        QCOMPARE(log_.changes_defaults, std::vector(2, dialogs::save_answer::cancel));
    }

    // "Новая скважина" asks about unsaved changes (Enter changes nothing) and shows an empty,
    // unnamed well with no changes and a fresh history; its save asks for a name.
    void aNewWellIsEmptyAndUnnamed() {
        start_active_with_shipped_catalogue();
        const QString well = well_file_from("well", "well.well.ini");
        name_well("Первая");
        log_.changes_answer = dialogs::save_answer::discard;
        QTest::keyClick(&form(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(log_.changes_asked, QStringList{QStringLiteral("Первая")});
        QCOMPARE(log_.changes_defaults, std::vector{dialogs::save_answer::cancel});
        QCOMPARE(form().windowTitle(), title(QStringLiteral("Новая скважина")));
        QCOMPARE(field("Edit1")->text(), QString());
        QVERIFY(find<widgets::string_grid>("StringGrid1")->cell(1, 1).isEmpty());
        log_.next_file.clear();
        run("Сохранить скважину…");
        QCOMPARE(log_.save_starts.size(), 2);
        QCOMPARE(log_.save_starts.last(), in_program("Новая скважина.well.ini"));
    }

    // After "Очис" the well is a new one: a save asks for its name and leaves the file of the
    // well cleared as it was; undoing "Очис" brings back the well, its name and its file.
    void clearingMakesANewWell() {
        start_active_with_shipped_catalogue();
        const QString well = well_file_from("well", "well.well.ini");
        name_well("Первая");
        log_.next_file.clear();
        run("Сохранить скважину…"); // into its file, no question
        QCOMPARE(log_.save_starts.size(), 1);
        const QByteArray named = bytes_of(well);
        find<QLineEdit>("Edit10")->setFocus();
        QTest::keyClicks(field("Edit10"), "1");
        find<QPushButton>("run_wellhead")->setFocus();
        QCOMPARE(form().windowTitle(), title(QStringLiteral("Первая*")));
        press("BitBtn4");
        QCOMPARE(form().windowTitle(), title(QStringLiteral("Новая скважина*")));
        run("Сохранить скважину…");
        QCOMPARE(log_.save_starts.size(), 2);
        QCOMPARE(log_.save_starts.last(), in_program("Новая скважина.well.ini"));
        QCOMPARE(bytes_of(well), named);
        undo();
        QCOMPARE(form().windowTitle(), title(QStringLiteral("Первая*")));
        log_.next_file.clear();
        run("Сохранить скважину…");
        QCOMPARE(log_.save_starts.size(), 2);
        QCOMPARE(form().windowTitle(), title(QStringLiteral("Первая")));
    }

    // A well file is offered as *.well.ini only, and never takes the name of a folder's file:
    // "--check DIR" would read it as the folder's.
    void aWellFileNeverTakesAFolderFilesName() {
        start();
        for (const char* name : {"input.ini", "TABS.ini", "base_cols.ini", "graphics.ini"}) {
            log_.next_file = in_work(name);
            run("Сохранить скважину как…");
            QVERIFY(!QFile::exists(log_.next_file));
            QVERIFY(log_.errors.last().contains(QString::fromLatin1(name)));
        }
        QCOMPARE(log_.errors.size(), 4);
        QCOMPARE(form().windowTitle(), title(QStringLiteral("Новая скважина")));
        for (const QString& filter : log_.save_filters)
            QCOMPARE(filter, QStringLiteral("Скважина (*.well.ini)"));
    }

    // The save of a well without a file proposes one named after the well.
    void aSaveProposesTheWellsName() {
        start();
        name_well("Южная-3/бис");
        log_.next_file.clear();
        run("Сохранить скважину…");
        QCOMPARE(log_.save_starts, QStringList{in_program("Южная-3_бис.well.ini")});
    }

    // A change of the lowest section in "Секции…" is unsaved until saved, and a step of its
    // own: undone before the field edit that came first.
    void aSectionsChangeIsUnsavedAndOneStep() {
        start_active_with_shipped_catalogue();
        log_.next_file = in_work("w.well.ini");
        run("Сохранить скважину…");
        const auto choose_lowest_pipe = [this](int index) {
            log_.on_exec = [index](QDialog* dialog) {
                auto* table = window_test::find<QTableWidget>(dialog, "table");
                qobject_cast<QComboBox*>(table->cellWidget(0, 1))->setCurrentIndex(index);
                QTest::mouseClick(window_test::find<QPushButton>(dialog, "ok_button"),
                                  Qt::LeftButton);
                return dialog->result();
            };
            press("BitBtn35");
        };
        choose_lowest_pipe(5);
        QCOMPARE(find<QComboBox>("ComboBox2")->currentIndex(), 5);
        QCOMPARE(form().windowTitle(), title(QStringLiteral("w*")));
        run("Сохранить скважину…");
        QCOMPARE(form().windowTitle(), title(QStringLiteral("w")));

        const QString depth = field("Edit1")->text();
        field("Edit1")->setFocus();
        QTest::keyClicks(field("Edit1"), "3000");
        find<QPushButton>("run_wellhead")->setFocus();
        const QString collapse = field("Edit23")->text();
        choose_lowest_pipe(7);
        undo();
        QCOMPARE(find<QComboBox>("ComboBox2")->currentIndex(), 5);
        QCOMPARE(field("Edit23")->text(), collapse);
        QCOMPARE(field("Edit1")->text(), QStringLiteral("3000"));
        undo();
        QCOMPARE(field("Edit1")->text(), depth);
        QCOMPARE(form().windowTitle(), title(QStringLiteral("w")));
    }

    // Each dialog's accepted edit is one step: undo brings back the well as saved, and the
    // title loses its "*"; redo the edit.
    void aDialogEditIsOneStep_data() {
        QTest::addColumn<std::function<void(Form1WellFileTest&)>>("edit");
        using edit = std::function<void(Form1WellFileTest&)>;
        QTest::newRow("passport") << edit([](Form1WellFileTest& t) { t.name_well("Южная-3"); });
        QTest::newRow("further section") << edit([](Form1WellFileTest& t) {
            t.log_.on_exec = [&t](QDialog* dialog) {
                auto* sections = qobject_cast<dialogs::sections_dialog*>(dialog);
                calc::well_inputs edited = t.form().inputs().current_well().inputs;
                calc::pipe_section upper = edited.lower().lowest();
                upper.collapse = "19";
                edited.lower().lowest().top = "2000";
                edited.lower().sections.push_back(upper);
                sections->edit(edited, calc::lower_string, t.form().document().parts().catalogue);
                sections->accept();
                return sections->result();
            };
            t.press("BitBtn35");
        });
        QTest::newRow("catalogue") << edit([](Form1WellFileTest& t) {
            t.log_.on_exec = [](QDialog* dialog) {
                window_test::find<widgets::string_grid>(dialog, "StringGrid1")
                    ->set_cell(4, 1, QStringLiteral("99"));
                QTest::mouseClick(window_test::find<QPushButton>(dialog, "BitBtn1"),
                                  Qt::LeftButton);
                return dialog->result();
            };
            t.press("BitBtn3");
        });
        QTest::newRow("default gradients") << edit([](Form1WellFileTest& t) {
            t.log_.on_exec = [](QDialog* dialog) {
                window_test::find<QLineEdit>(dialog, "Edit2")->setText(QStringLiteral("0,0185"));
                QTest::mouseClick(window_test::find<QPushButton>(dialog, "Button1"),
                                  Qt::LeftButton);
                return dialog->result();
            };
            t.press("BitBtn7");
        });
    }
    void aDialogEditIsOneStep() {
        QFETCH(std::function<void(Form1WellFileTest&)>, edit);
        start_active_with_shipped_catalogue();
        log_.next_file = in_work("w.well.ini");
        run("Сохранить скважину…");
        // The well as its file would hold it, and what the window shows of its strings.
        const auto shown = [this] {
            QStringList texts{QString::fromLatin1(form().files().ini_of(0).to_bytes() +
                                                  form().files().ini_of(3).to_bytes())};
            for (const char* control : {"BitBtn34", "BitBtn35"})
                texts << find<QPushButton>(control)->text();
            for (const char* list : {"ComboBox1", "ComboBox2"})
                texts << find<QComboBox>(list)->currentText();
            return texts;
        };
        const QStringList saved = shown();
        edit(*this);
        const QStringList edited = shown();
        QVERIFY(edited != saved);
        QVERIFY(form().windowTitle().contains(QLatin1Char('*')));
        undo();
        QCOMPARE(shown(), saved);
        QCOMPARE(form().windowTitle(), title(QStringLiteral("w")));
        redo();
        QCOMPARE(shown(), edited);
        QVERIFY(form().windowTitle().contains(QLatin1Char('*')));
        QVERIFY(log_.errors.isEmpty());
    }

    // The recent wells, newest first, at most eight; a well opened again moves to the front.
    void recentWellsAreTheNewestEight() {
        recent_wells recent;
        for (int i = 0; i < 10; ++i)
            recent.add(QStringLiteral("/w/") + QString::number(i));
        QStringList expected;
        for (int i = 9; i >= 2; --i)
            expected << QStringLiteral("/w/") + QString::number(i);
        QCOMPARE(recent.paths(), expected);
        recent.add(QStringLiteral("/w/5"));
        expected.removeAll(QStringLiteral("/w/5"));
        expected.prepend(QStringLiteral("/w/5"));
        QCOMPARE(recent.paths(), expected);
        recent.remove(QStringLiteral("/w/9"));
        expected.removeAll(QStringLiteral("/w/9"));
        QCOMPARE(recent_wells().paths(), expected);
    }

    // Wells opened or saved, files and folders, fill the menu; one chosen opens, one gone is
    // taken off the list with a message.
    void recentWellsInTheMenu() {
        start();
        QMenu* recent = command("Недавние скважины")->menu();
        QVERIFY(recent);
        QVERIFY(!recent->isEnabled());
        const QString file = well_file_from("well", "a.well.ini");
        QVERIFY(recent->isEnabled());
        QCOMPARE(recent->actions().size(), 2);
        QCOMPARE(recent->actions().at(0)->text(), file);
        QCOMPARE(recent->actions().at(1)->text(), fixture("well"));

        recent->actions().at(1)->trigger();
        QCOMPARE(form().windowTitle(), title(QStringLiteral("well")));
        QCOMPARE(recent_wells().paths().first(), fixture("well"));

        QVERIFY(QFile::remove(file));
        form().files().open_recent_well(file);
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(log_.errors.front().contains(file));
        QCOMPARE(recent_wells().paths(), QStringList{fixture("well")});
        QCOMPARE(recent->actions().size(), 1);
    }
};

QTEST_MAIN(Form1WellFileTest)
#include "form1_well_file_test.moc"
