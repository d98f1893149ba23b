/*
 * Checks the exchange of the pipe catalogue with CSV text in both directions: rows written by
 * catalogue_csv must come back unchanged through read_catalogue_csv, and text in several foreign
 * dialects must give the same rows. Expected rows are built with texts_of and compared whole, so a
 * shifted, dropped or extra field shows as a difference. A csv_reading carries rows and errors
 * together, and the tests for bad lines and for too many entries expect the exact messages with no
 * rows at all, since an import is all or nothing. The catalogue and headings at the top are
 * constant, so the tests can run in any order.
 */
#include "io/catalogue_csv.h"

#include <gtest/gtest.h>

namespace {

io::casing_texts texts_of(std::vector<std::string> given) {
    // Fields past the given ones stay empty, so a short list stands for a row without its last
    // texts. The list must not be longer than casing_texts, because std::copy does not check the
    // room at the destination.
    io::casing_texts texts;
    std::copy(given.begin(), given.end(), texts.begin());
    return texts;
}

// The rows hold what the format has to survive: decimal commas, an empty field between filled
// ones, a row that ends early, and a group with Cyrillic, the separator and quotes in it.
const std::vector<io::casing_texts> catalogue = {
    texts_of(
        {"114,30", "5,69", "J55", "27,65", "33,03", "15,63", "379,2", "738", "587", "", "903"}),
    texts_of({"177,80", "9,19", "P110", "60", "70"}), // no axial data
    texts_of({"168,30", "8,94", "гр;\"Д\"", "55,1", "65"}),
};
const std::vector<std::string> headings = {"D",  "s",  "группа", "смятие", "разрыв", "вес",
                                           "σт", "Qт", "кор.",   "удл.",   "трап."};

} // namespace

TEST(CatalogueCsv, ExportReadsBackAsTheSameCatalogue) {
    const std::string file = io::catalogue_csv(catalogue, headings);
    // The UTF-8 byte-order mark, by which a spreadsheet tells the Cyrillic headings from text in a
    // local code page.
    EXPECT_EQ(file.substr(0, 3), "\xEF\xBB\xBF");
    // The leading line break shows that the row starts a line of its own after the headings. The
    // empty tenth field stays as two adjacent semicolons, which keeps 903 in the eleventh column.
    EXPECT_NE(file.find("\r\n114,30;5,69;J55;27,65;33,03;15,63;379,2;738;587;;903\r\n"),
              std::string::npos);
    const io::csv_reading back = io::read_catalogue_csv(file);
    EXPECT_TRUE(back.errors.empty());
    EXPECT_EQ(back.rows, catalogue);
}

TEST(CatalogueCsv, ReadsWhatSpreadsheetsAndEditorsWrite) {
    // Every case must give this one row: 177.80 with a point comes back as 177,80, and blanks and
    // quotes around a field are dropped. In the quoted case the comma is both separator and
    // decimal sign, so only the quotes hold 177,80 together.
    const io::casing_texts plain = texts_of({"177,80", "9,19", "P110", "60,5", "70"});
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"semicolons, decimal comma", "177,80;9,19;P110;60,5;70"},
        {"commas, decimal point", "177.80,9.19,P110,60.5,70"},
        {"tabs", "177,80\t9,19\tP110\t60,5\t70"},
        {"quoted, heading, blank line, LF",
         "D,s,гр,см,раз\n\n\"177,80\",\"9,19\",P110,\"60,5\",70\n"},
        {"blanks around, empty axial fields", " 177,80 ; 9,19 ;P110; 60,5;70;;;;;;;\r\n"},
    };
    for (const auto& c : cases) {
        const io::csv_reading reading = io::read_catalogue_csv(c.text);
        // The text after << is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(reading.errors.empty()) << c.name << ": " << reading.errors.front();
        EXPECT_EQ(reading.rows, std::vector<io::casing_texts>{plain}) << c.name;
    }
}

TEST(CatalogueCsv, BadLinesAreNamedAndNothingIsRead) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> errors;
    } cases[] = {
        {"not a number",
         "D;s;g;c;b\n177,80;9,19;P110;60;70\n177,80;x;P110;60;70",
         {"строка 3: «x» в поле «толщина стенки» — не число"}},
        {"too few fields and an empty group",
         "177,80;9,19;P110\n177,80;9,19;;60;70",
         {"строка 1: нужны не менее 5 полей: диаметр, толщина стенки, группа прочности, "
          "пределы на смятие и на разрыв",
          "строка 2: не заполнено поле «группа прочности»"}},
        {"too many fields", "1;2;g;3;4;5;6;7;8;9;10;11", {"строка 1: полей больше 11"}},
        {"open quote", "1;2;\"g;3;4", {"строка 1: кавычка не закрыта"}},
        // A first line with numbers where an entry has them is an entry, not headings to skip.
        {"no headings, a fault in the first entry",
         "Ø177,80;9,19;P110;60;70\n177,80;9,19;P110;60;70",
         {"строка 1: «Ø177,80» в поле «диаметр» — не число"}},
    };
    for (const auto& c : cases) {
        const io::csv_reading reading = io::read_catalogue_csv(c.text);
        EXPECT_EQ(reading.errors, c.errors) << c.name;
        EXPECT_TRUE(reading.rows.empty()) << c.name;
    }
}

