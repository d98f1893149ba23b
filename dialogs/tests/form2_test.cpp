/*
 * Drives the casing catalogue window TForm2 through its real widgets and checks what the user sees
 * and what reaches the catalogue. A test builds a catalogue, opens a form on it, edits cells or
 * presses buttons found by their names, then compares the table or the catalogue. The form works
 * on the caller's catalogue by reference: FormCreate shows it again after a change, and BitBtn1
 * writes the table back. Grid rows count the headings as row 0, so entry i (from 0) stands in row
 * i + 1, while the Qt model starts at the first data row. Message boxes and file choices go to one
 * shared fake.
 */
#include "dialogs/form2.h"
#include "fake_dialogs.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

using dialog_test::find;

namespace {

// One table row as typed: the texts of columns 0-5 (the number and the texts every entry has).
using typed_row = QStringList;

// Gives the five basic texts only, so the entry has no yield strength and its ratings cannot be
// computed; a row of it with an empty rating is therefore incomplete.
io::casing_entry entry(const char* diameter, const char* wall, const char* group,
                       const char* collapse, const char* burst) {
    return io::make_casing_entry(diameter, wall, group, collapse, burst);
}

// A 177,8 × 9,19 mm N80 pipe with its yield strength and the given ratings.
io::casing_entry hand_added(const char* collapse, const char* burst, const char* body_yield) {
    // The texts follow columns 1-11 in order: after burst come weight 38,69, σт 551,6 and Qт, then
    // two empty joint strengths and 2620 in the last column.
    return io::make_casing_entry(io::casing_texts{"177,80", "9,19", "N80", collapse, burst, "38,69",
                                                  "551,6", body_yield, "", "", "2620"});
}

// Every text of an entry carries its number, so a shifted, lost or doubled row shows in a
// comparison. Entry 2 is 200, 2,5, E2, 21, 22.
io::casing_catalogue numbered_catalogue(int count) {
    io::casing_catalogue catalogue;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        catalogue.push_back(io::make_casing_entry(n + "00", n + ",5", "E" + n, n + "1", n + "2"));
    }
    return catalogue;
}

// Writes as many columns as there are texts and leaves the rest of the row alone: {"first", "999"}
// changes columns 0 and 1, while wall, group and ratings stay.
void type_row(widgets::string_grid* grid, int row, const typed_row& texts) {
    for (int col = 0; col < texts.size(); ++col)
        grid->set_cell(col, row, texts[col]);
}

// Columns 0-5 of a table row; the axial columns have tests of their own.
QStringList row_texts(const widgets::string_grid* grid, int row) {
    QStringList texts;
    for (int col = 0; col < 6; ++col)
        texts << grid->cell(col, row);
    return texts;
}

// Columns 6-11 of a table row: the axial texts.
QStringList axial_texts(const widgets::string_grid* grid, int row) {
    QStringList texts;
    for (int col = 6; col < grid->col_count(); ++col)
        texts << grid->cell(col, row);
    return texts;
}

