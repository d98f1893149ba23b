/*
 * Checks the replacement of single files against a real file system, with a fresh folder for each
 * test. A test typically prepares a target, runs replace_file or a replacement object, then
 * compares the content, the kind or mode of the file, and the exact list of names in the folder.
 * That list is what reveals a temporary file left behind or wrongly removed. Files are made to
 * look old and locks are held by hand, so stale and live writers are imitated without waiting or a
 * second process.
 */
#include "storage/atomic_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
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
        // The process number and test name keep parallel runs apart; a folder left by a stopped
        // run with the same number is cleared first, since the tests compare whole listings.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path at(const std::string& name) const { return folder_ / name; }
    // The iterator also returns names starting with a dot, so a leftover temporary file makes the
    // comparison fail.
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            found.insert(entry.path().filename().string());
        return found;
    }
    static void put(const fs::path& path, const std::string& bytes) {
        // The unnamed stream is destroyed at the end of this statement, so the bytes are written
        // out before the caller goes on.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string bytes_of(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The reason a replacement of the path is refused with, or a failure.
    static std::error_code refusal_of(const fs::path& path) {
        try {
            storage::replace_file(path, "new");
        } catch (const storage::replace_error& e) {
            return e.reason();
        }
        ADD_FAILURE() << path << " was replaced";
        // The empty code has the value 0 and matches none of the expected reasons, so the caller's
        // comparison fails as well.
        return {};
    }
    static void make_socket(const fs::path& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // bind creates the socket's name in the folder, and the name stays after the descriptor is
        // closed.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ADD_FAILURE() << "cannot make the socket " << path;
        ::close(fd);
    }
    // Makes the file look left from long ago.
    static void age(const fs::path& path) {
        // Two minutes is past the one-minute age at which a temporary file counts as stale.
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }

    fs::path folder_;
};

// Holds the advisory lock of a file, as a live writer of it does.
class held_lock {
public:
    // flock belongs to the open file, not to the process, so this separate open conflicts with the
    // attempt by replace_file in the same test. LOCK_NB turns an unexpected holder into a failure
    // instead of a hang.
    explicit held_lock(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY)) {
        if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0)
            ADD_FAILURE() << "cannot lock " << path;
    }
    ~held_lock() { ::close(fd_); }
    held_lock(const held_lock&) = delete;
    held_lock& operator=(const held_lock&) = delete;

private:
    int fd_;
};

TEST_F(AtomicWrite, ReplacesTheFileAndKeepsItsPermissions) {
    put(at("input.ini"), "old");
    // Mode 0640 differs both from the 0600 of a new temporary file and from the usual 0644, so it
    // can only come from the old file.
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
        // The inner block ends the object's life before the checks, because its destructor is what
        // removes the temporary file.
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
        // The path runs through a regular file, so no temporary file can be made beside the target
        // and the failure belongs to the create step.
        storage::replace_file(at("plain") / "tabs.ini", "x"); // a file standing as a folder
        ADD_FAILURE();
    } catch (const storage::replace_error& e) {
        EXPECT_EQ(e.failed(), storage::replace_error::step::create);
    }
    fs::create_directory(at("folder"));
    try {
        // Here a temporary file could be made beside the target; it is the target itself that
        // cannot be replaced, hence the other step.
        storage::replace_file(at("folder"), "x"); // a folder where the file should go
        ADD_FAILURE();
    } catch (const storage::replace_error& e) {
        EXPECT_EQ(e.failed(), storage::replace_error::step::replace);
    }
    EXPECT_EQ(names(), (std::set<std::string>{"folder", "plain"}));
}

