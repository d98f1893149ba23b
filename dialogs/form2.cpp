/*
 * Edits the pipe catalogue as a table of texts and checks the ratings given in it against those
 * computed from each pipe. Entries go into the grid through show_rows(), whether they come from
 * the catalogue or a CSV file, and come back through table_rows() for OK and for export. Each
 * changed text sends its row through show_ratings(), which renews the hints and marks. The
 * catalogue itself is replaced only on OK, so import and edits stay in the grid until then. Grid
 * rows count from 1 below the heading, while the view and its model count them from 0.
 */
#include "dialogs/form2.h"

#include "calc/number_format.h"
#include "calc/pipe_ratings.h"
#include "dialogs/designed_font.h"
#include "dialogs/user_dialogs.h"
#include "io/catalogue_csv.h"
#include "io/ini_file.h"
#include "io/pipe_search.h"
#include "ui_form2.h"
#include "widgets/row_menu.h"
#include "widgets/string_grid.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
// Both counts follow from the size of the heading table, so the grid's columns and the loops over
// an entry's fields stay in step.
constexpr int column_count = static_cast<int>(columns.size());
constexpr int field_count = column_count - 1;

// Heading row and 49 data rows; a longer catalogue makes the table grow instead of
// losing its last entries.
constexpr int min_row_count = 50;

// The name a rating goes by in the notes, with its unit.
struct rating_name {
    const char* name;
    const char* unit;
};
// body_yield leaves the switch for the return below it, so the function returns a name on every
// path.
rating_name name_of(calc::rating r) {
    switch (r) {
    case calc::rating::collapse:
        return {"смятие", "МПа"};
    case calc::rating::burst:
        return {"разрыв", "МПа"};
    case calc::rating::body_yield:
        break;
    }
    return {"Qт", "кН"};
}

// A rating with its unit, as the catalogue writes it.
std::string rating_shown(calc::rating r, double value) {
    return calc::rating_text(r, value) + " " + name_of(r).unit;
}

// "смятие 40 МПа, расчет 37,23 МПа"
std::string departure_note(const io::rating_departure& departure) {
    const calc::rating r = departure.where.rating;
    return std::string(name_of(r).name) + " " + calc::format_general(departure.given) + " " +
           name_of(r).unit + ", расчет " + rating_shown(r, departure.computed);
}

// The share a given rating may depart from the computed one, in per cent.
QString tolerance_text() {
    // The tolerance is held as a share, so 0.05 would be shown as 5.
    return QString::fromStdString(calc::format_general(calc::rating_tolerance * 100));
}

// The lines of a message, the first 20 of them and how many more there are of `what`.
QString listed(const std::vector<std::string>& lines, const QString& what) {
    // Keeps a message about a long catalogue on the screen: of 25 lines it shows 20 and then a
    // line saying that 5 more remain.
    constexpr std::size_t lines_shown = 20;
    QStringList shown;
    for (std::size_t i = 0; i < std::min(lines.size(), lines_shown); ++i)
        shown << QString::fromStdString(lines[i]);
    if (lines.size() > lines_shown)
        shown << QStringLiteral("… и еще строк %1: %2")
                     .arg(what, QString::fromStdString(calc::format_general(
                                    static_cast<double>(lines.size() - lines_shown))));
    return shown.join(QLatin1Char('\n'));
}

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
    connect(ui->filter, &QLineEdit::textChanged, this, &TForm2::filter_rows);
    connect(ui->import_csv, &QPushButton::clicked, this, &TForm2::import_csv);
    connect(ui->export_csv, &QPushButton::clicked, this, &TForm2::export_csv);
    connect(ui->check_catalogue, &QPushButton::clicked, this, &TForm2::check_catalogue);
    // A changed text may change the ratings of its row; a changed look (a mark) does not.
    connect(ui->StringGrid1->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                // Qt sends an empty list of roles when any of them may have changed, so it counts
                // as a change of text. show_ratings itself sets hints and marks, and answering
                // other roles could lead straight back into it. The model's row 0 is the grid's
                // row 1, hence the + 1.
                if (roles.isEmpty() || roles.contains(Qt::EditRole))
                    show_ratings(first.row() + 1, last.row() + 1);
            });
    // Comes after the connections, so the first texts put into the grid get their ratings too.
    FormCreate();
}

TForm2::~TForm2() = default;

void TForm2::FormCreate() {
    resize(1291, 417);
    widgets::string_grid* grid = ui->StringGrid1;
    const int entry_count = static_cast<int>(cols_mas_.size());
    // One row more than the entries, for the heading: 60 entries need 61 rows. The count never
    // falls below what the grid already has.
    const int row_count = std::max({grid->row_count(), min_row_count, entry_count + 1});
    if (row_count != grid->row_count())
        grid->set_size(column_count, row_count);

    QStringList headings;
    for (const grid_column& column : columns)
        headings << QString::fromUtf8(column.heading);
    grid->set_headings(headings);

    std::vector<io::casing_texts> rows;
    // Takes the stored fields only, the first field_count of an entry, which are the ones that
    // have a column.
    for (const io::casing_entry& entry : cols_mas_)
        std::copy_n(entry.fields.begin(), field_count, rows.emplace_back().begin());
    // Cleared before the rows are shown, so that no entry starts out hidden by an old filter.
    ui->filter->clear();
    show_rows(rows);
}

