#pragma once

#include "calc/well_inputs.h"
#include "io/ini_file.h"

#include <QString>

#include <string>
#include <vector>

namespace io {

// The load cases a well switches on and their inputs, in the inputs file: the section
// "load_cases" with the key of each case's identifier set to 1 and each input given under its
// key, after every other section of the file, so the older program reads the rest as it always
// did. A well that switches none on and gives no input writes nothing, so the files of today's
// wells keep their bytes.
inline const QString cases_section = QStringLiteral("load_cases");

// Puts the section last in the file, in place of one the file holds.
void cases_to_ini(ini_file& file, const std::vector<std::string>& cases_on,
                  const calc::case_inputs& inputs);

// Those of the known identifiers the file sets to non-zero, in the order given; a file without
// the section switches none on.
std::vector<std::string> cases_from_ini(const ini_file& file, const std::vector<std::string>& known);

// The inputs the section gives; those it lacks stay empty.
calc::case_inputs case_inputs_from_ini(const ini_file& file);

} // namespace io
