// The input tables in the appendix of the report the program writes from a saved folder, every
// row or only those the calculation reads, read back with pdftotext.
#include "io/ini_file.h"
#include "io/settings_folder.h"
#include "io/settings_groups.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <vector>

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The 3 000 m test well with tables of rows the calculation reads and rows it does not.
class ReportTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const QDir well(QStringLiteral(FIXTURE_DIR "/well"));
        for (const QString& name : {QStringLiteral("input.ini"), QStringLiteral("graphics.ini"),
                                    QStringLiteral("base_cols.ini")})
            ASSERT_TRUE(QFile::copy(well.filePath(name), work().filePath(name)));
        write_mixed_tables();
    }
    static void write_mixed_tables() {
        calc::grid_texts gradients;
        const std::vector<std::vector<std::string>> gradient_rows = {
            {"0", "800", "0,0100", "", "0,0160", "99", "0,0230", ""}, // two pressures to derive
            {"5000", "6000", "0,0105"},                               // below the bottom
            {"800", "3000", "0,0110", "", "0,0175"},
            {},                                     // a gap
            {"1000", "1200", "0,0200"},             // inside row 3, which holds its nodes
            {"0", "100", "", "", "", "", "x", ""}}; // a text that is not a number
        for (std::size_t r = 0; r < gradient_rows.size(); ++r) {
            for (std::size_t c = 0; c < gradient_rows[r].size(); ++c)
                gradients.set_cell(static_cast<int>(c) + 1, static_cast<int>(r) + 1,
                                   gradient_rows[r][c]);
        }
        calc::grid_texts gauges;
        const std::vector<std::vector<std::string>> gauge_rows = {
            {"2400", "3000", "0,0125", "", "", "1,8"}, // the row in use; its reading typed
            {"100", "200", "0,0100"}};
        for (std::size_t r = 0; r < gauge_rows.size(); ++r) {
            for (std::size_t c = 0; c < gauge_rows[r].size(); ++c)
                gauges.set_cell(static_cast<int>(c) + 1, static_cast<int>(r) + 1, gauge_rows[r][c]);
        }
        io::tables_to_ini(gradients, gauges).write(work().filePath(io::tables_file));
    }
    static QDir work() {
        static QTemporaryDir dir;
        return QDir(dir.path());
    }
    // The report of the folder with options, read back page by page.
    static QStringList pages(const QStringList& options) {
        const QString text = appendix(options);
        return text.split(QLatin1Char('\f'));
    }

    // The appendix of the report written with the options, pages parted by form feeds.
    static QString appendix(const QStringList& options) {
        const QString pdf = work().filePath(QStringLiteral("report.pdf"));
        QFile::remove(pdf);
        QProcess program;
        program.start(QStringLiteral(PROGRAM),
                      QStringList{QStringLiteral("--report"), work().path(), pdf} + options);
        program.waitForFinished(60000);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        return text.mid(text.indexOf(QStringLiteral("Приложение")));
    }

    // The cells of each row of a table, by its "№", as pdftotext lays them out in one line.
    static std::map<int, QStringList> table_rows(const QString& appendix, const QString& title) {
        const qsizetype start = appendix.indexOf(title);
        std::map<int, QStringList> rows;
        const QStringList lines = appendix.mid(start).split(QLatin1Char('\n')).mid(1);
        const QRegularExpression row_line(QStringLiteral("^\\d+(\\s|$)"));
        for (const QString& line : lines) {
            if (line.startsWith(QStringLiteral("Таблица")))
                break;
            if (row_line.match(line).hasMatch()) {
                QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                rows[cells.takeFirst().toInt()] = cells;
            }
        }
        return rows;
    }
    static std::vector<int> numbers(const std::map<int, QStringList>& rows) {
        std::vector<int> found;
        for (const auto& row : rows)
            found.push_back(row.first);
        return found;
    }
};