// A pipe's ratings may be left empty when its diameter, wall and yield strength give them.
TEST(CatalogueCsv, RatingsThePipeGivesMayBeLeftEmpty) {
    // The two empty fields are collapse and burst. They stay empty in the row that is read: the
    // reader accepts them but does not fill in the computed values.
    const io::csv_reading computed = io::read_catalogue_csv("177,80;9,19;N80;;;38,69;551,6");
    EXPECT_TRUE(computed.errors.empty());
    EXPECT_EQ(computed.rows, std::vector<io::casing_texts>{
                                 texts_of({"177,80", "9,19", "N80", "", "", "38,69", "551,6"})});
    // Without a yield strength nothing gives the collapse rating, so its empty field is a fault
    // even though burst is typed as 70.
    EXPECT_EQ(io::read_catalogue_csv("177,80;9,19;N80;;70").errors,
              std::vector<std::string>{"строка 1: не заполнено поле «предел на смятие»"});
}

namespace {

// The headings are not an entry: entries(10000) has 10 001 lines and must still fit the limit. The
// entries are identical, so the count also shows that duplicates are not merged.
std::string entries(std::size_t count) {
    std::string text = "D;s;g;c;b\n";
    for (std::size_t i = 0; i < count; ++i)
        text += "177,80;9,19;P110;60;70\n";
    return text;
}

} // namespace

// The catalogue file holds 10 000 entries; an import of more would lose the rest at the next start.
TEST(CatalogueCsv, MoreEntriesThanTheFileHoldsAreRefusedNamingTheLimit) {
    EXPECT_EQ(io::read_catalogue_csv(entries(10000)).rows.size(), 10000u);
    const io::csv_reading over = io::read_catalogue_csv(entries(10001));
    EXPECT_TRUE(over.rows.empty());
    EXPECT_EQ(over.errors,
              std::vector<std::string>{"в файле 10001 труб, а каталог хранит не больше 10000"});
}

// A group is free text, so 55 in its column does not turn the headings into an entry; a number in
// a column such as the diameter does.
TEST(CatalogueCsv, FirstLineIsAnEntryWhenItHoldsANumberWhereAnEntryHasOne) {
    const io::casing_texts entry = texts_of({"177,80", "9,19", "P110", "60", "70"});
    const struct {
        const char* name;
        std::string text;
        std::size_t rows;
    } cases[] = {
        {"headings", "D;s;g;c;b\n177,80;9,19;P110;60;70", 1},
        {"no headings", "177,80;9,19;P110;60;70\n177,80;9,19;P110;60;70", 2},
        {"headings with a number in the group column", "D;s;55;c;b\n177,80;9,19;P110;60;70", 1},
    };
    for (const auto& c : cases) {
        const io::csv_reading reading = io::read_catalogue_csv(c.text);
        EXPECT_TRUE(reading.errors.empty()) << c.name;
        EXPECT_EQ(reading.rows, std::vector<io::casing_texts>(c.rows, entry)) << c.name;
    }
}

// A label a spreadsheet would run as a formula is written as text and read back as it was;
// numbers, negative ones too, stay numbers.
TEST(CatalogueCsv, FormulaLikeLabelsAreWrittenAsTextAndReadBackAsTheyWere) {
    // The apostrophe goes inside the quotes when a field needs both. A label that already starts
    // with an apostrophe gets a second one, so that reading can take off exactly one: '=1 is
    // written as ''=1, and without the doubling it would come back as =1.
    const struct {
        std::string label;
        std::string written;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+P110", "'+P110"},
        {"-P110", "'-P110"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tP110", "'\tP110"},
        {"\rP110", "\"'\rP110\""},
        {"'=1", "''=1"},
        {"'P110", "''P110"},
        {"P-110", "P-110"},
    };
    for (const auto& c : cases) {
        const std::vector<io::casing_texts> rows = {
            texts_of({"177,80", "9,19", c.label, "-60", "70"})};
        const std::string file = io::catalogue_csv(rows, headings);
        EXPECT_NE(file.find("\r\n177,80;9,19;" + c.written + ";-60;70;"), std::string::npos)
            << c.label << "\n" << file;
        const io::csv_reading back = io::read_catalogue_csv(file);
        EXPECT_TRUE(back.errors.empty()) << c.label;
        EXPECT_EQ(back.rows, rows) << c.label;
    }
}
