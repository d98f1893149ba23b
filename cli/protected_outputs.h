#pragma once

#include "cli/command_line.h"

#include <QString>

namespace cli {

// Refuses an output path that names (through links too) one of the program's own files, the
// well file the command reads or a settings file of the well folder it reads: writing a report
// or a workbook over them would leave the program or the well unusable. Throws
// std::runtime_error with the message.
void refuse_protected_output(const QString& output, const program_files& files,
                             const QString& well);

} // namespace cli
