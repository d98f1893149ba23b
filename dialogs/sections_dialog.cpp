/*
 * Edits the pipe sections of one casing string in a table whose row index equals the index in
 * edited_, with row 0 at the shoe. edit() must run before the dialog is shown: it copies the
 * inputs and catalogue and fills the table. Cell and list handlers write into edited_ and refresh
 * their row or the weights, while adding, deleting, moving or designing sections changes edited_
 * and then rebuilds every row. Edits by hand drop designed_, the record of the design behind the
 * sections. OK copies edited_ and designed_ to the accepted pair once refusal() finds nothing, so
 * cancelling leaves what edit() was given.
 */
#include "dialogs/sections_dialog.h"

#include "calc/input_fields.h"
#include "calc/number_format.h"
#include "calc/section_weights.h"
#include "calc/string_sections.h"
#include "calc/well.h"
#include "dialogs/design_dialog.h"
#include "dialogs/designed_font.h"
#include "dialogs/number_cells.h"
#include "dialogs/user_dialogs.h"
#include "io/chosen_pipe.h"
#include "io/input_messages.h"
#include "ui_sections_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace dialogs {
namespace {

// The values index both the table's columns and the columns array below, so a new column needs its
// entry at the same position in both. column_count must stay last.
enum column : int {
    col_number,
    col_pipe,
    col_top,
    col_collapse,
    col_burst,
    col_weight,
    col_thread,
    col_joint,
    col_body,
    col_yield,
    col_length,
    col_section_weight,
    col_from_top,
    column_count
};

// The heading and tip are UTF-8 literals and are read with fromUtf8; the width is in pixels.
struct column_look {
    const char* heading;
    int width;
    const char* tip;
};

// Headings as the window labels the string's own fields.
constexpr std::array<column_look, column_count> columns{{
    {"Секция", 56, "Номер секции от башмака"},
    {"Труба", 280, "Труба из каталога"},
    {"Верх, м", 70, "Глубина верха секции; верх самой верхней секции — устье"},
    {"Смятие, МПа", 90, "Предел на смятие"},
    {"Разрыв, МПа", 90, "Предел на разрыв"},
    {"Вес 1 м, кг/м", 96, "Вес 1 м трубы с муфтами"},
    {"Резьба", 130, "Резьба соединения"},
    {"Qстр, кН", 76, "Страгивающая нагрузка соединения"},
    {"Qт, кН", 76, "Нагрузка текучести тела трубы"},
    {"σт, МПа", 76, "Предел текучести"},
    {"Длина, м", 76, "Длина секции"},
    {"Вес секции, кН", 108, "Вес секции в воздухе"},
    {"Вес до башмака, кН", 132, "Вес в воздухе секции и всех секций ниже неё"},
}};

// The columns the user types a section's text into.
struct typed_column {
    // The column paired with the member of pipe_section that holds its text, so filling, showing
    // and storing share one list and cannot disagree about which field a cell belongs to.
    int col;
    std::string calc::pipe_section::*text;
};
// Pipe and thread are absent because they are combo boxes with handlers of their own. The number,
// length and weight columns are absent because they are computed.
constexpr std::array<typed_column, 7> typed_columns{{
    {col_top, &calc::pipe_section::top},
    {col_collapse, &calc::pipe_section::collapse},
    {col_burst, &calc::pipe_section::burst},
    {col_weight, &calc::pipe_section::weight},
    {col_joint, &calc::pipe_section::joint_strength},
    {col_body, &calc::pipe_section::body_yield},
    {col_yield, &calc::pipe_section::yield_strength},
}};

// fromStdString reads the bytes as UTF-8, so the strings passed here must be in that encoding.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A missing value gives an empty cell rather than a zero, so an unknown weight is not mistaken for
// a weight of nothing.
QString shown(const std::optional<double>& value, int significant) {
    return value ? text(calc::format_general(*value, significant)) : QString();
}

// A cell the user types into, or one that only shows, in the colours of a read-only field.
void set_editable(QTableWidgetItem* cell, bool editable, const QPalette& colours) {
    // A read-only cell stays enabled and selectable, so clicking it still makes its row the
    // current one for the buttons.
    cell->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // An empty brush returns the cell to the table's own background; without it a cell made
    // editable again would stay grey.
    cell->setBackground(editable ? QBrush() : colours.window());
}

// The cell has no owner until the caller hands it to the table with setItem.
QTableWidgetItem* number_cell(bool editable, const QPalette& colours) {
    auto* cell = new QTableWidgetItem;
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    set_editable(cell, editable, colours);
    return cell;
}

// Weights keep six significant digits: tenths of a kilonewton or finer below 100 000 kN.
constexpr int weight_digits = 6;

} // namespace

