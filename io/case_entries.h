#pragma once

#include "io/ini_file.h"

#include <QString>

#include <string>
#include <vector>

namespace io {

// The load cases a well switches on, in the inputs file: the section "load_cases" with the key
// of each case's identifier set to 1, after every other section of the file, so the older
// program reads the rest as it always did. A well that switches none on writes nothing, so the
// files of today's wells keep their bytes.
inline const QString cases_section = QStringLiteral("load_cases");

// Puts the section last in the file, in place of one the file holds.
void cases_to_ini(ini_file& file, const std::vector<std::string>& cases_on);

// Those of the known identifiers the file sets to non-zero, in the order given; a file without
// the section switches none on.
std::vector<std::string> cases_from_ini(const ini_file& file, const std::vector<std::string>& known);

} // namespace io
