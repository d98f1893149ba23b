// The Excel export of tables of growing length: the time per row should stay flat.
#include "xlsx/excel_export.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A table as the window holds it: a heading row, then `rows` full data rows.
calc::grid_texts table_of(int rows, int columns) {
    calc::grid_texts table;
    for (int column = 0; column <= columns; ++column)
        table.set_cell(column, 0, "заголовок");
    for (int row = 1; row <= rows; ++row) {
        table.set_cell(0, row, std::to_string(row));
        for (int column = 1; column <= columns; ++column)
            table.set_cell(column, row, std::to_string(row) + ",0" + std::to_string(column));
    }
    return table;
}

void BM_export(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const calc::grid_texts gradient = table_of(rows, io::gradient_data_columns);
    const calc::grid_texts gauge = table_of(rows, io::gauge_data_columns);
    const fs::path folder =
        fs::temp_directory_path() / ("export_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string target = (folder / "out.xlsx").string();
    for (auto _ : state)
        xlsx::excel_export(SHIPPED_TEMPLATE, target, gradient, gauge);
    state.SetItemsProcessed(state.iterations() * rows * 2);
    fs::remove_all(folder);
}
BENCHMARK(BM_export)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
