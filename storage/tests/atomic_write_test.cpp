#include "storage/atomic_write.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// A fresh folder of its own for each test, removed afterwards.
class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("atomic_write_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path at(const std::string& name) const { return folder_ / name; }
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            found.insert(entry.path().filename().string());
        return found;
    }
    static void put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string bytes_of(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
};

TEST_F(AtomicWrite, ReplacesTheFileAndKeepsItsPermissions) {
    put(at("input.ini"), "old");
    fs::permissions(at("input.ini"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    storage::replace_file(at("input.ini"), "new");
    EXPECT_EQ(bytes_of(at("input.ini")), "new");
    EXPECT_EQ(fs::status(at("input.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), std::set<std::string>{"input.ini"});

    storage::replace_file(at("new.ini"), "made"); // no file to replace yet
    EXPECT_EQ(bytes_of(at("new.ini")), "made");
}

TEST_F(AtomicWrite, UnfinishedReplacementLeavesTheOldFile) {
    put(at("tabs.ini"), "old");
    {
        storage::replacement file(at("tabs.ini"));
        file.write("half");
        EXPECT_EQ(file.path().parent_path(), folder_);
    } // dropped without commit, as when an error ends the write
    EXPECT_EQ(bytes_of(at("tabs.ini")), "old");
    EXPECT_EQ(names(), std::set<std::string>{"tabs.ini"});
}

TEST_F(AtomicWrite, FailuresSayWhichStepFailed) {
    put(at("plain"), "x");
    try {
        storage::replace_file(at("plain") / "tabs.ini", "x"); // a file standing as a folder
        ADD_FAILURE();
    } catch (const storage::replace_error& e) {
        EXPECT_EQ(e.failed(), storage::replace_error::step::create);
    }
    fs::create_directory(at("folder"));
    try {
        storage::replace_file(at("folder"), "x"); // a folder where the file should go
        ADD_FAILURE();
    } catch (const storage::replace_error& e) {
        EXPECT_EQ(e.failed(), storage::replace_error::step::replace);
    }
    EXPECT_EQ(names(), (std::set<std::string>{"folder", "plain"}));
}

TEST_F(AtomicWrite, StaleTemporaryFilesOfTheTargetAreRemoved) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    const char* stale[] = {".input.ini.0123abcd.tmp", ".input.ini.89ABCDEF.tmp.Xy12Zq"};
    const char* kept_old[] = {
        ".input.ini.0123abcd.tmp.tooLong", // not a name of ours
        ".input.ini.0123abcg.tmp",         // not hexadecimal
        ".tabs.ini.0123abcd.tmp",          // another file's
        "input.ini.ptedQi",                // another program's pattern
    };
    for (const char* name : stale) {
        put(at(name), "");
        fs::last_write_time(at(name), old);
    }
    for (const char* name : kept_old) {
        put(at(name), "");
        fs::last_write_time(at(name), old);
    }
    put(at(".input.ini.00000000.tmp"), ""); // another write in progress right now

    storage::replace_file(at("input.ini"), "new");
    std::set<std::string> expected(std::begin(kept_old), std::end(kept_old));
    expected.insert({".input.ini.00000000.tmp", "input.ini"});
    EXPECT_EQ(names(), expected);
}

} // namespace
