// The report and the export written by the program from a saved folder, with no display,
// read back with pdftotext, pdfinfo and pdftoppm.
#include "calc/number_format.h"
#include "checks/strength_summary.h"
#include "checks/load_case.h"
#include "checks/tab_run.h"
#include "cli/folder_load.h"
#include "io/well_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Only the name passes through Latin-1, so fixture folders need plain ASCII names.
QString fixture(const char* name) {
    return QStringLiteral(FIXTURE_DIR "/") + QString::fromLatin1(name);
}

// The two streams are kept apart because several tests demand an exact or empty error stream while
// the output holds the result.
struct process_result {
    int code;
    QString out;
    QString err;
};

// Runs a program as from a terminal without a display or a desktop session (cron, ssh).
process_result run(const QString& program, const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform plugin set in the developer's own session must not reach the program either, or
    // the test would not show that it picks a working one by itself.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(env);
    process.start(program, args);
    // The wait blocks for up to a minute without needing a running event loop; the output is read
    // only afterwards.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

process_result run_program(const QStringList& args) {
    return run(QStringLiteral(PROGRAM), args);
}

// Runs the program with arguments given as bytes, as a shell passes a name that is not UTF-8:
// each argument reaches the program through printf's octal escapes.
process_result run_program_with_bytes(const std::vector<std::string>& args) {
    // In "sh -c script name args" the word after the script becomes $0, here the program's path,
    // and the later ones become $1, $2 and so on. With exec the program replaces the shell, so the
    // exit code and both streams are the program's own.
    QString script = QStringLiteral("exec \"$0\"");
    QStringList shell_args{QStringLiteral("-c"), QString(), QStringLiteral(PROGRAM)};
    for (std::size_t i = 0; i < args.size(); ++i) {
        // For the first argument this appends "$(printf "$1")". The outer quotes keep spaces
        // inside one argument, while command substitution drops newlines at its end. Nine
        // arguments are the limit, since a shell reads $10 as $1 followed by a zero.
        script += QStringLiteral(" \"$(printf \"$%1\")\"").arg(i + 1);
        QString escaped;
        // Every byte is escaped, plain letters too, so a percent sign or backslash cannot act as
        // part of printf's format. The byte 0xcf becomes \317. The cast through unsigned char
        // stops a negative char from turning into a huge number, and the fixed three digits keep a
        // following digit out of the escape.
        for (const char byte : args[i])
            escaped += QStringLiteral("\\%1").arg(
                static_cast<uint>(static_cast<unsigned char>(byte)), 3, 8, QLatin1Char('0'));
        shell_args << escaped;
    }
    // The empty second entry held the place for the script, which is complete only after the loop
    // has added a word for each argument.
    shell_args[1] = script;
    return run(QStringLiteral("/bin/sh"), shell_args);
}

// The four reports are written once for the whole suite into a shared folder, since starting the
// program is slow compared with reading its result. Tests find them through pdf_of and must not
// overwrite them; files of their own go into the same folder under other names.
class ReportPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(folder().isValid());
        for (const char* well : {"well", "empty", "exceeded", "gauge_unticked"}) {
            const process_result r =
                run_program({QStringLiteral("--report"), fixture(well), pdf_of(well)});
            // A failed run ends the setup here, so reports later in the list are not written and
            // the tests that read them fail as well.
            ASSERT_EQ(r.code, 0) << r.err.toStdString();
            // The one well without its catalogue is told so in one line; nothing else is said.
            const bool own_catalogue = well != std::string("empty");
            EXPECT_EQ(r.err.count(QLatin1Char('\n')), own_catalogue ? 0 : 1)
                << "nothing but the program's own messages: " << r.err.toStdString();
            EXPECT_EQ(r.err.startsWith(
                          QStringLiteral("Предупреждение: со скважиной не сохранен каталог труб")),
                      !own_catalogue);
        }
    }
    // The folder is a static local, because the suite's setup has no test object to keep it in. It
    // is made at first use, which is after main has built the application object, and is deleted
    // at the end of the process.
    static QTemporaryDir& folder() {
        static QTemporaryDir dir;
        return dir;
    }
    static QString pdf_of(const char* well) {
        return folder().filePath(QString::fromLatin1(well) + QStringLiteral(".pdf"));
    }
    // The text of the pages first … last, of all pages without first.
    static QString text_of(const char* well, int first = 0, int last = 0) {
        // The -layout option keeps the columns of the page side by side, so a table row stays on
        // one line of text. The final "-" sends the text to standard output, where run collects
        // it.
        QStringList args{QStringLiteral("-layout")};
        // With only first given, last is 0 and the larger of the two is used: text_of(well, 3)
        // asks for pages 3 to 3, not 3 to 0.
        if (first > 0)
            args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
                 << QString::number(std::max(first, last));
        args << pdf_of(well) << QStringLiteral("-");
        return run(QStringLiteral("pdftotext"), args).out;
    }
    // The number of the first page holding the text.
    static int page_with(const char* well, const QString& text) {
        // Pages are extracted one by one up to the twentieth, each with its own pdftotext run. The
        // result 0 means not found, which cannot be mistaken for a page as pages count from 1.
        for (int page = 1; page <= 20; ++page) {
            if (text_of(well, page).contains(text))
                return page;
        }
        return 0;
    }
};