// Fields 0-4 of each entry; checks on the way that each label is built from them.
QList<QStringList> fields_of(const io::casing_catalogue& catalogue) {
    QList<QStringList> out;
    for (const io::casing_entry& e : catalogue) {
        QStringList fields;
        for (int f = 0; f < 5; ++f)
            fields << QString::fromStdString(e.fields[static_cast<std::size_t>(f)]);
        out << fields;
        // QCOMPARE leaves its function by a bare return, which does not compile in one that
        // returns a list, so a wrong label ends the whole program through qFatal.
        if (e[io::casing_entry::label] !=
            io::catalogue_label(e.fields[0], e.fields[1], e.fields[2]))
            qFatal("label not built from the fields");
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in the order of declaration on one object, so the tests share
// fake. Nothing resets it between them: a test that sets next_file or causes a message clears it
// again before it ends.
class form2_test : public QObject {
    Q_OBJECT

    dialog_test::fake_dialogs fake;

private slots:
    // Has to come before the first form is used, or a message box would wait for a user.
    void initTestCase() { dialogs::set_dialogs(&fake); }
    void cleanupTestCase() { dialogs::set_dialogs(nullptr); }

    void window_layout() {
        io::casing_catalogue catalogue;
        TForm2 form(catalogue);
        QCOMPARE(form.windowTitle(), QStringLiteral("Редактирование БД колонн"));
        QCOMPARE(form.size(), QSize(1291, 417));
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        QCOMPARE(grid->geometry(), QRect(8, 8, 1265, 313));
        QCOMPARE(grid->col_count(), 12);
        QCOMPARE(grid->row_count(), 50);
        QCOMPARE(
            row_texts(grid, 0),
            QStringList({QStringLiteral("№"), QStringLiteral("Диаметр обс. колонны мм"),
                         QStringLiteral("толщина стенки, мм"), QStringLiteral("группа прочности"),
                         QStringLiteral("предел на смятие, МПа"),
                         QStringLiteral("предел на разрыв, МПа")}));
        QCOMPARE(axial_texts(grid, 0),
                 QStringList({QStringLiteral("Вес 1 м, кг/м"), QStringLiteral("σт, МПа"),
                              QStringLiteral("Qт, кН"), QStringLiteral("Qстр кор., кН"),
                              QStringLiteral("Qстр удл., кН"), QStringLiteral("Qстр трап., кН")}));
        // Every heading shows in full, and the columns together fill the designed table.
        int total = 0;
        for (int col = 0; col < grid->col_count(); ++col) {
            const QFontMetrics metrics(grid->horizontalHeader()->font());
            // A heading's text width plus 8 pixels has to fit its column; on failure the message
            // is the heading that does not.
            QVERIFY2(metrics.horizontalAdvance(grid->cell(col, 0)) + 8 <= grid->columnWidth(col),
                     qPrintable(grid->cell(col, 0)));
            total += grid->columnWidth(col);
        }
        QCOMPARE(total, 1237);
        QCOMPARE(grid->cell(0, 1), QStringLiteral("1"));
        QCOMPARE(grid->cell(0, 49), QStringLiteral("49"));
        auto* save = find<QPushButton>(&form, "BitBtn1");
        auto* cancel = find<QPushButton>(&form, "BitBtn2");
        QCOMPARE(save->text(), QStringLiteral("Сохранить и использовать"));
        QCOMPARE(save->geometry(), QRect(460, 336, 161, 33));
        QCOMPARE(cancel->text(), QStringLiteral("отмена"));
        QCOMPARE(cancel->geometry(), QRect(644, 336, 161, 33));
        auto* check = find<QPushButton>(&form, "check_catalogue");
        QCOMPARE(check->text(), QStringLiteral("Проверить каталог"));
        QCOMPARE(check->geometry(), QRect(816, 336, 141, 33));
    }

    // Texts are shown as they are in the entry: 7.3 keeps its dot and x is no error. Row 3 has no
    // entry but keeps its number.
    void fills_entries_and_empties_rows_below() {
        io::casing_catalogue catalogue{entry("245", "8,9", "Д", "24,3", "33,4"),
                                       entry("168", "7.3", "", "x", "1")};
        TForm2 form(catalogue);
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        QCOMPARE(row_texts(grid, 1), QStringList({"1", "245", "8,9", "Д", "24,3", "33,4"}));
        QCOMPARE(row_texts(grid, 2), QStringList({"2", "168", "7.3", "", "x", "1"}));
        QCOMPARE(row_texts(grid, 3), QStringList({"3", "", "", "", "", ""}));
    }

    void complete_rows_only_data() {
        QTest::addColumn<QList<typed_row>>("rows");       // index = row number - 1
        QTest::addColumn<QList<QStringList>>("expected"); // fields 0-4 of the new catalogue

        const typed_row empty{"", "", "", "", "", ""};
        // Row 3 lacks the group, row 5 the diameter and row 6 the burst rating, which cannot be
        // computed without σт. Rows 1 and 4 remain and close up.
        QTest::newRow("gaps and partial rows skipped")
            << QList<typed_row>{{"1", "245", "8,9", "Д", "24,3", "33,4"},
                                empty,
                                {"3", "219", "10,2", "", "40", "50"},
                                {"4", "146", "7,7", "Е", "30", "41"},
                                {"", "", "8", "К", "1", "2"},
                                {"6", "114", "6,4", "Л", "20", ""}}
            << QList<QStringList>{{"245", "8,9", "Д", "24,3", "33,4"},
                                  {"146", "7,7", "Е", "30", "41"}};
        // The group is one blank, which is stored untrimmed.
        QTest::newRow("column 0 is not needed, blanks count as text")
            << QList<typed_row>{empty, {"", "1", "2", " ", "4", "5"}}
            << QList<QStringList>{{"1", "2", " ", "4", "5"}};
        // Index 48 is grid row 49, the last one, which a loop ending one row early would miss.
        QList<typed_row> last(49, empty);
        last[48] = {"49", "324", "9,5", "Д", "18", "28"};
        QTest::newRow("last data row")
            << last << QList<QStringList>{{"324", "9,5", "Д", "18", "28"}};
    }

    void complete_rows_only() {
        QFETCH(QList<typed_row>, rows);
        QFETCH(QList<QStringList>, expected);
        // This entry is in no expected result, so its absence proves that saving replaces the
        // catalogue instead of adding to it.
        io::casing_catalogue catalogue{entry("508", "11,1", "Д", "5", "15")};
        TForm2 form(catalogue);
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        grid->clear_cells();
        for (int i = 0; i < rows.size(); ++i)
            type_row(grid, i + 1, rows[i]);

        find<QPushButton>(&form, "BitBtn1")->click();

        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(fields_of(catalogue), expected);
    }

    // The only row lacks its burst rating and has no σт, so nothing is complete. The result is
    // still Accepted, but an empty list does not replace the two old entries.
    void no_complete_row_keeps_catalogue() {
        const io::casing_catalogue before{entry("245", "8,9", "Д", "24,3", "33,4"),
                                          entry("168", "7,3", "Е", "30", "40")};
        io::casing_catalogue catalogue = before;
        TForm2 form(catalogue);
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        grid->clear_cells();
        type_row(grid, 1, {"1", "245", "8,9", "Д", "24,3", ""});

        find<QPushButton>(&form, "BitBtn1")->click();

        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(fields_of(catalogue), fields_of(before));
    }

    // Saving turns the first dot of each text into a comma, in the group too: P.110 becomes P,110,
    // and 1.2.3 becomes 1,2.3 with its second dot kept.
    void first_dot_becomes_comma_in_catalogue_only() {
        io::casing_catalogue catalogue;
        TForm2 form(catalogue);
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        type_row(grid, 1, {"1", "177.8", "9.19", "P.110", "1.2.3", "60"});

        find<QPushButton>(&form, "BitBtn1")->click();

        QCOMPARE(fields_of(catalogue),
                 QList<QStringList>({{"177,8", "9,19", "P,110", "1,2.3", "60"}}));
        QVERIFY(QString::fromStdString(catalogue[0][io::casing_entry::label])
                    .contains(QStringLiteral("177,8")));
        QCOMPARE(row_texts(grid, 1), QStringList({"1", "177.8", "9.19", "P.110", "1.2.3", "60"}));
    }

    // Axial columns do not decide whether a row with both ratings is complete: row 2 has only σт
    // among them and is stored.
    void axial_columns_are_shown_and_optional() {
        io::casing_catalogue catalogue{io::make_casing_entry(io::casing_texts{
            "114,30", "5,69", "J55", "27,65", "33,03", "15,63", "379,2", "738", "587", "", "903"})};
        TForm2 form(catalogue);
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        QCOMPARE(axial_texts(grid, 1), QStringList({"15,63", "379,2", "738", "587", "", "903"}));
        QCOMPARE(axial_texts(grid, 2), QStringList({"", "", "", "", "", ""}));
        type_row(grid, 2, {"2", "168,28", "8,94", "N80", "48,7", "61,2"});
        grid->set_cell(7, 2, QStringLiteral("551.6"));

        find<QPushButton>(&form, "BitBtn1")->click();

        QCOMPARE(catalogue.size(), std::size_t(2));
        QCOMPARE(catalogue[0].fields,
                 io::make_casing_entry(io::casing_texts{"114,30", "5,69", "J55", "27,65", "33,03",
                                                        "15,63", "379,2", "738", "587", "", "903"})
                     .fields);
        QCOMPARE(catalogue[1].fields,
                 io::make_casing_entry(
                     io::casing_texts{"168,28", "8,94", "N80", "48,7", "61,2", "", "551,6"})
                     .fields);
    }

    void more_than_49_entries_survive_open_and_save() {
        const io::casing_catalogue before = numbered_catalogue(60);
        io::casing_catalogue catalogue = before;
        TForm2 form(catalogue);
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        // 60 entries and the headings need 61 rows, more than the designed 50, so the table grows.
        QCOMPARE(grid->row_count(), 61);
        QCOMPARE(row_texts(grid, 60), QStringList({"60", "6000", "60,5", "E60", "601", "602"}));

        find<QPushButton>(&form, "BitBtn1")->click();
        QCOMPARE(fields_of(catalogue), fields_of(before));

        // A shorter catalogue later keeps the grown table but empties the rows below it, which
        // the next OK would otherwise store again as duplicates.
        catalogue = numbered_catalogue(3);
        form.FormCreate();
        QCOMPARE(grid->row_count(), 61);
        QCOMPARE(row_texts(grid, 3), QStringList({"3", "300", "3,5", "E3", "31", "32"}));
        QCOMPARE(row_texts(grid, 4), QStringList({"4", "", "", "", "", ""}));
        QCOMPARE(row_texts(grid, 60), QStringList({"60", "", "", "", "", ""}));
        find<QPushButton>(&form, "BitBtn1")->click();
        QCOMPARE(fields_of(catalogue), fields_of(numbered_catalogue(3)));
    }

    void typed_rows_go_after_cancel() {
        const io::casing_catalogue before{entry("245", "8,9", "Д", "24,3", "33,4"),
                                          entry("168", "7,3", "Е", "30", "40")};
        io::casing_catalogue catalogue = before;
        TForm2 form(catalogue);
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        form.show();
        // Both typed rows would be complete: row 1 keeps its other four texts and becomes a 999
        // pipe. If cancelling saved them, the comparison below would show it.
        type_row(grid, 1, {"first", "999"});
        type_row(grid, 5, {"five", "127", "9,2", "Н80", "50", "60"});
        find<QPushButton>(&form, "BitBtn2")->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(fields_of(catalogue), fields_of(before));

        // The close box cancels too.
        form.show();
        // QDialog rejects on closing only while it is visible, hence the second show() after the
        // button hid it.
        form.close();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(fields_of(catalogue), fields_of(before));

        // Reopening shows the catalogue only: what was typed and cancelled is gone.
        form.FormCreate();
        QCOMPARE(row_texts(grid, 1), QStringList({"1", "245", "8,9", "Д", "24,3", "33,4"}));
        QCOMPARE(row_texts(grid, 5), QStringList({"5", "", "", "", "", ""}));

        find<QPushButton>(&form, "BitBtn1")->click();
        QCOMPARE(fields_of(catalogue), fields_of(before));
    }

    void row_header_menu_inserts_and_deletes_rows() {
        io::casing_catalogue catalogue = numbered_catalogue(3);
        TForm2 form(catalogue);
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        form.show();
        // Sends the request a right click would, at the centre of the cell in viewport
        // coordinates, and returns the open menu or null. The model has no heading row, hence row
        // - 1.
        const auto menu_on = [&](int col, int row) -> QMenu* {
            const QRect cell = grid->visualRect(grid->model()->index(row - 1, col));
            emit grid->customContextMenuRequested(cell.center());
            QMenu* menu = form.findChild<QMenu*>();
            return menu && menu->isVisible() ? menu : nullptr;
        };
        const auto choose = [&](int row, const QString& command) {
            QMenu* menu = menu_on(0, row);
            QVERIFY(menu);
            for (QAction* action : menu->actions()) {
                if (action->text() == command)
                    action->trigger();
            }
            menu->close();
            // No event loop runs here, so the deferred deletion has to be delivered by hand;
            // otherwise menu_on could find the old closed menu first and return null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the menu goes
        };
        QVERIFY(!menu_on(1, 2)); // only the row header has the menu

        // The new row goes above the chosen one: entry 2 moves to row 3, the table grows from 50
        // to 51 rows and the numbers are renewed.
        choose(2, QStringLiteral("Вставить строку"));
        QCOMPARE(grid->row_count(), 51);
        QCOMPARE(row_texts(grid, 2), QStringList({"2", "", "", "", "", ""}));
        QCOMPARE(row_texts(grid, 3), QStringList({"3", "200", "2,5", "E2", "21", "22"}));
        QCOMPARE(grid->cell(0, 50), QStringLiteral("50"));

        // The first deletion removes entry 1, and the inserted blank row moves up to row 1, where
        // the second removes it. The row count goes from 51 to 50 and stays there the second time.
        choose(1, QStringLiteral("Удалить строку"));
        choose(1, QStringLiteral("Удалить строку"));
        QCOMPARE(row_texts(grid, 1), QStringList({"1", "200", "2,5", "E2", "21", "22"}));
        QCOMPARE(grid->row_count(), 50); // never fewer than the designed rows
        QCOMPARE(grid->cell(0, 49), QStringLiteral("49"));

        find<QPushButton>(&form, "BitBtn1")->click();
        QCOMPARE(fields_of(catalogue), QList<QStringList>({{"200", "2,5", "E2", "21", "22"},
                                                           {"300", "3,5", "E3", "31", "32"}}));
    }

    void filter_hides_the_rows_that_do_not_match_and_edits_reach_the_right_entry() {
        io::casing_catalogue catalogue = {entry("168,30", "8,94", "P110", "55", "65"),
                                          entry("177,80", "9,19", "N80", "60", "70"),
                                          entry("177,80", "10,36", "P110", "61", "71")};
        TForm2 form(catalogue);
        form.show();
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        // Lists the grid row numbers that are in view; isRowHidden counts from the first data row,
        // hence row - 1.
        const auto shown_rows = [grid] {
            QList<int> rows;
            for (int row = 1; row < grid->row_count(); ++row) {
                if (!grid->isRowHidden(row - 1))
                    rows << row;
            }
            return rows;
        };
        auto* filter = find<QLineEdit>(&form, "filter");
        // Each word has to match: 178 finds both 177,80 pipes although their text does not contain
        // it, and p110 finds P110 whatever the case of the letter. Only row 3 has both; empty rows
        // are hidden too.
        filter->setText(QStringLiteral("178 p110"));
        QCOMPARE(shown_rows(), QList<int>({3}));
        filter->setText(QStringLiteral("178"));
        QCOMPARE(shown_rows(), QList<int>({2, 3}));

        // The first row in view is the catalogue's second entry.
        const QModelIndex first_shown = grid->indexAt(
            QPoint(grid->columnViewportPosition(4) + 2, grid->rowViewportPosition(1) + 2));
        // Hidden row 1 takes no height, so the cell at the top is model row 1, which is grid row
        // 2.
        QCOMPARE(first_shown.row() + 1, 2);
        // Writes through the model as a cell editor does; the collapse rating of the second entry
        // goes from 60 to 63 while the row above it is hidden.
        grid->model()->setData(first_shown, QStringLiteral("63"));
        filter->clear();
        QCOMPARE(shown_rows().size(), grid->row_count() - 1);
        find<QPushButton>(&form, "BitBtn1")->click();
        QCOMPARE(fields_of(catalogue),
                 QList<QStringList>({{"168,30", "8,94", "P110", "55", "65"},
                                     {"177,80", "9,19", "N80", "63", "70"},
                                     {"177,80", "10,36", "P110", "61", "71"}}));
    }

    // 177,8 × 9,19 mm of σт 551,6 MPa gives 37,23 MPa in collapse, 49,92 MPa in burst and
    // 2687 kN of body yield.
    void empty_ratings_show_the_computed_ones_and_departures_are_marked() {
        io::casing_catalogue catalogue{hand_added("", "", ""), entry("168", "7,3", "Е", "", "40")};
        TForm2 form(catalogue);
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        const auto looks = [grid](int col, int row) {
            const QModelIndex cell = grid->model()->index(row - 1, col);
            return QStringList{cell.data(Qt::DisplayRole).toString(),
                               cell.data(Qt::ToolTipRole).toString()};
        };
        QCOMPARE(looks(4, 1), QStringList({"37,23 (расчет)", ""}));
        QCOMPARE(looks(5, 1), QStringList({"49,92 (расчет)", ""}));
        QCOMPARE(looks(8, 1), QStringList({"2687 (расчет)", ""}));
        // The computed value is display only; the cell itself stays empty, so saving cannot
        // mistake it for a typed rating.
        QCOMPARE(grid->cell(4, 1), QString());
        QCOMPARE(looks(4, 2), QStringList({"", ""})); // no yield strength, nothing computed

        const QString marked = QStringLiteral("Расчет по D, t и σт: 37,23 МПа, отличие более 1 %");
        // 40 is 2,77 above 37,23, about 7 %, and gets the mark; 37.5 is 0,27 above, about 0,7 %,
        // and does not. The dot is read as a decimal sign.
        grid->set_cell(4, 1, QStringLiteral("40"));
        QCOMPARE(looks(4, 1), QStringList({"40", marked}));
        grid->set_cell(4, 1, QStringLiteral("37.5"));
        QCOMPARE(looks(4, 1), QStringList({"37.5", ""}));
        grid->set_cell(7, 1, QStringLiteral("758,4")); // another grade: other ratings
        // The typed 37.5 has not changed, but against the new 42,89 it is about 13 % low, so the
        // mark has to follow edits of σт.
        QCOMPARE(looks(4, 1)[1],
                 QStringLiteral("Расчет по D, t и σт: 42,89 МПа, отличие более 1 %"));
        QCOMPARE(looks(5, 1), QStringList({"68,60 (расчет)", ""}));
        grid->set_cell(7, 1, QString());
        QCOMPARE(looks(4, 1), QStringList({"37.5", ""}));
        QCOMPARE(looks(5, 1), QStringList({"", ""}));
    }

    // A pipe added by hand needs its diameter, wall and yield strength, not its ratings; they
    // are stored empty.
    void a_row_whose_ratings_are_computed_is_complete() {
        io::casing_catalogue catalogue;
        TForm2 form(catalogue);
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        type_row(grid, 1, {"1", "177,80", "9,19", "N80", "", ""});
        // σт is what makes the row complete: with diameter and wall it lets both empty ratings be
        // computed. Row 2 has neither σт nor a collapse rating and is dropped.
        grid->set_cell(7, 1, QStringLiteral("551,6"));
        type_row(grid, 2, {"2", "168", "7,3", "Е", "", "40"});
        find<QPushButton>(&form, "BitBtn1")->click();
        QCOMPARE(fields_of(catalogue), QList<QStringList>({{"177,80", "9,19", "N80", "", ""}}));
        QCOMPARE(catalogue[0][io::casing_entry::yield_strength], "551,6");
    }

    void check_lists_the_rows_whose_ratings_depart() {
        // Row 1 equals the computed values. Row 2 has no σт, so its 1 and 2 have nothing to be
        // compared with. In row 3 collapse departs by 7 % and Qт by 3 %, while burst 49,5 against
        // 49,92 is within 1 % and goes unlisted.
        io::casing_catalogue catalogue{hand_added("37,23", "49,92", "2687"),
                                       entry("168", "7,3", "Е", "1", "2"),
                                       hand_added("40", "49,5", "2600")};
        TForm2 form(catalogue);
        find<QPushButton>(&form, "check_catalogue")->click();
        QCOMPARE(fake.informations,
                 QStringList({"Пределы, которые расходятся с расчетом по D, t и σт более чем на "
                              "1 %:\nстрока 3, Dк=177,80мм dст=9,19мм груп.пр=N80: смятие 40 МПа, "
                              "расчет 37,23 МПа; Qт 2600 кН, расчет 2687 кН"}));
        fake.informations.clear();

        catalogue.pop_back();
        form.FormCreate();
        find<QPushButton>(&form, "check_catalogue")->click();
        QCOMPARE(fake.informations,
                 QStringList({"Все указанные пределы согласуются с расчетом по D, t и σт."}));
        fake.informations.clear();
    }

    void csv_export_imports_back_as_the_same_catalogue() {
        QTemporaryDir folder;
        // The fake gives this path to both the save and the open question, so the import reads the
        // file just exported.
        fake.next_file = folder.filePath(QStringLiteral("каталог.csv"));
        io::casing_catalogue original = numbered_catalogue(3);
        original.push_back(io::make_casing_entry({"114,30", "5,69", "J55", "27,65", "33,03",
                                                  "15,63", "379,2", "738", "587", "", "903"}));
        {
            TForm2 form(original);
            find<QPushButton>(&form, "export_csv")->click();
        }
        QFile file(fake.next_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF\xD0\x94")); // the byte-order mark, "Д"
        // Line ends on both sides show that the entry is a whole line: texts between semicolons
        // without quotes, and the empty joint strength as ;;.
        QVERIFY(bytes.contains("\r\n114,30;5,69;J55;27,65;33,03;15,63;379,2;738;587;;903\r\n"));

        // Starts with one entry of its own; four at the end show that the import replaces the
        // table's rows instead of adding to them.
        io::casing_catalogue imported = numbered_catalogue(1);
        TForm2 form(imported);
        find<QPushButton>(&form, "import_csv")->click();
        find<QPushButton>(&form, "BitBtn1")->click();
        QVERIFY(fake.errors.isEmpty());
        QCOMPARE(imported.size(), original.size());
        // Compares every field, the axial ones too, which fields_of leaves out.
        for (std::size_t i = 0; i < original.size(); ++i)
            QCOMPARE(imported[i].fields, original[i].fields);
        fake.next_file.clear();
    }

    void csv_with_a_bad_line_changes_nothing_and_names_the_line() {
        QTemporaryDir folder;
        fake.next_file = folder.filePath(QStringLiteral("bad.csv"));
        QFile file(fake.next_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("D;s;g;c;b\n177.8;9.19;P110;60;70\n168,3;8,94;P110;пять;65\n");
        file.close();
        io::casing_catalogue catalogue = numbered_catalogue(2);
        TForm2 form(catalogue);
        auto* grid = find<widgets::string_grid>(&form, "StringGrid1");
        find<QPushButton>(&form, "import_csv")->click();
        QCOMPARE(fake.errors.size(), 1);
        QVERIFY2(fake.errors.front().endsWith(
                     QStringLiteral("строка 3: «пять» в поле «предел на смятие» — не число")),
                 qPrintable(fake.errors.front()));
        QCOMPARE(row_texts(grid, 1), QStringList({"1", "100", "1,5", "E1", "11", "12"}));
        QCOMPARE(row_texts(grid, 3), QStringList({"3", "", "", "", "", ""}));
        fake.errors.clear();
        fake.next_file.clear();
    }
};

QTEST_MAIN(form2_test)
#include "form2_test.moc"
