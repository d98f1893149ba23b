/*
 * Fills a copy of a template workbook with two tables and puts it in the target's place. The paths
 * are checked first, then a temporary file in the target's folder takes the template's bytes, the
 * workbook writes the tables into it, and the result is flushed and renamed over the target. Until
 * that rename the target keeps its old contents. A step that fails throws workbook_error, and the
 * temporary file's destructor removes the copy.
 */
#include "export/excel_export.h"

#include "calc/input_number.h"
#include "export/quoted.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace xlsx {

namespace fs = std::filesystem;

namespace {

std::string system_reason(int code) {
    return std::system_category().message(code);
}

// Grid rows and columns are taken from 1, while the block counts from 0: grid row 1 becomes
// block[0], and grid row 0 is left out.
text_block block_of(const calc::grid_texts& table, int rows, int last_column) {
    text_block block(static_cast<std::size_t>(rows));
    for (int row = 1; row <= rows; ++row) {
        auto& cells = block[static_cast<std::size_t>(row - 1)];
        for (int column = 1; column <= last_column; ++column)
            cells.push_back(exported_cell(table.cell(column, row)));
    }
    return block;
}

// A file of our own next to the target, removed again unless it was renamed into place.
class temp_file {
public:
    temp_file(const fs::path& folder, const std::string& target_name,
              const std::string& target_path) {
        // Hidden and marked as ours; the random part keeps two exports apart.
        const std::string stem = target_name.size() <= 200 ? target_name : std::string("export");
        std::random_device rng;
        for (int attempt = 0; attempt < 100; ++attempt) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(rng()));
            // With a stem of at most 200 bytes the name takes at most 1 + 200 + 1 + 8 + 4 = 214
            // bytes, below the usual limit of 255 for a file name.
            const fs::path candidate = folder / ("." + stem + "." + suffix + ".tmp");
            // 0666 so that umask decides, as for any file the user saves.
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                path_ = candidate;
                return;
            }
            // Only a name already taken is worth another suffix; any other error would come back
            // on each attempt.
            if (errno != EEXIST)
                break;
        }
        throw workbook_error("Не удалось записать файл " + quoted(target_path) + ": в папке " +
                             quoted(folder.string()) + " нельзя создать файл (" +
                             system_reason(errno) + ").");
    }
    // Unlinks by name, so it also removes a file that libzip has put in place of the one opened
    // here.
    ~temp_file() {
        close_fd();
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    temp_file(const temp_file&) = delete;
    temp_file& operator=(const temp_file&) = delete;

    const fs::path& path() const { return path_; }
    int fd() const { return fd_; }
    void close_fd() {
        if (fd_ >= 0)
            ::close(fd_);
        // Makes a second call harmless: the destructor closes again, and by then the number could
        // belong to another open file.
        fd_ = -1;
    }
    // The file has become the target; nothing to clean up any more.
    void release() { path_.clear(); }

private:
    fs::path path_;
    int fd_ = -1;
};

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // write may take less than asked: if 4096 of 65536 bytes go out, the loop goes on with the
        // remaining 61440. On failure errno is left for the caller's message.
        const ssize_t done = ::write(fd, data, size);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

void copy_template(const std::string& template_path, temp_file& temp,
                   const std::string& target_path) {
    const int in = ::open(template_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw workbook_error("Не удалось прочитать шаблон " + quoted(template_path) + " (" +
                             system_reason(errno) + ").");
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Kept before close, which may set errno itself.
            const int code = errno;
            ::close(in);
            throw workbook_error("Не удалось прочитать шаблон " + quoted(template_path) + " (" +
                                 system_reason(code) + ").");
        }
        if (got == 0)
            break;
        if (!write_all(temp.fd(), buffer, static_cast<std::size_t>(got))) {
            const int code = errno;
            ::close(in);
            throw workbook_error("Не удалось записать файл " + quoted(target_path) + " (" +
                                 system_reason(code) + ").");
        }
    }
    ::close(in);
    // From here on the file is reached by its path, not through this descriptor.
    temp.close_fd();
}

