#include "storage/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

namespace storage {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t random_digits = 8;
const std::string temp_suffix = ".tmp";
// A library rewriting the temporary file by its path (libzip) adds "." and six characters.
constexpr std::size_t library_suffix = 7;
// Older than this, a temporary file no longer belongs to a write in progress.
constexpr auto stale_age = std::chrono::minutes(1);

std::error_code last_error() {
    return {errno, std::system_category()};
}

// Very long names would exceed the file system's limit once the temporary parts are added.
std::string temp_stem(const std::string& target_name) {
    return target_name.size() <= 200 ? target_name : std::string("file");
}

fs::path folder_of(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

bool all_of(const std::string& text, std::size_t from, std::size_t count, int (*kind)(int)) {
    for (std::size_t i = from; i < from + count; ++i)
        if (!kind(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// One of our temporary names for the target name.
bool is_temp_name_for(const std::string& name, const std::string& target_name) {
    const std::string prefix = "." + temp_stem(target_name) + ".";
    const std::size_t own = prefix.size() + random_digits + temp_suffix.size();
    if (name.size() != own && name.size() != own + library_suffix)
        return false;
    if (name.compare(0, prefix.size(), prefix) != 0 ||
        !all_of(name, prefix.size(), random_digits, ::isxdigit) ||
        name.compare(prefix.size() + random_digits, temp_suffix.size(), temp_suffix) != 0)
        return false;
    return name.size() == own ||
           (name[own] == '.' && all_of(name, own + 1, library_suffix - 1, ::isalnum));
}

void remove_stale_temp_files(const fs::path& folder, const std::string& target_name) {
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!is_temp_name_for(name, target_name))
            continue;
        std::error_code ignored;
        const auto written = fs::last_write_time(it->path(), ignored);
        if (!ignored && now - written > stale_age)
            fs::remove(it->path(), ignored);
    }
}

void sync_path(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const std::error_code reason = last_error();
        if (fd >= 0)
            ::close(fd);
        throw replace_error(replace_error::step::write, reason);
    }
    ::close(fd);
}

} // namespace

replace_error::replace_error(step failed, std::error_code reason)
    : std::runtime_error(reason.message()), failed_(failed), reason_(reason) {}

replacement::replacement(fs::path target) : target_(std::move(target)) {
    const fs::path folder = folder_of(target_);
    const std::string name = target_.filename().string();
    remove_stale_temp_files(folder, name);
    // The random part keeps two writers of the same file apart.
    std::random_device rng;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char digits[random_digits + 1];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(rng()));
        const fs::path candidate = folder / ("." + temp_stem(name) + "." + digits + temp_suffix);
        // 0666 so that umask decides, as for any file the user saves.
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temp_ = candidate;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    throw replace_error(replace_error::step::create, last_error());
}

replacement::~replacement() {
    close();
    if (!temp_.empty())
        ::unlink(temp_.c_str());
}

void replacement::write(std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t size = bytes.size();
    while (size > 0) {
        const ssize_t done = fd_ >= 0 ? ::write(fd_, data, size) : (errno = EBADF, -1);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            throw replace_error(replace_error::step::write, last_error());
        data += done;
        size -= static_cast<std::size_t>(done);
    }
}

void replacement::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void replacement::commit() {
    close();
    // Opened anew: a library may have replaced the file by then.
    sync_path(temp_);
    struct stat old_file {};
    if (::stat(target_.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode) &&
        ::chmod(temp_.c_str(), old_file.st_mode & 07777) != 0)
        throw replace_error(replace_error::step::replace, last_error());
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        throw replace_error(replace_error::step::replace, last_error());
    temp_.clear();
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(folder_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void replace_file(const fs::path& target, std::string_view bytes) {
    replacement file(target);
    file.write(bytes);
    file.commit();
}

} // namespace storage
