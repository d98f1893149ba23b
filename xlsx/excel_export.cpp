/*
 * Fills a copy of an .xlsx template with two tables of texts and puts it in place of the target
 * file. Paths are checked first, in an order that gives each mistake its own message; then the
 * copy is written and closed, opened as a workbook, filled, saved and at last committed. Table
 * cells pass through exported_cell, which decides between number and text. Failures of the
 * temporary copy arrive as replace_error, and replace_failure turns those caught here into
 * workbook_error with a text for the user.
 */
#include "xlsx/excel_export.h"

#include "calc/input_number.h"
#include "storage/atomic_write.h"
#include "storage/failure_reason.h"
#include "xlsx/quoted.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace xlsx {

namespace fs = std::filesystem;

namespace {

std::string system_reason(int code) {
    return std::system_category().message(code);
}

// Table rows and columns count from 1, the block's from 0, so table row 1 lands in block[0]. Blank
// cells are added too: every row gets last_column entries, and a value after a gap keeps its
// column.
text_block block_of(const calc::grid_texts& table, int rows, int last_column) {
    text_block block(static_cast<std::size_t>(rows));
    for (int row = 1; row <= rows; ++row) {
        auto& cells = block[static_cast<std::size_t>(row - 1)];
        for (int column = 1; column <= last_column; ++column)
            cells.push_back(exported_cell(table.cell(column, row)));
    }
    return block;
}

// The failure of the temporary copy, worded for the user.
workbook_error replace_failure(const storage::replace_error& e, const std::string& target_path) {
    const std::string reason = storage::failure_reason(e);
    // A failed create is explained by failure_cause, which also gets the target path; the other
    // steps put the general reason in brackets. The replace step leaves the switch for the return
    // below it, which also covers a value outside the listed ones.
    switch (e.failed()) {
    case storage::replace_error::step::create:
        return workbook_error("Не удалось записать файл " + quoted(target_path) + ": " +
                              storage::failure_cause(e, target_path) + ".");
    case storage::replace_error::step::write:
        return workbook_error("Не удалось записать файл " + quoted(target_path) + " (" + reason +
                              ").");
    case storage::replace_error::step::replace:
        break;
    }
    return workbook_error("Не удалось заменить файл " + quoted(target_path) + " (" + reason + ").");
}

// A temporary file beside the target: the template is copied there, filled, and only then
// takes the target's place.
storage::replacement temp_copy_for(const fs::path& target, const std::string& target_path) {
    // Having this in a function of its own lets the caller hold the replacement for its whole run
    // while the try covers just its creation.
    try {
        return storage::replacement(target);
    } catch (const storage::replace_error& e) {
        throw replace_failure(e, target_path);
    }
}

void copy_template(const std::string& template_path, storage::replacement& temp,
                   const std::string& target_path) {
    const int in = ::open(template_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw workbook_error("Не удалось прочитать шаблон " + quoted(template_path) + " (" +
                             system_reason(errno) + ").");
    char buffer[65536];
    for (;;) {
        // A read may return less than the buffer holds, so only `got` bytes are passed on. A file
        // of 150000 bytes can come as 65536, 65536 and 18928, then 0 for the end.
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        // A signal interrupted the read before it got any data, so it is simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // close may overwrite errno, so the read's code is kept first.
            const int code = errno;
            ::close(in);
            throw workbook_error("Не удалось прочитать шаблон " + quoted(template_path) + " (" +
                                 system_reason(code) + ").");
        }
        if (got == 0)
            break;
        try {
            temp.write(std::string_view(buffer, static_cast<std::size_t>(got)));
        } catch (const storage::replace_error& e) {
            ::close(in);
            throw replace_failure(e, target_path);
        }
    }
    ::close(in);
    // Writing has to be finished before excel_export opens the copy by its path.
    temp.close();
}

bool same_file(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // equivalent compares the files themselves, so a symbolic or hard link to the template is
    // recognised under another name. The resolved paths below are compared when this test does not
    // settle it.
    if (fs::exists(b, error) && fs::equivalent(a, b, error))
        return true;
    // Two codes, because a successful second call would clear the first one's error.
    std::error_code error_a;
    std::error_code error_b;
    const fs::path canonical_a = fs::weakly_canonical(a, error_a);
    const fs::path canonical_b = fs::weakly_canonical(b, error_b);
    return !error_a && !error_b && canonical_a == canonical_b;
}

} // namespace

cell_value exported_cell(const std::string& text) {
    // The input rules read a text without digits (a blank, a lone carriage return) as 0;
    // a spreadsheet keeps such a text as it is.
    if (std::none_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return text;
    try {
        return cell_value(calc::input_number(text));
    } catch (const calc::conversion_error&) {
        // Having a digit does not make a text a number; one the input rules reject is exported
        // unchanged.
        return text;
    }
}

int exported_row_count(const calc::grid_texts& table, int last_column) {
    return calc::last_filled_row(table, last_column, calc::is_blank_cell);
}

void excel_export(const std::string& template_path, const std::string& target_path,
                  const calc::grid_texts& gradient_table, const calc::grid_texts& gauge_table) {
    if (target_path.empty())
        throw workbook_error("Не указан файл для выгрузки.");
    const fs::path template_file(template_path);
    const fs::path target(target_path);
    std::error_code error;

    if (!fs::exists(template_file, error))
        throw workbook_error("Не найден шаблон " + quoted(template_path) + ".");
    // A folder or a pipe exists too, but cannot serve as a template to copy.
    if (!fs::is_regular_file(template_file, error))
        throw workbook_error("Шаблон " + quoted(template_path) + " не является файлом.");
    // Replacing the target would destroy the template.
    if (same_file(template_file, target))
        throw workbook_error("Нельзя выгрузить таблицы в сам шаблон " + quoted(template_path) +
                             ": выберите другой файл.");

    // A bare name such as "out.xlsx" has no parent path, and an empty path would fail the folder
    // test; it means the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error))
        throw workbook_error("Не удалось записать файл " + quoted(target_path) + ": " +
                             (fs::exists(folder, error)
                                  ? quoted(folder.string()) + " не является папкой"
                                  : "папка " + quoted(folder.string()) + " не существует") +
                             ".");
    if (fs::is_directory(target, error))
        throw workbook_error("Не удалось записать файл " + quoted(target_path) +
                             ": под этим именем уже есть папка.");

    storage::replacement temp = temp_copy_for(target, target_path);
    copy_template(template_path, temp, target_path);
    {
        // The inner block ends the workbook's life before commit moves the file it was opened
        // from.
        workbook book(temp.path().string(), template_path);
        if (book.sheet_count() < 2)
            throw workbook_error("В шаблоне " + quoted(template_path) +
                                 " должно быть не меньше двух листов, а в нём " +
                                 std::to_string(book.sheet_count()) + ".");
        const int gradient_rows = exported_row_count(gradient_table, io::gradient_data_columns);
        // Without filled rows the sheet is not written to. Otherwise data starts at row 2, column
        // 1, so three rows take sheet rows 2 to 4 and row 1 stays the template's.
        if (gradient_rows > 0)
            book.set_range(1, 2, 1,
                           block_of(gradient_table, gradient_rows, io::gradient_data_columns));
        const int gauge_rows = exported_row_count(gauge_table, io::gauge_data_columns);
        if (gauge_rows > 0)
            book.set_range(2, 2, 1, block_of(gauge_table, gauge_rows, io::gauge_data_columns));
        book.set_display_name(target_path);
        book.save();
    }
    try {
        temp.commit();
    } catch (const storage::replace_error& e) {
        throw replace_failure(e, target_path);
    }
}

} // namespace xlsx
