// The report of a well whose lower string has two sections, against the same well with one:
// written to PDF and read back with pdftotext.
#include "calc/number_format.h"
#include "checks/load_case.h"
#include "checks/strength_summary.h"
#include "checks/tab_run.h"
#include "io/casing_catalogue.h"
#include "io/chosen_pipe.h"
#include "io/startup_well.h"
#include "report/well_report.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// Rows of the shipped catalogue: 177,8 × 10,36 P110 and 177,8 × 9,19 N80.
calc::pipe_section catalogue_pipe(const io::casing_texts& texts) {
    const io::casing_entry row = io::make_casing_entry(texts);
    return io::pipe_from_row(&row);
}
const io::casing_texts p110 = {"177,80", "10,36", "P110", "58,81", "77,36", "43,16",
                               "758,4",  "4132",  "",     "3545",  "4248"};
const io::casing_texts n80 = {"177,80", "9,19", "N80", "37,30", "49,92", "38,69",
                              "551,6",  "2687", "",    "2309",  "2967"};

// The command line tests' saved well, typed in: a 3 000 m well, the upper string to 1 200 m,
// the lower one of P110 to 3 000 m; with two_sections N80 above 1 500 m in it.
io::drawn_well test_well(bool two_sections) {
    io::drawn_well doc;
    calc::well_inputs& in = doc.inputs;
    in = io::startup_inputs();
    in.bottom_depth = "3000";
    in.fluid_density = "1,2";
    in.level_drop_depth = "1000";
    in.bop_test_pressure = "25";
    in.slurries = {{"1,85", "800", "1400"}, {"1,9", "2200", "800"}};
    const char* gradients[][4] = {{"0", "800", "0,0100", "0,0160"},
                                  {"800", "1500", "0,0105", "0,0170"},
                                  {"1500", "3000", "0,0110", "0,0175"}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col)
            in.gradient_table.set_cell(col < 3 ? col + 1 : calc::col_fracture_grad, row + 1,
                                       gradients[row][col]);
    }
    in.upper().lowest() = catalogue_pipe(n80);
    in.upper().depth = "1200";
    in.upper().kzp = "90";
    in.lower().lowest() = catalogue_pipe(p110);
    in.lower().depth = "3000";
    in.lower().kzp = "90";
    if (two_sections) {
        in.lower().lowest().top = "1500";
        in.lower().sections.push_back(catalogue_pipe(n80));
    }
    return doc;
}