TEST_F(ReportTables, AllRowsWithTheDerivedCellsTheRecalculationWouldFill) {
    const QString text = appendix({});
    EXPECT_EQ(text, appendix({QStringLiteral("--tables"), QStringLiteral("all")}));
    for (const char* heading : {"Zmin, м", "Zmax, м", "Pпл, МПа", "Pгрп, МПа", "Pгор, МПа",
                                "P град, МПа/м", "P от, МПа", "P до, МПа", "P на маном., МПа"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_FALSE(text.contains(QStringLiteral("Показаны только строки")));

    const std::map<int, QStringList> gradients =
        table_rows(text, QStringLiteral("Таблица градиентов"));
    EXPECT_EQ(numbers(gradients), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Empty derived cells computed, a stored one kept as it is.
    EXPECT_EQ(gradients.at(1).join(QLatin1Char(' ')),
              QStringLiteral("0 800 0,0100 8 0,0160 99 0,0230 18,4"));
    EXPECT_EQ(gradients.at(3).join(QLatin1Char(' ')),
              QStringLiteral("800 3000 0,0110 33 0,0175 52,5"));
    EXPECT_TRUE(gradients.at(4).isEmpty());
    EXPECT_EQ(gradients.at(6).join(QLatin1Char(' ')), QStringLiteral("0 100 x"));

    const std::map<int, QStringList> gauges = table_rows(text, QStringLiteral("Таблица манометра"));
    EXPECT_EQ(numbers(gauges), (std::vector<int>{1, 2}));
    EXPECT_EQ(gauges.at(1).join(QLatin1Char(' ')),
              QStringLiteral("2400 3000 0,0125 30,0000 37,5000 1,8"));
}

TEST_F(ReportTables, UsedRowsOnlyKeepTheirNumbers) {
    const QString text = appendix({QStringLiteral("--tables"), QStringLiteral("used")});
    EXPECT_TRUE(
        text.contains(QStringLiteral("Показаны только строки таблиц, используемые в расчете")));
    const std::map<int, QStringList> gradients =
        table_rows(text, QStringLiteral("Таблица градиентов"));
    EXPECT_EQ(numbers(gradients), (std::vector<int>{1, 3}));
    EXPECT_EQ(gradients.at(3).first(), QStringLiteral("800"));
    EXPECT_EQ(numbers(table_rows(text, QStringLiteral("Таблица манометра"))), std::vector<int>{1});
}

// A table longer than a page goes on over the next pages, each with the heading row, and
// loses no row at a page break.
TEST_F(ReportTables, ALongTableRepeatsItsHeadingOnEveryPage) {
    calc::grid_texts gradients;
    constexpr int rows = 150;
    for (int r = 1; r <= rows; ++r) {
        gradients.set_cell(1, r, std::to_string((r - 1) * 20));
        gradients.set_cell(2, r, std::to_string(r * 20));
        gradients.set_cell(3, r, "0,0100");
    }
    io::tables_to_ini(gradients, {}).write(work().filePath(io::tables_file));
    const QStringList appendix_pages = pages({});
    write_mixed_tables(); // the tables of the other tests back
    std::vector<int> found;
    int pages_with_rows = 0;
    for (const QString& page : appendix_pages) {
        const std::vector<int> on_page = numbers(table_rows(page, QStringLiteral("№")));
        if (on_page.empty())
            continue;
        ++pages_with_rows;
        EXPECT_TRUE(page.contains(QStringLiteral("Zmin, м")));
        found.insert(found.end(), on_page.begin(), on_page.end());
    }
    EXPECT_GE(pages_with_rows, 3);
    std::vector<int> every(rows);
    std::iota(every.begin(), every.end(), 1);
    EXPECT_EQ(found, every);
}

TEST(ReportTablesOption, TakesUsedOrAllOnly) {
    for (const char* value : {"some", ""}) {
        QProcess program;
        program.start(QStringLiteral(PROGRAM),
                      {QStringLiteral("--report"), QStringLiteral(FIXTURE_DIR "/well"),
                       QStringLiteral("x.pdf"), QStringLiteral("--tables"),
                       QString::fromUtf8(value)});
        program.waitForFinished(60000);
        EXPECT_EQ(program.exitCode(), 2) << value;
        EXPECT_TRUE(program.readAllStandardError().startsWith("Неверные аргументы")) << value;
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
