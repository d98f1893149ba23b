#pragma once

#include "xlsx/sheet_xml.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace xlsx {

// Any failure of reading, filling or saving a workbook. The message is in Russian,
// names the file and says what failed; it is meant for the user as it is.
class workbook_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An .xlsx file opened for filling cells in place, the part of Excel the export needs:
// open, address a sheet by its number, set a block of cells to texts, save, close.
// Only the worksheet parts that were written to change; every other part of the package
// is kept byte for byte.
class workbook {
public:
    // Opens the file at `path` (UTF-8). Messages name `display_name`, or `path` when it is
    // empty, since the file being edited may be a temporary copy the user never sees.
    explicit workbook(const std::string& path, std::string display_name = {});
    // Closes the file; changes not saved are dropped and the file is left as it was.
    ~workbook();
    workbook(const workbook&) = delete;
    workbook& operator=(const workbook&) = delete;

    // Sheets in workbook order (the order of the tabs), numbered from 1.
    int sheet_count() const;
    const std::string& sheet_name(int number) const;

    // Writes texts[0][0] into the cell (first_row, first_column) of sheet `number`, all
    // 1-based, and the rest of the block right and down from it (see write_block).
    void set_range(int number, int first_row, int first_column, const text_block& texts);

    // Writes the changed sheets into the file and closes it. Afterwards only the name
    // queries work.
    void save();

    // Messages from here on name this file, e.g. the target a copy will become.
    void set_display_name(std::string display_name);

private:
    struct impl;
    std::unique_ptr<impl> d_;
};

} // namespace xlsx
