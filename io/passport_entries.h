#pragma once

#include "calc/well_passport.h"
#include "io/ini_file.h"

#include <QString>

namespace io {

// The passport of the well in the inputs file: the section "passport" with every entry's key in
// the entries' order, the values as typed, after every other section of the file, so the older
// program reads the rest as it always did. An empty passport writes nothing, so the files of
// wells without one keep their bytes.
inline const QString passport_section = QStringLiteral("passport");

// Puts the passport last in the file, in place of one the file holds.
void passport_to_ini(ini_file& file, const calc::well_passport& passport);

// A file without the section, or a key it lacks, reads as an empty entry.
calc::well_passport passport_from_ini(const ini_file& file);

// Why the inputs file cannot keep the passport as it is: the first entry holding characters
// the code page lacks, with them; empty when it can. A file read back keeps values without
// their surrounding blanks, which the caller drops.
QString passport_storage_problem(const calc::well_passport& passport);

// Throws file_error with that problem, and that nothing was saved, before a well is written.
void refuse_unstorable_passport(const calc::well_passport& passport);

} // namespace io
