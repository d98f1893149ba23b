#include "storage/file_set.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

using contents = std::map<std::string, std::string>;

const char* const set_names[] = {"base_cols.ini", "tabs.ini", "input.ini", "graphics.ini"};

// Three saves of a well: the one in the folder, one without tables, one with every file.
const contents old_well = {{"base_cols.ini", "0 catalogue"},
                           {"tabs.ini", "0 tables"},
                           {"input.ini", "0 inputs"},
                           {"graphics.ini", "0 lines"}};
const contents new_well = {
    {"base_cols.ini", "1 catalogue"}, {"input.ini", "1 inputs"}, {"graphics.ini", "1 lines"}};
const contents third_well = {{"base_cols.ini", "2 catalogue"},
                             {"tabs.ini", "2 tables"},
                             {"input.ini", "2 inputs"},
                             {"graphics.ini", "2 lines"}};

// What a save writes for a well: each of the four names, none for one it lacks.
std::vector<storage::set_file> set_of(const contents& well) {
    std::vector<storage::set_file> files;
    for (const char* name : set_names) {
        const auto file = well.find(name);
        files.push_back({name, file == well.end() ? std::nullopt
                                                  : std::optional<std::string_view>(file->second)});
    }
    return files;
}

std::string bytes_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileSet : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("file_set_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(folder_ = root_ / "well");
    }
    void TearDown() override { fs::remove_all(root_); }

    // The folder holding the well and a file of the user's own.
    void lay_out(const contents& well) const {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const auto& [name, bytes] : well)
            put(folder_ / name, bytes);
        put(folder_ / "notes.txt", "mine");
    }

    // The set as a reader finds it.
    contents read_set() const {
        const storage::file_set_view view(folder_);
        contents found;
        for (const char* name : set_names) {
            if (!view.has(name))
                continue;
            const fs::path path = view.temporary(name).value_or(folder_ / name);
            if (fs::exists(path))
                found[name] = bytes_of(path);
        }
        return found;
    }

    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            found.insert(entry.path().filename().string());
        return found;
    }

    // Writes the well in a child process stopped after the given step, as a kill would stop
    // it (nothing is cleaned up); whether the write got that far.
    bool stopped_after(int step, const contents& well) const {
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                storage::replace_file_set(folder_, set_of(well), [step](int done) {
                    if (done == step)
                        ::_exit(9);
                });
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 1) << "the write failed at step " << step;
        return WEXITSTATUS(status) == 9;
    }

    fs::path root_;
    fs::path folder_;
};

// A writer killed after any step leaves the old well or the new one, never a mix; the user's
// own file stays; a finished write leaves nothing of its own behind.
TEST_F(FileSet, AWriterKilledAfterAnyStepLeavesTheOldWellOrTheNew) {
    int steps = 0;
    for (int step = 1;; ++step) {
        lay_out(old_well);
        const bool stopped = stopped_after(step, new_well);
        const contents found = read_set();
        EXPECT_TRUE(found == old_well || found == new_well) << "after step " << step;
        EXPECT_TRUE(fs::exists(folder_ / "notes.txt"));
        if (!stopped)
            break;
        steps = step;
    }
    EXPECT_GE(steps, 8); // lock, three files, journal, four changes, journal gone
    EXPECT_EQ(read_set(), new_well);
    EXPECT_EQ(names(), (std::set<std::string>{"base_cols.ini", "input.ini", "graphics.ini",
                                              "notes.txt"}));
}

// The next writer finishes the set a killed one left complete (its journal in place), before
// writing its own; killed itself at any step, it leaves one of the two wells whole.
TEST_F(FileSet, TheNextWriterFinishesAKilledWriteFirst) {
    int unfinished = 0;
    for (int first = 1;; ++first) {
        lay_out(old_well);
        if (!stopped_after(first, new_well))
            break;
        if (!fs::exists(folder_ / storage::journal_name))
            continue;
        ++unfinished;
        for (int second = 1;; ++second) {
            lay_out(old_well);
            ASSERT_TRUE(stopped_after(first, new_well));
            const bool stopped = stopped_after(second, third_well);
            const contents found = read_set();
            EXPECT_TRUE(found == new_well || found == third_well)
                << "first stopped after " << first << ", second after " << second;
            if (!stopped)
                break;
        }
        EXPECT_EQ(read_set(), third_well);
        EXPECT_FALSE(fs::exists(folder_ / storage::journal_name));
    }
    EXPECT_GE(unfinished, 4);
}

// Into a new folder: no well until the whole one is there.
TEST_F(FileSet, ANewFolderHoldsNoWellUntilTheWholeOne) {
    for (int step = 1;; ++step) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const bool stopped = stopped_after(step, third_well);
        const contents found = read_set();
        EXPECT_TRUE(found.empty() || found == third_well) << "after step " << step;
        if (!stopped)
            break;
    }
}

