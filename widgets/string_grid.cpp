/*
 * Carries typed, pasted and calculated texts into one grid_texts_model, whose view rows start at
 * data row 1, hence the steady row + 1. A text typed in a cell editor reaches the model through
 * the delegate, which then records its column in typed_cols_; pasted blocks go through set_cell
 * and are not recorded there. Bulk changes edit a copy of the texts and hand it back through
 * set_texts, which forgets the typed columns. Size the grid before filling it, as cells outside it
 * take no text.
 */
#include "widgets/string_grid.h"

#include "widgets/single_line.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace widgets {
namespace {

// A block copied from a spreadsheet: each row ends with a line break, cells are separated
// by tabs.
std::vector<QStringList> spreadsheet_block(QString text) {
    // Without the carriage returns "a\r\nb\r\n" becomes "a\nb\n", and dropping one final break
    // leaves two rows, not three. Only one break is dropped, so an empty last row of the block
    // survives.
    text.remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    std::vector<QStringList> rows;
    for (const QString& line : text.split(QLatin1Char('\n')))
        rows.push_back(line.split(QLatin1Char('\t')));
    // Splitting an empty text still gives one empty cell, so there is at least one row, which
    // is_block relies on when it calls front().
    return rows;
}

// More than one cell: what a cell editor cannot take but the table's own paste can.
bool is_block(const QString& text) {
    const std::vector<QStringList> rows = spreadsheet_block(text);
    return rows.size() > 1 || rows.front().size() > 1;
}

// The cell editor is a one-line field like any other. A text it changes is reported as typed.
// A block pasted into it closes it and fills the table from its cell, as a paste on the cell
// does.
class single_line_cells : public QStyledItemDelegate {
public:
    single_line_cells(string_grid* grid, std::function<void(int, int)> typed)
        : QStyledItemDelegate(grid), grid_(grid), typed_(std::move(typed)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* field = qobject_cast<QLineEdit*>(editor))
            keep_single_line(field);
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // Read before the base class writes, since the index gives the new text afterwards. An
        // editor closed with its text unchanged is therefore not reported.
        const QString before = index.data(Qt::EditRole).toString();
        QStyledItemDelegate::setModelData(editor, model, index);
        if (index.data(Qt::EditRole).toString() != before)
            typed_(index.column(), index.row() + 1);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (editor && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            const QString pasted = QGuiApplication::clipboard()->text();
            // closeEditor without commitData discards the typed text. An editor left open would
            // commit it over the pasted cell once the user moves on. Returning true keeps the
            // field from inserting the clipboard as well. A single value such as "5\n" is no block
            // and goes on to the field.
            if (is_block(pasted)) {
                // The block's first cell replaces what was typed.
                emit closeEditor(editor, NoHint);
                grid_->paste_block(pasted);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    string_grid* grid_;
    std::function<void(int, int)> typed_;
};

} // namespace

string_grid::string_grid(QWidget* parent) : QTableView(parent), cells_(new grid_texts_model(this)) {
    setModel(cells_);
    setItemDelegate(new single_line_cells(this, [this](int col, int row) {
        // Stored before the signal, so a slot of cell_typed already finds the column.
        typed_cols_[row] = col;
        emit cell_typed();
    }));
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setHighlightSections(false);
}

void string_grid::set_size(int col_count, int row_count) {
    cells_->set_size(col_count, row_count);
}

QString string_grid::cell(int col, int row) const {
    return QString::fromStdString(cells_->texts().cell(col, row));
}

void string_grid::set_cell(int col, int row, const QString& text) {
    cells_->set_cell(col, row, text.toStdString());
}

void string_grid::set_headings(const QStringList& headings) {
    for (int col = 0; col < headings.size(); ++col)
        set_cell(col, 0, headings[col]);
    cells_->number_rows_from(1);
}

void string_grid::lay_out(const calc::grid_texts& table) {
    // The table must have its heading row, as front() needs one; the column count is that row's
    // length.
    const std::vector<std::string>& headings = table.rows.front();
    set_size(static_cast<int>(headings.size()), table.row_count());
    QStringList list;
    for (const std::string& text : headings)
        list.append(QString::fromStdString(text));
    set_headings(list);
}

void string_grid::set_texts(const calc::grid_texts& grid) {
    typed_cols_.clear();
    cells_->set_texts(grid);
}

void string_grid::recalculate(const std::function<void(calc::grid_texts&)>& step) {
    // The step gets a copy, so the model still holds the old texts to compare with when the result
    // comes back.
    calc::grid_texts grid = texts();
    try {
        step(grid);
    } catch (...) {
        // The typed cells still count once the input that stopped the step is mended.
        const std::map<int, int> typed = typed_cols_;
        // What the step did before it threw is kept, and the caller still gets the exception.
        // set_texts empties typed_cols_, hence the copy taken first.
        set_texts(grid);
        typed_cols_ = typed;
        throw;
    }
    set_texts(grid);
}

void string_grid::add_row() {
    cells_->add_rows(1);
}

void string_grid::insert_row(int row) {
    // With a row_count() of 4, rows 1 to 3 pass; appending is left to add_row. A refused call
    // keeps the typed columns.
    if (row < 1 || row >= row_count())
        return;
    // The map is keyed by row number, and the rows below are about to move.
    typed_cols_.clear();
    cells_->insert_row(row);
}

void string_grid::remove_row(int row) {
    if (row < 1 || row >= row_count())
        return;
    typed_cols_.clear();
    cells_->remove_row(row);
}

void string_grid::clear_cells() {
    typed_cols_.clear();
    cells_->clear_data_cells();
}

void string_grid::clear_selected_cells() {
    calc::grid_texts grid = texts();
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (index.column() > 0)
            grid.rows[static_cast<std::size_t>(index.row() + 1)]
                     [static_cast<std::size_t>(index.column())]
                         .clear();
    }
    // This forgets the typed columns of all rows, not just of the cleared ones.
    set_texts(grid);
}

bool string_grid::is_data_cell(int col, int row) const {
    return row >= 1 && row < row_count() && col >= 0 && col < col_count();
}

void string_grid::mark_cell(int col, int row, const QString& note) {
    if (is_data_cell(col, row))
        cells_->set_note(col, row, note);
}

void string_grid::set_hint(int col, int row, const QString& hint) {
    if (is_data_cell(col, row))
        cells_->set_hint(col, row, hint);
}

void string_grid::setCurrentCell(int row, int col) {
    selectionModel()->setCurrentIndex(cells_->index(row, col), QItemSelectionModel::ClearAndSelect);
}

void string_grid::paste_block(const QString& text) {
    if (text.isEmpty() || !currentIndex().isValid())
        return;
    const int first_col = currentIndex().column();
    const int first_row = currentIndex().row() + 1;
    std::vector<QStringList> rows = spreadsheet_block(text);
    // With a limit of 5, six rows pasted at row 2 find room for 5 - 2 + 1 = 4, so 2 are left out.
    // Starting past the limit gives no room at all. Subtracting first keeps an INT_MAX limit from
    // overflowing.
    const int room = std::max(0, data_row_limit_ - first_row + 1);
    const int left_out = std::max(0, static_cast<int>(rows.size()) - room);
    rows.resize(rows.size() - static_cast<std::size_t>(left_out));
    // The heading row counts in row_count(), so four rows from row 2 need 2 + 4 = 6. The rows must
    // exist before the loop writes to them.
    cells_->add_rows(std::max(0, first_row + static_cast<int>(rows.size()) - row_count()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = first_row + static_cast<int>(r);
        // A line shorter than the others leaves the cells to its right as they were, while an
        // empty cell in the block empties its target.
        for (int c = 0; c < rows[r].size() && first_col + c < col_count(); ++c)
            set_cell(first_col + c, row, rows[r][c]);
    }
    emit block_pasted();
    if (left_out > 0)
        emit paste_cut(left_out);
}

void string_grid::keyPressEvent(QKeyEvent* event) {
    // An open cell editor takes its own paste; this is the paste onto the selected cell.
    if (event->matches(QKeySequence::Paste)) {
        paste_block(QGuiApplication::clipboard()->text());
        return;
    }
    // Delete on the number pad carries KeypadModifier, so that one is ignored; with Ctrl or Shift
    // held the key goes to the base class.
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && state() != EditingState) {
        emit delete_pressed();
        return;
    }
    QTableView::keyPressEvent(event);
}

void string_grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base class commits an open editor here, so cell_typed for a changed text comes before
    // cell_selected.
    QTableView::currentChanged(current, previous);
    emit cell_selected();
}

} // namespace widgets
