#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace storage {

// Why a file could not be replaced: the step that failed and the system's reason. Callers word
// the message for their user; what() is the system's reason.
class replace_error : public std::runtime_error {
public:
    enum class step { create, write, replace };
    // Files the routine will not replace, though the system would let it.
    enum class refusal { device = 1, fifo, socket, other_kind, write_protected };
    replace_error(refusal why);
    replace_error(step failed, std::error_code reason);
    step failed() const { return failed_; }
    std::error_code reason() const { return reason_; }

private:
    step failed_;
    std::error_code reason_;
};

// What a path that is neither a regular file nor a folder is (mode as stat gives it): a device,
// a FIFO, a socket or another kind; nothing for a regular file or a folder, which callers word
// each their own way.
std::optional<replace_error::refusal> special_file_refusal(unsigned mode);

// The error category of replace_error::refusal.
const std::error_category& refusal_category();

// A new version of a file, written beside it under a hidden temporary name and moved over it
// only when complete, so a failure at any point leaves the old file as it was. The new file
// keeps the permissions of the file it replaces; a new file gets the user's usual ones.
//
// A symbolic link stays a link: the file it points to is replaced, in that file's folder.
// Only a regular file the user may write is replaced: a device, a FIFO, a socket, a folder or
// a write-protected file is refused before anything is written. A file with other hard links
// or of another owner (or group) is not replaced but overwritten with the complete new
// content, so that its links and owner stay; that one case is not atomic.
class replacement {
public:
    // Creates the temporary file ".<name>.<8 hex digits>.tmp" in the target's folder, readable
    // only as the target is (only by the user for a new file), and holds an advisory lock
    // (flock) on it while writing. Temporary files of that pattern for the same target older
    // than a minute whose lock can be taken are left from a killed program and are removed
    // first; a live writer's stay.
    // A set of files written as one (file_set.h) names its temporary files with another
    // suffix, so that a single file's write never takes one of them for a stale file of its own.
    explicit replacement(std::filesystem::path target, std::string_view temp_suffix = ".tmp");
    // Removes the temporary file unless it became the target.
    ~replacement();
    replacement(const replacement&) = delete;
    replacement& operator=(const replacement&) = delete;

    const std::filesystem::path& path() const { return temp_; }
    // The file the temporary one will replace: the target, or the file a link there points to.
    const std::filesystem::path& target() const { return target_; }
    // Appends to the temporary file.
    void write(std::string_view bytes);
    // Ends writing through this object, e.g. before a library rewrites the file by its path.
    void close();
    // Pushes what was written to the disk, so that only the rename is left to commit().
    void sync();
    // Pushes the temporary file to the disk and renames it over the target (or, for a file
    // with links or another owner, copies it into the target).
    void commit();
    // Pushes the complete temporary file to the disk with the permissions it will have in the
    // target's place and keeps it: the caller puts it there later with move_into_place.
    void hand_over();

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    // The temporary file after close(): kept open so its lock stays held.
    int lock_fd_ = -1;
    bool target_exists_ = false;
    unsigned mode_ = 0;
};

// Puts a complete temporary file in its target's place: renamed over it, or, for a target with
// other hard links or of another owner (or group), copied into it and then removed. Nothing
// happens when the temporary file is gone, which it is once in place, so it may be called again
// after a stop.
void move_into_place(const std::filesystem::path& temp, const std::filesystem::path& target);

// Replaces the file with the given bytes (see replacement).
void replace_file(const std::filesystem::path& target, std::string_view bytes);

// Pushes a folder's entries (a rename, a removal) to the disk.
void sync_folder(const std::filesystem::path& folder);

} // namespace storage
