/*
 * Prints the gradient table, the gauge table and the gauge row in use to the report. For each
 * table a list of row numbers is chosen first, the blank cells that can be computed are filled in
 * a copy, and grid_table then prints the chosen rows of that copy. The stored tables are not
 * changed. Row numbers stay valid throughout because filling neither adds nor drops rows.
 */
#include "report/input_tables.h"

#include "calc/input_number.h"
#include "calc/number_format.h"
#include "calc/rows_in_use.h"
#include "io/table_headings.h"
#include "io/table_recalc.h"
#include "xlsx/excel_export.h"

#include <functional>

namespace report {
namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The window's headings with the unit of each column.
constexpr std::array<const char*, io::gradient_headings.size()> gradient_headings = {
    "№",         "Zmin, м",          "Zmax, м",  "Pпл град, МПа/м", "Pпл, МПа", "Pгрп град, МПа/м",
    "Pгрп, МПа", "Pгор град, МПа/м", "Pгор, МПа"};
constexpr std::array<const char*, io::gauge_headings.size()> gauge_headings = {
    "№", "Zmin, м", "Zmax, м", "P град, МПа/м", "P от, МПа", "P до, МПа", "P на маном., МПа"};
// One width per heading, in the same order; each list adds up to 100.
const std::vector<double> gradient_widths = {6, 10, 10, 13, 11, 13, 11, 13, 13};
const std::vector<double> gauge_widths = {6, 13, 13, 16, 16, 16, 20};

using recalculation = std::function<void(calc::grid_texts&)>;

// The table with every empty cell the recalculation fills filled: each row recalculated on its
// own, so a row it cannot compute keeps its cells as stored and stops no other row.
calc::grid_texts with_derived_cells(const calc::grid_texts& stored, const recalculation& recalc) {
    calc::grid_texts shown = stored;
    // Row 0 holds the headings, so data starts at 1.
    for (int row = 1; row < stored.row_count(); ++row) {
        calc::grid_texts one;
        // The recalculation gets a small table of the headings and this one row, which is why its
        // result is read from rows[1].
        one.rows = {stored.rows.front(), stored.rows[static_cast<std::size_t>(row)]};
        try {
            recalc(one);
        } catch (const calc::calc_error&) {
            // The failed attempt touched only the small copy, so shown still has this row as
            // stored. Exceptions of other types are not caught and end the printing.
            continue;
        }
        const std::vector<std::string>& derived = one.rows[1];
        for (std::size_t col = 0; col < derived.size(); ++col) {
            // The stored cell decides, not the recalculated one: a value that was entered is
            // printed as entered even if the recalculation changed it.
            if (calc::is_blank_cell(stored.cell(static_cast<int>(col), row)) &&
                !derived[col].empty())
                shown.set_cell(static_cast<int>(col), row, derived[col]);
        }
    }
    return shown;
}

template <std::size_t n>
void grid_table(report_document& out, const std::array<const char*, n>& headings,
                const std::vector<double>& widths, const calc::grid_texts& grid,
                const std::vector<int>& rows, table_rows which) {
    if (rows.empty()) {
        out.paragraph(which == table_rows::used
                          ? QStringLiteral("Ни одна строка таблицы не используется в расчете.")
                          : QStringLiteral("Таблица пуста."));
        return;
    }
    std::vector<QStringList> cells;
    for (const int row : rows) {
        // The first column prints the row's number in the table, not its place in the printout, so
        // used rows 2 and 5 appear as 2 and 5. The grid's own column 0 is therefore skipped.
        QStringList line{text(calc::format_general(row))};
        for (std::size_t col = 1; col < n; ++col)
            line.append(text(grid.cell(static_cast<int>(col), row)));
        cells.push_back(line);
    }
    QStringList heading_row;
    for (const char* heading : headings)
        heading_row.append(QString::fromUtf8(heading));
    out.long_table(heading_row, cells, widths);
}

// Rows 1 to the last filled one.
std::vector<int> every_row(const calc::grid_texts& grid, int last_column) {
    std::vector<int> rows;
    for (int row = 1; row <= xlsx::exported_row_count(grid, last_column); ++row)
        rows.push_back(row);
    return rows;
}

} // namespace

void input_tables(report_document& out, const io::drawn_well& doc, const calc::calc_state& state,
                  table_rows rows) {
    const calc::grid_texts& gradients = doc.inputs.gradient_table;
    const calc::grid_texts& gauges = doc.inputs.gauge_table;
    calc::rows_in_use shown;
    shown.gradient = every_row(gradients, io::gradient_data_columns);
    shown.gauge = every_row(gauges, io::gauge_data_columns);
    if (rows == table_rows::used) {
        // Replaces both lists at once, so neither table keeps rows that only every_row chose.
        shown = calc::table_rows_in_use(gradients, state);
        out.paragraph(QStringLiteral("Показаны только строки таблиц, используемые в расчете; "
                                     "«№» — номер строки в таблице."));
    }
    out.subheading(QStringLiteral("Таблица градиентов"));
    grid_table(out, gradient_headings, gradient_widths,
               with_derived_cells(gradients, io::recalc_tab_plast), shown.gradient, rows);
    out.subheading(QStringLiteral("Таблица манометра"));
    // The gauge recalculation needs the fluid density as well, so a lambda binds it to fit the
    // one-argument recalculation type.
    const std::string& density = doc.inputs.fluid_density;
    grid_table(
        out, gauge_headings, gauge_widths,
        with_derived_cells(
            gauges, [&density](calc::grid_texts& grid) { io::recalc_tab_manom(grid, density); }),
        shown.gauge, rows);
    out.paragraph(QStringLiteral("Строка манометра в расчете: ") +
                  text(calc::gauge_row_used(doc.inputs, state)));
}

} // namespace report
