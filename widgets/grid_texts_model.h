#pragma once

#include "calc/well_inputs.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace widgets {

// The cell texts of an engineers' table kept as calc::grid_texts, so that filling or reading
// a table of ten thousand rows copies strings instead of making an item per cell. Grid row 0
// holds the headings and is the horizontal header; grid row r > 0 is model row r - 1. Every
// data cell past column 0 is editable; column 0, the row numbers, is neither editable nor
// selectable, so neither typing nor Tab reaches it. A cell may carry a note: it is the cell's
// tooltip and gives the cell the background of an implausible input. A cell may also carry a
// hint, shown greyed while the cell is empty (a value the program would take for it); the
// cell's text stays empty. Notes and hints go with their cells as rows move or empty.
class grid_texts_model : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The heading row included; every row holds col_count() texts.
    const calc::grid_texts& texts() const { return texts_; }
    int row_count() const { return texts_.row_count(); }
    int col_count() const { return col_count_; }

    // Rows or columns added are empty, taken-away ones lose their texts and notes; never fewer
    // than the heading row.
    void set_size(int col_count, int row_count);
    // A cell outside the grid is left alone. A text that differs is one change notice.
    void set_cell(int col, int row, const std::string& text);
    // See string_grid::set_texts.
    void set_texts(const calc::grid_texts& grid);
    static constexpr int same_values_role = Qt::UserRole + 1;
    // Empties every data cell past column 0 with one change notice; their notes go with
    // their texts.
    void clear_data_cells();

    // `count` rows at the bottom, numbered in column 0.
    void add_rows(int count);
    // An empty row before data row `row`, or data row `row` taken out; the rows below move with
    // their notes. The caller keeps `row` among the data rows.
    void insert_row(int row);
    void remove_row(int row);
    // Writes the numbers row, row + 1, … into column 0 down to the last row, one change notice.
    void number_rows_from(int row);

    // An empty note takes the mark away. The caller keeps the cell inside the grid.
    void set_note(int col, int row, const QString& note);
    // An empty hint takes it away. The caller keeps the cell inside the grid.
    void set_hint(int col, int row, const QString& hint);

private:
    using place = std::pair<int, int>; // grid row, column
    using marks = std::map<place, QString>;
    // Sets the note or hint of a cell, a change notice of the roles showing it when it changes.
    void set_mark(marks& kind, int col, int row, const QString& text, const QList<int>& roles);
    // Notes and hints of the rows from `row` down move by `by` rows.
    void shift_notes(int row, int by);
    // Drops the notes and hints of the places `outside` names; whether there were any.
    bool drop_notes(const std::function<bool(const place&)>& outside);
    // One change notice for grid rows first_row … last_row, columns first_col … last_col.
    void report_change(int first_col, int first_row, int last_col, int last_row,
                       const QList<int>& roles);

    calc::grid_texts texts_{std::vector<std::vector<std::string>>(1)};
    int col_count_ = 0;
    marks notes_;
    marks hints_;
};

} // namespace widgets
