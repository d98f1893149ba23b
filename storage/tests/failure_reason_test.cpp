/*
 * Checks the Russian texts shown to a user when replacing a file fails. Most tests build a
 * storage::replace_error by hand from a step and an errno value, so rare causes such as a full
 * disk need no real disk in that state; one test provokes a real failure in a temporary folder.
 * failure_reason words the error alone, while failure_cause also takes the target path and may
 * name its folder.
 */
#include "storage/failure_reason.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

namespace {

using step = storage::replace_error::step;

// The code is an errno value, so it needs the system category: the same number in another category
// would mean a different error.
storage::replace_error failure(step failed, int code) {
    return {failed, std::error_code(code, std::system_category())};
}

// The step matters as well as the code: EPERM is worded as a refusal to create in the folder at
// step::create, but as a refusal to replace the file at step::replace.
TEST(FailureReason, NamesTheCommonCausesForTheStepThatFailed) {
    const struct {
        step failed;
        int code;
        const char* reason;
    } cases[] = {
        {step::create, EACCES, "нет прав на создание файла в этой папке"},
        {step::create, EPERM, "нет прав на создание файла в этой папке"},
        {step::replace, EPERM, "нет прав на замену этого файла"},
        {step::replace, EISDIR, "под этим именем уже есть папка"},
        {step::create, ENOENT, "папка не существует"},
        {step::create, ENOTDIR, "часть пути — файл, а не папка"},
        {step::write, ENOSPC, "на диске нет места"},
        {step::write, EFBIG, "файл больше, чем разрешено"},
        {step::create, EROFS, "диск доступен только для чтения"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storage::failure_reason(failure(c.failed, c.code)), c.reason) << c.code;
}

// The system's texts are English; none of them may reach the user.
TEST(FailureReason, NoReasonIsTheSystemsEnglishText) {
    for (step failed : {step::create, step::write, step::replace}) {
        // Covers codes with no wording of their own too, so failure_reason needs a non-empty
        // fallback without Latin letters.
        for (int code = 1; code < 140; ++code) {
            const std::string reason = storage::failure_reason(failure(failed, code));
            EXPECT_FALSE(reason.empty()) << code;
            // UTF-8 Cyrillic bytes are all above 127 and are not letters to isalpha in the default
            // "C" locale, so only Latin letters trip this. The cast is needed because isalpha is
            // undefined for negative char values.
            EXPECT_TRUE(
                std::none_of(reason.begin(), reason.end(),
                             [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
                << code << ": " << reason;
        }
    }
}

TEST(FailureReason, ARealFailedWriteIsExplained) {
    namespace fs = std::filesystem;
    // The process id keeps simultaneous runs out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("failure_reason_test_" + std::to_string(::getpid()));
    fs::create_directories(folder / "folder");
    try {
        storage::replace_file(folder / "folder", "x"); // a folder where the file should go
        // Reached only if the replacement succeeds; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const storage::replace_error& e) {
        EXPECT_EQ(storage::failure_reason(e), "под этим именем уже есть папка");
    }
    fs::remove_all(folder);
}

// A file may be writable in a folder that is not: the new version cannot be made beside it,
// and the message must say so rather than blame the file.
TEST(FailureCause, BlamesTheFolderWhenNoFileCanBeCreatedInIt) {
    // Only the create rows gain the folder prefix; a bare "report.pdf" has no parent path, so its
    // folder is given as «.».
    const struct {
        step failed;
        int code;
        const char* target;
        const char* cause;
    } cases[] = {
        {step::create, EACCES, "/srv/wells/report.pdf",
         "в папке «/srv/wells» нельзя создать файл (нет прав на создание файла в этой папке)"},
        {step::create, EROFS, "report.pdf",
         "в папке «.» нельзя создать файл (диск доступен только для чтения)"},
        {step::replace, EPERM, "/srv/wells/report.pdf", "нет прав на замену этого файла"},
        {step::write, ENOSPC, "/srv/wells/report.pdf", "на диске нет места"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storage::failure_cause(failure(c.failed, c.code), c.target), c.cause) << c.target;
}

} // namespace

namespace {

// A refusal carries no errno, so these errors are built from the kind of path alone.
TEST(FailureReason, NamesWhatARefusedPathIs) {
    using refusal = storage::replace_error::refusal;
    const struct {
        refusal why;
        const char* reason;
    } cases[] = {
        {refusal::device, "это устройство, а не файл"},
        {refusal::fifo, "это канал (FIFO), а не файл"},
        {refusal::socket, "это сокет, а не файл"},
        {refusal::write_protected, "файл защищен от записи"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storage::failure_reason(storage::replace_error(c.why)), c.reason);
}

} // namespace