TEST_F(ReportPdf, HasA4PagesWithFootersAndTheTitle) {
    for (const char* well : {"well", "empty"}) {
        const QString info = run(QStringLiteral("pdfinfo"), {pdf_of(well)}).out;
        EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
        for (const char* field : {"Title", "Creator"}) {
            // A dot does not match a line break, so the capture is the rest of that line of
            // pdfinfo's output. A missing field gives an empty capture and fails the comparison.
            const QRegularExpression line(QString::fromLatin1(field) +
                                          QStringLiteral(":\\s+(.*)\n"));
            // Without a passport the title falls back to the report's own.
            EXPECT_EQ(line.match(info).captured(1),
                      QString::fromUtf8(field == std::string("Title")
                                            ? "Проверка прочности обсадных колонн"
                                            : "Проверка обсадных колонн 0.1"))
                << field;
        }
        const QString text = text_of(well);
        EXPECT_TRUE(text.contains(QStringLiteral("Проверка прочности обсадных колонн")));
        EXPECT_TRUE(text.contains(QStringLiteral("Проверка обсадных колонн 0.1")));
        EXPECT_FALSE(text.contains(QStringLiteral("Casing check")));
        EXPECT_TRUE(text.contains(QStringLiteral("Страница 1 из ")));
        // pdftotext ends each page with a form feed, so the number of form feeds is the number of
        // pages. The footer's word must therefore not occur anywhere else in the report.
        EXPECT_EQ(text.count(QStringLiteral("Страница ")), text.count(QChar(u'\f')))
            << "every page has a footer";
    }
}

TEST_F(ReportPdf, HoldsEverySectionInOrder) {
    const QString text = text_of("well");
    // The verdict first, the long input tables last.
    QStringList sections{QStringLiteral("Паспорт скважины"), QStringLiteral("Заключение"),
                         QStringLiteral("Проверка пройдена"),
                         QStringLiteral("Сводка проверок прочности"),
                         QStringLiteral("Исходные данные")};
    // The captions come from the same cases_of and load_case_of that the memo tests and the other
    // report tests rely on, so the expected list follows the inputs of the fixture well instead of
    // a fixed set of tabs.
    for (const checks::result_tab tab :
         checks::cases_of(cli::load_folder(fixture("well"), QString()).inputs))
        sections << QString::fromUtf8(checks::load_case_of(tab).caption);
    sections << QStringLiteral("Модель расчета") << QStringLiteral("Приложение")
             << QStringLiteral("Таблица градиентов") << QStringLiteral("Таблица манометра");
    qsizetype at = 0;
    for (const QString& section : sections) {
        // The search starts at the previous hit, so a title that stands only earlier in the text
        // counts as missing and gives -1.
        const qsizetype found = text.indexOf(section, at);
        EXPECT_GE(found, at) << section.toStdString();
        // After a miss the position stays where it was instead of falling to -1, so the remaining
        // sections are still checked for order from the last one found.
        at = std::max(at, found);
    }
}

TEST_F(ReportPdf, ShowsTheCheckLinesOfTheMemos) {
    const QString checks = run_program({QStringLiteral("--check"), fixture("well")}).out;
    const QString text = text_of("well");
    for (const QString& line : checks.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Lines that open with a bracket are the headings of the --check output, such as "[1] …",
        // and are not memo lines.
        if (!line.startsWith(QLatin1Char('['))) {
            // The first 60 characters are enough to know the line, and a line that the page wraps
            // further on still matches.
            EXPECT_TRUE(text.contains(line.left(60))) << line.toStdString();
        }
    }
}