// Writers of one folder follow one another: the folder ends as one of their wells.
TEST_F(FileSet, ConcurrentWritersLeaveOneWell) {
    lay_out(old_well);
    std::vector<pid_t> writers;
    for (const contents* well : {&new_well, &third_well}) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int i = 0; i < 30; ++i)
                storage::replace_file_set(folder_, set_of(*well));
            ::_exit(0);
        }
        writers.push_back(child);
    }
    for (int i = 0; i < 60; ++i) {
        const contents found = read_set();
        EXPECT_TRUE(found == old_well || found == new_well || found == third_well) << i;
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const contents found = read_set();
    EXPECT_TRUE(found == new_well || found == third_well);
}

// A journal that did not come from a writer of this folder is not followed: it names a file
// outside the folder, a temporary file that is not ours, or a name that is a path.
TEST_F(FileSet, AJournalFromElsewhereMovesAndRemovesNothing) {
    const fs::path outside = root_ / "outside.txt";
    const struct {
        const char* what;
        std::string name, temp, target;
    } cases[] = {
        {"a target outside", "input.ini", ".input.ini.0badc0de.new", "../outside.txt"},
        {"a removal outside", "input.ini", "", "../outside.txt"},
        {"a path for a name", "../outside.txt", "", "../outside.txt"},
        {"a temporary file that is not ours", "input.ini", "notes.txt", "input.ini"},
        {"a temporary file elsewhere", "input.ini", "../.input.ini.0badc0de.new", "input.ini"},
    };
    for (const auto& c : cases) {
        lay_out(old_well);
        put(outside, "theirs");
        put(folder_ / ".input.ini.0badc0de.new", "planted");
        put(root_ / ".input.ini.0badc0de.new", "planted");
        std::string journal("file_set 1");
        journal += '\0';
        for (const std::string& field : {c.name, c.temp, c.target}) {
            journal += field;
            journal += '\0';
        }
        put(folder_ / std::string(storage::journal_name), journal);
        EXPECT_EQ(read_set(), old_well) << c.what;
        storage::replace_file_set(folder_, set_of(third_well));
        EXPECT_EQ(bytes_of(outside), "theirs") << c.what;
        EXPECT_EQ(bytes_of(folder_ / "notes.txt"), "mine") << c.what;
        EXPECT_EQ(read_set(), third_well) << c.what;
    }
}

// A folder named through a link stays a link; so does a file of the set that is one.
TEST_F(FileSet, LinksStayLinks) {
    lay_out(old_well);
    fs::create_directories(root_ / "shared");
    put(root_ / "shared" / "input.ini", "0 inputs");
    fs::remove(folder_ / "input.ini");
    fs::create_symlink("../shared/input.ini", folder_ / "input.ini");
    fs::create_directory_symlink("well", root_ / "link");
    storage::replace_file_set(root_ / "link", set_of(third_well));
    EXPECT_TRUE(fs::is_symlink(root_ / "link"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "input.ini"));
    EXPECT_EQ(bytes_of(root_ / "shared" / "input.ini"), "2 inputs");
    EXPECT_EQ(read_set(), third_well);
}

// A write that fails on one file replaces none of them, says which failed and leaves nothing
// of its own behind.
TEST_F(FileSet, AFailureBeforeTheSetIsCompleteReplacesNone) {
    for (const char* name : {"base_cols.ini", "input.ini"})
        put(folder_ / name, "old");
    fs::create_directory(folder_ / "tabs.ini");
    const struct {
        const char* name;
        std::vector<storage::set_file> files;
        std::size_t failed;
    } cases[] = {
        {"a folder where a file is to be written",
         {{"base_cols.ini", "new"}, {"graphics.ini", "new"}, {"tabs.ini", "new"}, {"input.ini", "new"}},
         2},
        {"a folder where a file is to be removed",
         {{"base_cols.ini", "new"}, {"input.ini", "new"}, {"tabs.ini", std::nullopt}},
         2},
    };
    for (const auto& c : cases) {
        try {
            storage::replace_file_set(folder_, c.files);
            ADD_FAILURE() << c.name << ": replaced";
        } catch (const storage::files_replace_error& e) {
            EXPECT_EQ(e.file(), c.failed) << c.name;
            EXPECT_TRUE(e.none_replaced()) << c.name;
        }
        EXPECT_EQ(bytes_of(folder_ / "base_cols.ini"), "old") << c.name;
        EXPECT_EQ(bytes_of(folder_ / "input.ini"), "old") << c.name;
        EXPECT_EQ(names(), (std::set<std::string>{"base_cols.ini", "input.ini", "tabs.ini"}))
            << c.name;
    }
    fs::remove(folder_ / "tabs.ini");
    storage::replace_file_set(folder_, {{"base_cols.ini", "new"}, {"tabs.ini", "made"}});
    EXPECT_EQ(bytes_of(folder_ / "base_cols.ini"), "new");
    EXPECT_EQ(bytes_of(folder_ / "tabs.ini"), "made");
}

} // namespace
