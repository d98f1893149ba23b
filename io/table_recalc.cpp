/*
 * Fills the derived columns of the gradient and gauge tables in place. Both recalculations make
 * the decimal separators uniform, then go through the data rows, reading numbers from the cells
 * and writing results through write_cell, which checks them first. The gradient table is worked
 * out in one direction only. In the gauge table each row picks its direction from which cells are
 * blank and which one was typed last.
 */
#include "io/table_recalc.h"

#include "calc/hydrostatics.h"
#include "calc/input_number.h"
#include "calc/number_format.h"

#include <string>

namespace io {
namespace {

using calc::col_zmax;
using calc::col_zmin;

int col_count(const calc::grid_texts& grid) {
    std::size_t cols = 0;
    for (const auto& row : grid.rows)
        cols = std::max(cols, row.size());
    return static_cast<int>(cols);
}

void separator_pass(calc::grid_texts& grid) {
    const int cols = col_count(grid);
    // Both loops start at 1, so the headings and the row number column keep their dots.
    for (int row = 1; row < grid.row_count(); ++row) {
        for (int col = 1; col < cols; ++col) {
            const std::string& text = grid.cell(col, row);
            if (text.find('.') != std::string::npos)
                grid.set_cell(col, row, calc::dot_to_comma(text));
        }
    }
}

// A derived cell as the message names it: its row and the heading of its column.
std::string cell_place(const calc::grid_texts& grid, int col, int row) {
    const std::string& heading = grid.cell(col, 0);
    return "Строка " + std::to_string(row) + ", " +
           (heading.empty() ? "столбец " + std::to_string(col) : "«" + heading + "»");
}

// A derived value that is not finite stops the recalculation instead of reaching its cell.
void write_cell(calc::grid_texts& grid, int col, int row, double value,
                std::string (*format)(double)) {
    grid.set_cell(col, row, format(calc::finite_result(value, cell_place(grid, col, row))));
}

std::string general(double value) {
    return calc::format_general(value);
}
// write_cell takes a format function of one argument, so the 8 digits are fixed here.
std::string general_8(double value) {
    return calc::format_general(value, 8);
}

// The hydrostatic pressure in MPa of Z metres of fluid of density rho g/cm3.
double fluid_column(double rho, double Z) {
    // Density in g/cm3 times gravity times metres comes out in kPa, hence the division.
    return calc::fluid_column_gravity * rho * Z / calc::kpa_per_mpa;
}

} // namespace

void recalc_tab_plast(calc::grid_texts& grid) {
    constexpr calc::input_table table = &calc::well_inputs::gradient_table;
    separator_pass(grid);
    struct gradient_column {
        int gradient;
        int pressure;
    };
    constexpr gradient_column columns[] = {{3, 4}, {5, 6}, {7, 8}};
    for (int row = 1; row < grid.row_count(); ++row) {
        const bool depths_blank = calc::is_blank_cell(grid.cell(col_zmin, row)) ||
                                  calc::is_blank_cell(grid.cell(col_zmax, row));
        // The three pairs are independent: a blank gradient skips only its own pressure, while a
        // blank depth skips all three.
        for (const gradient_column& c : columns) {
            if (depths_blank || calc::is_blank_cell(grid.cell(c.gradient, row)))
                continue;
            calc::read_cell(grid, table, col_zmin, row); // a number, though only Zmax is used
            const double bottom = calc::read_cell(grid, table, col_zmax, row);
            // A gradient of 0,02 with Zmax 1500 gives a pressure of 30.
            const double value = calc::read_cell(grid, table, c.gradient, row) * bottom;
            write_cell(grid, c.pressure, row, value, general);
        }
    }
}

void recalc_tab_manom(calc::grid_texts& grid, const std::string& density,
                      const std::map<int, gauge_source>& typed) {
    constexpr int col_pressure_top = 4;
    constexpr int col_pressure_bottom = 5;
    constexpr calc::input_table table = &calc::well_inputs::gauge_table;
    const auto read = [&grid](int col, int row) { return calc::read_cell(grid, table, col, row); };
    // Called only in a row that is really computed, so a density that is not a number raises no
    // error while no row needs it.
    const auto density_value = [&density] {
        return calc::read_input_text(density, calc::input_field::fluid_density);
    };
    separator_pass(grid);
    const auto write = [&grid](int col, int row, double value) {
        write_cell(grid, col, row, value, calc::format_fixed);
    };
    for (int row = 1; row < grid.row_count(); ++row) {
        // The keys are grid row numbers, 1 being the first data row. A row not in the map leaves
        // both flags below false.
        const auto typed_cell = typed.find(row);
        const bool typed_gradient =
            typed_cell != typed.end() && typed_cell->second == gauge_source::gradient;
        const bool typed_reading =
            typed_cell != typed.end() && typed_cell->second == gauge_source::reading;
        const bool gradient_blank = calc::is_blank_cell(grid.cell(calc::col_gauge_gradient, row));
        const bool gauge_blank = calc::is_blank_cell(grid.cell(calc::col_gauge_reading, row));
        const bool typed_empty =
            (typed_gradient && gradient_blank) || (typed_reading && gauge_blank);
        // Tested before the depths and the density, so erasing a typed cell clears its row even
        // when those are missing.
        if (typed_empty) {
            // Nothing is left to derive the others from.
            for (int col : {calc::col_gauge_gradient, col_pressure_top, col_pressure_bottom,
                            calc::col_gauge_reading}) {
                if (!grid.cell(col, row).empty())
                    grid.set_cell(col, row, std::string());
            }
            continue;
        }
        // A row lacking a depth or the density keeps its derived cells as they stand.
        if (calc::is_blank_cell(grid.cell(col_zmin, row)) ||
            calc::is_blank_cell(grid.cell(col_zmax, row)) || density.empty())
            continue;
        // A typed reading that is blank has already left the loop, so when typed_reading turns
        // this off, the other branch has a reading to work from.
        const bool by_gradient = !gradient_blank && !typed_reading;
        if (by_gradient) {
            // All four numbers are read before the first write, so a text that is not a number
            // leaves the derived cells of this row as they were.
            const double zmin = read(col_zmin, row);
            const double zmax = read(col_zmax, row);
            const double gradient = read(calc::col_gauge_gradient, row);
            const double rho = density_value();
            write(col_pressure_top, row, gradient * zmin);
            write(col_pressure_bottom, row, gradient * zmax);
            write(calc::col_gauge_reading, row, gradient * zmax - fluid_column(rho, zmax));
        } else if (!gauge_blank) {
            const double zmin = read(col_zmin, row);
            double zmax = read(col_zmax, row);
            const double gauge = read(calc::col_gauge_reading, row);
            const double rho = density_value();
            // Only the local value changes, not the cell. With a reading of 2, G becomes about 2
            // 000 000 and G * zmax still gives about 2 at the bottom.
            if (zmax == 0.0)
                zmax = 0.000001; // a gradient needs a column to spread over
            // The inverse of the branch above. If the fluid column over 1000 m is 10 MPa, a
            // reading of 2 gives (10 + 2) / 1000 = 0,012, and 0,012 * 1000 - 10 gives 2 again.
            const double G = (fluid_column(rho, zmax) + gauge) / zmax;
            write(col_pressure_top, row, G * zmin);
            write(col_pressure_bottom, row, G * zmax);
            // Eight significant digits, so case A gives the typed reading back next time.
            write_cell(grid, calc::col_gauge_gradient, row, G, general_8);
        }
    }
}

} // namespace io