// The report lists the findings --check lists, those of the catalogue among them.
TEST_F(ReportPdf, ListsTheFindingsOfTheCheck) {
    const QString checks = run_program({QStringLiteral("--check"), fixture("empty")}).out;
    // Everything after the heading is taken. Without the heading the result is empty, and the
    // assertion below stops the test before front() is called on an empty list.
    const QStringList findings = checks.section(QStringLiteral("[!] Проверка исходных данных\n"), 1)
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(findings.isEmpty()) << checks.toStdString();
    EXPECT_TRUE(findings.front().startsWith(QStringLiteral("Каталог труб не сохранен")));
    // Runs of spaces and line breaks shrink to one space, so a finding broken over two lines can
    // be found as one string. Comparing 50 characters leaves room for other text from a
    // neighbouring column after that.
    const QString text = text_of("empty").simplified();
    for (const QString& finding : findings)
        EXPECT_TRUE(text.contains(finding.left(50))) << finding.toStdString();
}

TEST_F(ReportPdf, SaysWhetherTheGaugeRowIsUsed) {
    EXPECT_TRUE(text_of("well").contains(QStringLiteral("Строка манометра в расчете: строка 1")));
    const QString unticked = text_of("gauge_unticked");
    EXPECT_TRUE(unticked.contains(QStringLiteral(
        "Строка манометра в расчете: не используется: флажок «Учитывать в расчете строку №» снят")))
        << unticked.toStdString();
    // With the row unticked its block of pressures has to be gone as well, not just the remark
    // changed.
    EXPECT_FALSE(unticked.contains(QStringLiteral("Давления на манометре")));
}

// The first page gives the verdict, the governing case, the checks not made and every summary
// row with its margins, as a state of the test's own computes them from the same folder.
TEST_F(ReportPdf, FirstPageGivesTheVerdictAndTheSummary) {
    // The "empty" well exceeds nothing that the test names, yet it is expected to fail: a verdict
    // of passed needs the checks to have been made.
    const struct {
        const char* well;
        bool passed;
    } cases[] = {{"well", true}, {"exceeded", false}, {"empty", false}};
    for (const auto& c : cases) {
        const io::drawn_well doc = cli::load_folder(fixture(c.well), QString());
        calc::calc_state state;
        checks::no_chart sink;
        // All tabs run before the summary is asked for, because strength_summary reads the state
        // that these runs fill. The returned records are not needed here.
        for (const checks::result_tab tab : checks::cases_of(doc.inputs))
            checks::run_tab(tab, doc.inputs, state, sink);
        const std::vector<checks::summary_row> rows = checks::strength_summary(doc.inputs, state);
        const QString first_page = text_of(c.well, 1);
        // Neither phrase contains the other, as "не" stands between the words, so the two lines
        // together demand exactly the right verdict and the absence of the wrong one.
        EXPECT_EQ(first_page.contains(QStringLiteral("Проверка пройдена")), c.passed) << c.well;
        EXPECT_EQ(first_page.contains(QStringLiteral("Проверка не пройдена")), !c.passed) << c.well;
        // A long list of checks not made may push the summary's end onto the second page,
        // which the inputs do not share.
        const QString page = text_of(c.well, 1, 2);
        const auto fixed = [](double value, int decimals) {
            return QString::fromStdString(calc::format_fixed(value, decimals));
        };
        qsizetype met = 0;
        qsizetype exceeded = 0;
        qsizetype missing = 0;
        for (const checks::summary_row& row : rows) {
            // A row with a reason for being missing is counted as such before its numbers are
            // looked at, so each row falls into exactly one of the three counts.
            if (!row.missing.empty()) {
                ++missing;
                EXPECT_TRUE(page.contains(QString::fromStdString(row.missing))) << row.evaluation;
                continue;
            }
            // The conditional yields the variable itself, not a copy, so the increment reaches one
            // of the two counters.
            ++(row.exceeded ? exceeded : met);
            EXPECT_TRUE(page.contains(fixed(row.largest_load, 2))) << row.evaluation;
            EXPECT_TRUE(page.contains(fixed(row.limit, 2))) << row.evaluation;
            // A row may have no design factor; then there is no number to look for, and the row is
            // still counted above.
            if (const std::optional<double> factor = checks::design_factor(row)) {
                EXPECT_TRUE(page.contains(fixed(*factor, 2))) << row.evaluation;
            }
        }
        // Since whole counts are compared, a row with the wrong mark fails even if the word occurs
        // elsewhere. It also means the word may not appear in other text on these two pages.
        EXPECT_EQ(page.count(QStringLiteral("норма")), met) << c.well;
        // The note above the table names the exceedance once more.
        EXPECT_EQ(page.count(QStringLiteral("превышение")), exceeded + 1) << c.well;
        // Each check not made is listed with its reason and marked in the table.
        EXPECT_EQ(page.count(QStringLiteral("не выполнена")), 2 * missing) << c.well;
    }
    EXPECT_TRUE(text_of("exceeded", 1).contains(QStringLiteral("среди превышений")));
    EXPECT_TRUE(text_of("well", 1).contains(QStringLiteral("Все проверки выполнены.")));
}

