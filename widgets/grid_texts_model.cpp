/*
 * Serves a table's texts, notes and hints to Qt views and sends change notices when they are
 * edited. Model row r is grid row r + 1, because grid row 0 is the header; notes and hints sit in
 * two maps keyed by grid row and column. A view's edits pass through setData to set_cell, while
 * whole fills go through set_texts. Rows and columns change between Qt's begin and end calls, and
 * the two maps are adjusted before the end call, so that a view never finds a mark on the wrong
 * row.
 */
#include "widgets/grid_texts_model.h"

#include "calc/input_number.h"
#include "calc/number_format.h"

#include "widgets/input_marks.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace widgets {
namespace {

// Two texts of one number, such as "30" and "30,0000"; a blank cell is no number.
bool same_number(const std::string& a, const std::string& b) {
    // Filling or emptying a cell therefore counts as a change of value in set_texts, even if the
    // other text is "0".
    if (calc::is_blank_cell(a) || calc::is_blank_cell(b))
        return false;
    try {
        return calc::input_number(a) == calc::input_number(b);
    } catch (const calc::conversion_error&) {
        // A text that does not convert cannot be shown to be the same number, so set_texts treats
        // it as a changed value.
        return false;
    }
}

const QList<int> text_roles{Qt::DisplayRole, Qt::EditRole};
// What a note changes of a cell, and a hint. A hint changes what an empty cell shows, but its
// notice names only its look: its text is the same, and the view repaints the cell anyway.
const QList<int> note_roles{Qt::BackgroundRole, Qt::ToolTipRole};
const QList<int> hint_roles{Qt::ForegroundRole};

} // namespace

int grid_texts_model::rowCount(const QModelIndex& parent) const {
    // The heading row is counted in row_count() but is no model row. A valid parent is a cell, and
    // the cells of a table have no children.
    return parent.isValid() ? 0 : row_count() - 1;
}

int grid_texts_model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : col_count_;
}

QVariant grid_texts_model::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Model row 4, column 2 is the place {5, 2}: row first here, while texts_.cell takes the
    // column first.
    const place at{index.row() + 1, index.column()};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const std::string& text = texts_.cell(at.second, at.first);
        const auto hint = hints_.find(at);
        // Only the display role gives the hint. An editor asks for EditRole and so starts empty,
        // which keeps the hint from being stored as the cell's text.
        if (role == Qt::DisplayRole && text.empty() && hint != hints_.end())
            return hint->second;
        return QString::fromStdString(text);
    }
    case Qt::ForegroundRole:
        if (texts_.cell(at.second, at.first).empty() && hints_.count(at) > 0)
            return QBrush(QGuiApplication::palette().color(QPalette::PlaceholderText));
        return {};
    case Qt::ToolTipRole:
    case Qt::BackgroundRole: {
        const auto note = notes_.find(at);
        if (note == notes_.end())
            return {};
        return role == Qt::ToolTipRole ? QVariant(note->second)
                                       : QVariant(QBrush(implausible_colour()));
    }
    default:
        return {};
    }
}

bool grid_texts_model::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    set_cell(index.column(), index.row() + 1, value.toString().toStdString());
    return true;
}

Qt::ItemFlags grid_texts_model::flags(const QModelIndex& index) const {
    // A row number that is not enabled is skipped by Tab and the arrow keys too.
    if (!index.isValid() || index.column() == 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QVariant grid_texts_model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole))
        return QString::fromStdString(texts_.cell(section, 0));
    return QAbstractTableModel::headerData(section, orientation, role);
}