// Replaces the whole content of the table: each data cell is written, with a text or with an empty
// one. The filter is applied again at the end because the new texts may match it differently; an
// import keeps the filter as typed.
void TForm2::show_rows(const std::vector<io::casing_texts>& rows) {
    widgets::string_grid* grid = ui->StringGrid1;
    while (grid->row_count() < static_cast<int>(rows.size()) + 1)
        grid->add_row();
    // Rows below the entries are emptied: left from an earlier opening, the next OK would
    // store them again as duplicates.
    for (int row = 1; row < grid->row_count(); ++row) {
        const auto i = static_cast<std::size_t>(row - 1);
        for (int field = 0; field < field_count; ++field)
            grid->set_cell(field + 1, row,
                           i < rows.size()
                               ? QString::fromStdString(rows[i][static_cast<std::size_t>(field)])
                               : QString());
    }
    filter_rows();
}

// The texts exactly as they stand in the cells, which is what the filter matches; row_texts is the
// form to store and compute with.
io::casing_texts TForm2::cell_texts(int row) const {
    io::casing_texts texts;
    for (int field = 0; field < field_count; ++field)
        texts[static_cast<std::size_t>(field)] =
            ui->StringGrid1->cell(field + 1, row).toStdString();
    return texts;
}

io::casing_texts TForm2::row_texts(int row) const {
    io::casing_texts texts = cell_texts(row);
    // Only the stored text gets the decimal comma; the cell keeps what was typed.
    for (std::string& text : texts)
        text = calc::dot_to_comma(text);
    return texts;
}

// Goes over the grid's rows and not the visible ones, so entries hidden by the filter are still
// stored and exported. Rows that are not complete, the empty ones among them, are left out, and
// the rest keep their order.
std::vector<io::casing_texts> TForm2::table_rows() const {
    std::vector<io::casing_texts> rows;
    for (int row = 1; row < ui->StringGrid1->row_count(); ++row) {
        io::casing_texts texts = row_texts(row);
        // The axial data are optional, and so is a rating the row's pipe gives.
        if (io::is_complete(io::make_casing_entry(texts)))
            rows.push_back(std::move(texts));
    }
    return rows;
}

// Takes grid rows, first and last included. Each rated cell gets both its hint and its mark
// written anew, with empty texts where there is nothing to say, so a corrected row does not keep
// an old remark.
void TForm2::show_ratings(int first, int last) {
    widgets::string_grid* grid = ui->StringGrid1;
    for (int row = first; row <= last; ++row) {
        const io::casing_entry entry = io::make_casing_entry(row_texts(row));
        // Has no value when the row's texts do not allow a computation; the hints are then
        // emptied.
        const std::optional<calc::pipe_ratings> ratings = io::computed_ratings(entry);
        const std::vector<io::rating_departure> departures = io::rating_departures(entry);
        for (const io::rated_field& rated : io::rated_fields) {
            const int col = rated.field + 1;
            grid->set_hint(col, row,
                           ratings ? QString::fromStdString(calc::rating_text(
                                         rated.rating, ratings->of(rated.rating))) +
                                         QStringLiteral(" (расчет)")
                                   : QString());
            // departures lists only the fields that are out of tolerance, so a field not found in
            // it agrees with the computation or could not be compared.
            const auto departure = std::find_if(
                departures.begin(), departures.end(),
                [&rated](const io::rating_departure& d) { return d.where.field == rated.field; });
            grid->mark_cell(col, row,
                            departure == departures.end()
                                ? QString()
                                : QStringLiteral("Расчет по D, t и σт: %1, отличие более %2 %")
                                      .arg(QString::fromStdString(
                                               rating_shown(rated.rating, departure->computed)),
                                           tolerance_text()));
        }
    }
}

// Builds the new catalogue aside and swaps it in as a whole. The dialog closes with acceptance
// even when the table held no complete row and the catalogue stayed as it was.
void TForm2::BitBtn1Click() {
    io::casing_catalogue fresh;
    for (const io::casing_texts& texts : table_rows())
        fresh.push_back(io::make_casing_entry(texts));
    // A table without one complete row would otherwise wipe the catalogue.
    if (!fresh.empty())
        cols_mas_ = std::move(fresh);
    accept();
}

void TForm2::row_menu(const QPoint& position) {
    widgets::string_grid* grid = ui->StringGrid1;
    widgets::popup_row_menu(
        grid, position, [grid](int row) { grid->insert_row(row); },
        [grid](int row) {
            // Removing a row from a table of 50 would leave 49, so a new one is added to keep the
            // minimum size.
            grid->remove_row(row);
            if (grid->row_count() < min_row_count)
                grid->add_row();
        });
}