// A check that is not made fails the verdict, with its reason: the saved well without its
// tables (the ticked gauge row is not there) and without n3 of the upper string.
TEST_F(ReportPdf, ACheckNotMadeIsNeverPassed) {
    const QTemporaryDir well;
    ASSERT_TRUE(well.isValid());
    // The fixture's tabs.ini is left out on purpose; that is what takes away the tables and leaves
    // the ticked gauge row without data.
    for (const char* file : {"base_cols.ini", "graphics.ini", "input.ini"}) {
        QFile source(fixture("well") + QStringLiteral("/") + QString::fromLatin1(file));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        // The replacement is tried on all three files and changes the one that holds this text. It
        // needs the fixture's Windows line endings: if the bytes did not match, the copy would
        // keep its value and the n3 reasons below would not be found.
        bytes.replace("[edit30]\r\n1=1,15", "[edit30]\r\n1=");
        QFile copy(well.filePath(QString::fromLatin1(file)));
        // The copy is closed when it goes out of scope at the end of the pass, so its bytes are on
        // disk before the program reads the folder.
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size());
    }
    const QString pdf = folder().filePath(QStringLiteral("not_made.pdf"));
    ASSERT_EQ(run_program({QStringLiteral("--report"), well.path(), pdf}).code, 0);
    const QString first_pages =
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"),
             pdf, QStringLiteral("-")})
            .out.simplified();
    // The success phrases are ruled out too, so a report that gave both verdicts would not pass.
    EXPECT_TRUE(first_pages.contains(QStringLiteral("Проверка не пройдена")));
    EXPECT_FALSE(first_pages.contains(QStringLiteral("Проверка пройдена")));
    EXPECT_FALSE(first_pages.contains(QStringLiteral("Все проверки выполнены")));
    // The reasons are long enough to wrap on the page; they can be compared whole because the text
    // above was reduced to single spaces.
    for (const char* reason :
         {"Растяжение ОК верх — не выполнена: не указан запас n3",
          "Нет исходных данных: строка манометра №1, учитываемая в расчете, не заполнена (нужны "
          "Zmin, Zmax, P град и P на маном.); не указан запас n3 ОК верх, проверка с учетом n3 "
          "не выполнена."})
        EXPECT_TRUE(first_pages.contains(QString::fromUtf8(reason))) << reason << "\n"
                                                                     << first_pages.toStdString();
}

TEST_F(ReportPdf, EveryChartIsDrawn) {
    for (const checks::result_tab tab :
         checks::cases_of(cli::load_folder(fixture("well"), QString()).inputs)) {
        const char* caption = checks::load_case_of(tab).caption;
        // This is the first page with the caption, so the chart must stand on the page where its
        // caption first appears in the report.
        const int page = page_with("well", QString::fromUtf8(caption));
        ASSERT_GT(page, 0) << caption;
        // With -singlefile pdftoppm adds just ".png" to the prefix and no page number, so the name
        // is known in advance. The next tab overwrites the image, which is why it is loaded within
        // the same pass.
        const QString prefix = folder().filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf_of("well"), prefix});
        const QImage image(prefix + QStringLiteral(".png"));
        ASSERT_FALSE(image.isNull());
        // The chart area, under the heading: many colours, not a blank page.
        std::set<QRgb> colours;
        // An upright A4 page at 30 dots per inch is about 248 by 351 pixels, so rows 43 to 174 and
        // columns 31 to 216 are scanned. The margins and the lower half are left out.
        for (int y = image.height() / 8; y < image.height() / 2; ++y) {
            for (int x = image.width() / 8; x < image.width() * 7 / 8; ++x)
                colours.insert(image.pixel(x, y));
        }
        // The threshold asks for at least eleven different colours. It tells a drawing from an
        // empty area but does not judge what is drawn.
        EXPECT_GT(colours.size(), 10u) << caption;
    }
}