TEST_F(AtomicWrite, StaleTemporaryFilesOfTheTargetAreRemoved) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    // The second name shows that uppercase hex digits and a further ending of six characters after
    // ".tmp" are also taken as stale; the seven characters of "tooLong" below are not.
    const char* stale[] = {".input.ini.0123abcd.tmp", ".input.ini.89ABCDEF.tmp.Xy12Zq"};
    const char* kept_old[] = {
        ".input.ini.0123abcd.tmp.tooLong", // not a name of ours
        ".input.ini.0123abcg.tmp",         // not hexadecimal
        ".tabs.ini.0123abcd.tmp",          // another file's
        "input.ini.ptedQi",                // another program's pattern
    };
    for (const char* name : stale) {
        put(at(name), "");
        // The time is set after the file is written, as writing would make it new again.
        fs::last_write_time(at(name), old);
    }
    for (const char* name : kept_old) {
        put(at(name), "");
        fs::last_write_time(at(name), old);
    }
    // Nobody holds this file's lock, so its recent time alone must keep it.
    put(at(".input.ini.00000000.tmp"), ""); // another write in progress right now

    storage::replace_file(at("input.ini"), "new");
    std::set<std::string> expected(std::begin(kept_old), std::end(kept_old));
    expected.insert({".input.ini.00000000.tmp", "input.ini"});
    EXPECT_EQ(names(), expected);
}

} // namespace

namespace {

using refusal = storage::replace_error::refusal;

// Error codes are equal only when both value and category match, so a system error with the same
// number does not pass for a refusal.
std::error_code refused(refusal why) {
    return {static_cast<int>(why), storage::refusal_category()};
}

// Runs each kind through the same three steps: make it, expect its reason, check its type. A
// folder is reported as the system's EISDIR, while the other kinds use the refusal category.
TEST_F(AtomicWrite, WhatIsNoRegularFileIsRefusedAndStaysAsItWas) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::error_code reason;
        fs::file_type stays;
    } cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); },
         {EISDIR, std::system_category()}, fs::file_type::directory},
        {"fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, refused(refusal::fifo),
         fs::file_type::fifo},
        {"socket", make_socket, refused(refusal::socket), fs::file_type::socket},
        // A link to a device is followed to the device, which stays one.
        {"null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         refused(refusal::device), fs::file_type::character},
    };
    for (const auto& c : cases) {
        c.make(at(c.name));
        EXPECT_EQ(refusal_of(at(c.name)), c.reason) << c.name;
        // fs::status follows links, so for "null" this looks at the device behind the link.
        EXPECT_EQ(fs::status(at(c.name)).type(), c.stays) << c.name;
    }
    EXPECT_EQ(names(), (std::set<std::string>{"fifo", "folder", "null", "socket"}));
}

TEST_F(AtomicWrite, ALinkStaysALinkAndItsTargetIsReplacedInItsOwnFolder) {
    fs::create_directory(at("wells"));
    put(at("wells") / "input.ini", "old");
    fs::create_symlink("wells/input.ini", at("input.ini"));
    fs::create_symlink("input.ini", at("link to link.ini"));
    // Two links are followed, "link to link.ini" to "input.ini" to "wells/input.ini", and only the
    // last is replaced.
    storage::replace_file(at("link to link.ini"), "new");
    EXPECT_TRUE(fs::is_symlink(at("input.ini")));
    EXPECT_TRUE(fs::is_symlink(at("link to link.ini")));
    EXPECT_EQ(bytes_of(at("wells") / "input.ini"), "new");

    fs::create_symlink("wells/lines.ini", at("lines.ini")); // its file is not made yet
    // A link whose file does not exist yet must lead to a new file in "wells", not be overwritten
    // by one.
    storage::replace_file(at("lines.ini"), "made");
    EXPECT_TRUE(fs::is_symlink(at("lines.ini")));
    EXPECT_EQ(bytes_of(at("wells") / "lines.ini"), "made");
    EXPECT_EQ(names(), (std::set<std::string>{"input.ini", "lines.ini", "link to link.ini",
                                              "wells"}));
}

// The owner's write bit decides even for the administrator, who may write anything.
TEST_F(AtomicWrite, AWriteProtectedFileIsRefused) {
    put(at("input.ini"), "old");
    fs::permissions(at("input.ini"), fs::perms::owner_read | fs::perms::group_read |
                                         fs::perms::others_read);
    // Expecting the refusal rather than EACCES shows that the mode itself was checked, so the
    // result is the same when the tests run as root.
    EXPECT_EQ(refusal_of(at("input.ini")), refused(refusal::write_protected));
    EXPECT_EQ(bytes_of(at("input.ini")), "old");
    EXPECT_EQ(names(), std::set<std::string>{"input.ini"});
}

