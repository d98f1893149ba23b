#include "storage/file_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace storage {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view temp_suffix = ".new";
// The journal's first field: its format, so that a later one is not misread.
constexpr std::string_view journal_format = "file_set 1";

// One name of a set as the journal lists it: its temporary file and target, each relative to
// the folder when inside it; no temporary file for a name the set no longer has.
struct journal_entry {
    std::string name;
    fs::path temp;
    fs::path target;
};

std::error_code last_error() {
    return {errno, std::system_category()};
}

// The folder's lock, held while the object lives. A file system that cannot lock folders
// leaves the write unlocked rather than impossible.
class folder_lock {
public:
    // A folder that cannot be opened throws, unless the caller only reads.
    folder_lock(const fs::path& folder, int mode)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) {
            if (mode == LOCK_EX)
                throw replace_error(replace_error::step::replace, last_error());
            return;
        }
        while (::flock(fd_, mode) != 0 && errno == EINTR) {
        }
    }
    ~folder_lock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

fs::path relative_to(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return relative.empty() ? path : relative;
}

std::string journal_bytes(const std::vector<journal_entry>& entries) {
    std::string bytes(journal_format);
    bytes += '\0';
    for (const journal_entry& entry : entries) {
        for (const std::string& field : {entry.name, entry.temp.string(), entry.target.string()}) {
            bytes += field;
            bytes += '\0';
        }
    }
    return bytes;
}

fs::path real_path(const fs::path& path) {
    std::error_code ignored;
    return fs::weakly_canonical(path, ignored);
}

// Whether an entry is one a writer of this folder would list: a plain name of the folder, the
// file that name leads to now, and a temporary file of ours beside that file. A journal that
// came with a folder from elsewhere could otherwise move or remove any file the user may write.
bool own_entry(const fs::path& folder, const journal_entry& entry) {
    const fs::path name(entry.name);
    if (entry.name.empty() || name.filename() != name || name == "." || name == "..")
        return false;
    const fs::path target = real_path(folder / entry.target);
    if (target.empty() || target != real_path(folder / name))
        return false;
    if (entry.temp.empty())
        return true;
    const std::string temp = entry.temp.filename().string();
    return temp.size() > 1 + temp_suffix.size() && temp.front() == '.' &&
           temp.compare(temp.size() - temp_suffix.size(), temp_suffix.size(), temp_suffix) == 0 &&
           real_path((folder / entry.temp).parent_path()) == target.parent_path();
}

// The entries of the folder's journal; none when there is none, or it is not one this program
// wrote (it is renamed into place complete, so it is never cut short).
std::vector<journal_entry> read_journal(const fs::path& folder) {
    std::ifstream file(folder / journal_name, std::ios::binary);
    if (!file)
        return {};
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> fields;
    std::istringstream stream(bytes);
    for (std::string field; std::getline(stream, field, '\0');)
        fields.push_back(field);
    if (fields.empty() || fields.front() != journal_format || fields.size() % 3 != 1)
        return {};
    std::vector<journal_entry> entries;
    for (std::size_t i = 1; i < fields.size(); i += 3) {
        entries.push_back({fields[i], fields[i + 1], fields[i + 2]});
        if (!own_entry(folder, entries.back()))
            return {};
    }
    return entries;
}

// Step 4: every entry takes effect, then the journal goes. Each part may be done again.
void finish(const fs::path& folder, const std::vector<journal_entry>& entries,
            const std::function<void()>& stepped) {
    for (const journal_entry& entry : entries) {
        if (!entry.temp.empty()) {
            move_into_place(folder / entry.temp, folder / entry.target);
        } else if (::unlink((folder / entry.target).c_str()) != 0 && errno != ENOENT) {
            throw replace_error(replace_error::step::replace, last_error());
        }
        stepped();
    }
    // The journal goes only once every change it lists is on the disk.
    sync_folder(folder);
    if (::unlink((folder / journal_name).c_str()) != 0 && errno != ENOENT)
        throw replace_error(replace_error::step::replace, last_error());
    sync_folder(folder);
    stepped();
}

// A name the set drops must be one the system lets the writer remove.
void refuse_unremovable(const fs::path& path) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) == 0 && S_ISDIR(entry.st_mode))
        throw replace_error(replace_error::step::replace, {EISDIR, std::system_category()});
}

// The temporary files written before the journal, removed unless the journal took them over.
class staged_files {
public:
    ~staged_files() {
        for (const fs::path& temp : temps_)
            ::unlink(temp.c_str());
    }
    void add(const fs::path& temp) { temps_.push_back(temp); }
    void taken_over() { temps_.clear(); }

private:
    std::vector<fs::path> temps_;
};

} // namespace

void replace_file_set(const fs::path& folder, const std::vector<set_file>& files,
                      const std::function<void(int)>& after_step) {
    int step = 0;
    const std::function<void()> stepped = [&] {
        if (after_step)
            after_step(++step);
    };
    const std::size_t whole = files.size();
    std::optional<folder_lock> lock;
    try {
        lock.emplace(folder, LOCK_EX);
        stepped();
        // A set a stopped writer left complete is finished before the next one.
        if (const std::vector<journal_entry> pending = read_journal(folder); !pending.empty())
            finish(folder, pending, stepped);
    } catch (const replace_error& e) {
        throw files_replace_error(e, whole, true);
    }

    std::vector<journal_entry> entries;
    staged_files staged;
    std::size_t index = 0;
    try {
        for (; index < files.size(); ++index) {
            const set_file& file = files[index];
            const fs::path path = folder / file.name;
            if (!file.bytes) {
                refuse_unremovable(path);
                entries.push_back({file.name, {}, file.name});
                continue;
            }
            replacement version(path, temp_suffix);
            staged.add(version.path());
            version.write(*file.bytes);
            const fs::path temp = version.path();
            version.hand_over();
            entries.push_back(
                {file.name, relative_to(temp, folder), relative_to(version.target(), folder)});
            stepped();
        }
        replacement journal(folder / journal_name);
        journal.write(journal_bytes(entries));
        journal.commit();
    } catch (const replace_error& e) {
        throw files_replace_error(e, index, true);
    }
    staged.taken_over();
    stepped();
    try {
        finish(folder, entries, stepped);
    } catch (const replace_error& e) {
        throw files_replace_error(e, whole, false);
    }
}

file_set_view::file_set_view(const fs::path& folder) : folder_(folder) {
    lock_fd_ = folder_lock(folder, LOCK_SH).release();
    for (journal_entry& entry : read_journal(folder)) {
        pending_[entry.name] = entry.temp.empty() ? std::nullopt
                                                  : std::optional<fs::path>(folder / entry.temp);
    }
}

file_set_view::~file_set_view() {
    if (lock_fd_ >= 0)
        ::close(lock_fd_);
}

bool file_set_view::has(const std::string& name) const {
    const auto entry = pending_.find(name);
    return entry == pending_.end() || entry->second.has_value();
}

std::optional<fs::path> file_set_view::temporary(const std::string& name) const {
    const auto entry = pending_.find(name);
    if (entry == pending_.end() || !entry->second)
        return std::nullopt;
    struct stat file {};
    if (::stat(entry->second->c_str(), &file) != 0)
        return std::nullopt;
    return entry->second;
}

} // namespace storage
