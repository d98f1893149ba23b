// A saved well folder made of the bytes: the catalogue, tables, inputs and lines files, then
// what the command line does with it: the folder load, each tab's checks, the input findings,
// the summary of the strength checks and, for one folder in eight, the PDF report.
#include "calc_steps.h"
#include "checks/input_plausibility.h"
#include "checks/strength_summary.h"
#include "checks/tab_run.h"
#include "cli/folder_load.h"
#include "fuzz_input.h"
#include "io/ini_file.h"
#include "io/settings_folder.h"
#include "offscreen_application.h"
#include "report/report_document.h"
#include "report/well_report.h"
#include "scratch_folder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace {

namespace fs = std::filesystem;

// Four NUL bytes end a file; a UTF-16 text holds at most three in a row.
constexpr std::string_view file_end("\0\0\0\0", 4);

// The files in this order; an empty one is left out of the folder.
const QString* const folder_files[] = {&io::catalogue_file, &io::tables_file, &io::inputs_file,
                                       &io::lines_file};

void write_folder(const fs::path& folder, fuzz_input& input) {
    for (const QString* name : folder_files) {
        const fs::path path = folder / name->toStdString();
        const std::string bytes = input.take_until(file_end);
        if (bytes.empty())
            fs::remove(path);
        else
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    offscreen_application("fuzz_folder");
    static const scratch_folder scratch("fuzz_folder");
    const fs::path folder = scratch.path() / "well";
    const fs::path report = scratch.path() / "report.pdf";
    fs::create_directories(folder);
    fuzz_input input(data, size);
    write_folder(folder, input);

    io::drawn_well doc;
    try {
        QStringList messages;
        doc = cli::load_folder(QString::fromStdString(folder.string()),
                               QStringLiteral(SHIPPED_CATALOGUE), &messages);
    } catch (const cli::folder_error&) {
        return 0;
    } catch (const io::file_error&) {
        return 0;
    }
    calc::calc_state state;
    state.default_grad = doc.default_grad;
    checks::no_chart sink;
    for (const checks::result_tab tab : checks::result_tabs)
        run_step([&] { checks::run_tab(tab, doc.inputs, state, sink); });
    checks::plausibility_lines(doc);
    run_step([&] { checks::strength_summary(doc.inputs, state); });
    // The report takes a hundred times as long as the rest; written for one folder in eight,
    // chosen by the bytes, it lets the other steps see eight times as many folders.
    if (std::accumulate(data, data + size, 0u) % 8 != 0)
        return 0;
    run_step([&] {
        try {
            report::write_well_report(doc, QString::fromStdString(report.string()));
        } catch (const report::report_error&) {
        }
    });
    fs::remove(report);
    return 0;
}
