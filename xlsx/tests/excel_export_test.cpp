/*
 * Exports pairs of tables into copies of the shipped template and checks the saved workbook as
 * cells read back and as zip entries compared byte for byte. table() wraps plain rows in the shape
 * the export takes, expected_book() predicts the cells by editing the template's own contents, and
 * read_book() supplies what was really written. Failing exports go through expect_failure(), which
 * compares a snapshot of the test folder from before the call with one from after it. The fixture
 * gives every test a fresh folder, so tests share nothing but the cached contents of the shipped
 * template. Sheet numbers in cell keys are 1-based tab positions, not the numbers in part names.
 */
#include "xlsx/excel_export.h"

#include "test_support.h"

#include <pugixml.hpp>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace {

using namespace xlsx_test;
using rows_t = std::vector<std::vector<std::string>>;

// Valid for the tab order of the shipped template, where the first tab lives in sheet1.xml and the
// second in sheet2.xml. Once a workbook has been reordered these names no longer tell which table
// a part receives.
const char* const sheet1_part = "xl/worksheets/sheet1.xml";
const char* const sheet2_part = "xl/worksheets/sheet2.xml";

// A table as the window holds it: a heading row, then data rows whose column 0 is the
// row number, which the export leaves out.
calc::grid_texts table(const rows_t& data_rows, int columns) {
    // `columns` counts the exported columns only. The heading row gets one cell more for the row
    // number, so 8 exported columns make 9 headings.
    calc::grid_texts grid;
    grid.rows.push_back(
        std::vector<std::string>(static_cast<std::size_t>(columns) + 1, "заголовок"));
    for (std::size_t r = 0; r < data_rows.size(); ++r) {
        // Row numbers start at 1, and a short data row stays short: {"2", "3"} as the second row
        // becomes {"2", "2", "3"}, with no padding up to `columns`.
        std::vector<std::string> row{std::to_string(r + 1)};
        row.insert(row.end(), data_rows[r].begin(), data_rows[r].end());
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

// How read_xlsx.py reports the cell the export makes of a text: its kind, then its value.
std::string read_back(const std::string& text) {
    // Whether a text counts as a number is asked of the exporter itself, so the tests built on
    // this helper do not prove that rule. NumbersBecomeNumberCellsOtherTextsStayTexts pins it with
    // literal results.
    const xlsx::cell_value cell = xlsx::exported_cell(text);
    if (!cell.number)
        return "str:" + text;
    // The longest output of %.17g has 24 characters (sign, 17 digits, point, and an exponent such
    // as e-308), so 32 leaves room for the terminator.
    char digits[32];
    // 17 significant digits tell any two doubles apart, so equal strings mean the very same number
    // was stored.
    std::snprintf(digits, sizeof digits, "%.17g", *cell.number);
    return std::string("num:") + digits;
}

// What openpyxl should find after the export: the template's cells, with rows 2..n+1 of
// a sheet replaced by the first n data rows of its table.
book_contents expected_book(book_contents expected, int sheet, const rows_t& data_rows,
                            int exported_rows, int columns) {
    // The loop header has no increment because the body advances the iterator: erase() returns the
    // next one, and the erased one may not be used again.
    for (auto it = expected.cells.begin(); it != expected.cells.end();) {
        xlsx::cell_pos pos;
        // `pos` is read only after parse_cell_ref has accepted the reference. With exported_rows
        // at 0 the range 2..1 is empty, so a table without rows leaves the template's cells of
        // that sheet expected as they were.
        const bool in_block = it->first.first == sheet &&
                              xlsx::parse_cell_ref(it->first.second, pos) && pos.row >= 2 &&
                              pos.row <= exported_rows + 1 && pos.column <= columns;
        it = in_block ? expected.cells.erase(it) : std::next(it);
    }
    // Data index 0 goes to sheet row 2, below the template's heading, and column index 0 to column
    // A; r = 2, c = 7 is H4.
    for (int r = 0; r < exported_rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const auto& row = data_rows[static_cast<std::size_t>(r)];
            // A row shorter than `columns`, even one with no cells, reads as empty texts on its
            // right.
            const std::string text =
                static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : "";
            // An empty text clears its cell, so nothing is expected there. A lone "\r" is not
            // empty and is expected back as a text cell.
            if (!text.empty())
                expected.cells[{sheet, xlsx::cell_ref(r + 2, c + 1)}] = read_back(text);
        }
    return expected;
}

// The structure Excel insists on before it offers a repair: rows ascending, cells
// ascending within a row and belonging to it, no duplicates.
void expect_sound_sheet(const std::string& xml, const std::string& part) {
    // The ASSERTs in here leave only this function; the calling test goes on to its next check.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str())) << part;
    int previous_row = 0;
    for (pugi::xml_node row : doc.document_element().child("sheetData").children("row")) {
        // A row without r= reads as 0 and fails the comparison, so implicit positions are refused
        // along with duplicates and wrong order.
        const int r = row.attribute("r").as_int();
        EXPECT_GT(r, previous_row) << part;
        previous_row = r;
        int previous_column = 0;
        for (pugi::xml_node cell : row.children("c")) {
            xlsx::cell_pos pos;
            // The comparisons below need a parsed position, so an unreadable reference ends the
            // check here.
            ASSERT_TRUE(xlsx::parse_cell_ref(cell.attribute("r").value(), pos)) << part;
            EXPECT_EQ(pos.row, r) << part;
            EXPECT_GT(pos.column, previous_column) << part;
            previous_column = pos.column;
        }
    }
}

// pugixml returns null handles for absent nodes, so a sheet without a dimension yields an empty
// string and the caller's comparison fails instead of crashing.
std::string dimension_of(const std::string& xml) {
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    return doc.document_element().child("dimension").attribute("ref").value();
}

// Gives a test its own temporary folder holding a copy of the shipped template. The tests may
// damage, link to or overwrite anything in that folder, because the shipped file itself is only
// read.
class ExcelExport : public ::testing::Test {
protected:
    void SetUp() override {
        dir = make_temp_dir();
        template_path = dir / "obj_plast.xlsx";
        fs::copy_file(SHIPPED_TEMPLATE, template_path);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The shipped template as openpyxl reads it, read once for all tests.
    static const book_contents& template_book() {
        // Initialised at the first call and const afterwards, so no test can disturb what another
        // one compares with.
        static const book_contents book = read_book(SHIPPED_TEMPLATE);
        return book;
    }

    // Runs an export that must fail, and checks that it said so naming `named`, and that
    // nothing in the folder changed: template, an existing target, no leftovers.
    void expect_failure(const std::string& template_arg, const std::string& target_arg,
                        const std::string& named, const rows_t& gradient = {{"1"}},
                        const rows_t& gauge = {{"1"}}) {
        // The snapshot has to be taken after the caller has put its target and broken template in
        // place and before the export runs; anything created later would show up as a difference.
        const auto before = folder_snapshot(dir);
        try {
            xlsx::excel_export(template_arg, target_arg, table(gradient, 8), table(gauge, 6));
            // Non-fatal, so the folder comparison at the end still runs and also shows what a
            // wrongly successful export left behind.
            ADD_FAILURE() << "export succeeded into " << target_arg;
        } catch (const xlsx::workbook_error& error) {
            // An empty `named` skips the message check, for the case where there is no path to
            // quote.
            if (!named.empty()) {
                // The guillemets make the whole path match. Without them a folder's path would
                // also be found as the beginning of the path of a file inside it.
                EXPECT_NE(std::string(error.what()).find("«" + named + "»"), std::string::npos)
                    << error.what();
            }
        }
        EXPECT_EQ(folder_snapshot(dir), before);
    }

    // Set in SetUp and removed with all its contents in TearDown, so files a test creates here
    // need no cleanup of their own.
    fs::path dir;
    fs::path template_path;
};

// One pair of tables with the number of rows that should reach the sheets. The counts are written
// by hand, not computed with exported_row_count, so a wrong count in the exporter cannot hide in
// the expectation.
struct export_case {
    const char* name;
    rows_t gradient;
    rows_t gauge;
    int gradient_rows;
    int gauge_rows;
};

// Checks three things per case: the cells, the order and bytes of the zip entries, and that the
// template stays as it was. An export with nothing to write must still produce a complete
// workbook.
TEST_F(ExcelExport, WritesTheTablesReadBackCellByCell) {
    const rows_t three_gradient = {
        {"0", "1200", "1,00", "11,77", "1,70", "20,01", "2,20", "25,90"},
        {"1200", "2450", "1,05", "25,23", "1,75", "42,04", "2,25", "54,05"},
        {"2450", "3100", "1,10", "33,45", "1,80", "54,74", "2,30", "69,94"},
    };
    const rows_t three_gauge = {
        {"0", "1200", "1,00", "0", "11,77", "5,5"},
        {"1200", "2450", "1,05", "11,77", "25,23", "12,1"},
        {"2450", "3100", "1,10", "25,23", "33,45", "16,0"},
    };
    // Rows are counted up to the last one with visible text in an exported column. In the case
    // with the blank row in between, the gradient table has four rows, but the fourth holds only
    // "\r" and "", so 3 are exported; its gauge table starts with a row of no cells, which still
    // counts because a filled one follows, giving 2. In the carriage-return case, the "5" at the
    // end of the second row alone keeps that row.
    const export_case cases[] = {
        {"empty tables", {}, {}, 0, 0},
        {"blank rows only", {{"", "\r"}, {"\r", "", "", "", "", "", "", "\r"}}, {{""}}, 0, 0},
        {"three rows", three_gradient, three_gauge, 3, 3},
        {"one table empty", three_gradient, {}, 3, 0},
        {"blank row in between is written empty, rows after it kept",
         {three_gradient[0], {"", "", "", "", "", "", "", ""}, three_gradient[2], {"\r", ""}},
         {{}, three_gauge[1]},
         3,
         2},
        {"carriage-return cells exported as they are within the rows",
         {{"\r", "1200", "\r", "11,77", "", "", "", "\r"},
          {"\r", "\r", "\r", "\r", "\r", "\r", "\r", "5"}},
         {{"\r", "\r", "\r", "\r", "\r", "x"}},
         2,
         1},
        {"Cyrillic, decimal commas, XML specials, spaces and line breaks",
         {{"ниже башмака", "1,05", "<&>\"'", " с пробелами ", "две\nстроки", "Ёё", "=1+2", "a\tb"}},
         {{"Манометр №1", "0,5", "ПВО", "≥ 10", "½", "€"}},
         1,
         1},
        {"short rows count as empty cells on the right", {{"1"}, {"2", "3"}}, {{"", "4"}}, 2, 1},
    };

    const book_contents& original = template_book();
    // Taken once before the loop as the reference for order and bytes.
    const auto template_entries = zip_entries(template_path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A Cyrillic file name, so that paths outside ASCII are covered as well.
        const fs::path target = dir / "выгрузка.xlsx";
        xlsx::excel_export(template_path.string(), target.string(), table(c.gradient, 8),
                           table(c.gauge, 6));

        // The inner call edits tab 1 and the outer call tab 2 of its result; tab 3 passes through
        // both unchanged and is thereby expected to equal the template.
        const book_contents expected =
            expected_book(expected_book(original, 1, c.gradient, c.gradient_rows, 8), 2, c.gauge,
                          c.gauge_rows, 6);
        const book_contents got = read_book(target);
        EXPECT_EQ(got.titles, original.titles);
        EXPECT_EQ(got.cells, expected.cells);

        // Only the sheets that received rows change; every other part, the third sheet
        // included, keeps its bytes, and the entries keep their order.
        const auto entries = zip_entries(target);
        // Fatal, because the loop below indexes both lists with the same i.
        ASSERT_EQ(entries.size(), template_entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string& name = entries[i].name;
            EXPECT_EQ(name, template_entries[i].name);
            // A table without exported rows must leave its part byte for byte as it was, not
            // merely equal in content.
            const bool written = (name == sheet1_part && c.gradient_rows > 0) ||
                                 (name == sheet2_part && c.gauge_rows > 0);
            if (written) {
                expect_sound_sheet(entries[i].data, name);
                const int rows = name == sheet1_part ? c.gradient_rows : c.gauge_rows;
                // The heading is row 1, so three exported gradient rows give A1:H4 and three gauge
                // rows A1:F4.
                EXPECT_EQ(dimension_of(entries[i].data),
                          std::string(name == sheet1_part ? "A1:H" : "A1:F") +
                              std::to_string(rows + 1));
            } else {
                EXPECT_EQ(entries[i].data, template_entries[i].data) << name;
            }
        }
        EXPECT_EQ(read_bytes(template_path), read_bytes(SHIPPED_TEMPLATE));
        // The next case must start without a target; replacing an existing one has its own test.
        fs::remove(target);
    }
}

TEST_F(ExcelExport, ReplacesAnExistingTargetAndLeavesNothingElse) {
    const fs::path target = dir / "out.xlsx";
    // Not a zip at all: the old target is to be replaced, and its contents must not matter.
    write_bytes(target, "an older file of the same name");
    // The permission check below depends on the process-wide umask, so it is fixed for the export
    // and put back afterwards: 0666 without 022 is 0644, which is what the check expects.
    const mode_t old_mask = ::umask(022);
    xlsx::excel_export(template_path.string(), target.string(), table({{"1", "2"}}, 8),
                       table({{"3"}}, 6));
    ::umask(old_mask);

    const book_contents got = read_book(target);
    EXPECT_EQ(got.cells.at({1, "A2"}), "num:1");
    EXPECT_EQ(got.cells.at({1, "B2"}), "num:2");
    EXPECT_EQ(got.cells.at({2, "A2"}), "num:3");
    // Readable like any file the user saves, not private like a temporary one.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no particular order, so the names are sorted before the comparison,
    // which would also reveal a leftover temporary file.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"obj_plast.xlsx", "out.xlsx"}));
}

TEST_F(ExcelExport, FollowsTheWorkbookOrderOfSheets) {
    // The tabs in the order Манометр, Градиенты, Примечания, with links relative to xl/:
    // the first tab takes the gradient table although its part is sheet2.xml.
    std::string book_xml = zip_entry_data(template_path, "xl/workbook.xml");
    // The space in "<sheet " keeps the enclosing <sheets> element from matching. The three offsets
    // cut the list into pieces, and the pieces of the first two tabs are then swapped.
    const auto first = book_xml.find("<sheet ");
    const auto second = book_xml.find("<sheet ", first + 1);
    const auto third = book_xml.find("<sheet ", second + 1);
    book_xml = book_xml.substr(0, first) + book_xml.substr(second, third - second) +
               book_xml.substr(first, second - first) + book_xml.substr(third);
    std::string rels = zip_entry_data(template_path, "xl/_rels/workbook.xml.rels");
    // Turns absolute link targets into relative ones: the five characters "/xl/ with their opening
    // quote shrink to the quote alone, leaving worksheets/sheet1.xml. Every pass removes one
    // match, so the loop ends.
    for (std::string::size_type at; (at = rels.find("\"/xl/")) != std::string::npos;)
        rels.replace(at, 5, "\"");
    const fs::path reordered = dir / "reordered.xlsx";
    rewrite_zip(template_path, reordered,
                {{"xl/workbook.xml", book_xml}, {"xl/_rels/workbook.xml.rels", rels}});
    const book_contents before = read_book(reordered);
    // Proves the swap took effect; otherwise the test would pass on a workbook in its usual order.
    ASSERT_EQ(before.titles.at(0), template_book().titles.at(1));

    const rows_t gradient = {{"0", "1200", "1,00", "11,77", "1,70", "20,01", "2,20", "25,90"}};
    const rows_t gauge = {{"0", "1200", "1,00", "0", "11,77", "5,5"}, {"1", "2"}};
    const fs::path target = dir / "out.xlsx";
    xlsx::excel_export(reordered.string(), target.string(), table(gradient, 8), table(gauge, 6));

    // Tab 1 now lies in sheet2.xml, yet the gradient table is still expected in it with 8 columns,
    // because tables go by tab position.
    const book_contents expected =
        expected_book(expected_book(before, 1, gradient, 1, 8), 2, gauge, 2, 6);
    EXPECT_EQ(read_book(target).cells, expected.cells);
}

// A target that is the template under another spelling or link must be refused, and the message
// must name the template's path rather than the spelling given.
TEST_F(ExcelExport, RefusesTheTemplateAsTarget) {
    fs::create_symlink(template_path, dir / "link.xlsx");
    // The folder has to exist for the path through sub/.. to resolve to the template.
    fs::create_directory(dir / "sub");
    for (const fs::path& target : {template_path, dir / "." / "obj_plast.xlsx",
                                   dir / "sub" / ".." / "obj_plast.xlsx", dir / "link.xlsx"}) {
        SCOPED_TRACE(target.string());
        expect_failure(template_path.string(), target.string(), template_path.string());
    }
    // A hard link is an equal second name of the same file, so resolving the path does not reveal
    // it; the files themselves have to be compared.
    fs::create_hard_link(template_path, dir / "hard.xlsx");
    expect_failure(template_path.string(), (dir / "hard.xlsx").string(), template_path.string());
    EXPECT_EQ(read_bytes(template_path), read_bytes(SHIPPED_TEMPLATE));
}

TEST_F(ExcelExport, MissingTemplateLeavesTheTargetAlone) {
    const fs::path target = dir / "out.xlsx";
    write_bytes(target, "older export");
    const fs::path missing = dir / "нет_шаблона.xlsx";
    expect_failure(missing.string(), target.string(), missing.string());
    expect_failure(dir.string(), target.string(), dir.string()); // a folder is no template either
}

TEST_F(ExcelExport, BrokenTemplatesAreReported) {
    const fs::path broken = dir / "broken.xlsx";
    const fs::path target = dir / "out.xlsx";
    const std::string sheet1 = zip_entry_data(template_path, sheet1_part);
    // The lambdas capture by reference and run only when the loop calls make(), each overwriting
    // the same broken.xlsx. In rewrite_zip the third argument replaces parts and the fourth drops
    // them. The last case keeps just the first 3000 bytes, which loses the zip's central
    // directory, since that sits at the end of the archive.
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"plain text", [&] { write_bytes(broken, "Zmin;Zmax\n0;1200\n"); }},
        {"empty file", [&] { write_bytes(broken, ""); }},
        {"zip without xl/workbook.xml",
         [&] { rewrite_zip(template_path, broken, {}, {"xl/workbook.xml"}); }},
        {"workbook.xml not XML",
         [&] {
             // Unclosed elements, so parsing itself fails; the next case parses well but lists no
             // sheets.
             rewrite_zip(template_path, broken, {{"xl/workbook.xml", "<workbook><sheets>"}});
         }},
        {"workbook.xml without sheets",
         [&] {
             rewrite_zip(template_path, broken, {{"xl/workbook.xml", "<workbook/>"}});
         }},
        {"sheet part missing", [&] { rewrite_zip(template_path, broken, {}, {sheet2_part}); }},
        {"sheet link missing",
         [&] { rewrite_zip(template_path, broken, {}, {"xl/_rels/workbook.xml.rels"}); }},
        {"sheet XML cut short",
         [&] {
             rewrite_zip(template_path, broken,
                         {{sheet1_part, sheet1.substr(0, sheet1.size() / 2)}});
         }},
        {"zip cut short", [&] { write_bytes(broken, read_bytes(template_path).substr(0, 3000)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        // Written anew for every case, because the second half of the loop body deletes it.
        write_bytes(target, "older export");
        expect_failure(broken.string(), target.string(), broken.string());
        fs::remove(target);
        // Without an existing target, none is left behind either.
        expect_failure(broken.string(), target.string(), broken.string());
    }
}

// A template of under a megabyte whose workbook part unpacks to 65 MiB: refused as it unpacks,
// not read into memory whole.
TEST_F(ExcelExport, APartThatUnpacksBeyondTheLimitIsRefused) {
    const fs::path bomb = dir / "bomb.xlsx";
    std::string book = zip_entry_data(template_path, "xl/workbook.xml");
    // The spaces go in before the closing tag of the root element, so the part stays well-formed
    // and only its size can be the reason for refusal: 65 MiB is 68157440 bytes, one MiB over the
    // limit of 64.
    book.insert(book.rfind("</"), std::string(65 * 1024 * 1024, ' '));
    rewrite_zip(template_path, bomb, {{"xl/workbook.xml", book}});
    book.clear();
    // Shows that the file on disk is small, so a check of the archive's own size would not catch
    // it.
    ASSERT_LT(fs::file_size(bomb), 1024 * 1024);
    const fs::path target = dir / "out.xlsx";
    try {
        xlsx::excel_export(bomb.string(), target.string(), table({{"1"}}, 8), table({{"1"}}, 6));
        ADD_FAILURE() << "export succeeded";
    } catch (const xlsx::workbook_error& error) {
        // Compares the whole message, because it must name both the workbook and the part that is
        // too large.
        EXPECT_EQ(std::string(error.what()),
                  "Книга «" + bomb.string() +
                      "» повреждена: часть xl/workbook.xml больше 64 МБ в распакованном виде.");
    }
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(ExcelExport, RefusesAWorkbookWithOneSheet) {
    const fs::path one_sheet = dir / "one_sheet.xlsx";
    ASSERT_EQ(run_reader("one-sheet", one_sheet).exit_code, 0);
    const fs::path target = dir / "out.xlsx";
    write_bytes(target, "older export");
    // Both tables are empty, so the refusal comes from the missing second tab and not from rows
    // that had nowhere to go.
    expect_failure(one_sheet.string(), target.string(), one_sheet.string(), {}, {});
}

TEST_F(ExcelExport, ReportsATargetThatCannotBeWritten) {
    write_bytes(dir / "plain.txt", "a file, not a folder");
    fs::create_directory(dir / "folder.xlsx");
    write_bytes(dir / "folder.xlsx" / "inside.txt", "kept");
    // Three different obstacles: a parent that is a plain file, a parent that does not exist, and
    // a target that is itself a folder with something in it.
    for (const fs::path& target : {dir / "plain.txt" / "out.xlsx",
                                   dir / "no such folder" / "out.xlsx", dir / "folder.xlsx"}) {
        SCOPED_TRACE(target.string());
        expect_failure(template_path.string(), target.string(), target.string());
    }
    expect_failure(template_path.string(), "", "");
}

TEST_F(ExcelExport, NumbersBecomeNumberCellsOtherTextsStayTexts) {
    // A decimal comma, a sign, an exponent and a trailing space are accepted in a number; a
    // decimal point, a second comma or a space between digits leaves a text. "inf" and "nan" stay
    // texts although C's number parsing would take them.
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {"0,0100", "num:0.01"},
        {"1200", "num:1200"},
        {"-1,5", "num:-1.5"},
        {"+2,5E3", "num:2500"},
        {"1,2E-5", "num:1.2e-05"},
        {"12,5 ", "num:12.5"},
        {"0", "num:0"},
        {"1.5", "str:1.5"},
        {"1,2,3", "str:1,2,3"},
        {"12 000", "str:12 000"},
        {"5 м", "str:5 м"},
        {"inf", "str:inf"},
        {"nan", "str:nan"},
        {" ", "str: "},
        {"\r", "str:\r"},
        {"=1+2", "str:=1+2"},
    };
    // One text per row, all in column A. The rows of " " and "\r" would be trimmed as blank at the
    // end of a table; here the filled "=1+2" row after them keeps them in.
    rows_t gradient;
    for (const auto& c : cases)
        gradient.push_back({c.text});
    const fs::path target = dir / "out.xlsx";
    xlsx::excel_export(template_path.string(), target.string(), table(gradient, 8), table({}, 6));
    const book_contents got = read_book(target);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Case 0 is in A2, below the heading.
        const std::string ref = "A" + std::to_string(i + 2);
        EXPECT_EQ(got.cells.at({1, ref}), cases[i].read) << ref;
    }
}

// The shipped template explains the export to whoever opens it; its note on numbers must
// say what the test above shows.
TEST_F(ExcelExport, TheTemplatesNoteOnNumbersSaysTheyBecomeNumberCells) {
    const book_contents& book = template_book();
    // The search below relies on tab 3 being the notes, so its title is checked first.
    ASSERT_EQ(book.titles.at(2), "Примечания");
    std::string note;
    for (const auto& [place, value] : book.cells) {
        if (place.first == 3 && value.find("Числа") != std::string::npos)
            note = value;
    }
    // Both directions are checked: the note must contain the current rule and must not also claim
    // that numbers are exported as text.
    EXPECT_NE(note.find("Числа выгружаются числовыми ячейками"), std::string::npos) << note;
    EXPECT_EQ(note.find("выгружаются текстом"), std::string::npos) << note;
}

TEST_F(ExcelExport, NewCellsTakeTheTemplatesFormatsAndLongTextsAreCut) {
    // Column B formatted as a whole, row 3 with a format of its own, cell A4 already there.
    std::string sheet1 = zip_entry_data(template_path, sheet1_part);
    // The ASSERT stops only this lambda, but it reports a template whose markup no longer contains
    // the text to be replaced.
    const auto replace = [&sheet1](const std::string& from, const std::string& to) {
        const auto at = sheet1.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        sheet1.replace(at, from.size(), to);
    };
    replace(R"(<col width="10" customWidth="1" min="2" max="2"/>)",
            R"(<col width="10" customWidth="1" min="2" max="2" style="1"/>)");
    replace("</sheetData>",
            R"(<row r="3" s="1" customFormat="1"/><row r="4"><c r="A4" s="1"/></row></sheetData>)");
    const fs::path formatted = dir / "formatted.xlsx";
    rewrite_zip(template_path, formatted, {{sheet1_part, sheet1}});

    // Exactly the limit of 32767 characters; the "yz" appended below is the part that must be cut
    // off.
    const std::string longest(xlsx::max_cell_characters, 'x');
    const rows_t gradient = {{"1", "2", longest + "yz"}, {"3", "4"}, {"5", "6", "", "x"}};
    const fs::path target = dir / "out.xlsx";
    xlsx::excel_export(formatted.string(), target.string(), table(gradient, 8), table({}, 6));

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(zip_entry_data(target, sheet1_part).c_str()));
    std::map<std::string, std::string> styles;
    for (pugi::xml_node row : doc.document_element().child("sheetData").children("row"))
        for (pugi::xml_node cell : row.children("c"))
            styles[cell.attribute("r").value()] = cell.attribute("s").value();
    // B2 and B4 take style 1 from column B, A3 and B3 from row 3, and A4 keeps its own; A2, C2 and
    // D4 have no source of style. C4 is absent because its text is empty and no cell existed
    // there. The headings in row 1 stay as they were.
    const std::map<std::string, std::string> expected = {
        {"A1", "1"}, {"B1", "1"}, {"C1", "1"}, {"D1", "1"}, {"E1", "1"}, {"F1", "1"},
        {"G1", "1"}, {"H1", "1"}, {"A2", ""},  {"B2", "1"}, {"C2", ""},  {"A3", "1"},
        {"B3", "1"}, {"A4", "1"}, {"B4", "1"}, {"D4", ""},
    };
    EXPECT_EQ(styles, expected);
    const book_contents got = read_book(target);
    EXPECT_EQ(got.cells.at({1, "C2"}), "str:" + longest);
    EXPECT_EQ(got.cells.at({1, "B3"}), "num:4");
}

TEST(ExportedRows, CountsUpToTheLastFilledRow) {
    // table() puts a row number in front of the data, and that number must not make a row count as
    // filled. With 6 exported columns, text in the seventh data cell is ignored and gives 1, while
    // text in the sixth counts and gives 2.
    const struct {
        const char* name;
        rows_t rows;
        int columns;
        int count;
    } cases[] = {
        {"no data rows", {}, 8, 0},
        {"blank cells only", {{"", "\r"}, {"\r"}}, 8, 0},
        {"filled rows from the top", {{"1"}, {"2"}, {"3"}}, 8, 3},
        {"gap before the last filled row", {{"1"}, {""}, {"", "\r", "3"}}, 8, 3},
        {"trailing blank rows", {{"1"}, {"\r"}, {""}}, 8, 1},
        {"text beyond the exported columns does not count",
         {{"1"}, {"", "", "", "", "", "", "x"}},
         6,
         1},
        {"last exported column counts", {{"1"}, {"", "", "", "", "", "x"}}, 6, 2},
        {"white space alone is blank", {{"\r\r"}, {" "}}, 8, 0},
        {"text in white space is not blank", {{"\r\r"}, {" x"}}, 8, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xlsx::exported_row_count(table(c.rows, c.columns), c.columns), c.count) << c.name;
}

} // namespace
