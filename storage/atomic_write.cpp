#include "storage/atomic_write.h"

#include <fcntl.h>
#include <sys/file.h>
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
bool is_temp_name_for(const std::string& name, const std::string& target_name,
                      const std::string& temp_suffix) {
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

// Removes a temporary file only when no writer holds its lock; the lock is held while
// removing, so the writer that takes it next finds the file gone.
void remove_if_unheld(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.c_str());
    ::close(fd);
}

void remove_stale_temp_files(const fs::path& folder, const std::string& target_name,
                             const std::string& temp_suffix) {
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!is_temp_name_for(name, target_name, temp_suffix))
            continue;
        std::error_code ignored;
        const auto written = fs::last_write_time(it->path(), ignored);
        // A file just made is not locked yet; its age keeps it safe until it is.
        if (!ignored && now - written > stale_age)
            remove_if_unheld(it->path());
    }
}

void write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t done = fd >= 0 ? ::write(fd, data, size) : (errno = EBADF, -1);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            throw replace_error(replace_error::step::write, last_error());
        data += done;
        size -= static_cast<std::size_t>(done);
    }
}

// Closes the descriptor when the scope ends, however it ends.
class open_file {
public:
    explicit open_file(int fd) : fd_(fd) {}
    ~open_file() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    open_file(const open_file&) = delete;
    open_file& operator=(const open_file&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void fail(replace_error::step failed) {
    throw replace_error(failed, last_error());
}

// The file a symbolic link points to, through any chain of links; a link to a file not made
// yet names the file to make.
fs::path resolved(fs::path target) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat entry {};
        if (::lstat(target.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode))
            return target;
        std::error_code error;
        const fs::path link = fs::read_symlink(target, error);
        if (error)
            throw replace_error(replace_error::step::create, error);
        target = link.is_absolute() ? link : folder_of(target) / link;
    }
    throw replace_error(replace_error::step::create, {ELOOP, std::system_category()});
}

// Why a path that exists cannot be replaced, or nothing for a regular file the user may write.
void refuse_unwritable(const fs::path& target, const struct stat& file) {
    using refusal = replace_error::refusal;
    if (S_ISDIR(file.st_mode))
        throw replace_error(replace_error::step::replace, {EISDIR, std::system_category()});
    if (const auto special = special_file_refusal(file.st_mode))
        throw replace_error(*special);
    // The owner's write bit counts even for the administrator, whom access() lets write anything.
    if ((file.st_mode & S_IWUSR) == 0)
        throw replace_error(refusal::write_protected);
    if (::access(target.c_str(), W_OK) != 0) {
        if (errno == EACCES)
            throw replace_error(refusal::write_protected);
        fail(replace_error::step::replace);
    }
}

// The permissions a new file gets from the user's umask. Read once: umask() can only be read by
// setting it, so it is set back at once, before the program writes anything.
mode_t new_file_mode() {
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

class refusal_category_t : public std::error_category {
public:
    const char* name() const noexcept override { return "storage refusal"; }
    // Callers word refusals through failure_reason; this text is only for a log.
    std::string message(int code) const override {
        return "not a regular file the user may write (" + std::to_string(code) + ")";
    }
};

} // namespace

std::optional<replace_error::refusal> special_file_refusal(unsigned mode) {
    using refusal = replace_error::refusal;
    if (S_ISREG(mode) || S_ISDIR(mode))
        return std::nullopt;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return refusal::device;
    if (S_ISFIFO(mode))
        return refusal::fifo;
    if (S_ISSOCK(mode))
        return refusal::socket;
    return refusal::other_kind;
}

const std::error_category& refusal_category() {
    static const refusal_category_t category;
    return category;
}

replace_error::replace_error(step failed, std::error_code reason)
    : std::runtime_error(reason.message()), failed_(failed), reason_(reason) {}

replace_error::replace_error(refusal why)
    : replace_error(step::replace, {static_cast<int>(why), refusal_category()}) {}