TEST_F(AtomicWrite, AFileWithOtherHardLinksKeepsThem) {
    // The old content is longer on purpose: overwriting in place without cutting the file would
    // leave "new and longer".
    put(at("input.ini"), "old and longer");
    fs::create_hard_link(at("input.ini"), at("copy.ini"));
    storage::replace_file(at("input.ini"), "new");
    EXPECT_EQ(bytes_of(at("copy.ini")), "new");
    // Both names must still lead to one file; a rename would have left "copy.ini" with the old
    // one.
    EXPECT_TRUE(fs::equivalent(at("input.ini"), at("copy.ini")));
    EXPECT_EQ(names(), (std::set<std::string>{"copy.ini", "input.ini"}));
}

TEST_F(AtomicWrite, AFileOfAnotherOwnerKeepsItsOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can give a file to another owner";
    put(at("input.ini"), "old");
    // Without the changed owner the remaining checks would mean nothing, so a failure here ends
    // the test. A renamed file would belong to root instead of 4321.
    ASSERT_EQ(::chown(at("input.ini").c_str(), 4321, 4321), 0);
    storage::replace_file(at("input.ini"), "new");
    struct stat file {};
    ASSERT_EQ(::stat(at("input.ini").c_str(), &file), 0);
    EXPECT_EQ(file.st_uid, 4321u);
    EXPECT_EQ(file.st_gid, 4321u);
    EXPECT_EQ(bytes_of(at("input.ini")), "new");
    EXPECT_EQ(names(), std::set<std::string>{"input.ini"});
}

TEST_F(AtomicWrite, TheTemporaryFileIsNoMoreReadableThanTheTarget) {
    put(at("input.ini"), "secret");
    fs::permissions(at("input.ini"), fs::perms::owner_read | fs::perms::owner_write);
    const auto private_file = fs::perms::owner_read | fs::perms::owner_write;
    {
        storage::replacement file(at("input.ini"));
        EXPECT_EQ(fs::status(file.path()).permissions(), private_file);
    }
    // With no target to take a mode from, the unfinished file is still open to its owner alone. It
    // is never committed and goes when the object is destroyed at the end of the test.
    storage::replacement file(at("new.ini"));
    EXPECT_EQ(fs::status(file.path()).permissions(), private_file);
}

TEST_F(AtomicWrite, ANewFileGetsTheUsersUsualPermissions) {
    // The mask is fixed so that the result does not depend on the user's settings: 0666 without
    // the bits of 022 is 0644. It applies to the whole process, so the old one is put back before
    // the check.
    const mode_t mask = ::umask(022);
    storage::replace_file(at("new.ini"), "made");
    ::umask(mask);
    EXPECT_EQ(fs::status(at("new.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(AtomicWrite, AnOldTemporaryFileALiveWriterHoldsStays) {
    put(at(".input.ini.0123abcd.tmp"), "");
    age(at(".input.ini.0123abcd.tmp"));
    {
        // The file is old enough to be removed, so only this lock protects it; once the block
        // ends, the same file is removed by the next write.
        const held_lock writer(at(".input.ini.0123abcd.tmp"));
        storage::replace_file(at("input.ini"), "new");
        EXPECT_EQ(names(), (std::set<std::string>{".input.ini.0123abcd.tmp", "input.ini"}));
    }
    storage::replace_file(at("input.ini"), "newer"); // its writer is gone now
    EXPECT_EQ(names(), std::set<std::string>{"input.ini"});
}

// One writer is slow (a large export); another starts long after and must not end the first.
TEST_F(AtomicWrite, ASlowWriterKeepsItsTemporaryFileFromTheNextOne) {
    storage::replacement slow(at("tables.xlsx"));
    slow.write("first");
    // Done after the first write, which would otherwise renew the time; the lock held by the slow
    // writer is then all that keeps its file.
    age(slow.path());
    storage::replace_file(at("tables.xlsx"), "second");
    slow.write(" and longer");
    // The later commit wins: the target briefly holds "second" and is then replaced by the slow
    // writer's complete content.
    slow.commit();
    EXPECT_EQ(bytes_of(at("tables.xlsx")), "first and longer");
}

} // namespace
