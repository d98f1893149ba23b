#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Cell-level editing of one worksheet part (xl/worksheets/sheetN.xml) of an .xlsx package.
// Only <sheetData> and <dimension> are touched; every other element, attribute and
// entity reference of the part is written back as it was read.
namespace xlsx {

// One cell to write: a text (UTF-8), or a number, which is stored as a number so that
// formulas over it compute.
struct cell_value {
    cell_value() = default;
    cell_value(std::string text_value) : text(std::move(text_value)) {}
    cell_value(const char* text_value) : text(text_value) {}
    explicit cell_value(double number_value) : number(number_value) {}

    std::string text;
    std::optional<double> number;
};

// Rows of cells; a short row counts as empty cells on its right.
using text_block = std::vector<std::vector<cell_value>>;

// The most characters a cell holds; a longer text is cut to it.
constexpr std::size_t max_cell_characters = 32767;

// A broken or unsuitable worksheet part. The message says what is wrong, in Russian,
// without naming the file: the caller knows which workbook and sheet it was.
class sheet_xml_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Largest sheet Excel opens.
constexpr int max_rows = 1048576;
constexpr int max_columns = 16384;

// 1 -> "A", 26 -> "Z", 27 -> "AA", 16384 -> "XFD".
std::string column_name(int column);
// (2, 1) -> "A2".
std::string cell_ref(int row, int column);

struct cell_pos {
    int row = 0;
    int column = 0;
};
// "A2" -> {2, 1}; false for anything that is not a plain in-range reference ("$A$2", "A0", "").
bool parse_cell_ref(std::string_view ref, cell_pos& pos);

// The text as the escaped content of a <t> element: &, <, > and the carriage return as
// references (a literal CR would come back as LF from any XML parser), characters XML 1.0
// cannot carry as Excel's _xHHHH_, a literal "_xHHHH_" guarded as "_x005F_xHHHH_", and
// malformed UTF-8 replaced by U+FFFD so the part always stays well-formed. Cut to
// max_cell_characters (counted as a spreadsheet counts them, in UTF-16 units) without
// splitting a character.
std::string escape_cell_text(std::string_view text);

// The number as the content of a <v> element: the shortest text that reads back as the
// same double ("0.01", "1200", "1e+300"). Throws sheet_xml_error for a value that is not
// finite, which a sheet cannot hold.
std::string number_text(double value);

// Returns the worksheet XML with the block written so that texts[0][0] lands on `top_left`.
// Numbers become number cells, non-empty texts inline strings; an empty text clears the
// cell's value (a cell that keeps nothing but its reference is dropped, a row left
// without cells likewise). A cell that did not exist takes the style of its row when the
// row carries one of its own (customFormat), else the style of its column, as a value
// typed into it would; an existing cell keeps its style.
// Rows stay sorted by r, cells by column, with no duplicates; missing r= are filled in;
// an existing <dimension ref> is widened to cover the block. An empty block returns the
// XML unchanged. Throws sheet_xml_error, e.g. for a block that does not fit in the sheet.
std::string write_block(const std::string& sheet_xml, cell_pos top_left, const text_block& texts);

} // namespace xlsx