// libzip has replaced the file by then, so it is opened anew to push it to the disk
// before the rename makes it the target.
void flush_to_disk(const fs::path& path, const std::string& target_path) {
    // A read-only descriptor is enough, since fsync flushes the file's data whichever descriptor
    // wrote it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int code = errno;
        if (fd >= 0)
            ::close(fd);
        throw workbook_error("Не удалось записать файл " + quoted(target_path) + " (" +
                             system_reason(code) + ").");
    }
    ::close(fd);
}

bool same_file(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // Compares the files themselves, so a hard or symbolic link to the template is recognised
    // under another name.
    if (fs::exists(b, error) && fs::equivalent(a, b, error))
        return true;
    std::error_code error_a;
    std::error_code error_b;
    // For a target that does not exist yet the paths are compared, with links resolved in the part
    // that exists and "." and ".." removed.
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
        // A text with digits that the input rules still reject stays a text in the sheet rather
        // than stopping the export.
        return cell_value(calc::input_number(text));
    } catch (const calc::conversion_error&) {
        return text;
    }
}

bool is_blank_cell(const std::string& text) {
    return text.empty() || text == "\r";
}

// Gives the number of the last row with content, not how many rows have some: with rows 1 and 3
// filled and row 2 blank it is 3, so the gap is exported and later rows keep their places.
int exported_row_count(const calc::grid_texts& table, int last_column) {
    int count = 0;
    for (int row = 1; row < table.row_count(); ++row)
        for (int column = 1; column <= last_column; ++column)
            if (!is_blank_cell(table.cell(column, row))) {
                count = row;
                // Leaves the column loop only; later rows must still be looked at.
                break;
            }
    return count;
}

void excel_export(const std::string& template_path, const std::string& target_path,
                  const calc::grid_texts& gradient_table, const calc::grid_texts& gauge_table) {
    if (target_path.empty())
        throw workbook_error("Не указан файл для выгрузки.");
    const fs::path template_file(template_path);
    const fs::path target(target_path);
    // With an error_code these checks return false on failure instead of throwing
    // filesystem_error.
    std::error_code error;

    if (!fs::exists(template_file, error))
        throw workbook_error("Не найден шаблон " + quoted(template_path) + ".");
    if (!fs::is_regular_file(template_file, error))
        throw workbook_error("Шаблон " + quoted(template_path) + " не является файлом.");
    // Replacing the target would destroy the template.
    if (same_file(template_file, target))
        throw workbook_error("Нельзя выгрузить таблицы в сам шаблон " + quoted(template_path) +
                             ": выберите другой файл.");

    // A bare file name has an empty parent path, which stands for the current folder.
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

    // Created in the target's own folder because rename cannot move a file to another file system.
    temp_file temp(folder, target.filename().string(), target_path);
    copy_template(template_path, temp, target_path);
    {
        // The block ends the workbook's life before the file is flushed and renamed.
        workbook book(temp.path().string(), template_path);
        if (book.sheet_count() < 2)
            throw workbook_error("В шаблоне " + quoted(template_path) +
                                 " должно быть не меньше двух листов, а в нём " +
                                 std::to_string(book.sheet_count()) + ".");
        // A table without content is not written at all, so the template's cells stay as they are
        // there.
        const int gradient_rows = exported_row_count(gradient_table, gradient_columns);
        if (gradient_rows > 0)
            book.set_range(1, 2, 1, block_of(gradient_table, gradient_rows, gradient_columns));
        const int gauge_rows = exported_row_count(gauge_table, gauge_columns);
        if (gauge_rows > 0)
            book.set_range(2, 2, 1, block_of(gauge_table, gauge_rows, gauge_columns));
        book.set_display_name(target_path);
        book.save();
    }
    flush_to_disk(temp.path(), target_path);
    if (::rename(temp.path().c_str(), target.c_str()) != 0)
        throw workbook_error("Не удалось заменить файл " + quoted(target_path) + " (" +
                             system_reason(errno) + ").");
    // Reached only after a successful rename; if it fails, the path is still set and the
    // destructor deletes the copy.
    temp.release();
}

} // namespace xlsx
