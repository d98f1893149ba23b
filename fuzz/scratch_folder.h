#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// A folder of the target's own in the temporary folder, removed when the fuzzer exits.
class scratch_folder {
public:
    explicit scratch_folder(const char* target)
        : path_(std::filesystem::temp_directory_path() /
                (std::string(target) + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~scratch_folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
