// The command line in process: arguments, the folder load and the --check output.
#include "calc/string_sections.h"
#include "checks/input_plausibility.h"
#include "checks/load_case.h"
#include "cli/command_line.h"
#include "cli/design_command.h"
#include "cli/folder_load.h"
#include "io/passport_entries.h"
#include "io/well_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace {

// FIXTURE_DIR has to be a string literal, because it is joined to "/" at compile time.
QString fixture(const char* name) {
    return QStringLiteral(FIXTURE_DIR "/") + QString::fromLatin1(name);
}

// The streams are kept apart so that a test can require a failed run to leave out empty and to
// explain itself on err.
struct run_result {
    int code;
    std::string out;
    std::string err;
};

// Used by run and by the direct load_folder calls alike, so both give the same pipes to a well
// that has no catalogue of its own.
const QString shipped_catalogue = QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini");

// Runs a command in process with string streams in place of the standard ones. The braces fill the
// catalogue and then the workbook template of program_files; its third path, shipped_catalogue,
// stays at its default.
run_result run(const QStringList& args) {
    std::ostringstream out;
    std::ostringstream err;
    const cli::program_files files{shipped_catalogue,
                                   QStringLiteral(SHIPPED_DATA_DIR "/obj_plast.xlsx")};
    const int code = cli::run_command(args, files, out, err);
    return {code, out.str(), err.str()};
}

// A saved folder holding only an inputs file with the given contents.
class saved_inputs {
public:
    explicit saved_inputs(const char* contents) {
        QFile inputs(folder_.filePath(QStringLiteral("input.ini")));
        // ADD_FAILURE rather than an ASSERT macro, because those return from the function and
        // cannot be used in a constructor. The test goes on with the failure recorded.
        if (!inputs.open(QIODevice::WriteOnly) || inputs.write(contents) < 0)
            ADD_FAILURE() << "cannot write " << inputs.fileName().toStdString();
    }
    QString path() const { return folder_.path(); }

private:
    // Deletes the folder when the object dies, so the object has to outlive every run that is
    // given its path.
    QTemporaryDir folder_;
};

// A saved folder made from a fixture: the files named are copied, with the value of each
// given section of input.ini replaced.
class fixture_copy {
public:
    // A file left out of files is missing from the copy, which is how the tests make a well
    // without its catalogue or its tables. The replacements apply to input.ini alone, so they have
    // no effect when it is not listed.
    fixture_copy(const char* name, const QStringList& files,
                 const std::vector<std::pair<QByteArray, QByteArray>>& inputs = {}) {
        for (const QString& file : files) {
            QFile source(fixture(name) + QLatin1Char('/') + file);
            if (!source.open(QIODevice::ReadOnly))
                ADD_FAILURE() << "cannot read " << source.fileName().toStdString();
            QByteArray bytes = source.readAll();
            if (file == QStringLiteral("input.ini"))
                replace_values(bytes, inputs);
            QFile copy(folder_.filePath(file));
            if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) < 0)
                ADD_FAILURE() << "cannot write " << copy.fileName().toStdString();
        }
    }
    QString path() const { return folder_.path(); }

private:
    // Returns void so that the ASSERT inside can be used; a failed one leaves only this function,
    // and the remaining replacements are skipped.
    static void replace_values(QByteArray& bytes,
                               const std::vector<std::pair<QByteArray, QByteArray>>& values) {
        for (const auto& [section, value] : values) {
            // The section has to be followed at once by its key 1, with CRLF line ends. Anything
            // else is not found and fails the assertion instead of leaving the fixture silently
            // unchanged.
            const QByteArray line = "[" + section + "]\r\n1=";
            const qsizetype at = bytes.indexOf(line);
            ASSERT_GE(at, 0) << section.toStdString();
            const qsizetype from = at + line.size();
            // Only the text between "1=" and the line end is replaced. With edit13 and an empty
            // value the line becomes "1=": the entry stays in the file but holds nothing.
            bytes.replace(from, bytes.indexOf("\r\n", from) - from, value);
        }
    }

    QTemporaryDir folder_;
};

// The four files of a saved well, used both to copy a fixture whole and to compare two folders
// file by file.
const QStringList every_file = {"base_cols.ini", "graphics.ini", "input.ini", "tabs.ini"};

// A final newline adds no empty line: "a\nb\n" gives two lines. Tests that look at the end of the
// output depend on this.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The count has to be exact in both directions: "--check" alone and "--check dir extra" are both
// bad usage. No arguments at all mean the window, while a lone folder is not taken as a request to
// open it.
TEST(CommandOf, ReadsEachCommandWithItsArgumentCount) {
    using c = cli::command;
    const struct {
        QStringList args;
        c expected;
    } cases[] = {
        {{}, c::window},
        {{"--help"}, c::help},
        {{"--check", "dir"}, c::check},
        {{"--report", "dir", "out.pdf"}, c::report},
        {{"--export", "dir", "out.xlsx"}, c::export_tables},
        {{"--check"}, c::bad_usage},
        {{"--report", "dir"}, c::bad_usage},
        {{"--check", "dir", "extra"}, c::bad_usage},
        {{"--chek", "dir"}, c::bad_usage},
        {{"dir"}, c::bad_usage},
    };
    for (const auto& test : cases)
        EXPECT_EQ(cli::command_of(test.args), test.expected) << test.args.join(' ').toStdString();
}

// Told before Qt takes its own options out, so that a command needs no display.
TEST(NamesACommand, FindsACommandAmongQtsOwnOptions) {
    EXPECT_TRUE(cli::names_a_command({"-platform", "offscreen", "--check", "dir"}));
    EXPECT_TRUE(cli::names_a_command({"-h"}));
    // "fusion" is the value of -style and not a stray word. The same kind of word standing alone,
    // or after such a pair, does count, as the "dir" cases below show.
    EXPECT_FALSE(cli::names_a_command({"-style", "fusion"}));
    EXPECT_FALSE(cli::names_a_command({}));
    // A mistyped command is answered with the usage, which needs no display.
    EXPECT_TRUE(cli::names_a_command({"--chek", "dir"}));
    EXPECT_TRUE(cli::names_a_command({"dir"}));
    EXPECT_TRUE(cli::names_a_command({"-style", "fusion", "dir"}));
}

// The expected numbers are texts as the fixture stores them, decimal comma included, since loading
// does not convert the inputs. mpa is true because the stored unit is not item 0.
TEST(FolderLoad, TakesTheInputsAndTheChosenStrings) {
    const io::drawn_well doc = cli::load_folder(fixture("well"), shipped_catalogue);
    EXPECT_EQ(doc.inputs.bottom_depth, "3000");
    EXPECT_EQ(doc.inputs.fluid_density, "1,2");
    EXPECT_EQ(doc.inputs.gradient_table.cell(2, 4), "3000");
    EXPECT_EQ(doc.inputs.gauge_table.cell(6, 1), "1,7472");
    EXPECT_TRUE(doc.inputs.upper().lowest().pipe);
    EXPECT_TRUE(doc.inputs.bop_line_checked);
    EXPECT_EQ(doc.inputs.lower().lowest().pipe, "Dк=168,3мм dст=8,9мм груп.пр=N");
    EXPECT_TRUE(doc.mpa);
    EXPECT_EQ(doc.lines.text("chart3", "curv 3_title", QString()).toStdString(),
              "Предел прочности на сжатие ОК вверх, учет КЗП");
    EXPECT_EQ(doc.default_grad, calc::calc_state::start_grad);
}

