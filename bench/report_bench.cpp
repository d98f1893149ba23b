// The report of a 12 000 m well with 49 gradient rows and with both tables as long as a table
// file holds, and "--check" of its folder from process start to exit, as an engineer checking
// many wells at once meets it.
#include "calc/number_format.h"
#include "cli/folder_load.h"
#include "io/ini_file.h"
#include "io/settings_folder.h"
#include "io/settings_groups.h"
#include "io/table_headings.h"
#include "report/well_report.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int short_table_rows = 49;
constexpr double bottom_depth = 12000.0;

QTemporaryDir& work() {
    static QTemporaryDir dir;
    return dir;
}

// A saved folder of the deep well: every gradient row its own interval, the gauge table's rows
// after the first repeat it. No chart lines file, so the report draws the lines in the
// program's default looks.
QString deep_well_folder(int gradient_rows = short_table_rows, int gauge_rows = 1) {
    const QDir folder(work().path());
    calc::grid_texts gradients;
    calc::grid_texts gauges;
    const double step = bottom_depth / gradient_rows;
    for (int r = 1; r <= gradient_rows; ++r) {
        const double top = (r - 1) * step;
        gradients.set_cell(1, r, calc::format_general(top));
        gradients.set_cell(2, r, calc::format_general(top + step));
        gradients.set_cell(3, r, calc::format_general(0.0100 + 0.00001 * (r % 7)));
        gradients.set_cell(5, r, calc::format_general(0.0170 + 0.00001 * (r % 5)));
    }
    for (int r = 1; r <= gauge_rows; ++r) {
        gauges.set_cell(1, r, "100");
        gauges.set_cell(2, r, "900");
        gauges.set_cell(3, r, "0,0105");
        gauges.set_cell(6, r, "2,5");
    }
    io::tables_to_ini(gradients, gauges).write(folder.filePath(io::tables_file));

    io::ini_file inputs;
    const char* fields[][2] = {{"edit1", "12000"}, {"edit2", "3000"},  {"edit4", "12000"},
                               {"edit3", "90"},    {"edit5", "90"},    {"edit6", "35"},
                               {"edit25", "1"},    {"edit9", "1,2"},   {"edit10", "800"},
                               {"edit11", "1,8"},  {"edit12", "2000"}, {"edit13", "4000"},
                               {"edit15", "1,9"},  {"edit14", "6000"}, {"edit16", "6000"},
                               {"combobox1", "0"}, {"combobox2", "1"}, {"radigroup1", "1"}};
    for (const auto& field : fields) {
        inputs.set(QString::fromLatin1(field[0]), QStringLiteral("1"), QString::fromUtf8(field[1]));
    }
    inputs.write(folder.filePath(io::inputs_file));
    QFile::copy(QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini"),
                folder.filePath(io::catalogue_file));
    return folder.path();
}

void BM_report_of_deep_well(benchmark::State& state) {
    const io::drawn_well doc = cli::load_folder(deep_well_folder(), QString());
    const QString pdf = work().filePath(QStringLiteral("report.pdf"));
    for (auto _ : state)
        report::write_well_report(doc, pdf);
}
BENCHMARK(BM_report_of_deep_well)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_report_of_longest_tables(benchmark::State& state) {
    const io::drawn_well doc =
        cli::load_folder(deep_well_folder(io::max_stored_rows, io::max_stored_rows), QString());
    const QString pdf = work().filePath(QStringLiteral("report.pdf"));
    for (auto _ : state)
        report::write_well_report(doc, pdf);
}
BENCHMARK(BM_report_of_longest_tables)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_check_process(benchmark::State& state) {
    const QString folder = deep_well_folder();
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(PROGRAM), {QStringLiteral("--check"), folder});
        process.waitForFinished(10000);
        if (process.exitCode() == 2)
            state.SkipWithError("--check failed");
    }
}
BENCHMARK(BM_check_process)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