QString report_text(const io::drawn_well& doc, const QString& pdf) {
    report::write_well_report(doc, pdf);
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class WellReportTest : public QObject {
    Q_OBJECT

private slots:
    // A string of several sections gets its sections table among the inputs and the summary
    // names the section of each row's governing node; a well of one-section strings has neither.
    void sectionsShowOnlyForAStringOfSeveral() {
        QTemporaryDir dir;
        const QString two = report_text(test_well(true), dir.filePath(QStringLiteral("two.pdf")));
        const QString one = report_text(test_well(false), dir.filePath(QStringLiteral("one.pdf")));
        QVERIFY(two.contains(QStringLiteral("Секции ОК низ (секция 1 — нижняя)")));
        QVERIFY(!two.contains(QStringLiteral("Секции ОК верх")));
        QVERIFY(two.contains(QStringLiteral("1500–3000")));
        QVERIFY(two.contains(QStringLiteral("0–1500")));
        QVERIFY(two.contains(QStringLiteral("635,0994"))); // 9,81 · 0,001 · 43,16 · 1500
        const QString summary = two.mid(two.indexOf(QStringLiteral("Сводка проверок прочности")));
        QVERIFY(summary.contains(QStringLiteral("Сек.")));
        // The lower string in operation: governed in the weaker section 2, above the shoe.
        calc::calc_state state;
        checks::no_chart sink;
        for (const checks::result_tab tab : checks::cases_of(test_well(true).inputs))
            checks::run_tab(tab, test_well(true).inputs, state, sink);
        const checks::summary_row row = checks::strength_summary(test_well(true).inputs, state)[5];
        QCOMPARE(row.section, std::optional<int>(2));
        const QRegularExpression line(
            QStringLiteral("Эксплуатация,.*") +
            QString::fromStdString(calc::format_general(row.load_depth)) +
            QStringLiteral("\\s+2\\s+") +
            QString::fromStdString(calc::format_fixed(row.largest_load, 2)));
        QVERIFY2(line.match(summary).hasMatch(), qPrintable(line.pattern()));
        for (const QString& absent :
             {QStringLiteral("Секции ОК"), QStringLiteral("Сек."), QStringLiteral("–3000")})
            QVERIFY2(!one.contains(absent), qPrintable(absent));
    }

    // After the load cases' sections, both strings' margins over the depth, their lowest
    // named on each chart, and with the triaxial case on also their yield ellipses.
    void marginChartsFollowTheLoadCases() {
        QTemporaryDir dir;
        io::drawn_well doc = test_well(false);
        const QString without = report_text(doc, dir.filePath(QStringLiteral("without.pdf")));
        doc.inputs.cases_on = {"triaxial"};
        const QString with = report_text(doc, dir.filePath(QStringLiteral("with.pdf")));
        const auto at = [](const QString& text, const char* words) {
            return text.indexOf(QString::fromUtf8(words));
        };
        const auto count = [](const QString& text, const char* words) {
            return text.count(QString::fromUtf8(words));
        };
        const struct {
            const QString& text;
            const char* last_case;
            qsizetype ellipses;
        } reports[] = {{without, "5. Растяжение", 0}, {with, "11. Трехосная проверка", 2}};
        for (const auto& r : reports) {
            const auto margins = at(r.text, "Запас прочности по глубине");
            QVERIFY2(margins > at(r.text, r.last_case), r.last_case);
            QVERIFY(margins < at(r.text, "Проверка исходных данных"));
            QCOMPARE(count(r.text, "Наименьший запас"), 2);
            QCOMPARE(count(r.text, "эллипс пластичности, n4"), r.ellipses);
            QCOMPARE(at(r.text, "Эллипс пластичности") > margins, r.ellipses > 0);
        }
    }

    // A well name too long for the footer's line gives way to the page number: the footer's
    // words all end left of "Страница", and the revision and the date are still there.
    void aLongWellNameNeverRunsIntoThePageNumber() {
        QTemporaryDir dir;
        io::drawn_well doc = test_well(false);
        doc.passport.revision = "2";
        doc.passport.date = "17.12.2026";
        for (int i = 0; i < 8; ++i)
            doc.passport.well += "Северо-Восточно-Самотлорская ";
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        report::write_well_report(doc, pdf);
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                       QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
        process.waitForFinished(60000);
        const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
        const double page_height =
            QRegularExpression(QStringLiteral("<page width=\"[0-9.]+\" height=\"([0-9.]+)\""))
                .match(boxes)
                .captured(1)
                .toDouble();
        QVERIFY(page_height > 0);
        struct word {
            double left, right;
            QString text;
        };
        std::vector<word> footer;
        const QRegularExpression word_box(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                           "yMax=\"[0-9.]+\">([^<]*)</word>"));
        for (const QRegularExpressionMatch& m : word_box.globalMatch(boxes)) {
            if (m.captured(2).toDouble() > page_height * 0.93)
                footer.push_back(
                    {m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(4)});
        }
        const auto page_word = std::find_if(footer.begin(), footer.end(), [](const word& w) {
            return w.text == QStringLiteral("Страница");
        });
        QVERIFY(page_word != footer.end());
        const QRegularExpression page_number_word(
            QRegularExpression::anchoredPattern(QStringLiteral("Страница|из|[0-9]+")));
        QStringList texts;
        for (const word& w : footer) {
            texts << w.text;
            const bool of_page_number =
                w.left >= page_word->left && page_number_word.match(w.text).hasMatch();
            if (!of_page_number)
                QVERIFY2(w.right < page_word->left, qPrintable(w.text));
        }
        QVERIFY2(texts.contains(QStringLiteral("17.12.2026")), qPrintable(texts.join(u' ')));
        QVERIFY2(texts.contains(QStringLiteral("Скважина")), qPrintable(texts.join(u' ')));
        QVERIFY2(texts.join(u' ').contains(QStringLiteral("ревизия 2")),
                 qPrintable(texts.join(u' ')));
    }
};

QTEST_MAIN(WellReportTest)
#include "well_report_test.moc"