// A folder with a passport, and the same well kept in one well file: the PDF takes the well's
// name as its title, every page's footer names the well, the revision and the date, and the
// title block lists the passport.
TEST(ReportPassport, TitleAndFootersNameTheWell) {
    QTemporaryDir dir;
    const QString well_file = dir.filePath(QStringLiteral("sections.well.ini"));
    const io::stored_well stored = io::read_well(fixture("sections"));
    QFile file(well_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The four groups of settings that the folder keeps in separate files go into a single file,
    // so the second pass of the loop reads the same well from the other form of storage.
    file.write(io::well_file_bytes(stored.catalogue.settings, stored.tables.settings,
                                   stored.inputs.settings, stored.lines.settings));
    // Closing flushes the bytes, which another process is about to read.
    file.close();
    // Both passes write to the same PDF path, so the second run also has to replace an existing
    // report.
    for (const QString& well : {fixture("sections"), well_file}) {
        const QString pdf = dir.filePath(QStringLiteral("sections.pdf"));
        const process_result r = run_program({QStringLiteral("--report"), well, pdf});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QString info = run(QStringLiteral("pdfinfo"), {pdf}).out;
        EXPECT_EQ(QRegularExpression(QStringLiteral("Title:\\s+(.*)\n")).match(info).captured(1),
                  QStringLiteral("1234-бис"))
            << info.toStdString();
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out;
        const QString footer = QStringLiteral("Скважина 1234-бис · ревизия 2 · 17.12.2026");
        // With a single page the footer count below would say little about repeated footers, so at
        // least two pages are required.
        EXPECT_GT(text.count(QChar(u'\f')), 1);
        EXPECT_EQ(text.count(footer), text.count(QChar(u'\f'))) << text.toStdString();
        for (const char* value : {"Самотлорское", "АО «Нефтегаз»", "ПР-2026/17", "Петров П. П."})
            EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value;
    }
}

TEST(Export, WritesTheWorkbookOfTheFolder) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("tables.xlsx"));
    const process_result r = run_program({QStringLiteral("--export"), fixture("well"), target});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An xlsx workbook is a ZIP package, and those files start with the letters PK. Only the kind
    // of container is checked here, not the sheets.
    EXPECT_EQ(file.read(2), QByteArray("PK"));
}

TEST(ReportProcess, FailuresExitTwoAndNameTheirCause) {
    QTemporaryDir dir;
    // This folder bears the name of a PDF file, so it serves as a target whose name is already
    // taken by something that cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("папка.pdf")));
    const struct {
        const char* target;
        const char* reason;
    } unwritable_targets[] = {
        {"нет такой папки/отчет.pdf",
         "в папке «%1/нет такой папки» нельзя создать файл (папка не существует)"},
        {"папка.pdf", "под этим именем уже есть папка"},
    };
    // The whole error stream is compared, including the final line break, so any extra message
    // from a library fails the test. The marker in the first reason stands for the temporary
    // folder's path.
    for (const auto& c : unwritable_targets) {
        const QString target = dir.filePath(QString::fromUtf8(c.target));
        const process_result unwritable =
            run_program({QStringLiteral("--report"), fixture("well"), target});
        EXPECT_EQ(unwritable.code, 2);
        EXPECT_EQ(unwritable.err,
                  QStringLiteral("Не удалось записать файл ") + target + QStringLiteral(": ") +
                      QString::fromUtf8(c.reason).arg(dir.path()) + QLatin1Char('\n'));
    }

    const QString pdf = dir.filePath(QStringLiteral("отчет.pdf"));
    const process_result bad =
        run_program({QStringLiteral("--report"), fixture("bad_number"), pdf});
    EXPECT_EQ(bad.code, 2);
    // The message has to quote the number as it was typed, so that the user can find it in the
    // inputs.
    EXPECT_TRUE(bad.err.contains(QStringLiteral("\"1.2\"")));
    // Bad input must be noticed before anything appears under the target name.
    EXPECT_FALSE(QFile::exists(pdf));
}

