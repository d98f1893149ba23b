#pragma once

#include "checks/string_design.h"
#include "cli/command_line.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <ostream>

namespace cli {

// --design FOLDER OUT_FOLDER [--min-section M] [--max-sections N] [--step S] [--threads LIST]:
// the lightest sections of catalogue pipes of each string's diameter that pass every check,
// printed string by string and written with the rest of the well into OUT_FOLDER. LIST names
// the threads allowed, comma-separated as the thread lists name them. Returns exit_ok when both
// strings have a design, exit_exceeded when one has none (it keeps its pipes); throws
// std::runtime_error (a bad option, a folder that cannot be read or written) and
// calc::calc_error as the other commands do. Files read only in part are said on err, and so is
// the progress of a search that runs longer than a second.
int design(const QStringList& args, const program_files& files, std::ostream& out,
           std::ostream& err);

// The progress of a string's search as --design says it on err: nothing in its first second,
// then a line at each further tenth of it done ("ОК низ: подбор, 40 %"). now is its clock.
using search_clock = std::function<std::chrono::steady_clock::time_point()>;
checks::design_progress progress_lines(std::ostream& err, std::size_t string,
                                       const search_clock& now);

} // namespace cli
