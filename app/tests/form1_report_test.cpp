/*
 * Compares what the window shows, saves and reports with what other routes give for the same well:
 * the command line, the stored fixture folders, and the text that pdftotext and pdfinfo read from
 * the written files. A test first sets the answers for the coming dialogs in log_, next_folder for
 * a folder, next_file for a file and on_exec for a dialog that is run, and then presses a button.
 * Those answers stay in force until they are replaced. Each test gets a freshly started window,
 * with the report dialog accepted and its box unticked unless the test says otherwise.
 */
#include "cli/command_line.h"
#include "cli/folder_load.h"
#include "dialogs/report_dialog.h"
#include "program_fixture.h"
#include "report/report_charts.h"
#include "widgets/string_grid.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>
#include <qcustomplot.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The "ОТЧЕТ" buttons, the pictures of the charts, and the command line against the window.
class Form1ReportTest : public QObject, window_test::program_fixture {
    Q_OBJECT

    static QString fixture(const char* name) {
        return QStringLiteral(FIXTURE_DIR "/") + QString::fromLatin1(name);
    }
    void load_folder(const char* name) {
        log_.next_folder = fixture(name);
        press("load_wellhead");
    }
    // The dash makes pdftotext write to standard output. If the tool does not start the result is
    // empty, so a check that a text is absent needs a check beside it that some other text is
    // present.
    static QString pdf_text(const QString& path) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The saved input.ini as the older program wrote it: up to the first section it lacks.
    void cut_saved_inputs_before(const char* section) {
        // The file is read whole and closed before it is opened again, because WriteOnly truncates
        // it. The section has to exist: indexOf would otherwise give -1 and left would return
        // nothing. A failed QVERIFY leaves only this helper, not the test that called it.
        QFile inputs(in_work("input.ini"));
        QVERIFY(inputs.open(QIODevice::ReadOnly));
        const QByteArray text = inputs.readAll();
        inputs.close();
        QVERIFY(inputs.open(QIODevice::WriteOnly));
        inputs.write(text.left(text.indexOf(section)));
    }

    // The report dialog answered OK with its box as given, every other dialog cancelled.
    void answer_report_dialog(bool used_rows_only) {
        // The cast gives null for any other kind of dialog, which is how those come to be
        // cancelled. The handler stays installed until on_exec is assigned again.
        log_.on_exec = [this, used_rows_only](QDialog* dialog) {
            auto* options = qobject_cast<dialogs::report_dialog*>(dialog);
            if (!options)
                return int{QDialog::Rejected};
            // Read before setChecked, so the list holds the state the dialog opened with and not
            // the answer given to it.
            report_dialog_boxes_ << options->used_rows_only();
            window_test::find<QCheckBox>(options, "used_rows_only")->setChecked(used_rows_only);
            return int{QDialog::Accepted};
        };
    }
    QList<bool> report_dialog_boxes_; // the box as each report dialog opened

private slots:
    void init() {
        answer_dialogs();
        answer_report_dialog(false);
        // QtTest runs all the test methods on one object, so entries from an earlier test would
        // still be here.
        report_dialog_boxes_.clear();
        // The command line runs below are given this same copy, so both sides work from one
        // catalogue. It is put in place before the window starts.
        QFile::copy(QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini"),
                    in_program("base_cols_default.ini"));
        start();
    }
    void cleanup() { close_program(); }