replacement::replacement(fs::path target, std::string_view temp_suffix_view)
    : target_(resolved(std::move(target))) {
    const std::string temp_suffix(temp_suffix_view);
    const fs::path folder = folder_of(target_);
    const std::string name = target_.filename().string();
    struct stat old_file {};
    target_exists_ = ::stat(target_.c_str(), &old_file) == 0;
    if (target_exists_) {
        refuse_unwritable(target_, old_file);
        mode_ = old_file.st_mode & 07777;
    }
    remove_stale_temp_files(folder, name, temp_suffix);
    // Readable only as the target is, from the first byte on.
    const mode_t temp_mode = target_exists_ ? (old_file.st_mode & 0777) : 0600;
    // The random part keeps two writers of the same file apart.
    std::random_device rng;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        char digits[random_digits + 1];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(rng()));
        const fs::path candidate = folder / ("." + temp_stem(name) + "." + digits + temp_suffix);
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, temp_mode);
        if (fd_ >= 0)
            temp_ = candidate;
        else if (errno != EEXIST)
            break;
    }
    if (fd_ < 0)
        fail(replace_error::step::create);
    // Tells other writers of this file that this one is alive.
    ::flock(fd_, LOCK_EX | LOCK_NB);
}

replacement::~replacement() {
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    close();
    if (lock_fd_ >= 0)
        ::close(lock_fd_);
}

void replacement::write(std::string_view bytes) {
    write_all(fd_, bytes.data(), bytes.size());
}

void replacement::close() {
    if (fd_ < 0)
        return;
    // Kept open rather than closed: closing would drop the lock.
    if (lock_fd_ >= 0)
        ::close(lock_fd_);
    lock_fd_ = fd_;
    fd_ = -1;
}

void replacement::sync() {
    if (::fsync(fd_) != 0)
        fail(replace_error::step::write);
}

namespace {

void copy_into(int temp_fd, const fs::path& target_path) {
    const open_file target(::open(target_path.c_str(), O_WRONLY | O_CLOEXEC));
    if (target.fd() < 0)
        fail(replace_error::step::replace);
    if (::lseek(temp_fd, 0, SEEK_SET) < 0)
        fail(replace_error::step::write);
    char buffer[65536];
    off_t written = 0;
    for (;;) {
        const ssize_t got = ::read(temp_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(replace_error::step::write);
        if (got == 0)
            break;
        write_all(target.fd(), buffer, static_cast<std::size_t>(got));
        written += got;
    }
    if (::ftruncate(target.fd(), written) != 0 || ::fsync(target.fd()) != 0)
        fail(replace_error::step::write);
}

} // namespace

void sync_folder(const fs::path& path) {
    const open_file folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd() >= 0)
        ::fsync(folder.fd());
}

void replacement::hand_over() {
    close();
    // Opened anew: a library may have replaced the file by then, and its new file is locked too.
    const int temp = ::open(temp_.c_str(), O_RDONLY | O_CLOEXEC);
    if (temp < 0)
        fail(replace_error::step::write);
    if (lock_fd_ >= 0)
        ::close(lock_fd_);
    lock_fd_ = temp;
    ::flock(temp, LOCK_EX | LOCK_NB);
    if (::fsync(temp) != 0)
        fail(replace_error::step::write);
    if (::fchmod(temp, target_exists_ ? mode_ : new_file_mode()) != 0)
        fail(replace_error::step::replace);
    temp_.clear();
}

void replacement::commit() {
    const fs::path temp = temp_;
    hand_over();
    try {
        move_into_place(temp, target_);
    } catch (const replace_error&) {
        ::unlink(temp.c_str());
        throw;
    }
}

void move_into_place(const fs::path& temp_path, const fs::path& target) {
    const open_file temp(::open(temp_path.c_str(), O_RDONLY | O_CLOEXEC));
    if (temp.fd() < 0) {
        if (errno == ENOENT)
            return;
        fail(replace_error::step::write);
    }
    struct stat old_file {};
    struct stat new_file {};
    if (::fstat(temp.fd(), &new_file) != 0)
        fail(replace_error::step::write);
    // A rename would break the other links and make the writer the owner.
    const bool in_place = ::stat(target.c_str(), &old_file) == 0 &&
                          (old_file.st_nlink > 1 || old_file.st_uid != new_file.st_uid ||
                           old_file.st_gid != new_file.st_gid);
    if (in_place) {
        copy_into(temp.fd(), target);
        ::unlink(temp_path.c_str());
    } else if (::rename(temp_path.c_str(), target.c_str()) != 0) {
        fail(replace_error::step::replace);
    }
    sync_folder(folder_of(target));
}

void replace_file(const fs::path& target, std::string_view bytes) {
    replacement file(target);
    file.write(bytes);
    file.commit();
}

} // namespace storage
