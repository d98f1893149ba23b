#pragma once

#include "io/ini_file.h"

#include <QString>

namespace io {

// The group of stored data a settings file holds.
enum class settings_group { catalogue, tables, inputs, lines };

// A settings file read for a load: one that is not text (binary junk: it holds a control
// character other than tab, CR and LF) throws file_error naming it, as an unreadable one does.
ini_file read_settings_file(const QString& path, ini_file::when_absent absent);

// A settings file of one group read for a load. One that is not text (binary junk: it holds a control
// character other than tab, CR and LF) or that holds none of the group's sections (another kind
// of file under the group's name) throws file_error naming it, as an unreadable one does, so the
// caller, which reads before it changes anything, keeps what it shows. A missing file reads as
// empty unless the caller asks for an error.
ini_file read_group_file(const QString& path, settings_group group,
                         ini_file::when_absent absent = ini_file::when_absent::empty);

} // namespace io