    // The report draws its lines in the unit it names: a stored visibility of the other unit's
    // copies does not hide a line of its unit, a hidden line of its unit stays hidden, and keys
    // a folder lacks give the looks of a freshly started window.
    void reportDrawsTheLinesOfItsUnit() {
        // In the third case the stored 0 for curv 1 takes 1 out of {0, 1, 2, 3, 4}, while the
        // stored 1 for curv 5 and curv 6 adds nothing to the expected lines.
        const struct {
            bool mpa;
            QByteArray stored;
            std::vector<int> shown; // of chart 1's data lines
        } cases[] = {
            {true, "", {0, 1, 2, 3, 4}},
            {false, "", {0, 1, 2, 3, 4}},
            {true,
             "[chart1]\r\ncurv 1_visible=0\r\ncurv 5_visible=1\r\ncurv 6_visible=1\r\n",
             {0, 2, 3, 4}},
        };
        for (const auto& c : cases) {
            io::drawn_well doc;
            doc.mpa = c.mpa;
            doc.inputs.bop_line_checked = true;
            doc.lines = io::ini_file::from_bytes(c.stored);
            const report::report_charts charts(doc);
            QCustomPlot* chart = charts.plot(checks::result_tab::general);
            std::vector<int> shown;
            // Graph k of the plot is taken as data line k, and the loop runs upwards, so the
            // result can be compared directly with the ascending lists in the table.
            for (int k = 0; k < calc::data_line_count(1); ++k) {
                if (chart->graph(k)->visible())
                    shown.push_back(k);
            }
            QCOMPARE(shown, c.shown);
            QCOMPARE(chart->graph(0)->pen().color(), QColor(0, 0, 255));
            QCOMPARE(chart->graph(0)->name(), QStringLiteral("Пластовое давление"));
        }
    }

    void checkOutputIsWhatTheMemosShow() {
        // The window takes "Учитывать в расчете строку №" as the command line does. The folder
        // without files comes first: the command line reads it into a freshly started window.
        for (const char* well : {"empty", "well", "exceeded", "gauge_unticked", "sections"}) {
            load_folder(well);
            QString memos;
            // The two arrays run in parallel: button i fills memo i. Their order matters as well,
            // because the memos are joined in this order and compared with the command line's
            // output as one list.
            const char* run_buttons[] = {"run_wellhead", "run_upper_burst", "run_cementing",
                                         "run_operation", "run_tension"};
            const char* memo_names[] = {"memo_wellhead", "memo_upper_burst", "memo_cementing",
                                        "memo_operation", "memo_tension"};
            for (int tab = 0; tab < 5; ++tab) {
                press(run_buttons[tab]);
                memos += find<QPlainTextEdit>(memo_names[tab])->toPlainText() + QLatin1Char('\n');
            }
            std::ostringstream out;
            std::ostringstream err;
            const cli::program_files files{in_program("base_cols_default.ini"), QString()};
            cli::run_command({QStringLiteral("--check"), fixture(well)}, files, out, err);
            // The findings on the inputs follow the tabs and are not memo lines.
            const QString output = QString::fromStdString(out.str());
            // Without findings indexOf gives -1, and QString::left then returns the whole text, so
            // such an output is compared in full.
            QStringList printed =
                output.left(output.indexOf(QStringLiteral("[!]"))).split(QLatin1Char('\n'));
            // Lines that begin with a bracket are printed by the command line only and have no
            // counterpart in the memos.
            printed.removeIf([](const QString& line) { return line.startsWith(QLatin1Char('[')); });
            QStringList shown = memos.split(QLatin1Char('\n'));
            // Blank lines are dropped on both sides, so the comparison covers the texts and their
            // order but not the spacing between them.
            shown.removeAll(QString());
            printed.removeAll(QString());
            QCOMPARE(printed, shown);
        }
    }

    void reportButtonWritesTheWholeWellAndLeavesTheWindowAsItWas() {
        load_folder("well");
        press("run_cementing"); // tab 3 calculated, the others not
        // The memo and the range are kept from before Edit1 changes. They belong to the old input,
        // so a report that recalculated the window's own tabs would show up as a difference below.
        const QString memo = find<QPlainTextEdit>("memo_cementing")->toPlainText();
        const QString range = field("pressure_to_cementing")->text();
        field("Edit1")->setText(QStringLiteral("3500")); // changed after "Расчет"

        log_.next_file = in_work("отчет.pdf");
        for (const char* button :
             {"report_wellhead", "report_upper_burst", "report_cementing", "report_operation"}) {
            // Removed before each press, so that the file's existence proves this very button
            // wrote it and not the one before.
            QFile::remove(log_.next_file);
            press(button);
            QVERIFY(QFile::exists(log_.next_file));
        }
        QCOMPARE(log_.errors, QStringList());
        QCOMPARE(log_.notes.last(), QStringLiteral("сохранен файл ") + log_.next_file);
        QCOMPARE(find<QPlainTextEdit>("memo_cementing")->toPlainText(), memo);
        QCOMPARE(field("pressure_to_cementing")->text(), range);
        // The operation tab was never run here; the report must not leave results in it.
        QVERIFY(find<QPlainTextEdit>("memo_operation")->toPlainText().isEmpty());
        // The report took the inputs as they stand now.
        QVERIFY(pdf_text(log_.next_file).contains(QStringLiteral("3500")));
    }

