#include "widgets/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <utility>

using widgets::string_grid;

namespace {

// Row numbers in column 0 and one data column "x" with the rows a, b, c.
void fill_abc(string_grid& grid) {
    grid.set_size(2, 4);
    grid.set_headings({QStringLiteral("№"), QStringLiteral("x")});
    for (int row = 1; row <= 3; ++row)
        grid.set_cell(1, row, QString(QChar(u'a' + row - 1)));
}

// The texts of a column's data rows.
QStringList column(const string_grid& grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid.row_count(); ++row)
        texts << grid.cell(col, row);
    return texts;
}

// What a data cell shows besides its text.
QVariant shown(const string_grid& grid, int col, int row, Qt::ItemDataRole role) {
    return grid.model()->index(row - 1, col).data(role);
}
QString tooltip(const string_grid& grid, int col, int row) {
    return shown(grid, col, row, Qt::ToolTipRole).toString();
}
QBrush background(const string_grid& grid, int col, int row) {
    return shown(grid, col, row, Qt::BackgroundRole).value<QBrush>();
}

} // namespace

class StringGridTest : public QObject {
    Q_OBJECT

private slots:
    void rowEditsKeepTheRowsNumbered() {
        string_grid grid;
        fill_abc(grid);
        grid.insert_row(2);
        QCOMPARE(column(grid, 1), QStringList({"a", "", "b", "c"}));
        QCOMPARE(column(grid, 0), QStringList({"1", "2", "3", "4"}));
        grid.remove_row(1);
        QCOMPARE(column(grid, 1), QStringList({"", "b", "c"}));
        QCOMPARE(column(grid, 0), QStringList({"1", "2", "3"}));
        grid.add_row();
        QCOMPARE(column(grid, 0), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(grid.cell(1, 0), QStringLiteral("x"));
    }

    // The heading row and rows past the last are no data rows: asking for them (a stale
    // row of a context menu, a finding of another table size) changes nothing.
    void rowsOutsideTheDataChangeNothing() {
        const std::function<void(string_grid&)> edits[] = {
            [](string_grid& g) { g.insert_row(0); },
            [](string_grid& g) { g.insert_row(4); },
            [](string_grid& g) { g.remove_row(0); },
            [](string_grid& g) { g.remove_row(-1); },
            [](string_grid& g) { g.remove_row(4); },
            [](string_grid& g) { g.mark_cell(1, 0, QStringLiteral("note")); },
            [](string_grid& g) { g.mark_cell(1, 4, QStringLiteral("note")); },
            [](string_grid& g) { g.mark_cell(2, 1, QStringLiteral("note")); },
        };
        for (const auto& edit : edits) {
            string_grid grid;
            fill_abc(grid);
            edit(grid);
            QCOMPARE(grid.row_count(), 4);
            QCOMPARE(column(grid, 1), QStringList({"a", "b", "c"}));
            for (int row = 1; row < grid.row_count(); ++row) {
                for (int col = 0; col < grid.col_count(); ++col)
                    QCOMPARE(tooltip(grid, col, row), QString());
            }
        }
    }

    void markedCellShowsItsNoteUntilUnmarked() {
        string_grid grid;
        fill_abc(grid);
        grid.mark_cell(1, 2, QStringLiteral("too deep"));
        QCOMPARE(tooltip(grid, 1, 2), QStringLiteral("too deep"));
        QVERIFY(background(grid, 1, 2) != QBrush());
        grid.mark_cell(1, 2, QString());
        QCOMPARE(tooltip(grid, 1, 2), QString());
        QCOMPARE(background(grid, 1, 2), QBrush());
        QCOMPARE(grid.cell(1, 2), QStringLiteral("b"));
    }

    // A mark belongs to its cell: rows inserted or removed above it move it along, and it
    // goes with its row.
    void marksMoveWithTheirRows_data() {
        QTest::addColumn<int>("edited_row");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("marked_row_after"); // 0: no row is marked any more
        QTest::newRow("row inserted above") << 1 << true << 3;
        QTest::newRow("row inserted at the mark") << 2 << true << 3;
        QTest::newRow("row inserted below") << 3 << true << 2;
        QTest::newRow("row removed above") << 1 << false << 1;
        QTest::newRow("marked row removed") << 2 << false << 0;
        QTest::newRow("row removed below") << 3 << false << 2;
    }
    void marksMoveWithTheirRows() {
        QFETCH(int, edited_row);
        QFETCH(bool, insert);
        QFETCH(int, marked_row_after);
        string_grid grid;
        fill_abc(grid);
        grid.mark_cell(1, 2, QStringLiteral("note"));
        if (insert)
            grid.insert_row(edited_row);
        else
            grid.remove_row(edited_row);
        for (int row = 1; row < grid.row_count(); ++row) {
            const bool marked = row == marked_row_after;
            QCOMPARE(tooltip(grid, 1, row), marked ? QStringLiteral("note") : QString());
            QCOMPARE(background(grid, 1, row) != QBrush(), marked);
        }
        if (marked_row_after > 0)
            QCOMPARE(grid.cell(1, marked_row_after), QStringLiteral("b"));
    }

    // Emptied cells keep no mark of what they held.
    void clearingTheCellsTakesTheirMarks() {
        string_grid grid;
        fill_abc(grid);
        grid.mark_cell(1, 2, QStringLiteral("not a number"));
        grid.clear_cells();
        QCOMPARE(tooltip(grid, 1, 2), QString());
        QCOMPARE(background(grid, 1, 2), QBrush());
    }

    // The heading row is the header the table shows; a data row's column 0 its number.
    void headingsAreShownAsTheHeader() {
        string_grid grid;
        fill_abc(grid);
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("x"));
        QCOMPARE(grid.model()->index(2, 0).data().toString(), QStringLiteral("3"));
        grid.set_cell(1, 0, QStringLiteral("y"));
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("y"));
    }

    // A fill that grows the table tells the view once of the new rows and once of the
    // changed texts, however many rows it brings.
    void fillOfManyRowsIsTwoNotices() {
        string_grid grid;
        fill_abc(grid);
        calc::grid_texts texts = grid.texts();
        for (int row = 1; row <= 5000; ++row)
            texts.set_cell(1, row, std::to_string(row));
        QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
        grid.set_texts(texts);
        QCOMPARE(grid.row_count(), 5001);
        QCOMPARE(grid.cell(1, 5000), QStringLiteral("5000"));
        QCOMPARE(grid.cell(0, 5000), QString()); // rows added by a fill get no number
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(grid.texts().rows.size(), std::size_t{5001});
        for (const auto& cells : grid.texts().rows)
            QCOMPARE(cells.size(), std::size_t{2});
    }

    // Cells outside the grid read empty and take no text; writing the text a cell already
    // holds is no change.
    void onlyRealChangesOfCellsAreReported() {
        const struct {
            int col;
            int row;
            const char* text;
        } writes[] = {{2, 1, "z"}, {-1, 1, "z"}, {1, 4, "z"}, {1, -1, "z"}, {1, 2, "b"}};
        for (const auto& w : writes) {
            string_grid grid;
            fill_abc(grid);
            QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
            QSignalSpy headings(grid.model(), &QAbstractItemModel::headerDataChanged);
            grid.set_cell(w.col, w.row, QString::fromUtf8(w.text));
            QCOMPARE(grid.cell(w.col, w.row), w.col == 1 && w.row == 2 ? "b" : QString());
            QCOMPARE(changed.count() + headings.count(), 0);
            QCOMPARE(grid.row_count(), 4);
            QCOMPARE(grid.col_count(), 2);
            QCOMPARE(column(grid, 1), QStringList({"a", "b", "c"}));
        }
    }

    // Marking a cell, filled or never filled, tells of its look only, so the window does not
    // take it for a changed input.
    void markingACellIsNoChangeOfItsText() {
        for (const int row : {1, 4}) {
            string_grid grid;
            fill_abc(grid);
            grid.add_row(); // row 4: column 1 never filled
            QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
            grid.mark_cell(1, row, QStringLiteral("note"));
            grid.mark_cell(1, row, QString());
            grid.set_hint(1, row, QStringLiteral("hint"));
            grid.set_hint(1, row, QString());
            QVERIFY(changed.count() > 0);
            for (const QList<QVariant>& notice : changed) {
                const auto roles = notice.at(2).value<QList<int>>();
                QVERIFY(!roles.isEmpty());
                QVERIFY(!roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole));
            }
        }
    }

    // A hint shows greyed while its cell is empty, is never the cell's text, and goes with its
    // row.
    void hintShowsWhileItsCellIsEmpty() {
        string_grid grid;
        fill_abc(grid);
        grid.set_cell(1, 2, QString());
        grid.set_hint(1, 2, QStringLiteral("37,23 (расчет)"));
        const auto looks = [&grid](int row) {
            return std::pair{shown(grid, 1, row, Qt::DisplayRole).toString(),
                             shown(grid, 1, row, Qt::ForegroundRole).isValid()};
        };
        const std::pair hinted{QStringLiteral("37,23 (расчет)"), true};
        QCOMPARE(looks(2), hinted);
        QCOMPARE(grid.cell(1, 2), QString());
        QCOMPARE(shown(grid, 1, 2, Qt::EditRole).toString(), QString());
        grid.set_cell(1, 2, QStringLiteral("40"));
        QCOMPARE(looks(2), std::pair(QStringLiteral("40"), false));
        grid.set_cell(1, 2, QString());
        grid.insert_row(1);
        QCOMPARE(looks(3), hinted);
        QCOMPARE(looks(2), std::pair(QStringLiteral("a"), false));
        grid.clear_cells();
        QCOMPARE(looks(3), std::pair(QString(), false));
    }

    // Only the cells a recalculation changed are written back, so every other cell keeps
    // its mark and no change is reported for it.
    void recalculationWritesBackOnlyChangedCells() {
        string_grid grid;
        fill_abc(grid);
        grid.mark_cell(1, 1, QStringLiteral("note"));
        QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
        grid.recalculate([](calc::grid_texts& texts) { texts.set_cell(1, 3, "C"); });
        QCOMPARE(column(grid, 1), QStringList({"a", "b", "C"}));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(tooltip(grid, 1, 1), QStringLiteral("note"));
    }

    // A fill that only writes numbers in another form says so, so results made from the
    // table are not taken for out of date; any other change of a text is a change.
    void rewrittenNumbersAreToldFromChangedValues() {
        const struct {
            const char* before;
            const char* after;
            bool same_values;
        } cases[] = {
            {"30", "30,0000", true},  {"0,0102", "0,01020", true}, {"30", "30,0001", false},
            {"0.0102", "0,0102", false}, // the dotted text was no number before
            {"", "0", false},           {"abc", "abc ", false},
        };
        for (const auto& c : cases) {
            string_grid grid;
            fill_abc(grid);
            grid.set_cell(1, 1, QString::fromUtf8(c.before));
            QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
            grid.recalculate([&c](calc::grid_texts& texts) { texts.set_cell(1, 1, c.after); });
            QCOMPARE(changes.count(), 1);
            const auto roles = changes.at(0).at(2).value<QList<int>>();
            QCOMPARE(roles == QList<int>{string_grid::same_values_role}, c.same_values);
        }
    }

    // A recalculation stopped by a bad cell leaves the rows before it done.
    void stoppedRecalculationKeepsWhatItChanged() {
        string_grid grid;
        fill_abc(grid);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, grid.recalculate([](calc::grid_texts& t) {
            t.set_cell(1, 1, "A");
            throw std::runtime_error("bad cell");
        }));
        QCOMPARE(column(grid, 1), QStringList({"A", "b", "c"}));
    }

    // A paste grows the table up to its data row limit and says how many rows it left out.
    void pasteStopsAtTheDataRowLimit_data() {
        QTest::addColumn<int>("from_row");
        QTest::addColumn<int>("block_rows");
        QTest::addColumn<int>("row_count");
        QTest::addColumn<int>("left_out");
        QTest::newRow("fits") << 2 << 4 << 6 << 0;
        QTest::newRow("two past the limit") << 2 << 6 << 6 << 2;
        QTest::newRow("from the last data row") << 3 << 5 << 6 << 2;
    }
    void pasteStopsAtTheDataRowLimit() {
        QFETCH(int, from_row);
        QFETCH(int, block_rows);
        QFETCH(int, row_count);
        QFETCH(int, left_out);
        string_grid grid;
        fill_abc(grid);
        grid.set_data_row_limit(5);
        grid.setCurrentCell(from_row - 1, 1);
        QStringList block;
        for (int r = 0; r < block_rows; ++r)
            block << QString::number(r);
        QSignalSpy cut(&grid, &string_grid::paste_cut);
        grid.paste_block(block.join(QLatin1Char('\n')));
        QCOMPARE(grid.row_count(), row_count);
        QCOMPARE(grid.cell(1, from_row), QStringLiteral("0"));
        QCOMPARE(grid.cell(1, 5), QString::number(5 - from_row));
        QCOMPARE(cut.count(), left_out > 0 ? 1 : 0);
        if (left_out > 0)
            QCOMPARE(cut[0][0].toInt(), left_out);
    }

    // Cells the user typed into are named by row until the program fills the cells again.
    void typedCellsAreRememberedUntilTheNextFill() {
        string_grid grid;
        fill_abc(grid);
        grid.show();
        grid.setCurrentCell(1, 1);
        grid.edit(grid.model()->index(1, 1));
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, "x");
        grid.setCurrentCell(2, 1); // commits the editor
        QCOMPARE(grid.typed_cols(), (std::map<int, int>{{2, 1}}));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, grid.recalculate([](calc::grid_texts&) {
            throw std::runtime_error("bad cell");
        }));
        QCOMPARE(grid.typed_cols().size(), std::size_t{1}); // kept for the next try
        grid.recalculate([](calc::grid_texts&) {});
        QVERIFY(grid.typed_cols().empty());
        grid.set_cell(1, 3, QStringLiteral("set by the program"));
        QVERIFY(grid.typed_cols().empty());
    }

    // The row number is no cell to type into: Tab from a row's last cell goes on in the
    // next row's first data cell, and a click or typing never reaches the number.
    void rowNumbersTakeNoFocusNorText() {
        string_grid grid;
        grid.set_size(3, 4);
        grid.set_headings({QStringLiteral("№"), QStringLiteral("x"), QStringLiteral("y")});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setFocus();
        grid.setCurrentCell(0, 2);
        QTest::keyClick(&grid, Qt::Key_Tab);
        QCOMPARE(grid.currentIndex().row(), 1);
        QCOMPARE(grid.currentIndex().column(), 1);
        QTest::keyClick(&grid, Qt::Key_Left);
        QCOMPARE(grid.currentIndex().column(), 1);
        const QModelIndex number = grid.model()->index(1, 0);
        QVERIFY(!(grid.model()->flags(number) & Qt::ItemIsEditable));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(number).center());
        QCOMPARE(grid.currentIndex().column(), 1);
        QTest::keyClicks(&grid, "7");
        QCOMPARE(grid.cell(0, 2), QStringLiteral("2"));
    }

    // Ctrl+V in an open cell editor fills a copied block from the cell, as Ctrl+V on the cell
    // does; a single value is pasted into the editor's text.
    void pasteInAnOpenEditorFillsTheBlock_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("column_x");
        QTest::addColumn<QStringList>("column_y");
        QTest::addColumn<bool>("block");
        QTest::newRow("block") << QStringLiteral("1\t2\n3\t4\n") << QStringList{"a", "1", "3"}
                               << QStringList{"", "2", "4"} << true;
        QTest::newRow("one value") << QStringLiteral("5\n") << QStringList{"a", "b5", "c"}
                                   << QStringList{"", "", ""} << false;
    }
    void pasteInAnOpenEditorFillsTheBlock() {
        QFETCH(QString, clipboard);
        QFETCH(QStringList, column_x);
        QFETCH(QStringList, column_y);
        QFETCH(bool, block);
        string_grid grid;
        grid.set_size(3, 4);
        grid.set_headings({QStringLiteral("№"), QStringLiteral("x"), QStringLiteral("y")});
        for (int row = 1; row <= 3; ++row)
            grid.set_cell(1, row, QString(QChar(u'a' + row - 1)));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy pasted(&grid, &string_grid::block_pasted);
        grid.setCurrentCell(1, 1);
        grid.edit(grid.model()->index(1, 1));
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->end(false);
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        grid.setCurrentCell(2, 2); // commits an editor still open
        QCOMPARE(column(grid, 1), column_x);
        QCOMPARE(column(grid, 2), column_y);
        QCOMPARE(pasted.size(), block ? 1 : 0);
    }
};

QTEST_MAIN(StringGridTest)
#include "string_grid_test.moc"
