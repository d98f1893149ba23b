#include "cli/command_line.h"

#include "calc/number_format.h"
#include "cli/check_output.h"
#include "cli/folder_load.h"
#include "cli/protected_outputs.h"
#include "export/excel_export.h"
#include "io/native_path.h"
#include "report/input_fields.h"
#include "report/well_report.h"
#include "report/well_run.h"
#include "results/input_plausibility.h"
#include "results/tab_captions.h"

#include <algorithm>
#include <stdexcept>

namespace cli {
namespace {

const char* usage =
    "Использование:\n"
    "  casing_check                              окно программы\n"
    "  casing_check --report ПАПКА ОТЧЕТ.pdf     отчет по скважине из сохраненной папки\n"
    "  casing_check --check ПАПКА                проверки прочности четырех вкладок\n"
    "  casing_check --export ПАПКА ТАБЛИЦЫ.xlsx  таблицы давлений в книгу Excel\n"
    "  casing_check --help                       эта справка\n"
    "Коды выхода:\n"
    "  0  готово; у --check все проверки выполнены и превышений нет\n"
    "  1  --check: есть превышение\n"
    "  2  ошибка в данных, папке или файле (важнее кодов 1 и 3)\n"
    "  3  --check: превышений нет, но не введены данные, без которых проверку\n"
    "     не выполнить (строка «Крит» о том, что не введено, не выбрано или\n"
    "     отсутствует)\n";

int check(const report::well_document& doc, std::ostream& out) {
    calc::calc_state state;
    state.default_grad = doc.default_grad;
    report::no_chart sink;
    // The lines then read as the memos do, so the switched-off gauge row is said before them.
    if (!doc.inputs.gauge_row_checked)
        out << "[i] Строка манометра в расчете: " << report::gauge_row_in_use(doc) << '\n';
    verdict worst = verdict::checked;
    for (int mode = 1; mode <= 4; ++mode) {
        const report::tab_run run = report::run_tab(mode, doc, state, sink);
        const std::string header = "[" + calc::format_general(mode) + "] " +
                                   results::tab_captions[static_cast<std::size_t>(mode - 1)];
        worst = std::max(worst, print_block(out, header, run.check_lines));
    }
    const std::vector<std::string> findings =
        results::plausibility_lines(doc.inputs, {doc.default_grad, {}, {}});
    if (!findings.empty())
        print_block(out, "[!] Проверка исходных данных", findings);
    switch (worst) {
    case verdict::exceeded:
        return exit_exceeded;
    case verdict::incomplete:
        return exit_incomplete;
    case verdict::checked:
        break;
    }
    return exit_ok;
}

int run(command c, const QStringList& args, const program_files& files, std::ostream& out,
        std::ostream& err) {
    if (c == command::help) {
        out << usage;
        return exit_ok;
    }
    if (c == command::report || c == command::export_tables)
        refuse_protected_output(args.at(2), files, args.at(1));
    QStringList messages;
    const report::well_document doc = load_folder(args.at(1), files.catalogue, &messages);
    for (const QString& message : messages)
        err << message.toStdString() << '\n';
    try {
        switch (c) {
        case command::check:
            return check(doc, out);
        case command::report:
            report::write_well_report(doc, args.at(2));
            return exit_ok;
        default: {
            xlsx::excel_export(io::native_path(files.workbook_template).toStdString(),
                               io::native_path(args.at(2)).toStdString(), doc.inputs.gradient_table,
                               doc.inputs.gauge_table);
            return exit_ok;
        }
        }
    } catch (const calc::conversion_error& e) {
        throw calc::calc_error("Ошибка: " + report::conversion_message(doc, e));
    }
}

// Each command's name and its number of arguments, the name included.
struct command_name {
    const char* name;
    command meant;
    int argument_count;
};

constexpr command_name command_names[] = {
    {"--help", command::help, 1},
    {"-h", command::help, 1},
    {"--check", command::check, 2},
    {"--report", command::report, 3},
    {"--export", command::export_tables, 3},
};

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
    return named && args.size() == named->argument_count ? named->meant : command::bad_usage;
}

bool names_a_command(const QStringList& args) {
    const auto qt_option = [](const QString& arg) {
        return arg.startsWith(QLatin1Char('-')) && !arg.startsWith(QLatin1String("--"));
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (name_of(arg) != nullptr)
            return true;
        const bool value_of_qt_option = i > 0 && qt_option(args[i - 1]);
        if (!qt_option(arg) && !value_of_qt_option)
            return true;
    }
    return false;
}

int run_command(const QStringList& args, const program_files& files, std::ostream& out,
                std::ostream& err) {
    const command c = command_of(args);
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
