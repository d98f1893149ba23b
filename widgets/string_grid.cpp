#include "widgets/string_grid.h"

#include "calc/input_number.h"

#include "widgets/input_marks.h"
#include "widgets/single_line.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace widgets {
namespace {

// The cell editor is a one-line field like any other. A text it changes is reported as typed.
class single_line_cells : public QStyledItemDelegate {
public:
    single_line_cells(string_grid* grid, std::function<void(int, int)> typed)
        : QStyledItemDelegate(grid), typed_(std::move(typed)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* field = qobject_cast<QLineEdit*>(editor))
            keep_single_line(field);
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const QString before = index.data(Qt::EditRole).toString();
        QStyledItemDelegate::setModelData(editor, model, index);
        if (index.data(Qt::EditRole).toString() != before)
            typed_(index.column(), index.row() + 1);
    }

private:
    std::function<void(int, int)> typed_;
};

// A block copied from a spreadsheet: each row ends with a line break, cells are separated
// by tabs.
std::vector<QStringList> spreadsheet_block(QString text) {
    text.remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    std::vector<QStringList> rows;
    for (const QString& line : text.split(QLatin1Char('\n')))
        rows.push_back(line.split(QLatin1Char('\t')));
    return rows;
}

// Two texts of one number, such as "30" and "30,0000"; a blank cell is no number.
bool same_number(const std::string& a, const std::string& b) {
    if (calc::is_blank_cell(a) || calc::is_blank_cell(b))
        return false;
    try {
        return calc::input_number(a) == calc::input_number(b);
    } catch (const calc::conversion_error&) {
        return false;
    }
}

} // namespace

string_grid::string_grid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(
        new single_line_cells(this, [this](int col, int row) { typed_cols_[row] = col; }));
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setHighlightSections(false);
}

void string_grid::set_size(int col_count, int row_count) {
    setColumnCount(col_count);
    setRowCount(std::max(0, row_count - 1));
}

QString string_grid::cell(int col, int row) const {
    if (row == 0) {
        const QTableWidgetItem* heading = horizontalHeaderItem(col);
        return heading ? heading->text() : QString();
    }
    const QTableWidgetItem* it = item(row - 1, col);
    return it ? it->text() : QString();
}

void string_grid::set_cell(int col, int row, const QString& text) {
    if (row == 0) {
        setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return;
    }
    if (QTableWidgetItem* it = item(row - 1, col))
        it->setText(text);
    else
        setItem(row - 1, col, new QTableWidgetItem(text));
}

void string_grid::set_headings(const QStringList& headings) {
    for (int col = 0; col < headings.size(); ++col)
        set_cell(col, 0, headings[col]);
    number_rows_from(1);
}

calc::grid_texts string_grid::texts() const {
    calc::grid_texts grid;
    grid.rows.resize(static_cast<std::size_t>(row_count()));
    for (int row = 0; row < row_count(); ++row) {
        auto& cells = grid.rows[static_cast<std::size_t>(row)];
        cells.reserve(static_cast<std::size_t>(col_count()));
        for (int col = 0; col < col_count(); ++col)
            cells.push_back(cell(col, row).toStdString());
    }
    return grid;
}

void string_grid::set_texts(const calc::grid_texts& grid) {
    typed_cols_.clear();
    if (grid.row_count() > row_count())
        set_size(col_count(), grid.row_count());
    // One change notice for the whole fill: a notice per cell has the view and the window's
    // listeners handle a loaded 10 000-row table cell by cell.
    bool changed = false;
    bool values_changed = false;
    {
        const QSignalBlocker quiet(model());
        for (int row = 1; row < grid.row_count(); ++row) {
            for (int col = 0; col < col_count(); ++col) {
                const std::string& text = grid.cell(col, row);
                const QString old_text = cell(col, row);
                const QString new_text = QString::fromStdString(text);
                if (old_text != new_text) {
                    values_changed = values_changed || !same_number(old_text.toStdString(), text);
                    set_cell(col, row, new_text);
                    changed = true;
                }
            }
        }
    }
    if (changed)
        emit model()->dataChanged(model()->index(0, 0),
                                  model()->index(rowCount() - 1, columnCount() - 1),
                                  values_changed ? QList<int>{} : QList<int>{same_values_role});
}

void string_grid::recalculate(const std::function<void(calc::grid_texts&)>& step) {
    calc::grid_texts grid = texts();
    try {
        step(grid);
    } catch (...) {
        // The typed cells still count once the input that stopped the step is mended.
        const std::map<int, int> typed = typed_cols_;
        set_texts(grid);
        typed_cols_ = typed;
        throw;
    }
    set_texts(grid);
}

void string_grid::add_row() {
    set_size(col_count(), row_count() + 1);
    set_cell(0, row_count() - 1, QString::number(row_count() - 1));
}

void string_grid::insert_row(int row) {
    if (row < 1 || row >= row_count())
        return;
    typed_cols_.clear();
    insertRow(row - 1);
    number_rows_from(row);
}

void string_grid::remove_row(int row) {
    if (row < 1 || row >= row_count())
        return;
    typed_cols_.clear();
    removeRow(row - 1);
    number_rows_from(row);
}

void string_grid::number_rows_from(int row) {
    for (; row < row_count(); ++row)
        set_cell(0, row, QString::number(row));
}

void string_grid::clear_cells() {
    typed_cols_.clear();
    for (int row = 1; row < row_count(); ++row) {
        for (int col = 1; col < col_count(); ++col) {
            if (!cell(col, row).isEmpty())
                set_cell(col, row, QString());
        }
    }
}

void string_grid::mark_cell(int col, int row, const QString& note) {
    if (row < 1 || row >= row_count() || col < 0 || col >= col_count())
        return;
    QTableWidgetItem* it = item(row - 1, col);
    if (!it) {
        if (note.isEmpty())
            return;
        it = new QTableWidgetItem;
        setItem(row - 1, col, it);
    }
    it->setBackground(note.isEmpty() ? QBrush() : QBrush(implausible_colour()));
    it->setToolTip(note);
}

void string_grid::paste_block(const QString& text) {
    if (text.isEmpty() || !currentIndex().isValid())
        return;
    const int first_col = currentColumn();
    const int first_row = currentRow() + 1;
    std::vector<QStringList> rows = spreadsheet_block(text);
    const int room = std::max(0, data_row_limit_ - first_row + 1);
    const int left_out = std::max(0, static_cast<int>(rows.size()) - room);
    rows.resize(rows.size() - static_cast<std::size_t>(left_out));
    while (first_row + static_cast<int>(rows.size()) > row_count())
        add_row();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = first_row + static_cast<int>(r);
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
    QTableWidget::keyPressEvent(event);
}

void string_grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    emit cell_selected();
}

} // namespace widgets