    // The window and the command line make the same well of a folder, its axial data too,
    // whether the folder holds them or is of the older program.
    void windowAndCommandLineTakeTheAxialDataAlike() {
        // Flattens a well into texts that can be compared at once. Each string gives nine entries,
        // so in the first string index 1 is the diameter, 4 the thread, 5 the joint strength and 8
        // the tension factor. The two flags come last, which makes back() the one for reduced
        // collapse. A value that is not set is written as a dash.
        const auto axial = [](const calc::well_inputs& in) {
            std::vector<std::string> texts;
            for (const calc::casing_string& string : in.strings) {
                const calc::pipe_section& pipe = string.lowest();
                texts.insert(texts.end(),
                             {pipe.pipe.value_or("-"), pipe.diameter, pipe.wall, pipe.weight,
                              pipe.thread ? std::to_string(*pipe.thread) : "-", pipe.joint_strength,
                              pipe.body_yield, pipe.yield_strength, string.tension_factor});
            }
            texts.push_back(in.buoyancy ? "buoyancy" : "-");
            texts.push_back(in.tension_reduces_collapse ? "reduced collapse" : "-");
            return texts;
        };
        // Reads the folder anew at each call, so it sees the saved files the first time and the
        // shortened input.ini the second time.
        const auto loaded = [this] {
            return cli::load_folder(work_folder_.path(), in_program("base_cols_default.ini"))
                .inputs;
        };
        auto* threads = find<QComboBox>("ComboBox3");
        threads->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, so the user's choice is announced by hand.
        emit threads->activated(2);
        field("Edit35")->setText(QStringLiteral("1,4"));
        find<QCheckBox>("CheckBox5")->setChecked(true);
        log_.next_folder = work_folder_.path();
        press("save_wellhead");
        const std::vector<std::string> shown = axial(form().inputs().current_well().inputs);
        QCOMPARE(shown[4], std::string("2"));
        QCOMPARE(shown[5], std::string("903"));
        QCOMPARE(shown[1], std::string("114,30"));
        QCOMPARE(axial(loaded()), shown);

        // next_folder still names the work folder, so the load below reads back the file that has
        // just been shortened.
        cut_saved_inputs_before("[edit26]");
        press("load_wellhead");
        const std::vector<std::string> older = axial(form().inputs().current_well().inputs);
        // Values from before the load must not linger in the window: the thread chosen above was 2
        // and is now 0.
        QCOMPARE(older[4], std::string("0"));
        QCOMPARE(older[8], std::string("1,15"));
        QCOMPARE(older.back(), std::string("-"));
        QCOMPARE(axial(loaded()), older);
    }

