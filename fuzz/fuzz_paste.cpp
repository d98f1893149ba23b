// A block pasted into an input table as Ctrl+V pastes it, from a cell the bytes choose, then
// the table's recalculation as the window runs it after a paste.
#include "calc_steps.h"
#include "fuzz_input.h"
#include "io/startup_well.h"
#include "io/table_headings.h"
#include "io/table_recalc.h"
#include "offscreen_application.h"
#include "widgets/string_grid.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<widgets::string_grid> grid_of(const calc::grid_texts& table) {
    auto grid = std::make_unique<widgets::string_grid>();
    grid->lay_out(table);
    grid->set_data_row_limit(io::max_stored_rows);
    return grid;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    offscreen_application("fuzz_paste");
    fuzz_input input(data, size);
    const bool gauge = input.take<std::uint8_t>() % 2 != 0;
    const int column = input.take<std::uint8_t>();
    const int row = input.take<std::uint16_t>();
    const std::string density = input.take_until('\n');
    const calc::well_inputs start = io::startup_inputs();
    const auto grid = grid_of(gauge ? start.gauge_table : start.gradient_table);
    grid->setCurrentCell(row % (grid->row_count() - 1), column % grid->col_count());
    grid->paste_block(QString::fromUtf8(input.take_rest()));
    if (grid->row_count() - 1 > io::max_stored_rows)
        std::abort(); // more rows than a table file can hold
    run_step([&] {
        grid->recalculate([&](calc::grid_texts& texts) {
            if (gauge)
                io::recalc_tab_manom(texts, density);
            else
                io::recalc_tab_plast(texts);
        });
    });
    return 0;
}
