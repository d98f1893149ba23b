#pragma once

#include "storage/atomic_write.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// Several files of one folder that are only meaningful together (a saved well) are replaced as
// one set: a reader that looks through file_set_view finds all the old versions or all the new
// ones, however the writer is stopped. The writer
//   1. locks the folder (flock on the folder itself, exclusive; readers take it shared), so
//      writers of one folder follow one another, and first finishes a set whose writer was
//      stopped after step 3;
//   2. writes each new version completely beside its target under the hidden name
//      ".<name>.<8 hex digits>.new" (in the folder of the file a link points to, as replacement
//      does) and pushes it to the disk;
//   3. puts the journal ".file_set.journal" in place with one rename: it lists, for each name
//      of the set, its temporary file and target, or that the set no longer has it. From here
//      on the folder holds the new set;
//   4. moves each temporary file into its target's place (move_into_place), removes each name
//      the set no longer has and removes the journal.
// Steps 1 and 4 may be repeated after a stop; temporary files a stop before step 3 left are
// removed by a later write once a minute old. The folder itself, a link to it, and its other
// files stay as they are.
constexpr std::string_view journal_name = ".file_set.journal";

// One file of a set: its name in the folder and its new content, or none when the set no longer
// has it (it is removed).
struct set_file {
    std::string name;
    std::optional<std::string_view> bytes;
};

// The failure of a set's write.
class files_replace_error : public replace_error {
public:
    files_replace_error(const replace_error& e, std::size_t file, bool none_replaced)
        : replace_error(e), file_(file), none_replaced_(none_replaced) {}
    // Which of the files failed, counted from 0; the count of files when the folder or the
    // journal failed.
    std::size_t file() const { return file_; }
    // Whether the set is as it was; false only when a step after the journal failed, and then
    // the folder reads as the new set and the next write finishes it.
    bool none_replaced() const { return none_replaced_; }

private:
    std::size_t file_;
    bool none_replaced_;
};

// Replaces the files of the folder as one set (the folder must exist). after_step, when given,
// is called after each step that changes the disk with its number counted from 1, so a test can
// stop the writer there. Throws files_replace_error.
void replace_file_set(const std::filesystem::path& folder, const std::vector<set_file>& files,
                      const std::function<void(int)>& after_step = {});

// A folder's set as a reader finds it. Holds the folder's lock shared while it lives, so no
// writer changes the set meanwhile; a set whose writer was stopped after its journal reads as
// the new one.
class file_set_view {
public:
    explicit file_set_view(const std::filesystem::path& folder);
    ~file_set_view();
    file_set_view(const file_set_view&) = delete;
    file_set_view& operator=(const file_set_view&) = delete;

    // Whether the set has the file: false for a name a stopped write removes.
    bool has(const std::string& name) const;
    // The temporary file holding the set's version of the file, when a stopped write left it
    // there; otherwise the file is read under its own name.
    std::optional<std::filesystem::path> temporary(const std::string& name) const;

private:
    std::filesystem::path folder_;
    int lock_fd_ = -1;
    // The journal's entries: a name's temporary file, none for a name removed.
    std::map<std::string, std::optional<std::filesystem::path>> pending_;
};

} // namespace storage