TEST(FolderLoad, AFolderWithoutCatalogueKeepsTheStartedOne) {
    // The "empty" fixture has no catalogue, so the second argument alone decides. With the shipped
    // catalogue both strings get a pipe and its strengths; with an empty path, below, there is no
    // pipe and the strength stays empty.
    const io::drawn_well started = cli::load_folder(fixture("empty"), shipped_catalogue);
    EXPECT_TRUE(started.inputs.upper().lowest().pipe);
    EXPECT_TRUE(started.inputs.lower().lowest().pipe);
    EXPECT_FALSE(started.inputs.upper().lowest().collapse.empty());
    EXPECT_FALSE(started.mpa); // a file without the unit reads as Atm, as in the window

    const io::drawn_well bare = cli::load_folder(fixture("empty"), QString());
    EXPECT_FALSE(bare.inputs.upper().lowest().pipe);
    EXPECT_FALSE(bare.inputs.lower().lowest().pipe);
    EXPECT_EQ(bare.inputs.upper().lowest().collapse, "");
}

// Strength fields the file lacks take the limits of the pipe the file chooses, as choosing it
// in the window would; stored ones stand.
TEST(FolderLoad, MissingStrengthFieldsComeFromTheChosenPipe) {
    // Serves as the reference for a string that makes no choice: it holds the limits of the
    // catalogue's first entry.
    const io::drawn_well chosen = cli::load_folder(fixture("empty"), shipped_catalogue);
    // combobox2 is the pipe list of the lower string, and positions count from 0, so 1 is the
    // second entry. edit23 stores a collapse strength for that string but no burst, so one field
    // has to stand and the other has to be filled in.
    const saved_inputs folder("[combobox2]\r\n1=1\r\n[edit23]\r\n1=77\r\n");
    const io::drawn_well doc = cli::load_folder(folder.path(), shipped_catalogue);
    // The file chooses nothing for the upper string, so it falls to the first entry as in the
    // reference.
    EXPECT_EQ(doc.inputs.upper().lowest().collapse, chosen.inputs.upper().lowest().collapse);
    EXPECT_EQ(doc.inputs.lower().lowest().collapse, "77");
    EXPECT_FALSE(doc.inputs.lower().lowest().burst.empty());
    EXPECT_NE(doc.inputs.lower().lowest().burst,
              chosen.inputs.upper().lowest().burst); // the second pipe's
}

TEST(FolderLoad, TakesTheStoredDefaultGradients) {
    const saved_inputs folder("[edit1]\r\n1=3000\r\n[default_grad]\r\n1=0,01\r\n2=0,0185\r\n"
                              "3=0,023\r\n");
    // The doubles are compared exactly, so 0,0185 with its comma has to parse to the very value of
    // the literal 0.0185.
    EXPECT_EQ(cli::load_folder(folder.path(), shipped_catalogue).default_grad,
              (std::array<double, 3>{0.01, 0.0185, 0.023}));
}