    // A well of several sections per string: the window keeps them through a save (every file
    // byte for byte), makes the same well of the folder as the command line does, and a folder
    // of the older program gives one section per string.
    void sectionsComeBackFromTheFolderAsTheyWere() {
        // Unlike the comparison of axial data, this takes every section and not just the lowest.
        // The bar closes each string, so two sections followed by three differ from three followed
        // by two even if the sections themselves are the same.
        const auto sections = [](const calc::well_inputs& in) {
            std::vector<std::string> texts;
            for (const calc::casing_string& string : in.strings) {
                for (const calc::pipe_section& s : string.sections)
                    texts.insert(texts.end(),
                                 {s.top, s.pipe.value_or("-"), s.diameter, s.wall, s.collapse,
                                  s.burst, s.weight, s.thread ? std::to_string(*s.thread) : "-",
                                  s.joint_strength, s.body_yield, s.yield_strength});
                texts.emplace_back("|");
            }
            return texts;
        };
        load_folder("sections");
        const calc::well_inputs shown = form().inputs().current_well().inputs;
        // Fixed counts come first, because the comparison with the command line would also pass if
        // both sides dropped the same section.
        QCOMPARE(shown.upper().sections.size(), std::size_t{2});
        QCOMPARE(shown.lower().sections.size(), std::size_t{3});
        QCOMPARE(shown.lower().sections[1].top, std::string("800"));
        // The caption follows the lower string, which has three sections here while the upper has
        // two. With a single section it carries no number, as the end of this test checks.
        QCOMPARE(find<QPushButton>("BitBtn35")->text(), QStringLiteral("Секций: 3"));
        QCOMPARE(sections(shown),
                 sections(cli::load_folder(fixture("sections"), QString()).inputs));

        log_.next_folder = work_folder_.path();
        press("save_wellhead");
        for (const char* name : {"base_cols.ini", "tabs.ini", "input.ini", "graphics.ini"}) {
            QFile saved(in_work(name));
            QFile stored(fixture("sections/") + QString::fromLatin1(name));
            QVERIFY(saved.open(QIODevice::ReadOnly) && stored.open(QIODevice::ReadOnly));
            // Compared with == inside QVERIFY2, so a failure names the file that differs.
            QVERIFY2(saved.readAll() == stored.readAll(), name);
        }

        // The cut removes this section and everything after it, whatever it belongs to.
        cut_saved_inputs_before("[upper_section1]");
        press("load_wellhead");
        const calc::well_inputs older = form().inputs().current_well().inputs;
        // Both strings had more than one section in the window until now, so the load has to
        // replace the old sections and not add to them.
        QCOMPARE(older.upper().sections.size(), std::size_t{1});
        QCOMPARE(older.lower().sections.size(), std::size_t{1});
        QCOMPARE(older.lower().lowest().collapse, std::string("58,81"));
        QCOMPARE(find<QPushButton>("BitBtn35")->text(), QStringLiteral("Секции…"));
    }

    // A designed well keeps its design's parameters through the window until the string's pipe
    // is changed by hand.
    void aDesignHoldsUntilAHandChange() {
        std::ostringstream out;
        std::ostringstream err;
        const cli::program_files files{in_program("base_cols_default.ini"), QString()};
        const QString designed = in_work("designed");
        // Checked at once, since the rest of the test loads the folder this command writes.
        QCOMPARE(cli::run_command({QStringLiteral("--design"), fixture("sections"), designed,
                                   QStringLiteral("--step"), QStringLiteral("100")},
                                  files, out, err),
                 cli::exit_ok);
        log_.next_folder = designed;
        press("load_wellhead");
        QVERIFY(form().inputs().current_well().inputs.lower().designed.has_value());
        QVERIFY(form().inputs().current_well().inputs.upper().designed.has_value());
        // Typed as keys because QLineEdit emits textEdited for a user's typing but not for
        // setText. The edit touches the lower string only, so the upper one must keep its design.
        QTest::keyClicks(field("Edit31"), QStringLiteral("1"));
        QVERIFY(!form().inputs().current_well().inputs.lower().designed.has_value());
        QVERIFY(form().inputs().current_well().inputs.upper().designed.has_value());
        // next_folder is still the designed folder, so this saves over the command line's files.
        // The lower design's section has to disappear from a file that may already hold it.
        press("save_wellhead");
        QFile inputs(QDir(designed).filePath(QStringLiteral("input.ini")));
        QVERIFY(inputs.open(QIODevice::ReadOnly));
        const QByteArray text = inputs.readAll();
        QVERIFY(text.contains("[upper_design]"));
        QVERIFY(!text.contains("[lower_design]"));
    }

