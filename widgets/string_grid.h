#pragma once

#include "calc/well_inputs.h"
#include "widgets/grid_texts_model.h"

#include <QTableView>

#include <climits>
#include <functional>
#include <map>

namespace widgets {

// An editable grid addressed like the engineers' tables: row 0 holds the headings (shown as
// the header) and rows 1 … row_count() - 1 hold the data; column 0 shows the row number.
// The texts live in a grid_texts_model, the view's model.
class string_grid : public QTableView {
    Q_OBJECT
public:
    explicit string_grid(QWidget* parent = nullptr);

    // Column count and row count, the heading row included.
    void set_size(int col_count, int row_count);
    int row_count() const { return cells_->row_count(); }
    int col_count() const { return cells_->col_count(); }

    QString cell(int col, int row) const;
    void set_cell(int col, int row, const QString& text);

    // Headings in row 0 and the numbers 1, 2, … in column 0 of the data rows.
    void set_headings(const QStringList& headings);
    // The size and the headings of an empty table laid out as table is.
    void lay_out(const calc::grid_texts& table);

    // The cell texts, heading row included, as the table holds them: no copy is made.
    const calc::grid_texts& texts() const { return cells_->texts(); }
    // Takes the cell texts over, growing the grid to their row count; rows added this way
    // get no number. One change notice for all cells; when every changed cell holds the same
    // number in another form ("30" rewritten as "30,0000") its role is same_values_role, as
    // the values read from the table did not change.
    void set_texts(const calc::grid_texts& grid);
    static constexpr int same_values_role = grid_texts_model::same_values_role;

    // The column the user last typed a new text into, for each data row typed into since the
    // program last filled, cleared or moved the cells (set_texts, a recalculation that ends,
    // clear_cells, insert_row, remove_row).
    const std::map<int, int>& typed_cols() const { return typed_cols_; }

    // Runs a recalculation on the cell texts and writes back the cells it changed, also
    // when it stops with an error halfway.
    void recalculate(const std::function<void(calc::grid_texts&)>& step);

    // One more row at the bottom, numbered in column 0.
    void add_row();
    // An empty data row before data row `row`, or data row `row` taken out; the rows below
    // move and column 0 numbers them again.
    void insert_row(int row);
    void remove_row(int row);
    // Empties every data cell; row numbers, headings and row count stay.
    void clear_cells();
    // Empties the selected data cells past column 0, the row numbers.
    void clear_selected_cells();
    // Marks a data cell with a light red background and the note as its tooltip; an empty
    // note takes the mark away.
    void mark_cell(int col, int row, const QString& note);
    // Shows the hint greyed in a data cell while the cell is empty, a value the program takes
    // for it; the cell's text stays empty. An empty hint takes it away.
    void set_hint(int col, int row, const QString& hint);
    // Fills a block copied from a spreadsheet in from the current cell: right along tabs,
    // down along line breaks, adding numbered rows as needed up to the data row limit;
    // columns past the last and rows past the limit are dropped.
    void paste_block(const QString& text);
    // The last data row a paste may fill; unlimited unless set.
    void set_data_row_limit(int rows) { data_row_limit_ = rows; }
    // Makes the cell at view row `row` (data row row + 1) and column `col` the current and
    // selected cell.
    void setCurrentCell(int row, int col);

signals:
    // The user moved to another cell; an open cell editor has been committed by then.
    void cell_selected();
    // Ctrl+V filled cells from the clipboard.
    void block_pasted();
    // The user typed a new text into a cell.
    void cell_typed();
    // Delete or Backspace on the table with no cell editor open; the table itself changes
    // nothing.
    void delete_pressed();
    // A paste reached the data row limit; rows_left_out rows of the block were not filled in.
    void paste_cut(int rows_left_out);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    bool is_data_cell(int col, int row) const;

    grid_texts_model* cells_;
    std::map<int, int> typed_cols_;
    int data_row_limit_ = INT_MAX;
};

} // namespace widgets
