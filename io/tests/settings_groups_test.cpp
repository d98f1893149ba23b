/*
 * Checks that the casing catalogue, the two input tables and the chart lines survive the way to
 * ini text and back. The writers' output is compared byte for byte with hand-written fixture
 * files, and the readers get either those fixtures or short texts with gaps, odd values and
 * damaged lengths. The table and line readers work on top of state that already exists, so the
 * tests also check what they leave alone. Numbers stay texts with decimal commas throughout, so a
 * change of format fails just as a change of value does.
 */
#include "io/settings_groups.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// EXPECT rather than ASSERT, because ASSERT returns without a value and so does not compile in a
// function that returns one. A file that cannot be opened is recorded as a failure, and the test
// then goes on with empty bytes.
QByteArray file_bytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// The directory macro is joined to "/" as adjacent literals, so the build has to define it as a
// quoted string.
QByteArray fixture(const char* name) {
    return file_bytes(QStringLiteral(IO_TEST_DATA_DIR "/") + QString::fromLatin1(name));
}

// An empty grid as the window holds it: headings row, number column, the given data columns.
calc::grid_texts grid(int rows, int data_columns) {
    calc::grid_texts g;
    // One cell more than the data columns, for the row numbers in column 0: grid(50, 8) gives 50
    // rows of 9 cells, of which 49 rows are for data.
    g.rows.resize(static_cast<std::size_t>(rows),
                  std::vector<std::string>(static_cast<std::size_t>(data_columns) + 1));
    // Starts at 1 because row 0 holds the headings. set_cell takes the column first and then the
    // row.
    for (int r = 1; r < rows; ++r)
        g.set_cell(0, r, std::to_string(r));
    return g;
}

// Writes from column 1 on, so the row number stays. Cells past the end of the list keep their
// text, while an empty string inside the list overwrites what was there.
void set_row(calc::grid_texts& g, int row, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c)
        g.set_cell(static_cast<int>(c) + 1, row, cells[c]);
}

// Leaves out column 0, so rows compare equal whether or not they carry a number.
std::vector<std::string> row_cells(const calc::grid_texts& g, int row, int data_columns) {
    std::vector<std::string> cells;
    for (int c = 1; c <= data_columns; ++c)
        cells.push_back(g.cell(c, row));
    return cells;
}

// Rows 1 and 3 filled with a blank row between, as in tables.ini.
void fill_fixture_tables(calc::grid_texts& gradient, calc::grid_texts& gauge) {
    // Row 1 holds pressures that agree with its gradients (0,0102 × 1200 = 12,24), but row 3 has
    // gradients without pressures. Both must come through as they are: storing copies the texts
    // and derives nothing.
    set_row(gradient, 1, {"0", "1200", "0,0102", "12,24", "0,0165", "19,8", "0,023", "27,6"});
    set_row(gradient, 3, {"1200", "1500", "0,0105", "", "", "", "0,024", ""});
    set_row(gauge, 1, {"500", "4,5"});
}

// Passes the literal's bytes on unchanged, so the text is UTF-8 only if the compiler encodes
// narrow literals that way.
std::string utf8(const char* text) {
    return text;
}

// ---- catalogue ----

io::casing_catalogue fixture_catalogue() {
    // Five texts per entry and no label: the label is built from them, and the axial texts stay
    // empty.
    return {io::make_casing_entry("114,30", "5,69", utf8("Д"), "27,65", "33,03"),
            io::make_casing_entry("168,28", "8,94", utf8("Е"), "48,7", "61,2")};
}

TEST(CatalogueGroup, WritesTheHandWrittenFile) {
    // A comparison of bytes also fixes line ends, key order and encoding, which a comparison of
    // parsed values would let slip.
    EXPECT_EQ(io::catalogue_to_ini(fixture_catalogue()).to_bytes(), fixture("catalogue.ini"));
}