    void reportDialogProposesTheWellsNameInAFolderThatExists() {
        const QByteArray saved_home = qgetenv("HOME");
        // A failed check returns from the test early, and the guard puts HOME back on that path
        // too. The variable belongs to the whole process, so later tests would otherwise inherit
        // the temporary folder.
        const auto restore_home = qScopeGuard([&saved_home] { qputenv("HOME", saved_home); });
        const QString home = in_work("home");
        QVERIFY(QDir().mkpath(home));
        qputenv("HOME", QFile::encodeName(home));
        // The steps build on one another and cannot be reordered. The table file changes only the
        // name, to скв 12.pdf, and its folder /нет is not proposed. Loading a folder then changes
        // the name to well.pdf. Creating Documents moves the proposal there, and a written report
        // moves it to that report's folder.
        const struct {
            const char* name;
            std::function<void()> step;
            QString proposed;
        } steps[] = {
            {"no documents folder, nothing named", [] {}, home + QStringLiteral("/отчет.pdf")},
            {"table file", [this] { field("Edit8")->setText(QStringLiteral("/нет/скв 12.ini")); },
             home + QStringLiteral("/скв 12.pdf")},
            {"well folder", [this] { load_folder("well"); }, home + QStringLiteral("/well.pdf")},
            {"documents folder", [&home] { QDir(home).mkdir(QStringLiteral("Documents")); },
             home + QStringLiteral("/Documents/well.pdf")},
            {"last report's folder",
             [this] {
                 QDir(work_folder_.path()).mkdir(QStringLiteral("отчеты"));
                 log_.next_file = in_work("отчеты/первый.pdf");
                 // This report is really written, to отчеты/первый.pdf. Its folder is remembered,
                 // but the next proposal still takes the well's name and not первый. Clearing
                 // next_file afterwards makes the following press a cancelled one.
                 press("report_wellhead");
                 log_.next_file.clear();
             },
             in_work("отчеты/well.pdf")},
        };
        for (const auto& s : steps) {
            s.step();
            press("report_upper_burst");
            // The proposal is recorded even though the dialog is then cancelled, so no step needs
            // to write a file for its check.
            QVERIFY2(log_.save_starts.last() == s.proposed,
                     qPrintable(QString::fromUtf8(s.name) + QStringLiteral(": ") +
                                log_.save_starts.last()));
        }
    }

    void aTextThatIsNotANumberWritesNoFile() {
        load_folder("well");
        log_.next_file = in_work("отчет.pdf");
        press("report_wellhead");
        // The lambda is called on the spot, which lets the bytes be const and closes the file
        // before the next report is tried.
        const QByteArray complete = [this] {
            QFile file(log_.next_file);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // The program's numbers use a decimal comma, as in 1,15, so a point makes this text no
        // number.
        field("Edit9")->setText(QStringLiteral("1.2"));
        press("report_wellhead");
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(log_.errors.first().contains(QStringLiteral("\"1.2\"")));
        QFile file(log_.next_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), complete); // the earlier report stays as it was

        log_.next_file.clear(); // cancel
        const int notes = static_cast<int>(log_.notes.size());
        press("report_wellhead");
        QCOMPARE(log_.notes.size(), notes);
    }

    // The report dialog comes before the file name; its choice holds for the session and
    // decides the tables' rows, and Отмена writes nothing.
    void reportDialogChoosesTheTableRows() {
        load_folder("well");
        // Row 5, below the bottomhole.
        auto* gradients = find<widgets::string_grid>("StringGrid1");
        // Figures that are easy to find in the PDF's text: whether 5123 appears tells whether row
        // 5 was printed.
        gradients->set_cell(1, 5, QStringLiteral("5123"));
        gradients->set_cell(2, 5, QStringLiteral("6789"));
        gradients->set_cell(3, 5, QStringLiteral("0,0100"));
        log_.next_file = in_work("отчет.pdf");
        // Searches from the first Приложение onwards, so that a figure printed earlier in the
        // report does not count as a table row.
        const auto appendix = [this] {
            const QString text = pdf_text(log_.next_file);
            return text.mid(text.indexOf(QStringLiteral("Приложение")));
        };

        answer_report_dialog(true);
        press("report_wellhead");
        QCOMPARE(log_.save_starts.size(), 1);
        // The note has to be found, which also shows that the PDF's text was read and that the
        // missing 5123 is not just an empty result.
        QVERIFY(appendix().contains(QStringLiteral("Показаны только строки")));
        QVERIFY(!appendix().contains(QStringLiteral("5123")));

        answer_report_dialog(false);
        press("report_upper_burst");
        QVERIFY(!appendix().contains(QStringLiteral("Показаны только строки")));
        QVERIFY(appendix().contains(QStringLiteral("5123")));
        // The first dialog opened unticked and was answered with a tick. The second opened with
        // that tick and was answered without it, hence false and then true.
        QCOMPARE(report_dialog_boxes_, (QList<bool>{false, true}));

        // The earlier report would otherwise still be there and hide the fact that nothing was
        // written.
        QFile::remove(log_.next_file);
        log_.on_exec = [](QDialog*) { return int{QDialog::Rejected}; };
        press("report_cementing");
        QCOMPARE(log_.save_starts.size(), 2); // no file name asked
        QVERIFY(!QFile::exists(log_.next_file));
    }

