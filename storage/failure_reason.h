#pragma once

#include "storage/atomic_write.h"

#include <filesystem>
#include <string>

namespace storage {

// Why a file could not be replaced, in the user's language, as every message about a failed
// write ends: "нет прав на создание файла в этой папке", "под этим именем уже есть папка", …
// The system's own text is English, so a reason without a wording of its own is named by
// its number.
std::string failure_reason(const replace_error& e);

// A file the program will not replace (or read), in the user's language: "это устройство, а не
// файл", "файл защищен от записи", …
std::string refusal_reason(replace_error::refusal why);

// What went wrong, as a message about a failed write of target ends. A new file that could not
// be created beside the target is the folder's fault, while the target itself may well be
// writable, so the folder is named: "в папке «…» нельзя создать файл (<reason>)"; any other
// failure is the reason alone.
std::string failure_cause(const replace_error& e, const std::filesystem::path& target);

} // namespace storage