// A damaged or foreign inputs file would load as a well with every field empty.
TEST(FolderLoad, RefusesAnInputsFileOfAnotherKind) {
    // Two kinds of wrong content: control bytes that make the file no text at all, and readable
    // text whose only section belongs to tabs.ini.
    for (const char* contents : {"\x01\x02\x03junk", "[tab_plast]\r\nlength=0\r\n"}) {
        const saved_inputs folder(contents);
        const run_result r = run({"--check", folder.path()});
        EXPECT_EQ(r.code, cli::exit_failed);
        // The message has to name input.ini by its full path, since the argument was only the
        // folder.
        EXPECT_NE(r.err.find(QDir(folder.path()).filePath("input.ini").toStdString()),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST(FolderLoad, ReadsTheFluidAboveCementOption) {
    // The control: the flag is off in the "well" fixture, so the true value below comes from the
    // stored entry and not from a default.
    EXPECT_FALSE(cli::load_folder(fixture("well"), shipped_catalogue).inputs.fluid_above_cement);
    const saved_inputs folder("[checkbox3]\r\n1=1\r\n");
    EXPECT_TRUE(cli::load_folder(folder.path(), shipped_catalogue).inputs.fluid_above_cement);
}

TEST(Check, PrintsEveryTabWithItsCaptionAndExitsZeroWithoutExceedance) {
    const run_result r = run({"--check", fixture("well")});
    EXPECT_EQ(r.code, cli::exit_ok) << r.out << r.err;
    const std::vector<std::string> lines = lines_of(r.out);
    // Default inputs switch on no optional case, so this is the list of the tabs that are checked
    // in every well.
    const std::vector<checks::result_tab> tabs = checks::cases_of(calc::well_inputs{});
    std::size_t tab = 0;
    for (const std::string& line : lines) {
        // Any line starting with "[" counts as a tab heading here. The fixture therefore must not
        // produce an "[i]" or "[!]" line, which would be compared with a caption and fail.
        if (line.rfind("[", 0) == 0) {
            // Stops before tabs[tab] is read out of range when there are more headings than cases.
            ASSERT_LT(tab, tabs.size());
            EXPECT_EQ(line, "[" + std::to_string(tab + 1) + "] " +
                                checks::load_case_of(tabs[tab]).caption);
            ++tab;
        }
    }
    // The loop catches wrong or surplus headings; only this comparison catches missing ones.
    EXPECT_EQ(tab, tabs.size());
    EXPECT_NE(r.out.find("Крит: прочность на разрыв с учетом КЗП не превышена"), std::string::npos);
    EXPECT_NE(r.out.find("Крит.: Давления на манометре не превышает Р опресс ПВО*80%"),
              std::string::npos);
    EXPECT_TRUE(r.err.empty());
}

TEST(Check, ExitsOneWhenALimitIsExceeded) {
    const run_result r = run({"--check", fixture("exceeded")});
    EXPECT_EQ(r.code, cli::exit_exceeded);
    // The text is cut at "z=", so the depth of the exceedance is left open.
    EXPECT_NE(r.out.find("Крит.: превышена прочность на смятие ОК верх c учетом КЗП на гл.z="),
              std::string::npos);
}

// The worst of all tabs decides: a text that is not a number, then an exceedance, then a
// critical input that is not there.
TEST(Check, ExitCodeRanksFailureExceedanceAndMissingInput) {
    // Each fixture_copy is built in place from its braces and lives as long as the table, so the
    // folders exist during every run. This form needs its constructor to stay non-explicit.
    const struct {
        const char* name;
        fixture_copy folder;
        int code;
    } cases[] = {
        {"complete well", {"well", every_file}, cli::exit_ok},
        {"exceeded", {"exceeded", every_file}, cli::exit_exceeded},
        {"tables and lines only", {"well", {"tabs.ini", "graphics.ini"}}, cli::exit_incomplete},
        {"no cement 1 length", {"well", every_file, {{"edit13", ""}}}, cli::exit_incomplete},
        {"no lower string", {"well", every_file, {{"combobox2", "-1"}}}, cli::exit_incomplete},
        // A check that is not made is never passed.
        {"ticked gauge row the table does not have",
         {"well", every_file, {{"edit25", "2"}}},
         cli::exit_incomplete},
        {"ticked gauge row without a number",
         {"well", every_file, {{"edit25", ""}}},
         cli::exit_incomplete},
        {"no tabs.ini",
         {"well", {"base_cols.ini", "graphics.ini", "input.ini"}},
         cli::exit_incomplete},
        {"no BOP test pressure", {"well", every_file, {{"edit6", ""}}}, cli::exit_incomplete},
        {"no n3 of the lower string", {"well", every_file, {{"edit35", ""}}}, cli::exit_incomplete},
        {"gauge row unticked, without a number",
         {"gauge_unticked", every_file, {{"edit25", ""}}},
         cli::exit_ok},
        {"exceeded, no cement 1 length",
         {"exceeded", every_file, {{"edit13", ""}}},
         cli::exit_exceeded},
        {"no bottom depth, gauge row not a number",
         {"well", every_file, {{"edit1", ""}, {"edit25", "x"}}},
         cli::exit_failed},
    };
    // Rows with two faults fix the ranking: an exceedance with a missing cement length exits as
    // exceeded, and a missing depth with a gauge row of "x" exits as failed.
    for (const auto& c : cases) {
        const run_result r = run({"--check", c.folder.path()});
        EXPECT_EQ(r.code, c.code) << c.name << "\n" << r.out << r.err;
        const run_result json = run({"--check", "--json", c.folder.path()});
        // Text and JSON go through the same ranking, so a script gets the same exit code in either
        // form.
        EXPECT_EQ(json.code, c.code) << c.name << " as JSON\n" << json.err;
        if (json.code == cli::exit_failed) {
            EXPECT_TRUE(json.out.empty()) << "no half document: " << json.out;
        }
    }
}

// The text goes out tab by tab: a run that stops on a bad number in the second tab has
// printed the first; the JSON document goes out whole or not at all.
TEST(Check, AStopOnBadInputKeepsTheTabsBeforeIt) {
    // "9O" ends in the letter O, not a zero, so it is a text that is not a number. edit3 is first
    // needed in the second tab, which lets the first one be printed.
    const fixture_copy folder("well", every_file, {{"edit3", "9O"}});
    const run_result text = run({"--check", folder.path()});
    EXPECT_EQ(text.code, cli::exit_failed);
    const std::vector<std::string> lines = lines_of(text.out);
    // Guards the call of front() below, which is undefined on an empty list.
    ASSERT_FALSE(lines.empty()) << text.err;
    EXPECT_EQ(lines.front(), std::string("[1] ") + checks::load_case_of(checks::result_tab::general).caption);
    EXPECT_EQ(text.out.find("[2]"), std::string::npos) << text.out;
    // The same well in JSON prints nothing, although its first tab could be calculated.
    EXPECT_TRUE(run({"--check", "--json", folder.path()}).out.empty());
}

// Scripts read stable names: the document's version, each tab's load case, and for each
// missing-input or warning record its notice and the string its text names.
TEST(Check, JsonNamesTheCasesAndTheNotices) {
    // The "empty" fixture is chosen because a well with almost nothing filled in yields many
    // missing-input records.
    const run_result r = run({"--check", "--json", fixture("empty")});
    const QJsonObject top = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    // Scripts rely on this number, so a change of the document's format has to be made here as
    // well.
    EXPECT_EQ(top["version"].toInt(), 2);
    QStringList cases;
    int notices = 0;
    for (const QJsonValue& tab : top["tabs"].toArray()) {
        cases << tab["case"].toString();
        for (const QJsonValue& value : tab["records"].toArray()) {
            const QJsonObject record = value.toObject();
            const QString kind = record["kind"].toString();
            const QString text = record["text"].toString();
            // Records of the other kinds must not carry the key at all, not even with an empty
            // value.
            if (kind != "missing_input" && kind != "warning") {
                EXPECT_FALSE(record.contains("notice")) << text.toStdString();
                continue;
            }
            ++notices;
            EXPECT_FALSE(record["notice"].toString().isEmpty()) << text.toStdString();
            EXPECT_NE(record["notice"].toString(), "none") << text.toStdString();
            // The messages use two spellings for the upper string, and neither contains the other,
            // so both are searched for.
            const bool upper = text.contains(QStringLiteral("ОК верх")) ||
                               text.contains(QStringLiteral("ОК вверх"));
            const bool lower = text.contains(QStringLiteral("ОК низ"));
            // When the text names both strings or neither, the two flags are equal and the
            // record's string has to be null; otherwise it names the one found.
            const QJsonValue expected = upper == lower ? QJsonValue()
                                        : upper        ? QJsonValue("upper")
                                                       : QJsonValue("lower");
            EXPECT_EQ(record["string"], expected) << text.toStdString();
        }
    }
    // The order matters too: the list follows the tabs as they are printed.
    EXPECT_EQ(cases, (QStringList{"wellhead", "upper_burst", "cementing", "operation", "tension"}));
    // Keeps the checks in the loop from passing only because there were no notices to look at.
    EXPECT_GT(notices, 10);
}

// The document holds the same checks as the text: per tab the memo lines in order, and the
// records marked exceeded are exactly those whose line reports an exceedance.
TEST(Check, JsonHoldsTheRecordsOfEveryTab) {
    // The three wells cover exceedances, missing inputs and a run in which everything holds.
    for (const char* well : {"exceeded", "empty", "well"}) {
        const std::vector<std::string> text = lines_of(run({"--check", fixture(well)}).out);
        const run_result r = run({"--check", "--json", fixture(well)});
        QJsonParseError error;
        // The parse error is asked for so that malformed output fails here, and not later as an
        // empty document.
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
        const QJsonObject top = doc.object();
        EXPECT_EQ(top["folder"].toString(), fixture(well));
        const QJsonArray tabs = top["tabs"].toArray();
        const std::vector<checks::result_tab> checked = checks::cases_of(calc::well_inputs{});
        // Has to hold before checked is indexed by the tab's position below.
        ASSERT_EQ(tabs.size(), static_cast<qsizetype>(checked.size()));
        // Rebuilds the text output from the JSON, heading by heading and record by record, for one
        // comparison with the printed lines at the end.
        std::vector<std::string> lines;
        for (qsizetype t = 0; t < tabs.size(); ++t) {
            const QJsonObject tab = tabs[t].toObject();
            // Tabs are numbered from 1 in the document, while t counts from 0.
            EXPECT_EQ(tab["tab"].toInt(), t + 1);
            EXPECT_EQ(tab["case"].toString().toStdString(),
                      checks::load_case_of(checked[static_cast<std::size_t>(t)]).id);
            lines.push_back("[" + std::to_string(t + 1) + "] " +
                            tab["caption"].toString().toStdString());
            for (const QJsonValue& value : tab["records"].toArray()) {
                const QJsonObject record = value.toObject();
                const std::string line = record["text"].toString().toStdString();
                lines.push_back(line);
                // Exceedance is recognised by the wording alone. "не превышена" contains
                // "превышена" as well, so says_holds is needed to take that match back.
                const bool reports_exceedance = line.find("превышена") != std::string::npos ||
                                                line.find("Превышение") != std::string::npos;
                const bool says_holds = line.find("не превыш") != std::string::npos;
                EXPECT_EQ(record["exceeded"].toBool(), reports_exceedance && !says_holds) << line;
                const QString kind = record["kind"].toString();
                // Only these four kinds compare a value with a limit, so only they carry a numeric
                // limit. A gauge record does so too but belongs to no section, which is why it is
                // left out in the next check.
                const bool evaluation =
                    kind == "burst" || kind == "collapse" || kind == "gauge" || kind == "tension";
                EXPECT_EQ(record["limit"].isDouble(), evaluation) << line;
                // The fixtures' strings are of one section.
                EXPECT_EQ(record["section"].toInt(), evaluation && kind != "gauge" ? 1 : 0) << line;
                EXPECT_EQ(record["depth"].isDouble(),
                          record["exceeded"].toBool() && kind != "gauge")
                    << line;
                EXPECT_EQ(record["severity"].toString(),
                          line.rfind("Предупр.", 0) == 0 ? "warning" : "critical")
                    << line;
            }
        }
        // The text ends with the findings under their own header.
        const auto findings = std::find(text.begin(), text.end(), "[!] Проверка исходных данных");
        // One is subtracted for the header line itself; a text without the header has no findings.
        const std::size_t finding_count =
            findings == text.end() ? 0 : static_cast<std::size_t>(text.end() - findings - 1);
        // Covers everything before the findings, so an extra, missing or reordered line in either
        // form fails.
        EXPECT_EQ(lines, std::vector<std::string>(text.begin(), findings)) << well;
        EXPECT_EQ(static_cast<std::size_t>(top["findings"].toArray().size()), finding_count)
            << well;
    }
}

// A case the inputs file switches on is checked after the others under its own number, named in
// the JSON, and met by a design, which keeps it switched on with its inputs.
TEST(Check, ACaseTheWellSwitchesOnIsCheckedAndDesignedFor) {
    // section is appended to input.ini as it stands; strings lists which strings the case's
    // records of the given kind must name, in order.
    const struct {
        const char* section;
        const char* id;
        const char* heading;
        const char* kind;
        QStringList strings;
    } cases[] = {
        {"[load_cases]\r\nevacuation=1\r\n",
         "evacuation",
         "\n[6] Полное опорожнение\n",
         "collapse",
         {"upper", "lower"}},
        // A test pressure on the lower string only: the upper string is not tested.
        {"[load_cases]\r\npressure_test=1\r\ntest_pressure_lower=35\r\n",
         "pressure_test",
         "\n[8] Опрессовка колонны\n",
         "burst",
         {"lower"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const fixture_copy well("sections", every_file);
        QFile inputs(QDir(well.path()).filePath(QStringLiteral("input.ini")));
        ASSERT_TRUE(inputs.open(QIODevice::Append));
        inputs.write(c.section);
        // Closing writes the buffered text out, so the run below sees the added section.
        inputs.close();

        const run_result text = run({"--check", well.path()});
        EXPECT_NE(text.out.find(c.heading), std::string::npos) << text.out;
        const QJsonArray tabs =
            QJsonDocument::fromJson(
                QByteArray::fromStdString(run({"--check", "--json", well.path()}).out))
                .object()["tabs"]
                .toArray();
        // Five standard tabs and the one switched on. Its printed number is its own and may be
        // higher: the pressure test is headed [8] but is the sixth in the list.
        ASSERT_EQ(tabs.size(), 6);
        const QJsonObject switched = tabs.last().toObject();
        EXPECT_EQ(switched["case"].toString(), c.id);
        QStringList strings;
        for (const QJsonValue& record : switched["records"].toArray()) {
            // Records of other kinds in the tab, such as notices, do not show which strings were
            // checked.
            if (record["kind"].toString() == c.kind)
                strings << record["string"].toString();
        }
        // A string may have several records of the kind; the first of each is kept, so the order
        // of the strings is still tested.
        strings.removeDuplicates();
        EXPECT_EQ(strings, c.strings);

        QTemporaryDir out;
        // A folder that does not exist yet, so the command has to create it.
        const QString designed = QDir(out.path()).filePath(QStringLiteral("designed"));
        const run_result design = run({"--design", well.path(), designed, "--step", "50"});
        ASSERT_EQ(design.code, cli::exit_ok) << design.out << design.err;
        const calc::well_inputs kept = cli::load_folder(designed, shipped_catalogue).inputs;
        // The written folder is loaded again, so this covers both the storing of the switched-on
        // case and its reading.
        EXPECT_EQ(kept.cases_on, std::vector<std::string>{c.id});
        EXPECT_TRUE(kept.cases == cli::load_folder(well.path(), shipped_catalogue).inputs.cases);
        // The case has to be still on in this check; otherwise an exit code of 0 would say nothing
        // about the design meeting it.
        const run_result check = run({"--check", designed});
        EXPECT_EQ(check.code, cli::exit_ok) << check.out;
        EXPECT_NE(check.out.find(c.heading), std::string::npos);
    }
}

// Strings of several sections: each record names the section of its deciding node, and an
// exceedance text names it after the string.
TEST(Check, NamesTheSectionOfAStringOfSeveral) {
    // Flattens the records to texts such as "tension lower 3", in document order, so that kind,
    // string and section can be compared in one list.
    const auto sections = [](const run_result& r) {
        std::vector<std::string> found;
        for (const QJsonValue& tab :
             QJsonDocument::fromJson(QByteArray::fromStdString(r.out))["tabs"].toArray()) {
            for (const QJsonValue& record : tab["records"].toArray()) {
                // Leaves out records whose section is not a number.
                if (record["section"].isDouble())
                    found.push_back(record["kind"].toString().toStdString() + " " +
                                    record["string"].toString().toStdString() + " " +
                                    std::to_string(record["section"].toInt()));
            }
        }
        return found;
    };
    const run_result passing = run({"--check", "--json", fixture("sections")});
    EXPECT_EQ(passing.code, cli::exit_ok) << passing.out;
    // Listed in the order of the tabs, so the same text recurs where several records of a kind
    // share their deciding section.
    const std::vector<std::string> expected = {
        "burst upper 1",    "burst upper 1",    "collapse upper 2", "collapse upper 2",
        "collapse lower 1", "collapse lower 1", "collapse upper 1", "collapse upper 1",
        "collapse lower 1", "collapse lower 1", "tension upper 2",  "tension upper 2",
        "tension lower 3",  "tension lower 3"};
    EXPECT_EQ(sections(passing), expected);

    const fixture_copy weak("sections", every_file);
    QFile inputs(QDir(weak.path()).filePath(QStringLiteral("input.ini")));
    ASSERT_TRUE(inputs.open(QIODevice::ReadOnly));
    QByteArray bytes = inputs.readAll();
    inputs.close();
    // Without this text in the fixture the replacement would do nothing, and the test would fail
    // later with a misleading message.
    ASSERT_TRUE(bytes.contains("collapse=37,30\r\n"));
    bytes.replace("collapse=37,30\r\n", "collapse=5\r\n"); // the N80 section of the lower string
    // Opening with WriteOnly empties the file first, so the shorter text leaves no remains of the
    // old one. The size is compared to catch a partial write.
    ASSERT_TRUE(inputs.open(QIODevice::WriteOnly) && inputs.write(bytes) == bytes.size());
    inputs.close();
    const run_result exceeded = run({"--check", weak.path()});
    EXPECT_EQ(exceeded.code, cli::exit_exceeded);
    // The section is named by its place in the string: the weakened one is number 2 of the lower
    // string.
    EXPECT_NE(exceeded.out.find("Крит.: превышена прочность на смятие ОК низ (секция 2) на гл.z="),
              std::string::npos)
        << exceeded.out;
    // Section 1 was not weakened, so no exceedance may name it, in either string.
    EXPECT_EQ(exceeded.out.find("(секция 1)"), std::string::npos) << exceeded.out;
}

// Output that is not JSON gives an empty list instead of an error, so callers have to look for a
// finding they expect.
std::vector<std::string> json_findings(const run_result& r) {
    std::vector<std::string> findings;
    for (const QJsonValue& finding :
         QJsonDocument::fromJson(QByteArray::fromStdString(r.out))["findings"].toArray())
        findings.push_back(finding.toString().toStdString());
    return findings;
}

// True when one line contains part anywhere in it, which lets a test leave out a line's variable
// ending.
bool holds(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

// A strength typed over the chosen pipe's is found by --check, its JSON and (through the same
// well) the report, as by the window; the exit code stays the run's.
TEST(Check, FindsAStrengthThatIsNotTheChosenPipes) {
    // edit21 is the collapse strength of the upper string; the pipe chosen in the fixture has 20,
    // so 30 is a mismatch.
    const fixture_copy folder("well", every_file, {{"edit21", "30"}});
    const run_result r = run({"--check", folder.path()});
    // The typed strength is only reported: the checks still pass with it, and a finding does not
    // change the exit code.
    EXPECT_EQ(r.code, cli::exit_ok) << r.out << r.err;
    const std::string finding =
        "Смятие ОК верх 30 МПа не совпадает со значением 20 МПа выбранной трубы ";
    const std::vector<std::string> lines = lines_of(r.out);
    const auto header = std::find(lines.begin(), lines.end(), "[!] Проверка исходных данных");
    ASSERT_NE(header, lines.end()) << r.out;
    // The braces build a list of just the lines after the header, so the same text among the tabs
    // would not count.
    EXPECT_TRUE(holds({header + 1, lines.end()}, finding)) << r.out;
    EXPECT_TRUE(holds(json_findings(run({"--check", "--json", folder.path()})), finding));
    // Asks the plausibility check directly on the loaded well, without a command around it.
    EXPECT_TRUE(holds(
        checks::plausibility_lines(cli::load_folder(folder.path(), shipped_catalogue)), finding));
}

// Without its catalogue a well's stored list positions take the program's pipes: standard error
// says so, the findings say so and name every strength that is not the pipe's now chosen.
TEST(Check, SaysAWellWasReadWithoutItsCatalogue) {
    // Leaves out base_cols.ini alone, so the stored list positions remain but the catalogue they
    // were made for is gone.
    const fixture_copy folder("well", {"graphics.ini", "input.ini", "tabs.ini"});
    const run_result r = run({"--check", folder.path()});
    // Compared whole, so the warning has to be the only thing on standard error.
    EXPECT_EQ(r.err, "Предупреждение: со скважиной не сохранен каталог труб (base_cols.ini); трубы "
                     "выбраны по сохраненным номерам строк из каталога программы " +
                         shipped_catalogue.toStdString() + "\n");
    const std::vector<std::string> lines = lines_of(r.out);
    const auto header = std::find(lines.begin(), lines.end(), "[!] Проверка исходных данных");
    // Keeps header + 1 below from stepping past the end when no findings are printed.
    ASSERT_NE(header, lines.end()) << r.out;
    const std::vector<std::string> findings(header + 1, lines.end());
    ASSERT_FALSE(findings.empty());
    // rfind with position 0 can match only at the start, so the result 0 means the line begins
    // with this text. The missing catalogue has to come first, before the strengths it explains.
    EXPECT_EQ(findings.front().rfind("Каталог труб не сохранен со скважиной", 0), 0u)
        << findings.front();
    // The 244,5 mm and 168,3 mm pipes became the catalogue's first two, of 114,30 mm.
    for (const char* strength : {"Смятие ОК верх 20 МПа не совпадает со значением 27,65 МПа",
                                 "Разрыв ОК верх 35 МПа не совпадает со значением 33,03 МПа",
                                 "Смятие ОК низ 40 МПа не совпадает со значением 34,2 МПа",
                                 "Разрыв ОК низ 60 МПа не совпадает со значением 36,89 МПа"})
        EXPECT_TRUE(holds(findings, strength)) << strength << "\n" << r.out;
    // The JSON list has to hold the same findings in the same order as the text.
    EXPECT_EQ(json_findings(run({"--check", "--json", folder.path()})), findings);

    // The control: the complete well gives neither the warning nor the finding.
    EXPECT_TRUE(run({"--check", fixture("well")}).err.empty());
    EXPECT_FALSE(holds(lines_of(run({"--check", fixture("well")}).out), "Каталог труб"));
}

// --design writes the well with the designed strings into a folder of its own, whose check
// passes for them; a string no catalogue pipe can hold keeps its pipes and exits 1.
TEST(Design, WritesAFolderWhoseCheckPasses) {
    QTemporaryDir out;
    const QString designed = QDir(out.path()).filePath(QStringLiteral("designed"));
    const run_result r = run({"--design", fixture("sections"), designed, "--step", "50"});
    ASSERT_EQ(r.code, cli::exit_ok) << r.out << r.err;
    // The upper string is designed and printed first, so its heading opens the output.
    EXPECT_EQ(r.out.rfind("ОК верх: ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nОК низ: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  секция 1: "), std::string::npos) << r.out;
    EXPECT_EQ(run({"--check", designed}).code, cli::exit_ok);
    // The settings of the search are stored with the well, which lets them be read back from the
    // written folder.
    const std::optional<calc::design_choice> choice =
        cli::load_folder(designed, shipped_catalogue).inputs.lower().designed;
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->step, 50.0);
    // The diameter is not an option: it was taken from the lower string's lowest section, and it
    // stays text as the well stores it.
    EXPECT_EQ(choice->diameter, "177,80");
    // The passport stays with the well, after the designed sections as the window writes it.
    const auto passport_of = [](const QString& folder) {
        QFile inputs(QDir(folder).filePath(QStringLiteral("input.ini")));
        const QByteArray bytes = inputs.open(QIODevice::ReadOnly) ? inputs.readAll() : QByteArray();
        // Takes everything from the passport to the end of the file. When the section is absent
        // indexOf gives -1 and mid returns the whole file, which is why the start is asserted
        // below.
        return bytes.mid(bytes.indexOf("[passport]"));
    };
    const QByteArray passport = passport_of(fixture("sections"));
    ASSERT_TRUE(passport.startsWith("[passport]\r\nfield="));
    // Both tails run to the end of the file, so equality also shows that nothing was written after
    // the passport.
    EXPECT_TRUE(passport_of(designed) == passport);
    // The designed folder is a saved well: saved again from it, it stays as it is.
    const QString again = QDir(out.path()).filePath(QStringLiteral("again"));
    // Designing a designed well with the same step has to find the same sections and write them in
    // the same form.
    ASSERT_EQ(run({"--design", designed, again, "--step", "50"}).code, cli::exit_ok);
    for (const QString& file : every_file) {
        QFile a(QDir(designed).filePath(file));
        QFile b(QDir(again).filePath(file));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly))
            << file.toStdString();
        // The bytes are compared, so even a change in the order or spelling of entries fails.
        EXPECT_EQ(a.readAll(), b.readAll()) << file.toStdString();
    }

    const fixture_copy hopeless("sections", every_file, {{"edit5", "1"}}); // КЗП 1 %
    const QString kept = QDir(out.path()).filePath(QStringLiteral("kept"));
    // The upper string is not asserted on; one string without a design is enough for this exit
    // code.
    const run_result none = run({"--design", hopeless.path(), kept});
    EXPECT_EQ(none.code, cli::exit_exceeded) << none.out;
    EXPECT_NE(none.out.find("ОК низ: подбор не найден"), std::string::npos) << none.out;
    // The folder is written despite the failure, and the lower string still has the three sections
    // it started with.
    EXPECT_EQ(cli::load_folder(kept, shipped_catalogue).inputs.lower().sections.size(), 3u);
}

// A search says how far it has got on err once it has run a second, a line at each further
// tenth of it.
TEST(Design, ProgressAfterTheFirstSecond) {
    // A clock the test moves by hand: the lambda reads now by reference, so no real time has to
    // pass.
    std::chrono::steady_clock::time_point now{};
    std::ostringstream err;
    const checks::design_progress progress =
        cli::progress_lines(err, calc::lower_string, [&now] { return now; });
    EXPECT_TRUE(progress(0.25));
    now += std::chrono::milliseconds(999);
    // One millisecond short of a second, so nothing is said, and the tenth reached is not
    // remembered as said either.
    EXPECT_TRUE(progress(0.5));
    EXPECT_EQ(err.str(), "");
    // Exactly one second, which already counts because the comparison includes it.
    now += std::chrono::milliseconds(1);
    // 0.55 gives 50 %, unsaid until now, and 0.61 gives 60 %. 0.68 is still the sixth tenth and
    // stays silent; 0.95 jumps to 90 % without lines for 70 and 80, and 1.0 gives 100 %.
    for (const double share : {0.55, 0.61, 0.68, 0.95, 1.0})
        EXPECT_TRUE(progress(share));
    EXPECT_EQ(err.str(), "ОК низ: подбор, 50 %\nОК низ: подбор, 60 %\nОК низ: подбор, 90 %\n"
                         "ОК низ: подбор, 100 %\n");
}

// OUT holds exactly the designed well: a file of another well there that the designed one
// lacks goes, a section of the source that reading ignores is not carried over, and a file of
// the user's own stays.
TEST(Design, OutHoldsExactlyTheDesignedWell) {
    // The source lacks tabs.ini and graphics.ini, the two files that have to disappear from the
    // output folder.
    fixture_copy source("sections", {QStringLiteral("base_cols.ini"), QStringLiteral("input.ini")});
    QFile inputs(QDir(source.path()).filePath(QStringLiteral("input.ini")));
    ASSERT_TRUE(inputs.open(QIODevice::Append));
    // An entry with an empty pipe and a number beyond the string's own sections.
    inputs.write("[lower_section5]\r\npipe=\r\ncollapse=1\r\n");
    inputs.close();
    // The output folder starts as a complete saved well of another kind, so each of its four files
    // has to be either replaced or removed.
    const fixture_copy out("exceeded", every_file);
    const QDir target(out.path());
    QFile own(target.filePath(QStringLiteral("notes.txt")));
    // write returns the number of bytes taken, 4 for "mine".
    ASSERT_TRUE(own.open(QIODevice::WriteOnly) && own.write("mine") == 4);
    own.close();

    const run_result r = run({"--design", source.path(), out.path(), "--step", "50"});
    ASSERT_EQ(r.code, cli::exit_ok) << r.out << r.err;
    EXPECT_FALSE(target.exists(QStringLiteral("tabs.ini")));
    EXPECT_FALSE(target.exists(QStringLiteral("graphics.ini")));
    EXPECT_TRUE(target.exists(QStringLiteral("notes.txt")));
    QFile written(target.filePath(QStringLiteral("input.ini")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Reading skips this section, but the source's entries are the base of the written file, so it
    // would survive if the old sections were not cleared first.
    EXPECT_FALSE(written.readAll().contains("lower_section5"));
    // No exceedance from the other well's tables; the gauge check is not made without tables.
    const run_result check = run({"--check", out.path()});
    // Incomplete rather than exceeded: with the foreign tables left in place, the check would have
    // had gauge rows that are not this well's.
    EXPECT_EQ(check.code, cli::exit_incomplete) << check.out << check.err;
    EXPECT_NE(check.out.find("строка манометра №1, учитываемая в расчете, не заполнена"),
              std::string::npos)
        << check.out;
}

TEST(Design, RefusesBadOptions) {
    QTemporaryDir out;
    // The last row has no bad option: it names the source as its own output folder and is refused
    // by the check on output paths. The other rows stop while the arguments are parsed.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--design", fixture("sections")}, "Неверные аргументы"},
        {{"--design", fixture("sections"), out.path(), "--step", "0"},
         "--step ждет положительное число"},
        {{"--design", fixture("sections"), out.path(), "--max-sections", "2,5"}, "целое число"},
        // Beyond the design's limit, beyond an int, or what would exhaust memory.
        {{"--design", fixture("sections"), out.path(), "--max-sections", "11"},
         "--max-sections ждет целое число от 1 до 10 (наибольшее число секций подбора), а не «11»"},
        {{"--design", fixture("sections"), out.path(), "--max-sections", "3e9"},
         "--max-sections ждет целое число от 1 до 10"},
        {{"--design", fixture("sections"), out.path(), "--max-sections", "2147483647"},
         "--max-sections ждет целое число от 1 до 10"},
        {{"--design", fixture("sections"), out.path(), "--max-sections", "0"},
         "--max-sections ждет целое число от 1 до 10"},
        {{"--design", fixture("sections"), out.path(), "--threads", "резная"}, "резьба «резная»"},
        {{"--design", fixture("sections"), out.path(), "--shoe", "1"},
         "неизвестный параметр --shoe"},
        {{"--design", fixture("sections"), fixture("sections")}, "это файл настроек скважины"},
    };
    for (const auto& c : cases) {
        const run_result r = run(c.args);
        EXPECT_EQ(r.code, cli::exit_failed) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // No design may be printed, so the refusal has to come before the search.
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

// A passport the inputs file cannot hold, read from a well file in UTF-8, is refused as the
// window refuses to save it, before anything is written.
TEST(Design, RefusesAPassportTheInputsFileCannotHold) {
    io::stored_well well = io::read_well(fixture("sections"));
    calc::well_passport passport;
    // First set to a name the files can hold, because the bytes are made in their own encoding;
    // the letter they lack is put in afterwards, once the well is a text.
    passport.well = "Скважина 1";
    io::passport_to_ini(well.inputs.settings, passport);
    QString text = io::settings_text(io::well_file_bytes(
        well.catalogue.settings, well.tables.settings, well.inputs.settings, well.lines.settings));
    text.replace(QStringLiteral("Скважина 1"), QStringLiteral("Скважина α1"));
    QTemporaryDir scratch;
    const QString source = scratch.filePath(QStringLiteral("utf8.well.ini"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The three leading bytes are the UTF-8 byte order mark, which tells this file apart from one
    // in Windows-1251.
    file.write("\xEF\xBB\xBF" + text.toUtf8());
    file.close();

    const QString target = scratch.filePath(QStringLiteral("designed"));
    const run_result r = run({"--design", source, target, "--step", "50"});
    EXPECT_EQ(r.code, cli::exit_failed);
    // Compared whole: the message names the field, quotes only the character that cannot be
    // stored, and says that nothing was saved.
    EXPECT_EQ(r.err, "В поле «Скважина» паспорта скважины есть символы, которых нет в кодировке "
                     "файлов скважины (Windows-1251): «α». Замените их: файл сохранил бы каждый "
                     "как «?». Ничего не сохранено.\n");
    EXPECT_TRUE(r.out.empty()) << r.out;
    // Not even the output folder may appear, since the passport is refused before it would be
    // created.
    EXPECT_FALSE(QFileInfo::exists(target));
}

// A stored design's number of sections out of its range is named, not cast.
TEST(Check, NamesAStoredNumberOfSectionsOutOfRange) {
    // 1e300 is a whole number but far beyond any integer type, so casting it before a range check
    // would be undefined.
    const saved_inputs folder("[edit1]\r\n1=3000\r\n[upper_design]\r\nmax_sections=1e300\r\n");
    const run_result r = run({"--check", folder.path()});
    // The entry is replaced by 4 and reported; it must not fail the run.
    EXPECT_NE(r.code, cli::exit_failed) << r.err;
    EXPECT_NE(r.err.find("input.ini прочитан не полностью: в разделе [upper_design] "
                         "max_sections=1e300 не целое число от 1 до 10, взято 4."),
              std::string::npos)
        << r.err;
}

TEST(Check, AnUntickedGaugeRowIsLeftOutAndSaidSo) {
    const run_result ticked = run({"--check", fixture("well")});
    const run_result unticked = run({"--check", fixture("gauge_unticked")});
    EXPECT_EQ(unticked.code, cli::exit_ok) << unticked.err;
    // The note on the unticked row comes before the first tab, so it has to be the very first
    // line.
    EXPECT_EQ(lines_of(unticked.out).front(),
              "[i] Строка манометра в расчете: не используется: флажок «Учитывать в расчете "
              "строку №» снят");
    // Present with the row ticked and absent without it, which shows that the check is left out
    // and not just passed.
    const std::string gauge_line = "Крит.: Давления на манометре не превышает Р опресс ПВО*80%";
    EXPECT_NE(ticked.out.find(gauge_line), std::string::npos);
    EXPECT_EQ(unticked.out.find(gauge_line), std::string::npos) << unticked.out;
    EXPECT_EQ(ticked.out.find("[i]"), std::string::npos);
}

// The memo of each tab says which check was not made and why: a folder without its tables
// has no gauge row to take, and a string without n3 no check against Q / n3.
TEST(Check, AFolderWithoutItsTablesSaysTheGaugeRowIsMissing) {
    // Two inputs are missing at once: the tables, and through edit30 the n3 of the upper string.
    // Each has to be named in its own message.
    const fixture_copy folder("well", {"base_cols.ini", "graphics.ini", "input.ini"},
                              {{"edit30", ""}});
    const run_result r = run({"--check", folder.path()});
    EXPECT_EQ(r.code, cli::exit_incomplete);
    const std::vector<std::string> lines = lines_of(r.out);
    const auto tab =
        std::find(lines.begin(), lines.end(), std::string("[1] ") + checks::load_case_of(checks::result_tab::general).caption);
    ASSERT_NE(tab, lines.end()) << r.out;
    // Makes sure there is a line after the heading before it is read.
    ASSERT_NE(tab + 1, lines.end());
    // The notice has to stand directly under the heading of the first tab.
    EXPECT_EQ(tab[1], "Крит: строка манометра №1, учитываемая в расчете, не заполнена (нужны Zmin, "
                      "Zmax, P град и P на маном.)");
    EXPECT_NE(r.out.find("Крит: не указан запас n3 ОК верх, проверка с учетом n3 не выполнена"),
              std::string::npos)
        << r.out;
}

TEST(Check, FailuresExitTwoWithTheMessageOnStandardError) {
    // Covers failures from different places: a number that does not parse, a folder that is not
    // there, a file that is no well, a folder without saved files, a wrong argument count and an
    // output folder that does not exist.
    const struct {
        QStringList args;
        const char* message_part;
    } cases[] = {
        {{"--check", fixture("bad_number")}, "поле «Плотность жидкости в скважине»: \"1.2\""},
        {{"--check", fixture("missing")}, "missing: папка не найдена"},
        {{"--check", fixture("well/tabs.ini")}, "tabs.ini: в нем нет раздела [well]"},
        {{"--check", QStringLiteral(FIXTURE_DIR)}, "нет файлов"},
        {{"--report", fixture("well")}, "Неверные аргументы"},
        {{"--export", fixture("well"), fixture("no_such_folder/out.xlsx")},
         "Не удалось записать файл"},
    };
    for (const auto& test : cases) {
        const run_result r = run(test.args);
        EXPECT_EQ(r.code, cli::exit_failed) << test.message_part;
        EXPECT_NE(r.err.find(test.message_part), std::string::npos) << r.err;
    }
}

// The program's own files and the folder's settings stand as they were after a command told to
// write over them, by any name.
TEST(ProtectedOutputs, AreRefusedAndKeptWhateverTheyAreCalled) {
    QTemporaryDir program;
    const fixture_copy well("well", every_file);
    const QDir own(program.path());
    // All three files get the same content, the workbook too. Nothing here opens it as a workbook;
    // what matters is which file a path leads to.
    for (const char* name : {"obj_plast.xlsx", "base_cols_default.ini", "base_cols.ini"})
        ASSERT_TRUE(QFile::copy(SHIPPED_DATA_DIR "/base_cols_default.ini",
                                own.filePath(QString::fromLatin1(name))));
    // A symbolic link, which resolving the path leads back to the template.
    ASSERT_TRUE(QFile::link(own.filePath(QStringLiteral("obj_plast.xlsx")),
                            own.filePath(QStringLiteral("link.xlsx"))));
    // A second name of the same file, which no path comparison can tell.
    ASSERT_EQ(::link(QFile::encodeName(own.filePath(QStringLiteral("base_cols.ini"))).constData(),
                     QFile::encodeName(own.filePath(QStringLiteral("hard.xlsx"))).constData()),
              0);
    // The order is catalogue, workbook template, shipped catalogue.
    const cli::program_files files{own.filePath(QStringLiteral("base_cols.ini")),
                                   own.filePath(QStringLiteral("obj_plast.xlsx")),
                                   own.filePath(QStringLiteral("base_cols_default.ini"))};
    const QString in_well = well.path() + QLatin1Char('/');
    // target is the path as the user would type it and kept the file it leads to, whose bytes must
    // not change.
    const struct {
        const char* command;
        QString target;
        QString kept;
    } cases[] = {
        {"--export", files.workbook_template, files.workbook_template},
        {"--report", own.filePath(QStringLiteral("link.xlsx")), files.workbook_template},
        {"--export", own.filePath(QStringLiteral("hard.xlsx")), files.catalogue},
        {"--export",
         own.filePath(QStringLiteral("../") + own.dirName() +
                      QStringLiteral("/base_cols_default.ini")),
         files.shipped_catalogue},
        {"--report", files.catalogue, files.catalogue},
        {"--export", in_well + QStringLiteral("input.ini"), in_well + QStringLiteral("input.ini")},
        {"--report", in_well + QStringLiteral("./tabs.ini"), in_well + QStringLiteral("tabs.ini")},
    };
    for (const auto& c : cases) {
        QFile kept(c.kept);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        const QByteArray before = kept.readAll();
        // Closed before the command runs and opened again after it, so the second read takes the
        // file's content at that time.
        kept.close();
        std::ostringstream out;
        std::ostringstream err;
        const int code = cli::run_command({QString::fromLatin1(c.command), well.path(), c.target},
                                          files, out, err);
        EXPECT_EQ(code, cli::exit_failed) << c.target.toStdString();
        // The message repeats the path as it was given, not the resolved one, even for the links
        // and the paths with "..".
        EXPECT_EQ(err.str().rfind("Нельзя записать файл " + c.target.toStdString() + ": это ", 0),
                  0u)
            << err.str();
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), before) << c.target.toStdString();
    }
}

// Standard output that takes nothing, as a full disk or /dev/full.
class refusing_output : public std::streambuf {
protected:
    // A stream writes through overflow or xsputn, so both have to refuse; either makes the stream
    // above go bad.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(Check, AFailedWriteToStandardOutputExitsTwoAndSaysSo) {
    for (const char* command : {"--check", "--help"}) {
        // Made anew for each command, because the stream keeps its error state after the first
        // failed write.
        refusing_output full;
        std::ostream out(&full);
        std::ostringstream err;
        // command is a plain pointer, so one side has to be a std::string for the characters to be
        // compared. --help takes no folder; --check needs one.
        const QStringList args = command == std::string("--help")
                                     ? QStringList{QString::fromLatin1(command)}
                                     : QStringList{QString::fromLatin1(command), fixture("well")};
        // Called directly because run always captures the output in a stream that accepts it.
        const int code = cli::run_command(
            args, {shipped_catalogue, QStringLiteral(SHIPPED_DATA_DIR "/obj_plast.xlsx")}, out,
            err);
        EXPECT_EQ(code, cli::exit_failed) << command;
        EXPECT_EQ(err.str(), "Не удалось записать результат в стандартный вывод.\n") << command;
    }
}

// A stored length beyond the cap is cut as in the window, and said on standard error naming
// the file, instead of silently.
TEST(Check, SaysWhichFileWasReadOnlyInPart) {
    QTemporaryDir folder;
    QFile tables(folder.filePath(QStringLiteral("tabs.ini")));
    ASSERT_TRUE(tables.open(QIODevice::WriteOnly));
    // The length promises two billion rows but the file holds none, so the note is given for the
    // stored length and not for rows found.
    tables.write("[tab_plast]\r\nlength=2000000000\r\n");
    tables.close();
    const run_result r = run({"--check", folder.path()});
    EXPECT_NE(r.err.find("tabs.ini прочитан не полностью: в разделе [tab_plast] указана длина "
                         "2000000000, прочитаны только первые 10000 строк."),
              std::string::npos)
        << r.err;
}

// A saved folder kept in one well file, as the window's "Сохранить скважину…" writes it.
class well_file_of {
public:
    explicit well_file_of(const QString& folder, const char* name = "well.well.ini")
        : path_(scratch_.filePath(QString::fromLatin1(name))) {
        // Read as stored and not through load_folder, so the well file holds the folder's own
        // entries and not values filled in by loading.
        const io::stored_well well = io::read_well(folder);
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(io::well_file_bytes(well.catalogue.settings, well.tables.settings,
                                           well.inputs.settings, well.lines.settings)) < 0)
            ADD_FAILURE() << "cannot write " << path_.toStdString();
    }
    const QString& path() const { return path_; }

private:
    // Has to be declared before path_, because members are initialised in the order of their
    // declaration and path_ is made from this folder.
    QTemporaryDir scratch_;
    QString path_;
};

// An unreadable file and an empty one both give an empty array, so a caller comparing two files
// has to check for emptiness as well.
QByteArray bytes_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every command takes a well file where it takes a folder, and a folder's input.ini as the
// folder: the same output and exit code as for the folder.
TEST(WellFile, EveryCommandReadsItAsTheFolder) {
    // The list includes wells that fail, exceed or have no catalogue, so the error texts and exit
    // codes are compared and not only good output.
    for (const char* name :
         {"well", "exceeded", "bad_number", "gauge_unticked", "sections", "empty"}) {
        const well_file_of well(fixture(name));
        const run_result by_folder = run({"--check", fixture(name)});
        for (const QString& path : {well.path(), fixture(name) + QStringLiteral("/input.ini")}) {
            const run_result r = run({"--check", path});
            EXPECT_EQ(r.code, by_folder.code) << name << ' ' << path.toStdString();
            EXPECT_EQ(r.out, by_folder.out) << name;
            // Equal messages mean that none of them may depend on how the well was named on the
            // command line.
            EXPECT_EQ(r.err, by_folder.err) << name;
        }
    }

    const well_file_of well(fixture("sections"));
    QTemporaryDir out;
    const QDir into(out.path());
    const run_result json = run({"--check", "--json", well.path()});
    // Only the code is compared with the folder's: the document holds the path it was given, so
    // the two texts differ.
    EXPECT_EQ(json.code, run({"--check", "--json", fixture("sections")}).code);
    EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).isObject());
    // The report is read back in the report's own tests.
    EXPECT_EQ(run({"--export", well.path(), into.filePath(QStringLiteral("t.xlsx"))}).code,
              cli::exit_ok);
    EXPECT_FALSE(bytes_of(into.filePath(QStringLiteral("t.xlsx"))).isEmpty());

    // The design of a well file writes the folder the design of its folder writes.
    const QString from_file = into.filePath(QStringLiteral("from_file"));
    const QString from_folder = into.filePath(QStringLiteral("from_folder"));
    // For a well file the unchanged groups are written from their parsed settings, for a folder
    // they are copied from its files; the loop below requires both ways to give the same bytes.
    ASSERT_EQ(run({"--design", well.path(), from_file, "--step", "50"}).code, cli::exit_ok);
    ASSERT_EQ(run({"--design", fixture("sections"), from_folder, "--step", "50"}).code,
              cli::exit_ok);
    for (const QString& file : every_file) {
        const QByteArray written = bytes_of(QDir(from_file).filePath(file));
        // Two missing files would compare as equal, so each has to be shown to exist with content
        // first.
        EXPECT_FALSE(written.isEmpty()) << file.toStdString();
        EXPECT_EQ(written, bytes_of(QDir(from_folder).filePath(file))) << file.toStdString();
    }
}

// A well file is refused as an output of the command that reads it, and a file that is no
// well file is refused naming it; either exits 2 and leaves the file as it was.
TEST(WellFile, RefusalsNameTheFileAndKeepIt) {
    const well_file_of well(fixture("well"));
    const QByteArray before = bytes_of(well.path());
    for (const char* command : {"--report", "--export"}) {
        // The well file is named both as the input and as the output.
        const run_result r = run({command, well.path(), well.path()});
        EXPECT_EQ(r.code, cli::exit_failed) << command;
        EXPECT_EQ(r.err.rfind("Нельзя записать файл " + well.path().toStdString() +
                                  ": это файл настроек скважины",
                              0),
                  0u)
            << r.err;
    }
    // Checked after both commands, so a write by either of them would show.
    EXPECT_EQ(bytes_of(well.path()), before);

    // A settings file other than input.ini does not stand for its folder, so it is read as a well
    // file and has to fail as one.
    const QString tables = fixture("well") + QStringLiteral("/tabs.ini");
    const run_result other = run({"--check", tables});
    EXPECT_EQ(other.code, cli::exit_failed);
    EXPECT_EQ(other.err, "Не удалось прочитать файл " + tables.toStdString() +
                             ": в нем нет раздела [well], это не файл скважины\n");
    EXPECT_TRUE(other.out.empty());
}

TEST(Help, PrintsTheUsage) {
    const run_result r = run({"--help"});
    EXPECT_EQ(r.code, cli::exit_ok);
    for (const char* option : {"--report", "--check", "--export", "--help"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
    // The two spaces on each side tie the match to the list of exit codes, so a digit elsewhere in
    // the usage does not count.
    for (const char* code : {"  0  ", "  1  ", "  2  ", "  3  "})
        EXPECT_NE(r.out.find(code), std::string::npos) << code;
}

// The manual page lists every option and exit code --help prints.
TEST(Help, TheManualPageListsWhatHelpLists) {
    QFile page(QStringLiteral(MANUAL_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const std::string manual = page.readAll().toStdString();
    const std::string usage = run({"--help"}).out;
    int options = 0;
    // Walks through every "--" of the usage and goes on from the end of the option just read. An
    // option at the very end makes the position npos, and the next search ends the loop.
    for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at)) {
        const std::size_t end = usage.find_first_of(" \n,):", at);
        // Takes the name without its two hyphens: from "--check " it is "check".
        const std::string option = usage.substr(at + 2, end - at - 2);
        // Every hyphen of an option is escaped in the page.
        std::string escaped;
        // "max-sections" becomes "max\-sections", since the page escapes the hyphens inside a name
        // as well as the two before it.
        for (const char c : option)
            escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(manual.find("\\-\\-" + escaped), std::string::npos) << option;
        ++options;
        at = end;
    }
    // Fails when the search stops recognising options, which would otherwise leave the loop with
    // nothing to compare.
    EXPECT_GE(options, 4);
    int codes = 0;
    for (const std::string& line : lines_of(usage)) {
        // An exit code's line starts with two spaces, one digit and a space, as in "  0  ". The
        // length is tested first so that line[3] exists.
        if (line.size() > 3 && line.rfind("  ", 0) == 0 &&
            std::isdigit(static_cast<unsigned char>(line[2])) && line[3] == ' ') {
            // In the page each code stands alone on a line in bold, so the newline is part of what
            // is looked for.
            EXPECT_NE(manual.find(std::string(".B ") + line[2] + "\n"), std::string::npos) << line;
            ++codes;
        }
    }
    EXPECT_EQ(codes, 4);
}

} // namespace

TEST(Check, ListsImplausibleInputsAfterTheTabs) {
    // The value of edit2 lies far below the bottom depth of 3500 given in edit1: both are valid
    // numbers but cannot be true together.
    const saved_inputs folder("[edit1]\r\n1=3500\r\n[edit2]\r\n1=99999\r\n");
    const run_result r = run({"--check", folder.path()});
    // An implausible input is a finding and not a failure, so the tabs are still checked and
    // printed.
    EXPECT_NE(r.code, cli::exit_failed) << r.err;
    const std::vector<std::string> lines = lines_of(r.out);
    const auto header = std::find(lines.begin(), lines.end(), "[!] Проверка исходных данных");
    ASSERT_NE(header, lines.end()) << r.out;
    ASSERT_NE(header + 1, lines.end());
    // The first line under the header has to be this finding, with the bottom depth in its text.
    EXPECT_NE(header[1].find("больше глубины забоя 3500"), std::string::npos) << header[1];

    // The control: a plausible well prints no header at all, rather than one with nothing under
    // it.
    EXPECT_EQ(run({"--check", fixture("well")}).out.find("[!]"), std::string::npos);
}
