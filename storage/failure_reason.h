#pragma once

#include "storage/atomic_write.h"

#include <string>

namespace storage {

// Why a file could not be replaced, in the user's language, as every message about a failed
// write ends: "нет прав на создание файла в этой папке", "под этим именем уже есть папка", …
// The system's own text is English, so a reason without a wording of its own is named by
// its number.
std::string failure_reason(const replace_error& e);

} // namespace storage
