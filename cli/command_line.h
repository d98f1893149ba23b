#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

namespace cli {

// Exit codes of the commands.
constexpr int exit_ok = 0;
constexpr int exit_exceeded = 1; // --check: some check reports an exceedance
constexpr int exit_failed = 2;   // bad input, unreadable folder, failed write, bad usage
// --check: no exceedance, but a critical line says an input the check needs is missing
constexpr int exit_incomplete = 3;

// What the arguments (without the program name) ask for.
enum class command { window, help, check, check_json, report, export_tables, design, bad_usage };
command command_of(const QStringList& args);

// Whether the arguments ask for the command line rather than the window, so that no display is
// needed: they name a command anywhere, or hold a word that is neither one of Qt's own options
// (-platform, -style, …) nor the value after one (a mistyped command gets its usage text
// without a display). Told before Qt takes its options out of them.
bool names_a_command(const QStringList& args);

// The program's own files the commands read: the catalogue a started window loads and the
// workbook template; with the catalogue it ships, no command writes over them.
struct program_files {
    QString catalogue;
    QString workbook_template;
    QString shipped_catalogue = {};
};

// Runs a command other than window; lines go to out and err in UTF-8. Returns the exit code;
// output that cannot be written to out is a failure too.
int run_command(const QStringList& args, const program_files& files, std::ostream& out,
                std::ostream& err);

} // namespace cli