void TForm2::BitBtn2Click() {
    reject();
}

// Hides rows without touching their texts. An empty filter shows every row, the blank ones
// included; any other text hides the blank rows, which leaves only matches. It runs when the
// filter's text changes or the table is refilled, not on an edit of a cell, so a row does not
// vanish while it is being typed in.
void TForm2::filter_rows() {
    const widgets::string_grid* grid = ui->StringGrid1;
    const std::string typed = ui->filter->text().toStdString();
    for (int row = 1; row < grid->row_count(); ++row) {
        const io::casing_texts texts = cell_texts(row);
        const bool empty = std::all_of(texts.begin(), texts.end(),
                                       [](const std::string& text) { return text.empty(); });
        const bool shown =
            typed.empty() || (!empty && io::pipe_matches(io::make_casing_entry(texts), typed));
        // The view counts rows without the heading, so grid row 1 is its row 0.
        ui->StringGrid1->setRowHidden(row - 1, !shown);
    }
}

// Starts in the folder of the file chosen last, for reading or writing alike, else in the
// documents folder, else in the home folder if that one does not exist. An empty result means no
// file was chosen, and the remembered file then stays.
QString TForm2::chosen_csv_file(bool for_writing) {
    QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!last_csv_file_.isEmpty())
        start = QFileInfo(last_csv_file_).absolutePath();
    else if (!QDir(start).exists())
        start = QDir::homePath();
    const QString suffix = QStringLiteral("csv");
    const QString file =
        for_writing
            ? dialogs::ask().save_file_name(this, start, QStringLiteral("CSV (*.csv)"), suffix)
            : dialogs::ask().open_file_name(this, start,
                                            QStringLiteral("CSV (*.csv);;Все файлы (*)"), suffix);
    if (!file.isEmpty())
        last_csv_file_ = file;
    return file;
}

// All or nothing: each failure returns before show_rows, so a file with even one faulty line
// leaves the table as it was. The three messages share a beginning that says so and names the
// file.
void TForm2::import_csv() {
    const QString file = chosen_csv_file(false);
    if (file.isEmpty())
        return;
    const QString unread = QStringLiteral("Каталог не изменен: файл %1 не прочитан.\n")
                               .arg(QDir::toNativeSeparators(file));
    io::csv_reading reading;
    try {
        // A missing file is asked to be an error here, so it is reported as unread instead of
        // passing for an empty one.
        reading = io::read_catalogue_csv(
            io::settings_text(io::ini_file::read_bytes(file, io::ini_file::when_absent::error))
                .toStdString());
    } catch (const io::file_error& e) {
        dialogs::ask().error(this, unread + QString::fromUtf8(e.what()));
        return;
    }
    if (!reading.errors.empty()) {
        dialogs::ask().error(this, unread + listed(reading.errors, QStringLiteral("с ошибками")));
        return;
    }
    if (reading.rows.empty()) {
        dialogs::ask().error(this, unread + QStringLiteral("В файле нет ни одной трубы."));
        return;
    }
    // Fills the table only; the catalogue takes these rows when the user presses OK.
    show_rows(reading.rows);
}

// Writes the table as it stands now, including edits not yet accepted, with the decimal commas and
// the choice of rows that OK would store.
void TForm2::export_csv() {
    const QString file = chosen_csv_file(true);
    if (file.isEmpty())
        return;
    std::vector<std::string> headings;
    // Starts at 1 because column 0 holds the row number, which is not a field of an entry.
    for (std::size_t column = 1; column < columns.size(); ++column)
        headings.emplace_back(columns[column].heading);
    try {
        io::write_file(file, QByteArray::fromStdString(io::catalogue_csv(table_rows(), headings)));
    } catch (const io::file_error& e) {
        dialogs::ask().error(this, QString::fromUtf8(e.what()));
    }
}

// Checks the rows of the table itself, accepted or not, and those hidden by the filter too. Each
// row with departures gives one line, its number and label first and its departures parted by
// semicolons, so the row can be found by its number in the grid.
void TForm2::check_catalogue() {
    std::vector<std::string> lines;
    for (int row = 1; row < ui->StringGrid1->row_count(); ++row) {
        // Incomplete rows are not skipped here; a row adds a line only if rating_departures finds
        // something in it.
        const io::casing_entry entry = io::make_casing_entry(row_texts(row));
        std::string line;
        for (const io::rating_departure& departure : io::rating_departures(entry))
            line += (line.empty() ? "" : "; ") + departure_note(departure);
        if (!line.empty())
            lines.push_back("строка " + calc::format_general(row) + ", " +
                            entry[io::casing_entry::label] + ": " + line);
    }
    dialogs::ask().information(
        this, lines.empty()
                  ? QStringLiteral("Все указанные пределы согласуются с расчетом по D, t и σт.")
                  : QStringLiteral("Пределы, которые расходятся с расчетом по D, t и σт более "
                                   "чем на %1 %:\n")
                            .arg(tolerance_text()) +
                        listed(lines, QStringLiteral("с расхождениями")));
}