TEST(CatalogueGroup, ReadsTextsAndRebuildsTheLabel) {
    const io::casing_catalogue catalogue =
        io::catalogue_from_ini(io::ini_file::from_bytes(fixture("catalogue.ini")));
    // Stops the test here on a wrong count, since the lines below index the entries.
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[0].fields, fixture_catalogue()[0].fields);
    EXPECT_EQ(catalogue[1].fields, fixture_catalogue()[1].fields);
    // The label is put together from the first three texts, diameter 168,28, wall 8,94 and group
    // Е, so it has to follow any change in their order or format.
    EXPECT_EQ(catalogue[1][io::casing_entry::label], utf8("Dк=168,28мм dст=8,94мм груп.пр=Е"));
}

TEST(CatalogueGroup, MissingValuesReadAsDefaults) {
    // A row section without [cols_mas] and its length yields no entries: the length decides how
    // many rows are read, not the sections found.
    EXPECT_TRUE(
        io::catalogue_from_ini(io::ini_file::from_bytes("[cols_mas 0]\n0=114,3\n")).empty());
    EXPECT_TRUE(io::catalogue_from_ini(io::ini_file()).empty());

    // Section names match in any letter case, and the blanks around 114,3 are dropped. Key 3 is
    // missing from row 0 and reads as "0.0", with a dot. Row 1 has no section at all but is
    // counted in length=2, so it becomes an entry made of defaults.
    const io::casing_catalogue catalogue = io::catalogue_from_ini(io::ini_file::from_bytes(
        "[COLS_MAS]\nlength=2\n[cols_mas 0]\n0= 114,3 \n1=5,69\n2=J55\n4=33\n"));
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[0].fields,
              io::make_casing_entry("114,3", "5,69", "J55", "0.0", "33").fields);
    EXPECT_EQ(catalogue[1].fields, io::make_casing_entry("0.0", "0.0", "0.0", "0.0", "0.0").fields);
}

TEST(CatalogueGroup, OlderFileReadsWithoutAxialDataAndWritesBackByteForByte) {
    const QByteArray bytes = fixture("catalogue.ini");
    const io::casing_catalogue catalogue = io::catalogue_from_ini(io::ini_file::from_bytes(bytes));
    ASSERT_EQ(catalogue.size(), 2u);
    // Walks the enumerators from weight up to label, so the axial fields must stay consecutive and
    // label must directly follow the last of them.
    for (int f = io::casing_entry::weight; f < io::casing_entry::label; ++f)
        EXPECT_EQ(catalogue[1].fields[static_cast<std::size_t>(f)], "") << f;
    // Empty axial texts must not be written as empty keys, or an older file would change just by
    // being loaded and saved.
    EXPECT_EQ(io::catalogue_to_ini(catalogue).to_bytes(), bytes);
}

TEST(CatalogueGroup, AxialTextsAreStoredOnlyWhenGiven) {
    // Keys 5 to 10 are the axial texts, with 6, 8 and 9 absent. The gaps must read as empty fields
    // without shifting the later ones: key 10 still lands in buttress_joint. Writing back must
    // leave the same gaps.
    const QByteArray bytes("[cols_mas]\r\nlength=1\r\n[cols_mas 0]\r\n0=114,30\r\n1=5,69\r\n"
                           "2=J55\r\n3=27,65\r\n4=33,03\r\n5=15,63\r\n7=738\r\n10=903\r\n");
    const io::casing_catalogue catalogue = io::catalogue_from_ini(io::ini_file::from_bytes(bytes));
    ASSERT_EQ(catalogue.size(), 1u);
    const io::casing_entry& row = catalogue[0];
    EXPECT_EQ(row[io::casing_entry::weight], "15,63");
    EXPECT_EQ(row[io::casing_entry::yield_strength], "");
    EXPECT_EQ(row[io::casing_entry::body_yield], "738");
    EXPECT_EQ(row[io::casing_entry::short_round_joint], "");
    EXPECT_EQ(row[io::casing_entry::long_round_joint], "");
    EXPECT_EQ(row[io::casing_entry::buttress_joint], "903");
    EXPECT_EQ(row[io::casing_entry::label], "Dк=114,30мм dст=5,69мм груп.пр=J55");
    EXPECT_EQ(io::catalogue_to_ini(catalogue).to_bytes(), bytes);
}

