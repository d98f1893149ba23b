#include "dialogs/form2.h"

#include "calc/number_format.h"
#include "dialogs/designed_font.h"
#include "ui_form2.h"

#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct grid_column {
    const char* heading;
    int width;
};

// Column 0 numbers the rows; column f + 1 holds field f of an entry.
constexpr std::array<grid_column, io::casing_entry::stored_count + 1> columns{{
    {"№", 40},
    {"Диаметр обс. колонны мм", 150},
    {"толщина стенки, мм", 111},
    {"группа прочности", 119},
    {"предел на смятие, МПа", 151},
    {"предел на разрыв, МПа", 146},
    {"Вес 1 м, кг/м", 90},
    {"σт, МПа", 70},
    {"Qт, кН", 70},
    {"Qстр кор., кН", 95},
    {"Qстр удл., кН", 95},
    {"Qстр трап., кН", 100},
}};
constexpr int column_count = static_cast<int>(columns.size());
constexpr int field_count = column_count - 1;

// Heading row and 49 data rows; a longer catalogue makes the table grow instead of
// losing its last entries.
constexpr int min_row_count = 50;

} // namespace

TForm2::TForm2(io::casing_catalogue& cols_mas, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm2>()), cols_mas_(cols_mas) {
    ui->setupUi(this);
    setFont(dialogs::designed_font(font()));
    ui->StringGrid1->set_size(column_count, min_row_count);
    for (int col = 0; col < column_count; ++col)
        ui->StringGrid1->setColumnWidth(col, columns[static_cast<std::size_t>(col)].width);
    ui->StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->StringGrid1, &QWidget::customContextMenuRequested, this, &TForm2::row_menu);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    FormCreate();
}

TForm2::~TForm2() = default;

void TForm2::FormCreate() {
    resize(1291, 417);
    widgets::string_grid* grid = ui->StringGrid1;
    const int entry_count = static_cast<int>(cols_mas_.size());
    const int row_count = std::max({grid->row_count(), min_row_count, entry_count + 1});
    if (row_count != grid->row_count())
        grid->set_size(column_count, row_count);

    QStringList headings;
    for (const grid_column& column : columns)
        headings << QString::fromUtf8(column.heading);
    grid->set_headings(headings);

    // Rows below the catalogue are emptied: left from an earlier opening, the next OK would
    // store them again as duplicates.
    for (int row = 1; row < grid->row_count(); ++row) {
        const auto i = static_cast<std::size_t>(row - 1);
        for (int field = 0; field < field_count; ++field)
            grid->set_cell(
                field + 1, row,
                i < cols_mas_.size()
                    ? QString::fromStdString(cols_mas_[i].fields[static_cast<std::size_t>(field)])
                    : QString());
    }
}

void TForm2::BitBtn1Click() {
    const widgets::string_grid* grid = ui->StringGrid1;
    io::casing_catalogue fresh;
    for (int row = 1; row < grid->row_count(); ++row) {
        io::casing_texts texts;
        bool complete = true;
        for (int field = 0; field < field_count; ++field) {
            const QString text = grid->cell(field + 1, row);
            // The axial data are optional; a row needs the texts every entry has.
            if (field < io::casing_entry::required_count && text.isEmpty())
                complete = false;
            // Only the stored text gets the decimal comma; the cell keeps what was typed.
            texts[static_cast<std::size_t>(field)] = calc::dot_to_comma(text.toStdString());
        }
        if (complete)
            fresh.push_back(io::make_casing_entry(texts));
    }
    // A table without one complete row would otherwise wipe the catalogue.
    if (!fresh.empty())
        cols_mas_ = std::move(fresh);
    accept();
}

void TForm2::row_menu(const QPoint& position) {
    widgets::string_grid* grid = ui->StringGrid1;
    const QModelIndex at = grid->indexAt(position);
    // Column 0 numbers the rows: it is the row header.
    if (!at.isValid() || at.column() != 0)
        return;
    const int row = at.row() + 1;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Вставить строку"), grid, [grid, row] { grid->insert_row(row); });
    menu->addAction(QStringLiteral("Удалить строку"), grid, [grid, row] {
        grid->remove_row(row);
        if (grid->row_count() < min_row_count)
            grid->add_row();
    });
    menu->popup(grid->viewport()->mapToGlobal(position));
}

void TForm2::BitBtn2Click() {
    reject();
}
