/*
 * Turns the program's arguments into a command, runs it and returns the process exit code.
 * Arguments are first matched against a table of names and counts; help and design are then
 * dispatched at once, while the other commands load the well folder before they check, report or
 * export. Results go to one stream and messages to another, and exceptions thrown while a command
 * runs end up as a message and the failure code. A separate test, made on the raw arguments, tells
 * whether the command line is wanted at all.
 */
#include "cli/command_line.h"

#include "calc/number_format.h"
#include "calc/rows_in_use.h"
#include "checks/input_plausibility.h"
#include "checks/memo_text.h"
#include "checks/load_case.h"
#include "checks/verdict.h"
#include "cli/check_json.h"
#include "cli/design_command.h"
#include "cli/folder_load.h"
#include "cli/protected_outputs.h"
#include "io/input_messages.h"
#include "io/native_path.h"
#include "report/well_report.h"
#include "xlsx/excel_export.h"

#include <array>
#include <stdexcept>

namespace cli {
namespace {

const char* usage =
    "Использование:\n"
    "  casing_check                              окно программы\n"
    "  casing_check --report ПАПКА ОТЧЕТ.pdf [--tables used|all]\n"
    "                                            отчет по скважине из сохраненной папки; used —\n"
    "                                            в таблицах только строки, взятые расчетом\n"
    "  casing_check --check ПАПКА                проверки прочности пяти вкладок\n"
    "  casing_check --check --json ПАПКА         то же одним документом JSON\n"
    "  casing_check --export ПАПКА ТАБЛИЦЫ.xlsx  таблицы давлений в книгу Excel\n"
    "  casing_check --design ПАПКА ПАПКА_РЕЗУЛЬТАТА [--min-section М] [--max-sections N]\n"
    "               [--step М] [--threads РЕЗЬБЫ] [--margin %] [--no-returns on|off]\n"
    "               [--crossover-cost кН]\n"
    "                                            самые легкие секции из каталога, проходящие\n"
    "                                            все проверки (по умолчанию 200 м, 4 секции,\n"
    "                                            шаг 10 м, любые резьбы через запятую, запас\n"
    "                                            0 %, труба не повторяется, переводник 0 кН)\n"
    "  casing_check --help                       эта справка\n"
    "ПАПКА — папка скважины, сохраненная кнопкой «Сохранить», ее input.ini или файл\n"
    "скважины (.well.ini), сохраненный командой «Сохранить скважину…».\n"
    "Коды выхода:\n"
    "  0  готово; у --check все проверки выполнены и превышений нет\n"
    "  1  --check: есть превышение; --design: для колонны подбор не найден\n"
    "  2  ошибка в данных, папке или файле (важнее кодов 1 и 3)\n"
    "  3  --check: превышений нет, но не введены данные, без которых проверку\n"
    "     не выполнить (строка «Крит» о том, что не введено, не выбрано или\n"
    "     отсутствует)\n";

// "--report FOLDER OUT.pdf" may end in "--tables used" or "--tables all" (the default).
constexpr const char* tables_option = "--tables";

// Accepts three arguments, or five when the last two are the option and a known value. Four
// arguments, an option without its value, are refused.
bool valid_report_options(const QStringList& args) {
    return args.size() == 3 ||
           (args.size() == 5 && args.at(3) == QLatin1String(tables_option) &&
            (args.at(4) == QLatin1String("used") || args.at(4) == QLatin1String("all")));
}

// Expects arguments that valid_report_options has accepted; with three of them the choice falls to
// all rows.
report::table_rows tables_of(const QStringList& args) {
    return args.size() == 5 && args.at(4) == QLatin1String("used") ? report::table_rows::used
                                                                   : report::table_rows::all;
}

// The numeric order of the codes is not the order of seriousness: an exceedance gives 1 and
// outranks incomplete input, which gives 3.
int exit_code_of(checks::verdict worst) {
    switch (worst) {
    case checks::verdict::exceeded:
        return exit_exceeded;
    case checks::verdict::incomplete:
        return exit_incomplete;
    case checks::verdict::checked:
        break;
    }
    return exit_ok;
}

// One block of the text output: its header line, then its lines.
void print_block(std::ostream& out, const std::string& header,
                 const std::vector<std::string>& lines) {
    out << header << '\n';
    for (const std::string& line : lines)
        out << line << '\n';
}

// Runs the well's load cases and the input findings. The text goes out tab by tab, as the
// memos fill, so a run that stops on bad input has printed the tabs before it; the JSON
// document goes out whole or not at all.
int check(const QString& folder, const io::drawn_well& doc, bool json, std::ostream& out) {
    // One state is passed to the cases in turn, in the order cases_of gives them, so it has to
    // outlive the loop.
    calc::calc_state state;
    state.default_grad = doc.default_grad;
    checks::no_chart sink;
    // The lines then read as the memos do, so the switched-off gauge row is said before them.
    if (!json && !doc.inputs.gauge_row_checked)
        out << "[i] Строка манометра в расчете: " << calc::gauge_row_used(doc.inputs, state)
            << '\n';
    std::vector<checks::tab_run> runs;
    std::vector<checks::check_record> all;
    for (const checks::result_tab tab : checks::cases_of(doc.inputs)) {
        // The reference points into the vector and is valid only until the next emplace_back, so
        // it must not be kept past this pass of the loop.
        const checks::tab_run& run =
            runs.emplace_back(checks::run_tab(tab, doc.inputs, state, sink));
        all.insert(all.end(), run.records.begin(), run.records.end());
        if (!json)
            print_block(out,
                        "[" + calc::format_general(checks::tab_number(tab)) + "] " +
                            checks::load_case_of(tab).caption,
                        checks::memo_lines(run.records));
    }
    const std::vector<std::string> findings = checks::plausibility_lines(doc);
    if (json)
        write_check_json(out, folder.toStdString(), runs, findings);
    else if (!findings.empty())
        print_block(out, "[!] Проверка исходных данных", findings);
    // The exit code rests on the records of all tabs together; plausibility findings are printed
    // but do not change it.
    return exit_code_of(checks::verdict_of(all));
}

int run(command c, const QStringList& args, const program_files& files, std::ostream& out,
        std::ostream& err) {
    if (c == command::help) {
        out << usage;
        return exit_ok;
    }
    if (c == command::design)
        return design(args, files, out, err);
    // For both commands argument 1 is the well folder and argument 2 the file to write. The test
    // precedes loading, so a refused output costs no work.
    if (c == command::report || c == command::export_tables)
        refuse_protected_output(args.at(2), files, args.at(1));
    // With --check --json the folder moves one place on, because --json takes position 1.
    const QString& folder = args.at(c == command::check_json ? 2 : 1);
    QStringList messages;
    const io::drawn_well doc = load_folder(folder, files.catalogue, &messages);
    // Loading messages go to the error stream, which keeps them out of the JSON document on the
    // output stream.
    for (const QString& message : messages)
        err << message.toStdString() << '\n';
    try {
        switch (c) {
        case command::check:
        case command::check_json:
            return check(folder, doc, c == command::check_json, out);
        case command::report:
            report::write_well_report(doc, args.at(2), tables_of(args));
            return exit_ok;
        // Only export_tables gets here: help and design have returned above, and run_command turns
        // away window and bad_usage before calling.
        default: {
            xlsx::excel_export(io::native_path(files.workbook_template).toStdString(),
                               io::native_path(args.at(2)).toStdString(), doc.inputs.gradient_table,
                               doc.inputs.gauge_table);
            return exit_ok;
        }
        }
    } catch (const calc::conversion_error& e) {
        // A conversion error is rethrown with a readable message; run_command then prints it and
        // returns the failure code.
        throw calc::calc_error("Ошибка: " + io::conversion_message(e));
    }
}

// Each command's name and its number of arguments, the name included.
struct command_name {
    const char* name;
    command meant;
    int argument_count;
};

// For --design the count is a minimum, as options may follow. For --report the accepted counts
// come from valid_report_options, and for the rest the count must match exactly.
constexpr command_name command_names[] = {
    {"--help", command::help, 1},
    {"-h", command::help, 1},
    {"--check", command::check, 2},
    {"--report", command::report, 3},
    {"--export", command::export_tables, 3},
    // Two folders, then options with their values.
    {"--design", command::design, 3},
};

// "--check --json" is "--check" with its output as JSON.
constexpr command_name json_check = {"--json", command::check_json, 3};

// Returns a pointer into the static table, so it stays valid after the call, or null for an
// unknown name. The match is exact and case-sensitive.
const command_name* name_of(const QString& arg) {
    for (const command_name& named : command_names)
        if (arg == QLatin1String(named.name))
            return &named;
    return nullptr;
}

} // namespace

command command_of(const QStringList& args) {
    if (args.isEmpty())
        return command::window;
    const command_name* named = name_of(args.first());
    // Must come before the count is compared: "--check --json FOLDER" has three arguments and
    // would fail against the two of plain --check. A lone "--check --json" is refused, having two
    // where three are needed.
    if (named && named->meant == command::check && args.size() > 1 &&
        args.at(1) == QLatin1String(json_check.name))
        named = &json_check;
    if (named && named->meant == command::design)
        return args.size() >= named->argument_count ? command::design : command::bad_usage;
    if (named && named->meant == command::report)
        return valid_report_options(args) ? command::report : command::bad_usage;
    // An unknown first argument leaves the pointer null and is reported as bad usage.
    return named && args.size() == named->argument_count ? named->meant : command::bad_usage;
}

bool names_a_command(const QStringList& args) {
    const auto qt_option = [](const QString& arg) {
        return arg.startsWith(QLatin1Char('-')) && !arg.startsWith(QLatin1String("--"));
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Tested before the Qt rule, since -h has a single dash and would otherwise pass for a Qt
        // option.
        if (name_of(arg) != nullptr)
            return true;
        // For "-platform offscreen" the first word is an option and the second its value, so the
        // result is false. A lone "chek" is neither and gives true, as does "--chek", because a
        // double dash is not taken for a Qt option.
        const bool value_of_qt_option = i > 0 && qt_option(args[i - 1]);
        if (!qt_option(arg) && !value_of_qt_option)
            return true;
    }
    return false;
}

int run_command(const QStringList& args, const program_files& files, std::ostream& out,
                std::ostream& err) {
    const command c = command_of(args);
    // The window is no command to run here, so an empty argument list is answered with the usage
    // text and the failure code, like a mistyped one.
    if (c == command::bad_usage || c == command::window) {
        err << "Неверные аргументы: " << args.join(QLatin1Char(' ')).toStdString() << '\n' << usage;
        return exit_failed;
    }
    try {
        const int code = run(c, args, files, out, err);
        // A full disk or a closed output shows only when the last lines are pushed out.
        if (!out.flush())
            throw std::runtime_error("Не удалось записать результат в стандартный вывод.");
        return code;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return exit_failed;
    }
}

} // namespace cli
