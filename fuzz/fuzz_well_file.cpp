// A well file made of the bytes, read and split into its groups (joined and split again, the
// groups must keep their bytes), then every command of the command line on it: the check as
// text and as JSON, the workbook export, a design with small limits the bytes choose and, for
// one file in sixty-four, the PDF report.
#include "cli/command_line.h"
#include "io/ini_file.h"
#include "io/well_file.h"
#include "offscreen_application.h"
#include "scratch_folder.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const cli::program_files files{QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini"),
                               QStringLiteral(SHIPPED_DATA_DIR "/obj_plast.xlsx"),
                               QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini")};

QString text_of(const fs::path& path) {
    return QString::fromStdString(path.string());
}

void expect_same_group(const io::stored_group& first, const io::stored_group& second,
                       const char* group) {
    if (first.settings.to_bytes() == second.settings.to_bytes())
        return;
    std::fprintf(stderr, "%s: joined into a well file and split again, the group changed\n",
                 group);
    std::abort();
}

// Whether the reader takes the bytes as UTF-8: valid, and holding a byte beyond ASCII.
bool read_as_utf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString ignored = decoder(bytes);
    return !decoder.hasError() &&
           std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
}

// The groups written as one well file and read again are the groups. Code-page text that
// happens to be valid UTF-8 once the bytes the reader dropped are gone is read as UTF-8, as a
// text editor's file is: the round trip holds where both files are read in one encoding.
void round_trip(const QByteArray& original, const io::stored_well& well, const fs::path& file) {
    const QByteArray written = io::well_file_bytes(well.catalogue.settings, well.tables.settings,
                                                   well.inputs.settings, well.lines.settings);
    if (read_as_utf8(original) != read_as_utf8(written))
        return;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << written.toStdString();
    const io::stored_well again = io::read_well(text_of(file));
    expect_same_group(well.catalogue, again.catalogue, "catalogue");
    expect_same_group(well.tables, again.tables, "tables");
    expect_same_group(well.inputs, again.inputs, "inputs");
    expect_same_group(well.lines, again.lines, "lines");
}

void run(const QStringList& args) {
    std::ostringstream out;
    std::ostringstream err;
    cli::run_command(args, files, out, err);
}

// Limits that keep one design to a few hundred steps of the search whatever the well's depth.
QStringList design_limits(unsigned choice) {
    const char* const min_sections[] = {"100", "500", "1500"};
    const char* const steps[] = {"250", "1000"};
    return {QStringLiteral("--min-section"), QString::fromLatin1(min_sections[choice % 3]),
            QStringLiteral("--step"), QString::fromLatin1(steps[choice / 3 % 2]),
            QStringLiteral("--max-sections"), QString::number(1 + choice / 6 % 3)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    offscreen_application("fuzz_well_file");
    static const scratch_folder scratch("fuzz_well_file");
    const fs::path well = scratch.path() / "fuzz.well.ini";
    std::ofstream(well, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    try {
        round_trip(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                   io::read_well(text_of(well)), scratch.path() / "again.well.ini");
    } catch (const io::file_error&) {
        return 0;
    }
    const QString path = text_of(well);
    run({QStringLiteral("--check"), path});
    run({QStringLiteral("--check"), QStringLiteral("--json"), path});
    run({QStringLiteral("--export"), path, text_of(scratch.path() / "tables.xlsx")});
    const unsigned sum = std::accumulate(data, data + size, 0u);
    run(QStringList{QStringLiteral("--design"), path, text_of(scratch.path() / "designed")} +
        design_limits(sum));
    // The report's chart images take most of the time of a run; written for one file in
    // sixty-four, chosen by the bytes, it lets the other commands see about twice as many files.
    if (sum % 64 == 0)
        run({QStringLiteral("--report"), path, text_of(scratch.path() / "report.pdf")});
    return 0;
}