// Sets up what does not depend on a string: headings, widths, the cell delegate and the
// connections. Rows appear only with edit().
sections_dialog::sections_dialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::sections_dialog>()) {
    ui->setupUi(this);
    setFont(designed_font(font()));
    QTableWidget* table = ui->table;
    table->setColumnCount(column_count);
    for (int col = 0; col < column_count; ++col) {
        const column_look& look = columns[static_cast<std::size_t>(col)];
        auto* heading = new QTableWidgetItem(QString::fromUtf8(look.heading));
        heading->setToolTip(QString::fromUtf8(look.tip));
        table->setHorizontalHeaderItem(col, heading);
        table->setColumnWidth(col, look.width);
    }
    table->verticalHeader()->setVisible(false);
    // setItemDelegate does not take ownership, so the table is made the delegate's parent to have
    // it deleted with the table.
    table->setItemDelegate(new number_cells(table));
    connect(table, &QTableWidget::itemChanged, this, &sections_dialog::cell_typed);
    connect(ui->add_button, &QPushButton::clicked, this, &sections_dialog::add_section);
    connect(ui->insert_button, &QPushButton::clicked, this, &sections_dialog::insert_section);
    connect(ui->delete_button, &QPushButton::clicked, this, &sections_dialog::delete_section);
    // Up means toward the wellhead, which is a higher index: moving section 1 up makes it section
    // 2, one row lower on the screen.
    connect(ui->up_button, &QPushButton::clicked, this, [this] { move_section(1); });
    connect(ui->down_button, &QPushButton::clicked, this, [this] { move_section(-1); });
    connect(ui->design_button, &QPushButton::clicked, this, &sections_dialog::design_sections);
    // OK goes through take_sections(), which calls accept() itself; connecting it straight to
    // accept would skip the check of the tops.
    connect(ui->ok_button, &QPushButton::clicked, this, &sections_dialog::take_sections);
    connect(ui->cancel_button, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because unique_ptr needs the complete Ui::sections_dialog to delete it, and the
// header only declares that type.
sections_dialog::~sections_dialog() = default;

// Every member that fill_table() reads is set before it is called. The accepted pair starts equal
// to the edited one, so sections() and designed() give back the string's own values until OK. A
// string index out of range throws from at().
void sections_dialog::edit(const calc::well_inputs& in, std::size_t string,
                           const io::casing_catalogue& catalogue) {
    inputs_ = in;
    string_ = string;
    catalogue_ = catalogue;
    edited_ = in.strings.at(string).sections;
    accepted_ = edited_;
    designed_ = in.strings.at(string).designed;
    accepted_designed_ = designed_;
    setWindowTitle(QStringLiteral("Секции ") + QString::fromUtf8(calc::string_name(string)));
    fill_table();
    select_row(0);
}

// Needed after any change in the number or order of sections, because the lists' handlers capture
// their row number when they are created here.
void sections_dialog::fill_table() {
    QTableWidget* table = ui->table;
    // Without the blocker the new texts would reach cell_typed(), which drops the design. It does
    // not silence the combo boxes, which are separate objects.
    const QSignalBlocker quiet(table);
    // Going through zero rows discards the old cells and lists, so no handler with an outdated row
    // number stays in the table.
    table->setRowCount(0);
    table->setRowCount(static_cast<int>(edited_.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const calc::pipe_section& section = edited_[static_cast<std::size_t>(row)];
        QTableWidgetItem* number = number_cell(false, palette());
        number->setText(text(calc::format_general(row + 1)));
        number->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, col_number, number);

        // Entries are added in catalogue order, so a list index below the catalogue's size is also
        // the catalogue row.
        auto* pipes = new QComboBox;
        for (const io::casing_entry& entry : catalogue_)
            pipes->addItem(text(entry[io::casing_entry::label]));
        // Adding the first item to an empty list makes it current, so -1 has to be set explicitly
        // for a section with no pipe to show a blank list.
        int chosen = -1;
        if (section.pipe) {
            // A pipe the catalogue no longer has is still shown, and offered only while chosen.
            chosen = pipes->findText(text(*section.pipe));
            if (chosen < 0) {
                // The extra entry lands just past the catalogue: with 12 rows its index is 12,
                // which matches no catalogue row.
                pipes->addItem(text(*section.pipe));
                chosen = pipes->count() - 1;
            }
        }
        pipes->setCurrentIndex(chosen);
        // Connected after the initial choice; otherwise pipe_chosen() would replace the values
        // typed for the section with the catalogue's.
        connect(pipes, &QComboBox::currentIndexChanged, this,
                [this, row, pipes] { pipe_chosen(row, pipes); });
        table->setCellWidget(row, col_pipe, pipes);

        auto* threads = new QComboBox;
        for (const char* thread : io::thread_names)
            threads->addItem(QString::fromUtf8(thread));
        connect(threads, &QComboBox::currentIndexChanged, this,
                [this, row](int thread) { thread_chosen(row, thread); });
        table->setCellWidget(row, col_thread, threads);

        for (const typed_column& typed : typed_columns)
            table->setItem(row, typed.col, number_cell(true, palette()));
        for (const int col : {col_length, col_section_weight, col_from_top})
            table->setItem(row, col, number_cell(false, palette()));
        // show_row() and show_weights() use the cells and lists without null checks, so all of
        // them must be in place by now.
        show_row(row);
    }
    show_weights();
}

// Refreshes one row from edited_ without rebuilding its cells, so it can be called from the
// handlers of the row's own lists.
void sections_dialog::show_row(int row) {
    QTableWidget* table = ui->table;
    const QSignalBlocker quiet(table);
    const calc::pipe_section& section = edited_[static_cast<std::size_t>(row)];
    for (const typed_column& typed : typed_columns)
        table->item(row, typed.col)->setText(text(section.*typed.text));
    // The highest section hangs from the wellhead: its top is not the user's to type.
    QTableWidgetItem* top = table->item(row, col_top);
    // Only the display is set to 0 here; the text in edited_ keeps whatever top the section had.
    const bool highest = row + 1 == table->rowCount();
    set_editable(top, !highest, palette());
    if (highest)
        top->setText(text(calc::format_general(0)));
    top->setToolTip(highest ? QStringLiteral("Устье") : QString());

    const auto* pipes = static_cast<QComboBox*>(table->cellWidget(row, col_pipe));
    auto* threads = static_cast<QComboBox*>(table->cellWidget(row, col_thread));
    const QSignalBlocker quiet_threads(threads);
    // The list's own model: an item of it can be switched off.
    auto* items = static_cast<QStandardItemModel*>(threads->model());
    const io::casing_entry* entry = io::row_at(catalogue_, pipes->currentIndex());
    // A thread's position in the list is its number in io::thread_names. Threads for which the
    // chosen pipe has no joint strength are switched off, and without a catalogue row all of them
    // are.
    for (int thread = 0; thread < items->rowCount(); ++thread)
        items->item(thread)->setEnabled(entry && io::has_joint_strength(*entry, thread));
    threads->setCurrentIndex(section.thread.value_or(-1));
}

// Computes on a copy of the string holding the edited sections, so inputs_ stays as given. All
// rows are refreshed, because one changed weight or top also alters the totals of other sections.
void sections_dialog::show_weights() {
    calc::casing_string string = inputs_.strings.at(string_);
    string.sections = edited_;
    const std::vector<calc::section_weight> weights = calc::section_weights(string);
    QTableWidget* table = ui->table;
    const QSignalBlocker quiet(table);
    for (int row = 0; row < table->rowCount(); ++row) {
        const calc::section_weight& w = weights[static_cast<std::size_t>(row)];
        // Fifteen significant digits show a length as its decimals give it, without the rounding
        // noise of a double's last digits.
        table->item(row, col_length)->setText(shown(w.length, 15));
        table->item(row, col_section_weight)->setText(shown(w.weight, weight_digits));
        table->item(row, col_from_top)->setText(shown(w.from_top, weight_digits));
    }
}

// Takes the new pipe's values from the catalogue, overwriting those typed for the old pipe, but
// keeps the section's top and passes on its thread.
void sections_dialog::pipe_chosen(int row, QComboBox* list) {
    designed_.reset();
    const io::casing_entry* entry = io::row_at(catalogue_, list->currentIndex());
    // Without a catalogue row only the section's own pipe can be chosen, and it already is.
    if (!entry)
        return;
    calc::pipe_section& section = edited_[static_cast<std::size_t>(row)];
    calc::pipe_section chosen = io::pipe_from_row_keeping(entry, section.thread);
    chosen.top = std::move(section.top);
    section = std::move(chosen);
    {
        const QSignalBlocker quiet(list);
        // Removes the entry kept for a pipe outside the catalogue, now that another is chosen.
        // Signals are blocked so the removal cannot call this handler again.
        while (list->count() > static_cast<int>(catalogue_.size()))
            list->removeItem(list->count() - 1);
    }
    show_row(row);
    show_weights();
}

// Replaces the joint strength with the catalogue's value for this thread, or empties it when there
// is no catalogue row. Weights are not recomputed, since only the thread and joint strength
// change.
void sections_dialog::thread_chosen(int row, int thread) {
    designed_.reset();
    calc::pipe_section& section = edited_[static_cast<std::size_t>(row)];
    section.thread = thread >= 0 ? std::optional<int>(thread) : std::nullopt;
    const auto* pipes = static_cast<QComboBox*>(ui->table->cellWidget(row, col_pipe));
    const io::casing_entry* entry = io::row_at(catalogue_, pipes->currentIndex());
    section.joint_strength = entry ? io::joint_strength_of(*entry, section.thread) : std::string();
    show_row(row);
}

// Stores the text exactly as typed, number or not; the tops are checked when OK is pressed.
void sections_dialog::cell_typed(QTableWidgetItem* cell) {
    designed_.reset();
    for (const typed_column& typed : typed_columns) {
        if (typed.col == cell->column()) {
            edited_[static_cast<std::size_t>(cell->row())].*typed.text = cell->text().toStdString();
            show_weights();
            return;
        }
    }
}

int sections_dialog::selected() const {
    const int row = ui->table->currentRow();
    return row >= 0 && row < static_cast<int>(edited_.size()) ? row : -1;
}

// Goes to the number cell, which every row has and which cannot be edited.
void sections_dialog::select_row(std::size_t k) {
    ui->table->setCurrentCell(static_cast<int>(k), col_number);
}

void sections_dialog::new_section_at(std::size_t k) {
    designed_.reset();
    // The section that stops being the highest shows a top nobody typed for it: it starts empty,
    // as the new one's, so OK cannot take a string with depths the user did not give.
    if (k == edited_.size() && k > 0)
        edited_.back().top.clear();
    edited_.insert(edited_.begin() + static_cast<std::ptrdiff_t>(k), calc::pipe_section{});
    fill_table();
    select_row(k);
}

void sections_dialog::add_section() {
    new_section_at(edited_.size());
}

void sections_dialog::insert_section() {
    const int row = selected();
    // The new section goes above the selected one in the well; with the highest selected this
    // equals adding.
    if (row >= 0)
        new_section_at(static_cast<std::size_t>(row) + 1);
}

void sections_dialog::delete_section() {
    const int row = selected();
    if (row < 0)
        return;
    if (edited_.size() == 1) {
        ask().error(this, QStringLiteral("Последнюю секцию удалить нельзя: в колонне должна "
                                         "остаться хотя бы одна секция."));
        return;
    }
    designed_.reset();
    edited_.erase(edited_.begin() + row);
    fill_table();
    // Selects the section that took the deleted one's place, or the new highest: deleting row 2 of
    // three selects row 1.
    select_row(std::min(static_cast<std::size_t>(row), edited_.size() - 1));
}

// Tops travel with their sections in the swap, except where the highest is involved. Of three
// sections, moving row 2 down or row 1 up clears the top now at index 1, while swapping rows 0 and
// 1 clears none.
void sections_dialog::move_section(int by) {
    const int row = selected();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= static_cast<int>(edited_.size()))
        return;
    designed_.reset();
    std::swap(edited_[static_cast<std::size_t>(row)], edited_[static_cast<std::size_t>(to)]);
    // The one moved down from the top shows a top nobody typed for it.
    const std::size_t highest = edited_.size() - 1;
    if (static_cast<std::size_t>(std::max(row, to)) == highest)
        edited_[highest - 1].top.clear();
    fill_table();
    select_row(static_cast<std::size_t>(to));
}

// Tries the edited sections in a copy of the inputs: layout_of() is called for its exceptions
// alone, and their text becomes the refusal.
std::string sections_dialog::refusal() const {
    // One section has no top to check.
    if (edited_.size() < 2)
        return {};
    calc::well_inputs in = inputs_;
    in.strings.at(string_).sections = edited_;
    const calc::input_field depth = calc::fields_of(string_).depth;
    // Checked first so that an empty depth gets a message explaining why the tops need it.
    if (calc::text_of(in, depth).empty())
        return "Поле «" + calc::field_label(depth) +
               "» пусто: без глубины колонны глубину верха секций не проверить.";
    try {
        calc::layout_of(in, string_);
    } catch (const calc::conversion_error& e) {
        return io::conversion_message(e);
    } catch (const calc::calc_error& e) {
        return e.what();
    }
    return {};
}

void sections_dialog::design_sections() {
    // Created at the first use and then reused; this dialog is its parent and deletes it.
    if (!design_)
        design_ = new design_dialog(this);
    // The search gets the inputs as edit() received them, without the changes made in the table
    // since.
    design_->propose(inputs_, string_, catalogue_);
    if (ask().exec(design_) != QDialog::Accepted)
        return;
    edited_.clear();
    for (const checks::designed_section& section : design_->design().sections)
        edited_.push_back(section.section);
    fill_table();
    select_row(0);
    // The choice is recorded with the sections it produced; a later edit by hand resets it.
    designed_ = design_->choice();
}

// On refusal the dialog stays open with the edits intact and the accepted pair untouched.
void sections_dialog::take_sections() {
    const std::string why = refusal();
    if (!why.empty()) {
        ask().error(this, text(why));
        return;
    }
    accepted_ = edited_;
    accepted_designed_ = designed_;
    accept();
}

} // namespace dialogs
