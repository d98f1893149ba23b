/*
 * Runs the --design command: it parses the arguments, searches each string of a well for catalogue
 * pipe sections and writes the resulting well as a folder. Arguments and output paths are checked
 * before the well is loaded, and nothing is written until every string has been tried. The loaded
 * well is both the input of the search and the place its results go, so a string designed earlier
 * is already changed when the next one is searched. What the design does not alter comes from a
 * second, raw reading of the source. Bad arguments leave by exception, while a string without a
 * design only changes the exit code.
 */
#include "cli/design_command.h"

#include "calc/input_number.h"
#include "calc/number_format.h"
#include "calc/string_sections.h"
#include "calc/well_inputs.h"
#include "checks/design_text.h"
#include "checks/string_design.h"
#include "cli/folder_load.h"
#include "cli/protected_outputs.h"
#include "io/case_entries.h"
#include "io/chosen_pipe.h"
#include "io/input_messages.h"
#include "io/passport_entries.h"
#include "io/pipe_candidates.h"
#include "io/section_entries.h"
#include "io/settings_folder.h"
#include "io/settings_groups.h"
#include "io/well_file.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace cli {

namespace {

// The two paths are the positional arguments in order. Options fill request; its string, diameter
// and pipes are set by design_strings on each pass instead.
struct design_options {
    QString folder;
    QString out_folder;
    checks::design_request request;
};

// Being noreturn lets switch_value end in this call without a value to return.
[[noreturn]] void bad_option(const QString& text) {
    throw std::runtime_error("Неверные аргументы --design: " + text.toStdString());
}

double positive_number(const QString& option, const QString& value) {
    const std::optional<double> number = calc::given_number(value.toStdString());
    // Written as a negated comparison so that NaN is refused too; *number <= 0 would let it
    // through.
    if (!number || !(*number > 0))
        bad_option(option + QStringLiteral(" ждет положительное число, а не «") + value +
                   QStringLiteral("»"));
    return *number;
}

double non_negative_number(const QString& option, const QString& value) {
    const std::optional<double> number = calc::given_number(value.toStdString());
    if (!number || !(*number >= 0))
        bad_option(option + QStringLiteral(" ждет число не меньше 0, а не «") + value +
                   QStringLiteral("»"));
    return *number;
}

bool switch_value(const QString& option, const QString& value) {
    // The match is exact, so "On" or "1" is refused rather than read as off.
    if (value == QLatin1String("on") || value == QLatin1String("off"))
        return value == QLatin1String("on");
    bad_option(option + QStringLiteral(" ждет on или off, а не «") + value + QStringLiteral("»"));
}

// A number of sections the design may lay: a whole number from 1 to its limit.
std::size_t section_count(const QString& option, const QString& value) {
    const std::optional<double> number = calc::given_number(value.toStdString());
    constexpr auto most = static_cast<double>(calc::max_design_sections);
    // The range is tested on the double, before any cast, so 3e9 never reaches a conversion it may
    // not fit. With a limit of 10, 2,5 is in range but differs from its floor, 2, and is refused.
    if (!number || !(*number >= 1 && *number <= most) || *number != std::floor(*number))
        bad_option(option + QStringLiteral(" ждет целое число от 1 до ") +
                   QString::fromStdString(calc::format_general(most)) +
                   QStringLiteral(" (наибольшее число секций подбора), а не «") + value +
                   QStringLiteral("»"));
    return static_cast<std::size_t>(*number);
}

// Turns names into indexes of calc::thread_names, keeping the order and any repeats of the list.
std::vector<int> threads_named(const QString& list) {
    std::vector<int> threads;
    // Empty pieces are skipped, so a list of commas alone ends at the check for an empty result.
    for (const QString& name : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto it = std::find_if(
            calc::thread_names.begin(), calc::thread_names.end(),
            [&name](const char* thread) { return name.trimmed() == QString::fromUtf8(thread); });
        if (it == calc::thread_names.end())
            bad_option(QStringLiteral("резьба «") + name + QStringLiteral("» не из списка: ") +
                       QString::fromUtf8(calc::thread_names[0]) + QStringLiteral(", ") +
                       QString::fromUtf8(calc::thread_names[1]) + QStringLiteral(", ") +
                       QString::fromUtf8(calc::thread_names[2]));
        threads.push_back(static_cast<int>(it - calc::thread_names.begin()));
    }
    if (threads.empty())
        bad_option(QStringLiteral("--threads без резьб"));
    return threads;
}

design_options options_of(const QStringList& args) {
    design_options o;
    QStringList places;
    // Starts at 1 because args[0] is the command itself.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            places << arg;
            continue;
        }
        if (i + 1 >= args.size())
            bad_option(arg + QStringLiteral(" без значения"));
        // The next argument is taken as the value whatever it looks like, and ++i keeps it from
        // being read again as a place. A repeated option overwrites its earlier value.
        const QString& value = args[++i];
        if (arg == QLatin1String("--min-section")) {
            o.request.min_section = positive_number(arg, value);
        } else if (arg == QLatin1String("--step")) {
            o.request.step = positive_number(arg, value);
        } else if (arg == QLatin1String("--max-sections")) {
            o.request.max_sections = section_count(arg, value);
        } else if (arg == QLatin1String("--threads")) {
            o.request.threads = threads_named(value);
        } else if (arg == QLatin1String("--margin")) {
            o.request.margin = non_negative_number(arg, value);
        } else if (arg == QLatin1String("--no-returns")) {
            o.request.no_returns = switch_value(arg, value);
        } else if (arg == QLatin1String("--crossover-cost")) {
            o.request.crossover_cost = non_negative_number(arg, value);
        } else {
            bad_option(QStringLiteral("неизвестный параметр ") + arg);
        }
    }
    if (places.size() != 2)
        bad_option(QStringLiteral("нужны папка скважины и папка результата"));
    o.folder = places[0];
    o.out_folder = places[1];
    return o;
}

