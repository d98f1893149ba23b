#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace storage {

// Why a file could not be replaced: the step that failed and the system's reason. Callers word
// the message for their user; what() is the system's reason.
class replace_error : public std::runtime_error {
public:
    enum class step { create, write, replace };
    replace_error(step failed, std::error_code reason);
    step failed() const { return failed_; }
    std::error_code reason() const { return reason_; }

private:
    step failed_;
    std::error_code reason_;
};

// A new version of a file, written beside it under a hidden temporary name and moved over it
// only when complete, so a failure at any point leaves the old file as it was. The new file
// keeps the permissions of the file it replaces.
class replacement {
public:
    // Creates the temporary file ".<name>.<8 hex digits>.tmp" in the target's folder. Temporary
    // files of that pattern for the same target older than a minute are left from a killed
    // program and are removed first.
    explicit replacement(std::filesystem::path target);
    // Removes the temporary file unless it became the target.
    ~replacement();
    replacement(const replacement&) = delete;
    replacement& operator=(const replacement&) = delete;

    const std::filesystem::path& path() const { return temp_; }
    // Appends to the temporary file.
    void write(std::string_view bytes);
    // Ends writing through this object, e.g. before a library rewrites the file by its path.
    void close();
    // Pushes the temporary file to the disk and renames it over the target.
    void commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
};

// Replaces the file with the given bytes (see replacement).
void replace_file(const std::filesystem::path& target, std::string_view bytes);

} // namespace storage