TEST(CatalogueGroup, ShippedDefaultCatalogueIsInTheFormat) {
    const QByteArray bytes = file_bytes(QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini"));
    const io::casing_catalogue catalogue = io::catalogue_from_ini(io::ini_file::from_bytes(bytes));
    ASSERT_EQ(catalogue.size(), 48u);
    // The tenth text, the long round joint, is empty in the shipped data too, so the file has no
    // key 9 for this row.
    EXPECT_EQ(catalogue[0].fields, io::make_casing_entry(io::casing_texts{"114,30", "5,69", "J55",
                                                                          "27,65", "33,03", "15,63",
                                                                          "379,2", "738", "587", "",
                                                                          "903"})
                                       .fields);
    // A manual edit of the shipped file has to keep to the writer's exact format, line ends
    // included, or this comparison fails.
    EXPECT_EQ(io::catalogue_to_ini(catalogue).to_bytes(),
              bytes); // written as the program writes it
}

// ---- tables ----

TEST(TablesGroup, WritesEveryRowUpToTheLastFilledOne) {
    // The last filled gradient row is 3 of 49, so rows 1 to 3 are stored, the blank row 2 among
    // them. Without it row 3 would move up on reading.
    calc::grid_texts gradient = grid(50, 8);
    calc::grid_texts gauge = grid(10, 6);
    fill_fixture_tables(gradient, gauge);
    EXPECT_EQ(io::tables_to_ini(gradient, gauge).to_bytes(), fixture("tables.ini"));
}

TEST(TablesGroup, EmptyTablesStoreLengthZeroOnly) {
    // The row numbers in column 0 do not make a row count as filled, otherwise these grids would
    // store 49 and 9 rows.
    EXPECT_EQ(io::tables_to_ini(grid(50, 8), grid(10, 6)).to_bytes(),
              QByteArray("[tab_plast]\r\nlength=0\r\n[tab_manom]\r\nlength=0\r\n"));
}

TEST(TablesGroup, ReadSetsRowsUpToLengthAndLeavesTheRest) {
    calc::grid_texts gradient = grid(50, 8);
    calc::grid_texts gauge = grid(10, 6);
    // The fixture stores three gradient rows. Row 2 lies within them and is blank in the file, so
    // its old texts must go; row 4 lies beyond and keeps its text. In the gauge row the old sixth
    // cell must go as well, though the file fills just two cells.
    set_row(gradient, 2, {"left", "over"});
    set_row(gradient, 4, {"kept"});
    set_row(gauge, 1, {"", "", "", "", "", "old"});
    io::tables_from_ini(io::ini_file::from_bytes(fixture("tables.ini")), gradient, gauge);

    calc::grid_texts expected_gradient = grid(50, 8);
    calc::grid_texts expected_gauge = grid(10, 6);
    fill_fixture_tables(expected_gradient, expected_gauge);
    set_row(expected_gradient, 4, {"kept"});
    EXPECT_EQ(gradient.rows, expected_gradient.rows);
    EXPECT_EQ(gauge.rows, expected_gauge.rows);
}

TEST(TablesGroup, LongerTableGrowsTheGridWithoutRowNumbers) {
    io::ini_file file;
    file.set("tab_plast", "length", 60);
    // Row sections count from 0 and grid rows from 1, so section j lands in row j + 1. Key 2 is
    // the second data column: section 59 puts 6000 into row 60.
    for (int j = 0; j < 60; ++j)
        file.set(QString("tab_plast_row %1").arg(j), "2", QString::number(100 * (j + 1)));
    calc::grid_texts gradient = grid(50, 8);
    calc::grid_texts gauge = grid(10, 6);
    set_row(gauge, 1, {"500"});
    const calc::grid_texts gauge_before = gauge;

    io::tables_from_ini(file, gradient, gauge);
    // 62 rows are the headings, the 60 stored rows and one blank row after them.
    ASSERT_EQ(gradient.row_count(), 62);
    EXPECT_EQ(gradient.cell(0, 49), "49");
    // Rows 50 to 61 were added by the reader. They have full width, so any column can be indexed,
    // but no number in column 0.
    for (int r = 50; r < 62; ++r) {
        EXPECT_EQ(gradient.cell(0, r), "") << r;
        EXPECT_EQ(gradient.rows[static_cast<std::size_t>(r)].size(), 9u) << r;
    }
    EXPECT_EQ(row_cells(gradient, 60, 8),
              (std::vector<std::string>{"", "6000", "", "", "", "", "", ""}));
    EXPECT_EQ(row_cells(gradient, 61, 8), std::vector<std::string>(8));
    EXPECT_EQ(gauge.rows, gauge_before.rows); // no "tab_manom" section
}

TEST(SettingsGroups, AbsurdLengthsDoNotExhaustMemory) {
    // Memory is taken by the stated length, not by the rows present, so a damaged length of two
    // thousand million has to be cut before anything is resized.
    const io::ini_file file = io::ini_file::from_bytes(
        "[tab_plast]\r\nlength=2000000000\r\n[cols_mas]\r\nlength=2000000000\r\n");
    calc::grid_texts gradient = grid(50, 8);
    calc::grid_texts gauge = grid(10, 6);
    QStringList notes;
    io::tables_from_ini(file, gradient, gauge, &notes);
    // The cap of 10000 rows plus the heading row and the blank row at the end, as 60 rows give 62
    // above.
    EXPECT_LE(gradient.row_count(), 10002);
    // The notes of this call are added after those of the tables, which is why both are found in
    // one list below.
    EXPECT_LE(io::catalogue_from_ini(file, &notes).size(), 10000u);
    // The cut is said, naming what was cut.
    ASSERT_EQ(notes.size(), 2);
    EXPECT_TRUE(notes[0].contains("[tab_plast]") && notes[0].contains("2000000000") &&
                notes[0].contains("10000"))
        << notes[0].toStdString();
    EXPECT_TRUE(notes[1].contains("[cols_mas]")) << notes[1].toStdString();

    // A length at the cap is no cut.
    notes.clear();
    // The cap itself is allowed: a comparison with >= in place of > would report a cut where no
    // row is lost.
    io::catalogue_from_ini(io::ini_file::from_bytes("[cols_mas]\r\nlength=10000\r\n"), &notes);
    EXPECT_TRUE(notes.isEmpty());
}

// A length that is no whole number of rows, however large or small, is said and read as none;
// one beyond an int is cut as any length beyond the cap.
TEST(SettingsGroups, LengthsThatAreNoRowCountAreNamed) {
    const struct {
        const char* length;
        std::size_t rows;
        const char* note; // empty: none
    } cases[] = {
        {"3", 3, ""},
        {"", 0, ""},
        {"99999999999", 10000, "указана длина 99999999999, прочитаны только первые 10000 строк"},
        {"1e300", 10000, "прочитаны только первые 10000 строк"},
        {"-1", 0, "указана длина -1, а не целое число от 0 до 10000, строки не прочитаны"},
        {"2,5", 0, "указана длина 2,5, а не целое число от 0 до 10000"},
        {"abc", 0, "указана длина abc, а не целое число"},
    };
    for (const auto& c : cases) {
        QStringList notes;
        // The text has a single row section whatever the length says, so the counts of 3 and 10000
        // come from the length, with default entries for the rows that have no section.
        const io::casing_catalogue catalogue = io::catalogue_from_ini(
            io::ini_file::from_bytes(QByteArray("[cols_mas]\r\nlength=") + c.length +
                                     "\r\n[cols_mas 0]\r\n0=114,30\r\n"),
            &notes);
        EXPECT_EQ(catalogue.size(), c.rows) << c.length;
        if (*c.note == '\0') {
            EXPECT_TRUE(notes.isEmpty()) << c.length;
        } else {
            ASSERT_EQ(notes.size(), 1) << c.length;
            EXPECT_TRUE(notes[0].startsWith(QStringLiteral("в разделе [cols_mas] ")))
                << notes[0].toStdString();
            // Some expected notes are just a part of the full wording, hence a search inside the
            // text and not a comparison.
            EXPECT_TRUE(notes[0].contains(QString::fromUtf8(c.note))) << notes[0].toStdString();
        }
    }
}

TEST(TablesGroup, FileOfAnotherGroupChangesNothing) {
    calc::grid_texts gradient = grid(50, 8);
    calc::grid_texts gauge = grid(10, 6);
    fill_fixture_tables(gradient, gauge);
    const calc::grid_texts gradient_before = gradient;
    const calc::grid_texts gauge_before = gauge;
    // Neither table has a section here. A missing section must not be taken for an empty table, or
    // loading a file of inputs alone would blank the grids.
    io::tables_from_ini(io::ini_file::from_bytes("[edit1]\r\n1=3000\r\n[combobox1]\r\n1=2\r\n"),
                        gradient, gauge);
    EXPECT_EQ(gradient.rows, gradient_before.rows);
    EXPECT_EQ(gauge.rows, gauge_before.rows);
}

TEST(TablesGroup, RoundTripKeepsEveryStoredCell) {
    calc::grid_texts gradient = grid(50, 8);
    calc::grid_texts gauge = grid(10, 6);
    // Row 7 is filled in its last column alone, so the search for the last filled row has to look
    // at all columns. The blank rows 2 to 6 must keep their place between the two filled ones.
    set_row(gradient, 1, {"0", "100", utf8("абв"), "", "", "", "", "x"});
    set_row(gradient, 7, {"", "", "", "", "", "", "", "last"});
    set_row(gauge, 9, {"1", "2", "3", "4", "5", "6"});

    calc::grid_texts gradient_back = grid(50, 8);
    calc::grid_texts gauge_back = grid(10, 6);
    // Goes through bytes and not straight from one ini_file to the other, so the encoding of the
    // Cyrillic cell is tested too.
    io::tables_from_ini(io::ini_file::from_bytes(io::tables_to_ini(gradient, gauge).to_bytes()),
                        gradient_back, gauge_back);
    EXPECT_EQ(gradient_back.rows, gradient.rows);
    EXPECT_EQ(gauge_back.rows, gauge.rows);
}

// ---- chart lines ----

bool same_line(const io::line_settings& a, const io::line_settings& b) {
    // Compares field by field. A field added to line_settings has to be added here as well, or its
    // loss in the file would go unnoticed.
    return a.colour == b.colour && a.width == b.width && a.dashed == b.dashed &&
           a.title == b.title && a.visible == b.visible;
}

// Index 0 stands for chart 1. The number of series comes from stored_line_counts, so each chart
// has as many lines as the file stores for it.
io::chart_line_settings default_lines() {
    io::chart_line_settings lines;
    for (std::size_t chart = 0; chart < lines.size(); ++chart)
        lines[chart].resize(static_cast<std::size_t>(io::stored_line_counts[chart]));
    return lines;
}

// The settings lines.ini holds.
io::chart_line_settings fixture_lines() {
    io::chart_line_settings lines = default_lines();
    lines[0][0] = {255, 3, true, QString::fromUtf8("Давление"), true};
    // The top bit is set, so as an int the value is negative (-16777201), and it must come back
    // from the file with its sign.
    lines[1][5].colour = static_cast<int>(0xFF00000Fu); // a system colour of the old program
    lines[1][5].visible = false;
    return lines;
}

void expect_same_lines(const io::chart_line_settings& actual,
                       const io::chart_line_settings& expected) {
    for (std::size_t chart = 0; chart < expected.size(); ++chart) {
        // The sizes are settled before the lines are indexed. ASSERT leaves this helper alone, not
        // the test that called it.
        ASSERT_EQ(actual[chart].size(), expected[chart].size()) << chart;
        for (std::size_t k = 0; k < expected[chart].size(); ++k)
            EXPECT_TRUE(same_line(actual[chart][k], expected[chart][k])) << chart << " " << k;
    }
}

// A chart added after the file was written joins it only once its looks are not the first ones.
TEST(LinesGroup, WritesTheHandWrittenFile) {
    EXPECT_EQ(io::lines_to_ini(fixture_lines(), default_lines()).to_bytes(), fixture("lines.ini"));
    io::chart_line_settings changed = fixture_lines();
    // The chart constants count from 1 and the array from 0.
    changed[calc::evacuation_chart - 1][0].width = 3;
    const QByteArray bytes = io::lines_to_ini(changed, default_lines()).to_bytes();
    EXPECT_TRUE(bytes.startsWith(fixture("lines.ini")));
    // The new section is added after the old text, which stays the same to the byte.
    EXPECT_TRUE(bytes.mid(fixture("lines.ini").size()).startsWith("[chart_evacuation]\r\n"));
}

TEST(LinesGroup, ReadsTheHandWrittenFile) {
    expect_same_lines(io::lines_from_ini(io::ini_file::from_bytes(fixture("lines.ini"))),
                      fixture_lines());
}

TEST(LinesGroup, WritesOnlyTheStoredSeries) {
    io::chart_line_settings lines = default_lines();
    // Chart 1 stores ten series, 0 to 9, so the two added here, 10 and 11, must not reach the
    // file.
    lines[0].resize(12, io::line_settings{128, 1, false, "trailing", false});
    const io::ini_file file = io::lines_to_ini(lines);
    // The fallback "-" tells a stored empty title from a missing key: series 9 is there with an
    // empty title, series 10 is not there at all.
    EXPECT_EQ(file.text("chart1", "curv 9_title", "-"), "");
    EXPECT_EQ(file.text("chart1", "curv 10_title", "-"), "-");
    EXPECT_EQ(file.integer("chart2", "curv 5_width", 0), 2);
    EXPECT_EQ(file.text("chart2", "curv 6_width", "-"), "-");
    expect_same_lines(io::lines_from_ini(file), default_lines());
}

TEST(LinesGroup, SeriesNotGivenAreLeftOutAndReadFromTheCurrentLines) {
    io::chart_line_settings lines;
    // A single series of chart 3 is given and the other charts have none, so the file gets one
    // section with one series in it.
    lines[2].resize(1, io::line_settings{255, 4, true, "first", true});
    const io::ini_file file = io::lines_to_ini(lines);
    EXPECT_FALSE(file.has_section("chart1"));
    EXPECT_EQ(file.integer("chart3", "curv 0_width", 0), 4);
    EXPECT_EQ(file.text("chart3", "curv 1_width", "-"), "-");

    io::chart_line_settings current = default_lines();
    current[2][1].title = "current";
    const io::chart_line_settings back = io::lines_from_ini(file, current);
    EXPECT_EQ(back[2][0].title, "first");
    // Series 1 has no keys in the file and is taken from the lines passed in, not from the
    // defaults.
    EXPECT_EQ(back[2][1].title, "current");
}

TEST(LinesGroup, MissingOrOddValuesReadAsDefaults) {
    expect_same_lines(io::lines_from_ini(io::ini_file()), default_lines());

    // Names match in any letter case. A width that is no number and a visibility of "no" are
    // passed over and leave the default, while 0 hides the line. The colour -1 is a valid integer
    // and is kept as it is.
    const io::chart_line_settings lines = io::lines_from_ini(io::ini_file::from_bytes(
        "[CHART3]\n"
        "Curv 0_Style=2\n" // a dotted pen of the old program comes back dashed
        "curv 1_width=wide\n"
        "curv 1_visible=no\n"
        "curv 2_visible=0\n"
        "curv 2_color=-1\n"));
    io::chart_line_settings expected = default_lines();
    expected[2][0].dashed = true;
    expected[2][2].visible = false;
    expected[2][2].colour = -1;
    expect_same_lines(lines, expected);
}

// A file without some keys, or none at all, keeps the lines as they are: defaults would turn
// every line black, untitled and shown, in both units at once.
TEST(LinesGroup, KeysTheFileLacksKeepTheCurrentLines) {
    io::chart_line_settings current = default_lines();
    for (auto& chart : current) {
        for (io::line_settings& line : chart)
            line = io::line_settings{0xFF0000, 3, true, "линия", false};
    }
    expect_same_lines(io::lines_from_ini(io::ini_file(), current), current);

    // Keys are taken one by one: series 1 gets a new colour and a solid pen but keeps its width,
    // title and visibility.
    const io::chart_line_settings lines = io::lines_from_ini(
        io::ini_file::from_bytes("[chart2]\ncurv 1_color=255\ncurv 1_style=0\n"
                                 "curv 4_title=stored\ncurv 5_visible=1\n"),
        current);
    io::chart_line_settings expected = current;
    expected[1][1].colour = 255;
    expected[1][1].dashed = false;
    expected[1][4].title = "stored";
    expected[1][5].visible = true;
    expect_same_lines(lines, expected);
}

TEST(SettingsGroups, EachGroupKnowsItsOwnFiles) {
    const struct {
        const char* text;
        bool catalogue, tables, lines;
    } cases[] = {
        {"[cols_mas]\nlength=0\n", true, false, false},
        {"[TAB_MANOM]\nlength=0\n", false, true, false},
        {"[tab_plast]\n", false, true, false},
        {"[chart4]\n", false, false, true},
        {"[edit1]\n1=3000\n[cols_mas 0]\n0=1\n[tab_plast_row 0]\n[chart]\n", false, false,
         false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        const io::ini_file file = io::ini_file::from_bytes(c.text);
        EXPECT_EQ(io::holds_catalogue(file), c.catalogue) << c.text;
        EXPECT_EQ(io::holds_tables(file), c.tables) << c.text;
        EXPECT_EQ(io::holds_lines(file), c.lines) << c.text;
    }
}

TEST(LinesGroup, ColoursMapToTheStoredInteger) {
    struct row {
        QColor colour;
        int stored;
    };
    // Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB: 0x12,
    // 0x34, 0x56 is stored as 0x563412.
    const row rows[] = {
        {QColor(255, 0, 0), 0x0000FF}, {QColor(0, 255, 0), 0x00FF00},
        {QColor(0, 0, 255), 0xFF0000}, {QColor(0x12, 0x34, 0x56), 0x563412},
        {QColor(Qt::black), 0},        {QColor(Qt::white), 0xFFFFFF},
    };
    for (const row& r : rows) {
        EXPECT_EQ(io::colour_to_int(r.colour), r.stored) << r.stored;
        EXPECT_EQ(io::colour_from_int(r.stored), r.colour) << r.stored;
    }
    // These values do not fit into three colour bytes and turn black. The way back cannot restore
    // them, so a line has to keep the stored integer and not a QColor made from it.
    for (const int system : {static_cast<int>(0xFF00000Fu), 0x1FFFFFFF, 0x20000000, -1})
        EXPECT_EQ(io::colour_from_int(system), QColor(Qt::black)) << system;
}

} // namespace