// A group of the well as it is stored: a folder's file byte for byte, a well file's group as
// a folder's file holds it; what stands for it when the well lacks it.
QByteArray kept_bytes(const io::stored_well& well, const io::stored_group& group,
                      const QByteArray& missing) {
    if (!group.present())
        return missing;
    return well.folder.isEmpty()
               ? group.settings.to_bytes()
               : io::ini_file::read_bytes(group.source, io::ini_file::when_absent::error);
}

// Designs each string in turn into the well; exit_exceeded when one has no design.
int design_strings(io::drawn_well& doc, const io::casing_catalogue& catalogue, design_options& o,
                   std::ostream& out, std::ostream& err) {
    int code = exit_ok;
    for (std::size_t string = 0; string < doc.inputs.strings.size(); ++string) {
        o.request.string = string;
        // Taken from the lowest section before the sections are replaced below; the candidates
        // depend on it, so they are gathered anew for each string.
        o.request.diameter = doc.inputs.strings[string].lowest().diameter;
        o.request.pipes = io::pipe_candidates(catalogue, o.request.diameter, o.request.threads);
        const checks::design_result design = checks::design_string(
            doc.inputs, o.request, progress_lines(err, string, std::chrono::steady_clock::now));
        out << checks::design_heading(string, design) << '\n';
        // The string keeps its sections and its stored choice, and the loop goes on to the next
        // string; one failure is enough to fix the exit code.
        if (design.sections.empty()) {
            out << "  " << design.failure << '\n';
            code = exit_exceeded;
            continue;
        }
        for (const std::string& line : checks::design_lines(
                 design, calc::read_input(doc.inputs, calc::fields_of(string).depth)))
            out << "  " << line << '\n';
        calc::casing_string& designed = doc.inputs.strings[string];
        designed.sections.clear();
        for (const checks::designed_section& s : design.sections)
            designed.sections.push_back(s.section);
        // The cast cuts the request down to its design_choice base, so the well stores only that
        // part of it.
        designed.designed = static_cast<const calc::design_choice&>(o.request);
    }
    return code;
}

} // namespace

