// The arguments of the command line, one a line: how they are told (command or window), then
// the command run on a small saved well in a scratch folder. An argument "@NAME" names NAME in
// that well's folder ("@" the folder itself); whatever a command would write goes into the
// scratch folder, never beside the fuzzer. A design is run only with a step and limits that keep
// it short.
#include "calc/input_number.h"
#include "cli/command_line.h"
#include "fuzz_input.h"
#include "offscreen_application.h"
#include "scratch_folder.h"

#include <QFile>

#include <cstdint>
#include <filesystem>
#include <numeric>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const cli::program_files files{QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini"),
                               QStringLiteral(SHIPPED_DATA_DIR "/obj_plast.xlsx"),
                               QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini")};

constexpr int max_arguments = 12;

// The saved well every command reads, put back before each run as a design may write into it.
class well_fixture {
public:
    explicit well_fixture(const fs::path& folder) : folder_(folder) {
        fs::create_directories(folder);
        for (const char* name : names) {
            QFile file(QStringLiteral(FIXTURE_DIR "/") + QString::fromLatin1(name));
            file.open(QIODevice::ReadOnly);
            bytes_.push_back(file.readAll());
        }
    }
    void restore() const {
        for (std::size_t i = 0; i < std::size(names); ++i) {
            QFile file(QString::fromStdString((folder_ / names[i]).string()));
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(bytes_[i]);
        }
    }
    const fs::path& folder() const { return folder_; }

private:
    static constexpr const char* names[] = {"base_cols.ini", "tabs.ini", "input.ini",
                                            "graphics.ini"};
    fs::path folder_;
    std::vector<QByteArray> bytes_;
};

// "@NAME" as NAME in the fixture's folder; ".." is taken out so that it stays there.
QString fixture_path(const fs::path& folder, const QString& arg) {
    QString name = arg.mid(1);
    name.replace(QLatin1String(".."), QLatin1String("_"));
    return QString::fromStdString(folder.string()) +
           (name.isEmpty() ? QString() : QStringLiteral("/") + name);
}

// An output the command would write beside the fuzzer, moved into the scratch folder under a
// name made of the argument (no separator or "..", so it stays there).
QString scratch_output(const fs::path& scratch, QString arg) {
    arg.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1String(".."), QLatin1String("_"));
    return QString::fromStdString((scratch / "out_").string()) + arg;
}

// The places of a design: the arguments that are no option and no option's value.
std::vector<qsizetype> design_places(const QStringList& args) {
    std::vector<qsizetype> places;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i].startsWith(QLatin1String("--")))
            ++i;
        else
            places.push_back(i);
    }
    return places;
}

// A design whose search stays within a fraction of a second on the fixture: a step of at least
// 50 m and at most four sections.
bool design_is_short(const QStringList& args) {
    bool step_given = false;
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        const std::optional<double> value = calc::given_number(args[i + 1].toStdString());
        if (args[i] == QLatin1String("--step")) {
            step_given = true;
            if (value && *value < 50)
                return false;
        } else if (args[i] == QLatin1String("--max-sections") && value && *value > 4) {
            return false;
        }
    }
    return step_given;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    offscreen_application("fuzz_command_line");
    static const scratch_folder scratch("fuzz_command_line");
    static const well_fixture well(scratch.path() / "well");

    fuzz_input input(data, size);
    QStringList args;
    while (!input.empty() && args.size() < max_arguments) {
        const QString arg = QString::fromUtf8(input.take_until('\n'));
        args << (arg.startsWith(QLatin1Char('@')) ? fixture_path(well.folder(), arg) : arg);
    }
    cli::names_a_command(args);
    const cli::command command = cli::command_of(args);
    switch (command) {
    case cli::command::report:
        // The report takes many times as long as the other commands: one in eight.
        if (std::accumulate(data, data + size, 0u) % 8 != 0)
            return 0;
        [[fallthrough]];
    case cli::command::export_tables:
        if (!args[2].startsWith(QString::fromStdString(well.folder().string())))
            args[2] = scratch_output(scratch.path(), args[2]);
        break;
    case cli::command::design: {
        if (!design_is_short(args))
            return 0;
        const std::vector<qsizetype> places = design_places(args);
        if (places.size() == 2 &&
            !args[places[1]].startsWith(QString::fromStdString(well.folder().string())))
            args[places[1]] = scratch_output(scratch.path(), args[places[1]]);
        break;
    }
    default:
        break;
    }
    well.restore();
    std::ostringstream out;
    std::ostringstream err;
    if (command != cli::command::window)
        cli::run_command(args, files, out, err);
    return 0;
}
