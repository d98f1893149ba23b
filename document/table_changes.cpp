/*
 * Turns the difference between a held state and the next one into exchanges that a step can carry
 * out. Each table exchange swaps the table's content with what it keeps, so running it again puts
 * the former content back. Whole rows are exchanged as a block, while single cells are recorded
 * only where their texts differ.
 */
#include "document/table_changes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace document {

namespace {

using row_texts = std::vector<std::string>;

// The text is what the cell is to receive; after a swap it is what the cell held before.
struct cell_text {
    int col;
    int row;
    std::string text;
};

// A cell that a load made the table lack since the step was made is left alone.
void swap_cells(calc::grid_texts& table, std::vector<cell_text>& cells) {
    for (cell_text& cell : cells) {
        if (cell.row >= table.row_count())
            continue;
        row_texts& row = table.rows[static_cast<std::size_t>(cell.row)];
        // A row may be shorter than the recorded column; it is widened with empty texts so that
        // there is a cell to swap.
        if (static_cast<std::size_t>(cell.col) >= row.size())
            row.resize(static_cast<std::size_t>(cell.col) + 1);
        std::swap(row[static_cast<std::size_t>(cell.col)], cell.text);
    }
}

// The rows [at, at + count) of the table exchanged with the kept ones.
struct row_exchange {
    int at;
    int count;
    std::vector<row_texts> kept;

    void swap(calc::grid_texts& table) {
        auto& rows = table.rows;
        // Both ends are clamped to the table: at 5 with count 2 in a table of six rows takes out
        // one row.
        const auto first =
            rows.begin() + std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(rows.size()));
        const auto last = first + std::min<std::ptrdiff_t>(count, rows.end() - first);
        std::vector<row_texts> taken(std::make_move_iterator(first), std::make_move_iterator(last));
        const auto place = rows.erase(first, last);
        rows.insert(place, std::make_move_iterator(kept.begin()),
                    std::make_move_iterator(kept.end()));
        // The next swap must take out what was just put in. With count 1 and three rows kept, the
        // first swap leaves count 3 and one row kept, and the second reverses it.
        count = static_cast<int>(kept.size());
        kept = std::move(taken);
    }
};

void differing_cells(const row_texts& held, const row_texts& next, int row,
                     std::vector<cell_text>& cells) {
    const std::size_t cols = std::max(held.size(), next.size());
    static const std::string empty;
    for (std::size_t col = 0; col < cols; ++col) {
        // A cell beyond the end of its row counts as empty, so rows that differ only in trailing
        // empty cells give no change.
        const std::string& now = col < held.size() ? held[col] : empty;
        const std::string& then = col < next.size() ? next[col] : empty;
        if (now != then)
            cells.push_back({static_cast<int>(col), row, then});
    }
}

} // namespace

void change_inputs(well_step& step, input_texts& held, const input_texts& next) {
    for (std::size_t i = 0; i < held.texts.size() && i < next.texts.size(); ++i) {
        if (held.texts[i] != next.texts[i])
            step.change(held.texts[i], next.texts[i], part::inputs);
    }
}

void change_table(well_step& step, part what, calc::grid_texts& held, const calc::grid_texts& next,
                  int at, int taken) {
    // The rows that take the place of the taken ones: 10 held rows with 2 taken and 11 next rows
    // give 11 - (10 - 2) = 3.
    const int put = next.row_count() - (held.row_count() - taken);
    if (taken > 0 || put > 0) {
        // Shared, because each swap changes the kept rows and copies of the lambda must see the
        // same ones. The table is captured by reference and must outlive the step.
        auto rows = std::make_shared<row_exchange>(
            row_exchange{at, taken, {next.rows.begin() + at, next.rows.begin() + at + put}});
        step.exchange(what, [&held, rows] { rows->swap(held); });
    }
    auto cells = std::make_shared<std::vector<cell_text>>();
    for (int row = 0; row < next.row_count(); ++row) {
        if (row >= at && row < at + put)
            continue;
        // Finds the row's place in held as it is before the rows are exchanged. With at 4, 2 taken
        // and 3 put, next row 7 is held row 6.
        const int held_row = row < at ? row : row - put + taken;
        differing_cells(held.rows[static_cast<std::size_t>(held_row)],
                        next.rows[static_cast<std::size_t>(row)], row, *cells);
    }
    if (!cells->empty())
        step.exchange(what, [&held, cells] { swap_cells(held, *cells); });
}

} // namespace document