void grid_texts_model::set_size(int col_count, int row_count) {
    col_count = std::max(0, col_count);
    row_count = std::max(1, row_count);
    if (col_count != col_count_) {
        // Qt takes the first and last index concerned: growing from 3 to 5 columns announces 3 to
        // 4 as inserted, shrinking from 5 to 3 announces 3 to 4 as removed.
        if (col_count > col_count_)
            beginInsertColumns(QModelIndex(), col_count_, col_count - 1);
        else
            beginRemoveColumns(QModelIndex(), col_count, col_count_ - 1);
        for (auto& cells : texts_.rows)
            cells.resize(static_cast<std::size_t>(col_count));
        drop_notes([col_count](const place& at) { return at.second >= col_count; });
        // Worked out before col_count_ is overwritten, because the end call must match the begin
        // call made above.
        const bool added = col_count > col_count_;
        col_count_ = col_count;
        if (added)
            endInsertColumns();
        else
            endRemoveColumns();
    }
    const int old_row_count = texts_.row_count();
    if (row_count > old_row_count) {
        // Model rows lie one below grid rows: growing from 3 to 5 grid rows inserts model rows 2
        // and 3.
        beginInsertRows(QModelIndex(), old_row_count - 1, row_count - 2);
        // col_count_ already has its new value here, so added rows are as wide as the resized old
        // ones.
        texts_.rows.resize(static_cast<std::size_t>(row_count),
                           std::vector<std::string>(static_cast<std::size_t>(col_count_)));
        endInsertRows();
    } else if (row_count < old_row_count) {
        beginRemoveRows(QModelIndex(), row_count - 1, old_row_count - 2);
        texts_.rows.resize(static_cast<std::size_t>(row_count));
        drop_notes([row_count](const place& at) { return at.first >= row_count; });
        endRemoveRows();
    }
}

void grid_texts_model::set_cell(int col, int row, const std::string& text) {
    if (row < 0 || row >= row_count() || col < 0 || col >= col_count_)
        return;
    std::string& cell = texts_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (cell == text)
        return;
    // Stored before the notice, since a view reads the text back through data() or headerData()
    // when it hears of the change.
    cell = text;
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col, col);
    else
        report_change(col, row, col, row, text_roles);
}

void grid_texts_model::set_texts(const calc::grid_texts& grid) {
    // The table only grows here: rows below the end of a shorter grid keep their texts, and the
    // loop from row 1 leaves the headings alone.
    if (grid.row_count() > row_count())
        set_size(col_count_, grid.row_count());
    bool changed = false;
    bool values_changed = false;
    for (int row = 1; row < grid.row_count(); ++row) {
        auto& cells = texts_.rows[static_cast<std::size_t>(row)];
        for (int col = 0; col < col_count_; ++col) {
            const std::string& text = grid.cell(col, row);
            std::string& cell = cells[static_cast<std::size_t>(col)];
            if (cell != text) {
                // "30" becoming "30,0000" leaves values_changed false, and the notice then names
                // only same_values_role. After one real change no further numbers are converted,
                // and the notice carries an empty role list, which in Qt means that anything may
                // have changed.
                values_changed = values_changed || !same_number(cell, text);
                cell = text;
                changed = true;
            }
        }
    }
    // One notice for the whole fill: a notice per cell has the view and the window's
    // listeners handle a loaded 10 000-row table cell by cell.
    if (changed)
        report_change(0, 1, col_count_ - 1, row_count() - 1,
                      values_changed ? QList<int>{} : QList<int>{same_values_role});
}

void grid_texts_model::clear_data_cells() {
    bool changed = false;
    for (int row = 1; row < row_count(); ++row) {
        auto& cells = texts_.rows[static_cast<std::size_t>(row)];
        for (std::size_t col = 1; col < cells.size(); ++col) {
            changed = changed || !cells[col].empty();
            cells[col].clear();
        }
    }
    if (changed)
        report_change(1, 1, col_count_ - 1, row_count() - 1, text_roles);
    // A note spoke of a text that is gone, a hint of the cells it stood beside.
    if (drop_notes([](const place& at) { return at.second > 0; }))
        report_change(1, 1, col_count_ - 1, row_count() - 1, note_roles + hint_roles);
}

