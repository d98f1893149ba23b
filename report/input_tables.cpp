#include "report/input_tables.h"

#include "calc/number_format.h"
#include "io/table_headings.h"
#include "report/input_fields.h"
#include "xlsx/excel_export.h"

namespace report {
namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

template <std::size_t n>
void grid_table(report_document& out, const std::array<const char*, n>& headings,
                const calc::grid_texts& grid, int last_column) {
    const int rows = xlsx::exported_row_count(grid, last_column);
    if (rows == 0) {
        out.paragraph(QStringLiteral("Таблица пуста."));
        return;
    }
    std::vector<QStringList> cells;
    for (int row = 1; row <= rows; ++row) {
        QStringList line{text(calc::format_general(row))};
        for (std::size_t col = 1; col < n; ++col)
            line.append(text(grid.cell(static_cast<int>(col), row)));
        cells.push_back(line);
    }
    QStringList heading_row;
    for (const char* heading : headings)
        heading_row.append(QString::fromUtf8(heading));
    out.long_table(heading_row, cells);
}

} // namespace

void input_tables(report_document& out, const well_document& doc, const calc::calc_state& state,
                  table_rows) {
    out.subheading(QStringLiteral("Таблица градиентов"));
    grid_table(out, io::gradient_headings, doc.inputs.gradient_table, io::gradient_data_columns);
    out.subheading(QStringLiteral("Таблица манометра"));
    grid_table(out, io::gauge_headings, doc.inputs.gauge_table, io::gauge_data_columns);
    out.paragraph(QStringLiteral("Строка манометра в расчете: ") +
                  text(gauge_row_used(doc, state)));
}

} // namespace report
