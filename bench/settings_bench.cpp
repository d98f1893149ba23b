// Saving and loading the largest settings files the program accepts: a table file of 10 000
// gradient and 10 000 gauge rows, and a catalogue of 10 000 entries, through a real file.
// The file layer alone; form1_bench adds the window's tables to the same table file.
#include "io/ini_file.h"
#include "io/settings_groups.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Applies to both tables and the catalogue, so the four timings describe the same number of rows.
constexpr int rows = 10000;

// Row 0 and column 0 stay blank, as the data cells are numbered from 1. Cell texts come from
// row·10 + column with a decimal comma: row 1, column 1 holds "11,25" and row 10000, column 8
// holds "100008,25".
calc::grid_texts filled_table(int columns) {
    calc::grid_texts grid;
    grid.rows.assign(rows + 1, std::vector<std::string>(static_cast<std::size_t>(columns) + 1));
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= columns; ++col)
            grid.set_cell(col, row, std::to_string(row * 10 + col) + ",25");
    return grid;
}

io::casing_catalogue large_catalogue() {
    io::casing_catalogue catalogue;
    // The first text runs from "100" to "10099", so no two entries share it; the fourth runs from
    // "20,5" to "10019,5".
    for (int i = 0; i < rows; ++i)
        catalogue.push_back(io::make_casing_entry(std::to_string(100 + i), "8,9", "Д",
                                                  std::to_string(20 + i) + ",5", "33,4"));
    return catalogue;
}

QString file_in(const QTemporaryDir& dir) {
    return dir.filePath(QStringLiteral("settings.ini"));
}

void BM_TableFileSave(benchmark::State& state) {
    const calc::grid_texts gradients = filled_table(8);
    const calc::grid_texts gauges = filled_table(6);
    QTemporaryDir dir;
    // The grids are built before the loop, but turning them into ini form is timed along with the
    // write. Each pass writes to the same path.
    for (auto _ : state)
        io::tables_to_ini(gradients, gauges).write(file_in(dir));
}
BENCHMARK(BM_TableFileSave)->Unit(benchmark::kMillisecond);

void BM_TableFileLoad(benchmark::State& state) {
    QTemporaryDir dir;
    // Written once outside the timed loop: the passes read this one file again and again.
    io::tables_to_ini(filled_table(8), filled_table(6)).write(file_in(dir));
    for (auto _ : state) {
        // Fresh grids in each pass, so no pass gains from memory the one before it allocated;
        // freeing them is timed too.
        calc::grid_texts gradients;
        calc::grid_texts gauges;
        io::tables_from_ini(io::ini_file::read(file_in(dir)), gradients, gauges);
        benchmark::DoNotOptimize(gradients.rows.data());
    }
}
BENCHMARK(BM_TableFileLoad)->Unit(benchmark::kMillisecond);

void BM_CatalogueSave(benchmark::State& state) {
    const io::casing_catalogue catalogue = large_catalogue();
    QTemporaryDir dir;
    for (auto _ : state)
        io::catalogue_to_ini(catalogue).write(file_in(dir));
}
BENCHMARK(BM_CatalogueSave)->Unit(benchmark::kMillisecond);

void BM_CatalogueLoad(benchmark::State& state) {
    QTemporaryDir dir;
    io::catalogue_to_ini(large_catalogue()).write(file_in(dir));
    for (auto _ : state) {
        const io::casing_catalogue catalogue =
            io::catalogue_from_ini(io::ini_file::read(file_in(dir)));
        // Keeps the compiler from dropping the result, which nothing else uses.
        benchmark::DoNotOptimize(catalogue.data());
    }
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);

} // namespace
