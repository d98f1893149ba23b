/*
 * Pins the worksheet editor at text level: small inputs go in, and the exact string or the refusal
 * that must come out is compared. The first tests cover the building blocks, namely references,
 * text escaping and number formatting, and the later ones cover write_block, which places whole
 * blocks of such cells. sheet() and text_cell() assemble the XML the expectations are made of. No
 * files or shared mutable state are involved, so the tests can run in any order.
 */
#include "xlsx/sheet_xml.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using xlsx::cell_pos;
using xlsx::text_block;

// Column letters count in base 26 without a zero, so the cases sit where a letter is added: 26 is
// Z and 27 is AA, 702 (26 + 26 * 26) is ZZ and 703 is AAA. The last column is XFD: 24 * 676 + 6 *
// 26 + 4 = 16384.
TEST(CellRefs, ColumnNamesAndReferences) {
    const struct {
        int column;
        const char* name;
    } cases[] = {{1, "A"},   {8, "H"},    {26, "Z"},    {27, "AA"},    {52, "AZ"},
                 {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(xlsx::column_name(c.column), c.name);
        cell_pos pos;
        // Builds a reference and parses it back, so the two directions cannot drift apart; row 7
        // merely has to survive the trip.
        const std::string ref = xlsx::cell_ref(7, c.column);
        ASSERT_TRUE(xlsx::parse_cell_ref(ref, pos)) << ref;
        EXPECT_EQ(pos.row, 7);
        EXPECT_EQ(pos.column, c.column);
    }
    EXPECT_EQ(xlsx::cell_ref(2, 1), "A2");
    EXPECT_EQ(xlsx::cell_ref(1048576, 8), "H1048576");
}

// Besides malformed texts this covers references that look right but lie one step outside the
// sheet: XFE is column 16385, and row 1048577 is one past the last. Lower case, absolute
// references, ranges and trailing spaces are refused too.
TEST(CellRefs, RejectsWhatIsNoPlainReference) {
    for (const char* bad :
         {"", "A", "2", "A0", "a2", "$A$2", "A2:B3", "XFE1", "A1048577", "AAAA1", "A2 "}) {
        cell_pos pos;
        EXPECT_FALSE(xlsx::parse_cell_ref(bad, pos)) << bad;
    }
}

TEST(EscapeCellText, KeepsTextAndEscapesWhatXmlOrExcelWouldChange) {
    // The inputs are std::string because one of them is a NUL character, which a C string could
    // not carry. "_x41_" and "_xZZZZ_" stay as they are, since only four hex digits form an escape
    // that needs guarding. Malformed UTF-8 is replaced byte by byte: the overlong pair gives two
    // U+FFFD and the encoded surrogate three.
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"1,05", "1,05"},
        {"ниже башмака Ёё", "ниже башмака Ёё"},
        {"\"'", "\"'"},
        {"<a & b>", "&lt;a &amp; b&gt;"},
        {"\r", "&#13;"},
        {"a\r\nb\tc", "a&#13;\nb\tc"},
        {std::string("\0", 1), "_x0000_"},
        {"\x01\x1F", "_x0001__x001F_"},
        {"_x0041_", "_x005F_x0041_"},
        {"_x41_ _xZZZZ_", "_x41_ _xZZZZ_"},
        {"\xEF\xBF\xBE", "_xFFFE_"},
        {"\xFF", "\xEF\xBF\xBD"},
        {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // surrogate
        {"\xD0", "\xEF\xBF\xBD"},                                 // cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(xlsx::escape_cell_text(c.text), c.escaped) << c.text;
}

TEST(EscapeCellText, CutsToWhatACellHoldsCountingAsTheSpreadsheetDoes) {
    // Exactly at the limit of 32767 UTF-16 units; the cases below trim its front to make room for
    // the character under test.
    const std::string full(xlsx::max_cell_characters, 'a');
    const std::string wide = "\xF0\x9F\x98\x80"; // two UTF-16 units
    const std::string cyrillic = "\xD0\x96";     // one unit, two bytes
    // 32765 units plus a two-unit character make 32767 and fit. 32766 plus two would be 32768, so
    // the whole character goes and 32766 units remain. A Cyrillic letter fills the last unit
    // although it has two bytes, and the "b" after it is cut. "&" counts as one unit even though
    // it is written with five characters.
    const struct {
        const char* name;
        std::string text;
        std::string escaped;
    } cases[] = {
        {"at the limit", full, full},
        {"one over", full + "b", full},
        {"wide character that just fits", full.substr(2) + wide, full.substr(2) + wide},
        {"wide character not split", full.substr(1) + wide, full.substr(1)},
        {"two-byte characters count once", full.substr(1) + cyrillic + "b",
         full.substr(1) + cyrillic},
        {"an escape counts as the characters it spells", full.substr(1) + "&",
         full.substr(1) + "&amp;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xlsx::escape_cell_text(c.text), c.escaped) << c.name;
}

TEST(NumberText, ShortestTextThatReadsBackOrRefusal) {
    // 0.1 + 0.2 is not the double nearest to 0.3, so the shortest text that reads back as the same
    // value needs all 17 digits, while 0.01 gets by with one.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.01, "0.01"},
                 {1200, "1200"},
                 {-1.5, "-1.5"},
                 {1e300, "1e+300"},
                 {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& c : cases)
        EXPECT_EQ(xlsx::number_text(c.value), c.text);
    // These have no representation in a number cell, so an exception is required rather than a
    // text such as "inf".
    for (double bad :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(xlsx::number_text(bad), xlsx::sheet_xml_error);
}

// Declared as the default namespace, so the elements in the test bodies need no prefix; one case
// of write_block uses a prefix instead.
const std::string ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";

// Adds no line breaks or spaces around the body, since the results are compared character by
// character.
std::string sheet(const std::string& body) {
    return "<worksheet " + ns + ">" + body + "</worksheet>";
}

// An inline-string cell as the writer produces it.
std::string text_cell(const std::string& ref, const std::string& text,
                      const std::string& style = "") {
    // `text` goes in as it is, so the caller passes it already escaped. `style` must bring its own
    // leading space, as in R"( s="3")", because nothing separates it from the r attribute.
    return "<c r=\"" + ref + "\"" + style + " t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
           text + "</t></is></c>";
}

// One call of write_block with the part before and after it, both as complete documents.
struct block_case {
    const char* name;
    std::string before;
    cell_pos top_left;
    text_block texts;
    std::string after;
};

// Whole strings are compared, so the cases fix more than the values: the order of attributes, the
// way empty elements are closed and the absence of added white space are part of the expectation.
// A change in how the XML is written out shows up here.
TEST(WriteBlock, PlacesCellsInOrder) {
    // Some results are easy to misread. A row that is written into loses its spans attribute, as
    // the hint may no longer fit its cells. Eight empty texts at A2 create no row, yet widen A1:H1
    // to A1:H2. In the style case, row 3 has s="8" without customFormat, so A3 takes 4 from its
    // column, B3 keeps its own 2, and C3 gets none because column C has only a width.
    const block_case cases[] = {
        {"into an empty sheet, dimension widened",
         sheet(R"(<dimension ref="A1"/><sheetData/>)"),
         {2, 1},
         {{"a", "b"}, {"c", ""}},
         sheet(R"(<dimension ref="A1:B3"/><sheetData><row r="2">)" + text_cell("A2", "a") +
               text_cell("B2", "b") + R"(</row><row r="3">)" + text_cell("A3", "c") +
               "</row></sheetData>")},
        {"between existing rows",
         sheet(R"(<dimension ref="A1:C5"/><sheetData><row r="1"><c r="A1"><v>1</v></c></row>)"
               R"(<row r="5"><c r="C5"><v>5</v></c></row></sheetData>)"),
         {2, 1},
         {{"x"}, {"y"}},
         sheet(R"(<dimension ref="A1:C5"/><sheetData><row r="1"><c r="A1"><v>1</v></c></row>)"
               R"(<row r="2">)" +
               text_cell("A2", "x") + R"(</row><row r="3">)" + text_cell("A3", "y") +
               R"(</row><row r="5"><c r="C5"><v>5</v></c></row></sheetData>)")},
        {"into an existing row: replaced, inserted, style kept, later cell untouched",
         sheet(
             R"(<sheetData><row r="2" spans="1:10" ht="20" customHeight="1"><c r="C2" s="3"><v>7</v></c>)"
             R"(<c r="J2" t="s"><v>0</v></c></row></sheetData>)"),
         {2, 1},
         {{"x", "y", "z"}},
         sheet(R"(<sheetData><row r="2" ht="20" customHeight="1">)" + text_cell("A2", "x") +
               text_cell("B2", "y") + text_cell("C2", "z", R"( s="3")") +
               R"(<c r="J2" t="s"><v>0</v></c></row></sheetData>)")},
        {"formula and its metadata replaced",
         sheet(
             R"(<sheetData><row r="2"><c r="A2" t="str" cm="1"><f>"a"&amp;"b"</f><v>ab</v></c></row></sheetData>)"),
         {2, 1},
         {{"1,5"}},
         sheet("<sheetData><row r=\"2\">" + text_cell("A2", "1,5") + "</row></sheetData>")},
        {"empty texts clear: styled cell stays bare, others go, then bare rows go",
         sheet(
             R"(<sheetData><row r="2"><c r="A2" s="1" t="s"><v>3</v></c><c r="B2"><v>5</v></c></row>)"
             R"(<row r="3" ht="20" customHeight="1"><c r="A3"><v>1</v></c></row>)"
             R"(<row r="4"><c r="A4"><v>1</v></c></row></sheetData>)"),
         {2, 1},
         {{"", ""}, {""}, {""}},
         sheet(
             R"(<sheetData><row r="2"><c r="A2" s="1"/></row><row r="3" ht="20" customHeight="1"/></sheetData>)")},
        {"an all-empty block adds nothing but still counts for the dimension",
         sheet(
             R"(<dimension ref="A1:H1"/><sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData>)"),
         {2, 1},
         {{"", "", "", "", "", "", "", ""}},
         sheet(
             R"(<dimension ref="A1:H2"/><sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData>)")},
        {"positions left implicit are spelled out",
         sheet(
             R"(<sheetData><row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c></row></sheetData>)"),
         {2, 2},
         {{"x"}},
         sheet(R"(<sheetData><row r="1"><c r="A1"><v>1</v></c><c r="B1"><v>2</v></c></row>)"
               R"(<row r="2"><c r="A2"><v>3</v></c>)" +
               text_cell("B2", "x") + "</row></sheetData>")},
        {"prefixed namespace reused, no dimension added",
         R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData/></x:worksheet>)",
         {2, 1},
         {{"a"}},
         R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData>)"
         R"(<x:row r="2"><x:c r="A2" t="inlineStr"><x:is><x:t xml:space="preserve">a</x:t></x:is></x:c></x:row>)"
         R"(</x:sheetData></x:worksheet>)"},
        {"missing sheetData goes after cols",
         sheet(
             R"(<dimension ref="A1"/><cols><col min="1" max="1" width="9"/></cols><pageMargins left="1"/>)"),
         {2, 1},
         {{"a"}},
         sheet(
             R"(<dimension ref="A1:A2"/><cols><col min="1" max="1" width="9"/></cols><sheetData><row r="2">)" +
             text_cell("A2", "a") + R"(</row></sheetData><pageMargins left="1"/>)")},
        {"unreadable dimension rebuilt from the cells",
         sheet(
             R"(<dimension ref="bogus"/><sheetData><row r="1"><c r="C1"><v>1</v></c></row></sheetData>)"),
         {2, 1},
         {{"a"}},
         sheet(
             R"(<dimension ref="A1:C2"/><sheetData><row r="1"><c r="C1"><v>1</v></c></row><row r="2">)" +
             text_cell("A2", "a") + "</row></sheetData>")},
        {"the rest of the part goes back as it was read, entities included",
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" +
             sheet(
                 R"(<sheetPr codeName="&quot;x&quot;"/><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>a &amp; b&#13;</t></is></c></row></sheetData>)"
                 R"(<headerFooter><oddHeader>&amp;C&amp;"Arial"</oddHeader></headerFooter>)"),
         {2, 1},
         {{"<&\r>"}},
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" +
             sheet(
                 R"(<sheetPr codeName="&quot;x&quot;"/><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>a &amp; b&#13;</t></is></c></row>)"
                 R"(<row r="2">)" +
                 text_cell("A2", "&lt;&amp;&#13;&gt;") +
                 R"(</row></sheetData><headerFooter><oddHeader>&amp;C&amp;"Arial"</oddHeader></headerFooter>)")},
        {"numbers as number cells, before an extLst, replacing a text",
         sheet(
             R"(<sheetData><row r="2"><c r="A2" t="inlineStr"><is><t>x</t></is><extLst/></c></row></sheetData>)"),
         {2, 1},
         {{xlsx::cell_value(0.01), xlsx::cell_value(-1200.0)}},
         sheet(
             R"(<sheetData><row r="2"><c r="A2"><v>0.01</v><extLst/></c><c r="B2"><v>-1200</v></c></row></sheetData>)")},
        {"new cells take the row's own style, else the column's; existing cells keep theirs",
         sheet(
             R"(<cols><col min="1" max="2" style="4"/><col min="3" max="3" width="9"/></cols><sheetData>)"
             R"(<row r="2" s="7" customFormat="1"/><row r="3" s="8"><c r="B3" s="2"/></row></sheetData>)"),
         {2, 1},
         {{"a", "b", "c"}, {"d", "e", "f"}},
         sheet(
             R"(<cols><col min="1" max="2" style="4"/><col min="3" max="3" width="9"/></cols><sheetData>)"
             R"(<row r="2" s="7" customFormat="1">)" +
             text_cell("A2", "a", R"( s="7")") + text_cell("B2", "b", R"( s="7")") +
             text_cell("C2", "c", R"( s="7")") + R"(</row><row r="3" s="8">)" +
             text_cell("A3", "d", R"( s="4")") + text_cell("B3", "e", R"( s="2")") +
             text_cell("C3", "f") + "</row></sheetData>")},
        {"attributes come back between double quotes, escaped where they must be",
         sheet(R"(<sheetPr codeName='say "hi" &amp; go'/><sheetData/>)"),
         {2, 1},
         {{"a"}},
         sheet(R"(<sheetPr codeName="say &quot;hi&quot; &amp; go"/><sheetData><row r="2">)" +
               text_cell("A2", "a") + "</row></sheetData>")},
    };
    // The case name is printed on failure; without it two long XML strings would be hard to
    // attribute.
    for (const auto& c : cases)
        EXPECT_EQ(xlsx::write_block(c.before, c.top_left, c.texts), c.after) << c.name;
}

TEST(WriteBlock, WritingTwiceReplacesInsteadOfDuplicating) {
    // The output of the first write is the input of the second, so the editor has to recognise the
    // rows and inline-string cells it produced itself.
    const std::string once =
        xlsx::write_block(sheet("<sheetData/>"), {2, 1}, {{"a", "b"}, {"c", "d"}});
    // The empty text clears B2, which has no style of its own and therefore disappears, while A2,
    // A3 and B3 are replaced in place.
    const std::string twice = xlsx::write_block(once, {2, 1}, {{"x", ""}, {"y", "z"}});
    EXPECT_EQ(twice,
              sheet(R"(<sheetData><row r="2">)" + text_cell("A2", "x") + R"(</row><row r="3">)" +
                    text_cell("A3", "y") + text_cell("B3", "z") + "</row></sheetData>"));
}

TEST(WriteBlock, EmptyBlockLeavesTheXmlAlone) {
    // The CRLF line ends and the break after the root element would hardly survive parsing and
    // writing out again, so equality shows that the input is handed back as it is.
    const std::string xml = "<?xml version=\"1.0\"?>\r\n<worksheet><sheetData/></worksheet>\r\n";
    EXPECT_EQ(xlsx::write_block(xml, {2, 1}, {}), xml);
    // Rows without cells cover nothing either, so a block of two empty rows counts as empty.
    EXPECT_EQ(xlsx::write_block(xml, {2, 1}, {{}, {}}), xml);
}

TEST(WriteBlock, RefusesWhatItCannotWriteInto) {
    // The loop writes a 2 by 2 block, and for the last two cases it is the block's far edge that
    // does not fit: from row 1048576 it would reach row 1048577, and from column 16384 column
    // 16385. The first input is cut short, and the second is well-formed but has another root
    // element.
    const struct {
        const char* name;
        std::string xml;
        cell_pos top_left;
    } cases[] = {
        {"not XML", "<worksheet><sheetData>", {2, 1}},
        {"not a worksheet", "<chartsheet " + ns + "/>", {2, 1}},
        {"below the last row", sheet("<sheetData/>"), {1048576, 1}},
        {"right of the last column", sheet("<sheetData/>"), {2, 16384}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(xlsx::write_block(c.xml, c.top_left, {{"a", "b"}, {"c", "d"}}),
                     xlsx::sheet_xml_error)
            << c.name;
}

TEST(WriteBlock, RefusesACornerOutsideTheSheetSayingWhere) {
    // Adding the block's size to a corner this large would overflow int, which is undefined
    // behaviour, so the corner has to be checked before any such sum.
    constexpr int big = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // Rows and columns count from 1, so 0 is outside just like a negative number. When both
    // coordinates are wrong, the message names the row.
    const struct {
        cell_pos top_left;
        const char* named;
    } cases[] = {
        {{big, 1}, "строка 2147483647"},     {{1, big}, "столбец 2147483647"},
        {{big, big}, "строка 2147483647"},   {{1048577, 1}, "строка 1048577"},
        {{1, 16385}, "столбец 16385"},       {{0, 1}, "строка 0"},
        {{1, least}, "столбец -2147483648"},
    };
    for (const auto& c : cases) {
        try {
            // A block of one cell, so that only the corner can be at fault and not the block's
            // extent.
            xlsx::write_block(sheet("<sheetData/>"), c.top_left, {{"a"}});
            ADD_FAILURE() << c.named;
        } catch (const xlsx::sheet_xml_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
            // The message must also state the size of the sheet, so that the reader sees which
            // limit was exceeded.
            EXPECT_NE(message.find("1048576 строк, 16384 столбцов"), std::string::npos) << message;
        }
    }
    // The last cell itself still takes a one-cell block.
    EXPECT_NO_THROW(xlsx::write_block(sheet("<sheetData/>"), {1048576, 16384}, {{"a"}}));
}

} // namespace