checks::design_progress progress_lines(std::ostream& err, std::size_t string,
                                       const search_clock& now) {
    // The clock starts when the callback is made, not at its first call, so it must be made just
    // before the search.
    const std::chrono::steady_clock::time_point start = now();
    // err is held by reference and must outlive the callback; now is copied because the argument
    // may be a temporary, as it is in design_strings.
    return [&err, string, now, start, tenths_said = 0](double share) mutable {
        // Truncated, so a share of 0.68 gives 6 and counts as 60 %, already said after 0.61.
        const int tenths = static_cast<int>(share * 10);
        if (tenths > tenths_said && now() - start >= std::chrono::seconds(1)) {
            tenths_said = tenths;
            err << checks::search_progress(string, tenths * 10) << '\n';
        }
        return true;
    };
}

int design(const QStringList& args, const program_files& files, std::ostream& out,
           std::ostream& err) {
    design_options o = options_of(args);
    const QDir target(o.out_folder);
    const QString written[] = {io::catalogue_file, io::tables_file, io::inputs_file,
                               io::lines_file};
    // Covers every file the write below may replace or remove, so a refusal comes before the
    // search and leaves the folder untouched.
    for (const QString& file : written)
        refuse_protected_output(target.filePath(file), files, o.folder);

    io::casing_catalogue catalogue;
    QStringList messages;
    io::drawn_well doc = load_folder(o.folder, files.catalogue, &messages, &catalogue);
    for (const QString& message : messages)
        err << message.toStdString() << '\n';
    // A passport read from a UTF-8 well file may hold what the inputs file cannot.
    io::refuse_unstorable_passport(doc.passport);
    int code = exit_ok;
    try {
        code = design_strings(doc, catalogue, o, out, err);
    } catch (const calc::conversion_error& e) {
        // Nothing is written at this point, though the designs of earlier strings may already be
        // on out.
        throw calc::calc_error("Ошибка: " + io::conversion_message(e));
    }

    const io::stored_well source = io::read_well(o.folder);
    // Starts from the stored entries, so what the writers below do not touch is carried over.
    io::ini_file inputs = source.inputs.settings;
    io::strings_to_ini(inputs, doc.inputs, catalogue);
    // The strings' sections were put last; the passport and the cases switched on with their
    // inputs go after them again.
    io::passport_to_ini(inputs, doc.passport);
    io::cases_to_ini(inputs, doc.inputs.cases_on, doc.inputs.cases);
    // Comes after the conversions, so a failure in them creates no folder. mkpath also succeeds
    // when the folder already exists.
    if (!QDir().mkpath(o.out_folder))
        throw std::runtime_error("Не удалось создать папку " + o.out_folder.toStdString());
    // Exactly the designed well: a file the well lacks goes, so another well's file in OUT
    // cannot take its place.
    const auto kept_if_present = [&source](const io::stored_group& group) {
        // nullopt stands for a file to remove, which an empty byte array could not tell from a
        // file that is present but empty.
        return group.present() ? std::optional<QByteArray>(kept_bytes(source, group, {}))
                               : std::nullopt;
    };
    // The catalogue always gets a file: a well without one receives the catalogue its pipes were
    // chosen from.
    io::write_file_set(
        o.out_folder,
        {{io::catalogue_file,
          kept_bytes(source, source.catalogue, io::catalogue_to_ini(catalogue).to_bytes())},
         {io::tables_file, kept_if_present(source.tables)},
         {io::inputs_file, inputs.to_bytes()},
         {io::lines_file, kept_if_present(source.lines)}});
    out << "Записана папка " << o.out_folder.toStdString() << '\n';
    return code;
}

} // namespace cli