void grid_texts_model::add_rows(int count) {
    // Taken before the table grows: with 4 grid rows and a count of 2, the new rows are 4 and 5
    // and numbering starts at 4.
    const int first_new = row_count();
    set_size(col_count_, first_new + count);
    number_rows_from(first_new);
}

void grid_texts_model::insert_row(int row) {
    beginInsertRows(QModelIndex(), row - 1, row - 1);
    texts_.rows.insert(texts_.rows.begin() + row,
                       std::vector<std::string>(static_cast<std::size_t>(col_count_)));
    // Marks move before endInsertRows, after which a view may read the rows again.
    shift_notes(row, 1);
    endInsertRows();
    // Numbering waits for the end call, as its change notice must not fall inside an insertion.
    // The new row has no number yet and those below are one too low.
    number_rows_from(row);
}

void grid_texts_model::remove_row(int row) {
    beginRemoveRows(QModelIndex(), row - 1, row - 1);
    texts_.rows.erase(texts_.rows.begin() + row);
    // The row's own marks must go before the shift. Otherwise, on removing row 5, an old mark of
    // row 5 would hold the place that the mark of row 6 moves to, and emplace would keep the old
    // one.
    drop_notes([row](const place& at) { return at.first == row; });
    shift_notes(row + 1, -1);
    endRemoveRows();
    number_rows_from(row);
}

void grid_texts_model::number_rows_from(int row) {
    if (col_count_ == 0)
        return;
    bool changed = false;
    for (int r = row; r < row_count(); ++r) {
        std::string number = calc::format_general(r);
        std::string& cell = texts_.rows[static_cast<std::size_t>(r)][0];
        changed = changed || cell != number;
        cell = std::move(number);
    }
    // When the last row has just been removed the loop does not run, so no notice goes out for a
    // range without rows.
    if (changed)
        report_change(0, row, 0, row_count() - 1, text_roles);
}

void grid_texts_model::set_note(int col, int row, const QString& note) {
    set_mark(notes_, col, row, note, note_roles);
}

void grid_texts_model::set_hint(int col, int row, const QString& hint) {
    set_mark(hints_, col, row, hint, hint_roles);
}

void grid_texts_model::set_mark(marks& kind, int col, int row, const QString& text,
                                const QList<int>& roles) {
    const place at{row, col};
    const auto old = kind.find(at);
    // Stops when there is no mark and none is wanted, or when the text is the same. Past this test
    // an empty text means that a mark exists, so the erase below never gets end().
    if (old == kind.end() ? text.isEmpty() : old->second == text)
        return;
    if (text.isEmpty())
        kind.erase(old);
    else
        kind[at] = text;
    report_change(col, row, col, row, roles);
}

void grid_texts_model::shift_notes(int row, int by) {
    for (marks* kind : {&notes_, &hints_}) {
        marks shifted;
        // The keys of a map cannot be changed in place, so it is rebuilt. With row 3 and by 1, a
        // mark at {3, 2} goes to {4, 2} and one at {2, 2} stays.
        for (auto& [at, text] : *kind)
            shifted.emplace(place{at.first >= row ? at.first + by : at.first, at.second},
                            std::move(text));
        *kind = std::move(shifted);
    }
}

bool grid_texts_model::drop_notes(const std::function<bool(const place&)>& outside) {
    bool dropped = false;
    for (marks* kind : {&notes_, &hints_}) {
        for (auto mark = kind->begin(); mark != kind->end();) {
            if (outside(mark->first)) {
                // erase returns the next mark; stepping on from the erased iterator would be
                // invalid.
                mark = kind->erase(mark);
                dropped = true;
            } else {
                ++mark;
            }
        }
    }
    return dropped;
}

void grid_texts_model::report_change(int first_col, int first_row, int last_col, int last_row,
                                     const QList<int>& roles) {
    // Grid row 0 would become model row -1, an invalid index, which is why set_cell reports a
    // heading through headerDataChanged instead.
    emit dataChanged(index(first_row - 1, first_col), index(last_row - 1, last_col), roles);
}

} // namespace widgets