// The file could be written in place, but a new version is made beside it: the folder is what
// stops the report and the export, and both say so.
TEST(ReportProcess, AReadOnlyFolderIsNamedAsTheCause) {
    // Permission bits do not hold back the superuser, so the failure this test waits for would not
    // occur.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may create files in any folder";
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("только чтение"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString cause =
        QStringLiteral("в папке «") + folder + QStringLiteral("» нельзя создать файл");
    for (const char* command : {"--report", "--export"}) {
        const QString target = folder + QStringLiteral("/итог");
        // The target must exist before the folder is locked, since nothing can be created in it
        // afterwards.
        QFile existing(target);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.close();
        // Reading and entering the folder stay allowed; only the right to create or rename entries
        // is withdrawn, so the refusal can come from nothing else.
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const process_result r =
            run_program({QString::fromLatin1(command), fixture("well"), target});
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains(cause)) << command << ": " << r.err.toStdString();
        // Write access is given back so that the temporary folder can be deleted at the end. The
        // checks above are EXPECT and not ASSERT, so this line is reached even when one of them
        // fails.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The codes tell a script the outcome: 0 when the checks pass, 1 when a limit is exceeded and 2
// when the inputs cannot be read. An exceeded well still prints its full result to standard
// output.
TEST(CheckProcess, ExitCodesAndUtf8Output) {
    const process_result checked = run_program({QStringLiteral("--check"), fixture("well")});
    EXPECT_EQ(checked.code, 0);
    EXPECT_EQ(checked.err, QString());
    const process_result help = run_program({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, QString());
    const process_result exceeded = run_program({QStringLiteral("--check"), fixture("exceeded")});
    EXPECT_EQ(exceeded.code, 1);
    EXPECT_TRUE(exceeded.out.startsWith(QStringLiteral("[1] Общее распределение давления\n")));
    const process_result bad = run_program({QStringLiteral("--check"), fixture("bad_number")});
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Плотность жидкости в скважине")));
}

// A folder copied from a Windows disk keeps its Windows-1251 name ("Пап"), which is no UTF-8;
// Qt's own options may stand anywhere among the arguments.
TEST(CommandLineNames, AFolderNamedInWindows1251IsReadAndWrittenInto) {
    namespace fs = std::filesystem;
    QTemporaryDir dir;
    // The path is kept as bytes in a std::string, because a QString would have to decode these
    // three bytes as UTF-8 and could not give them back.
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/\xcf\xe0\xef";
    ASSERT_TRUE(fs::create_directory(folder));
    for (const char* file : {"base_cols.ini", "graphics.ini", "input.ini", "tabs.ini"})
        fs::copy_file(QFile::encodeName(fixture("well")).toStdString() + "/" + file,
                      folder + "/" + file);

    // The platform option stands before the program's own arguments here, while the report below
    // has the style option after them; in both places it must not be taken for a folder or a
    // target.
    const process_result check =
        run_program_with_bytes({"-platform", "offscreen", "--check", folder});
    EXPECT_EQ(check.code, 0) << check.err.toStdString();
    // The copy has to give the same text as the original folder, so the odd name may neither
    // change the result nor show up in it.
    EXPECT_EQ(check.out, run_program({QStringLiteral("--check"), fixture("well")}).out);

    // A hex escape runs on as long as hex digits follow; the dot is none, so the last byte ends
    // before the extension.
    const std::string report = folder + "/\xee\xf2\xf7\xe5\xf2.pdf"; // "отчет.pdf"
    const process_result reported =
        run_program_with_bytes({"--report", folder, report, "-style", "fusion"});
    EXPECT_EQ(reported.code, 0) << reported.err.toStdString();
    EXPECT_TRUE(fs::is_regular_file(report));

    const std::string tables = folder + "/tables.xlsx";
    const process_result exported = run_program_with_bytes({"--export", folder, tables});
    EXPECT_EQ(exported.code, 0) << exported.err.toStdString();
    EXPECT_TRUE(fs::is_regular_file(tables));
    fs::remove_all(folder); // QTemporaryDir cannot name it
}

// Writing to /dev/full fails as on a full disk. The process is set up by hand because run collects
// standard output through a pipe, where the write would succeed.
TEST(CheckProcess, AFullStandardOutputExitsTwo) {
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full on this system";
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(PROGRAM), {QStringLiteral("--check"), fixture("well")});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("Не удалось записать результат в стандартный вывод.\n"));
}

} // namespace

int main(int argc, char** argv) {
    // The application object comes first because the tests use Qt's process and file classes. The
    // core variant needs no display, so the test program itself can run where the tested one must.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