    void rightClickOnAnEmptyPartOffersThePictureCommands() {
        load_folder("well");
        press("run_wellhead");
        QCustomPlot* chart = find<QCustomPlot>("chart_wellhead");
        // Five pixels inside the upper right corner of the plot area, a spot this well's lines are
        // expected to leave free.
        const QPoint empty_corner(chart->axisRect()->right() - 5, chart->axisRect()->top() + 5);
        QTest::mouseClick(chart, Qt::RightButton, Qt::NoModifier, empty_corner);
        // The click returns while the menu is still open. The same actions are triggered again
        // further down, so the menu must go on existing after its first command.
        QMenu* menu = form().findChild<QMenu*>();
        QVERIFY(menu && menu->isVisible());
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->text(), QStringLiteral("Копировать изображение"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Сохранить изображение…"));
        QCOMPARE(actions[2]->text(), QStringLiteral("Показать все линии"));

        // A line switched off answers no click: the menu is the way back to it.
        const auto& lines = form().results().charts().curv(1);
        form().results().chart_control().series_active(1, 2, false);
        QVERIFY(!lines[2]->visible());
        actions[2]->trigger();
        QVERIFY(lines[2]->visible());

        actions[0]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), chart->size());

        // The file name's extension alone selects the format. JPEG appears under two spellings,
        // one in capitals, so the case must not matter. The start bytes hold no zero byte, which
        // QByteArray would take as the end of the literal.
        const struct {
            const char* name;
            QByteArray start;
        } pictures[] = {{"график.png", "\x89PNG"},
                        {"график.svg", "<?xm"},
                        {"график.pdf", "%PDF"},
                        {"chart4.jpg", "\xFF\xD8\xFF"},
                        {"chart4.JPEG", "\xFF\xD8\xFF"}};
        for (const auto& picture : pictures) {
            log_.next_file = in_work(picture.name);
            actions[1]->trigger();
            QFile file(log_.next_file);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Reads only as many bytes as the expected start has, so the rest of the picture is
            // not compared.
            QCOMPARE(file.read(picture.start.size()), picture.start);
        }
        QCOMPARE(log_.errors, QStringList());
        // The vector pictures carry the tab's caption as their title.
        QFile svg(in_work("график.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(svg.readAll())
                    .contains(QStringLiteral("<title>Общее распределение давления</title>")));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {in_work("график.pdf")});
        info.waitForFinished(30000);
        // The tool pads the title with spaces, hence the \s+, and the line break at the end makes
        // sure that nothing follows the caption.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(
                        QStringLiteral("Title:\\s+Общее распределение давления\n"))));
        // An extension of no format it writes: nothing is written, the message lists them.
        log_.next_file = in_work("график.bmp");
        actions[1]->trigger();
        QVERIFY(!QFile::exists(log_.next_file));
        QCOMPARE(log_.errors.size(), 1);
        // The message has to name the refused extension as well as the four formats that can be
        // written.
        for (const char* format : {"«.bmp»", "PNG", "JPEG", "SVG", "PDF"})
            QVERIFY2(log_.errors[0].contains(QString::fromUtf8(format)),
                     qPrintable(log_.errors[0]));
        // Emptied so that the exact comparison below sees only the next message.
        log_.errors.clear();
        log_.next_file = in_work("нет такой папки/график.png");
        // The missing folder is not created for the user; the message names both the file and the
        // folder.
        actions[1]->trigger();
        // The reason is said as for every file the program writes.
        QCOMPARE(log_.errors,
                 QStringList{QStringLiteral("Не удалось записать файл ") + log_.next_file +
                             QStringLiteral(": в папке «") + in_work("нет такой папки") +
                             QStringLiteral("» нельзя создать файл (папка не существует)")});
    }
};

// The class is declared in a .cpp file, so the moc output is included after it; without that the
// Q_OBJECT members would be undefined at link time.
QTEST_MAIN(Form1ReportTest)
#include "form1_report_test.moc"
