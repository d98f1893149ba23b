/*
 * Builds, alters and inspects files on disk so that a test can compare a workbook before and after
 * an operation. Zip contents travel as vectors of name and data pairs: zip_entries unpacks an
 * archive into one, make_zip packs one, and rewrite_zip chains the two with edits in between. The
 * check through openpyxl goes from run_reader to run_program, whose captured stdout read_book
 * parses into titles and cells. No state is kept between calls apart from the files themselves.
 */
#pragma once

// Fixture helpers for the workbook tests: temporary folders, zip entries via libzip,
// and the independent openpyxl reader (read_xlsx.py) run without a shell.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace xlsx_test {

namespace fs = std::filesystem;

// mkdtemp overwrites the X characters in place, so pattern holds the real folder name after the
// call. Removing the folder is up to the caller.
inline fs::path make_temp_dir() {
    std::string pattern = (fs::temp_directory_path() / "workbook_export_XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return fs::path(pattern);
}

// A path that cannot be opened gives an empty string, the same as an empty file.
inline std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void write_bytes(const fs::path& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

// Every file under the folder with its bytes (symlinks by their target), so a failed
// export can be checked to have left the folder exactly as it was.
inline std::map<std::string, std::string> folder_snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // Links are tested first because is_directory follows them: a link to a folder would
        // otherwise be recorded as a plain folder.
        if (entry.is_symlink())
            files[name] = "symlink -> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            files[name] = "folder";
        else
            files[name] = read_bytes(entry.path());
    }
    return files;
}

struct zip_entry {
    std::string name;
    std::string data;
};

inline std::vector<zip_entry> zip_entries(const fs::path& path) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive)
        throw std::runtime_error("cannot open zip " + path.string());
    std::vector<zip_entry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_entry entry;
        entry.name = zip_get_name(archive, index, 0);
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        char buffer[4096];
        zip_int64_t got = 0;
        while (file && (got = zip_fread(file, buffer, sizeof buffer)) > 0)
            entry.data.append(buffer, static_cast<std::size_t>(got));
        if (file)
            zip_fclose(file);
        entries.push_back(std::move(entry));
    }
    zip_discard(archive);
    return entries;
}

// Unpacks the whole archive for one lookup; with duplicate names the first entry wins.
inline std::string zip_entry_data(const fs::path& path, const std::string& name) {
    for (auto& entry : zip_entries(path))
        if (entry.name == name)
            return entry.data;
    throw std::runtime_error("no entry " + name + " in " + path.string());
}

// Writes a new zip holding exactly the given entries.
inline void make_zip(const fs::path& path, const std::vector<zip_entry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw std::runtime_error("cannot create zip " + path.string());
    for (const auto& entry : entries) {
        // The final 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so
        // entries must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    if (zip_close(archive) < 0)
        throw std::runtime_error("cannot write zip " + path.string());
}

// A copy of a package with some entries replaced and some left out.
inline void rewrite_zip(const fs::path& from, const fs::path& to,
                        const std::map<std::string, std::string>& replaced,
                        const std::vector<std::string>& dropped = {}) {
    std::vector<zip_entry> entries;
    // The source is read completely and closed before make_zip writes, so both paths may name the
    // same file. Dropping is tested before replacing, and a replacement whose name is not in the
    // source adds nothing.
    for (auto& entry : zip_entries(from)) {
        if (std::find(dropped.begin(), dropped.end(), entry.name) != dropped.end())
            continue;
        const auto found = replaced.find(entry.name);
        if (found != replaced.end())
            entry.data = found->second;
        entries.push_back(std::move(entry));
    }
    make_zip(to, entries);
}

struct run_result {
    // Is -1 when the program did not exit by itself, for example when a signal ended it.
    int exit_code = -1;
    std::string out;
};

// Runs a program directly (no shell, so no quoting of paths) and collects its stdout.
inline run_result run_program(const std::vector<std::string>& args) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the write end becomes stdout, then both original descriptors are closed; the
    // copy made by dup2 stays open.
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
    // The pointers refer to the strings in args, and the list must end in null. args needs at
    // least the program, given as a path because posix_spawn does not search PATH.
    std::vector<char*> argv;
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    run_result result;
    char buffer[4096];
    ssize_t got = 0;
    // The parent's write end must be closed by now, or this loop would not see end of file.
    // Reading comes before waitpid because a child with more output than the pipe holds would
    // block and not exit.
    while ((got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0)
        result.out.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe_fds[0]);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A backslash before t, r or n gives the control character; before any other character it gives
// that character, so a doubled backslash becomes one. A lone backslash at the end is kept.
inline std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return out;
}

// What openpyxl reads from a workbook: worksheet titles in order and every cell holding
// a value, keyed by (sheet number, "A1"), as "type:text".
struct book_contents {
    std::vector<std::string> titles;
    std::map<std::pair<int, std::string>, std::string> cells;
};

// Empty fields are kept, so n tabs give n + 1 fields: "a\t\tb" gives "a", "" and "b".
inline std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

inline run_result run_reader(const std::string& command, const fs::path& path) {
    return run_program({OPENPYXL_PYTHON, XLSX_READER_SCRIPT, command, path.string()});
}

inline book_contents read_book(const fs::path& path) {
    const run_result run = run_reader("dump", path);
    if (run.exit_code != 0)
        throw std::runtime_error("openpyxl could not read " + path.string());
    book_contents book;
    std::istringstream lines(run.out);
    std::string line;
    // Fields are split before unescaping, so an escaped tab inside a text does not add a field. A
    // line with the fields cell, 2, B3, s, hi stores "s:hi" under (2, "B3").
    while (std::getline(lines, line)) {
        const auto fields = split_tabs(line);
        if (fields.size() == 3 && fields[0] == "sheet")
            book.titles.push_back(unescape(fields[2]));
        else if (fields.size() == 5 && fields[0] == "cell")
            book.cells[{std::stoi(fields[1]), fields[2]}] = fields[3] + ":" + unescape(fields[4]);
        else
            throw std::runtime_error("unexpected reader line: " + line);
    }
    return book;
}

} // namespace xlsx_test
