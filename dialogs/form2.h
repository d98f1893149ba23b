#pragma once

#include "io/casing_catalogue.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class TForm2;
}

// The casing catalogue editor: one table row per entry. Created once; closing only hides
// it, so what was typed stays in the table until the next opening fills it again.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(io::casing_catalogue& cols_mas, QWidget* parent = nullptr);
    ~TForm2() override;

    // Writes headings, row numbers and the catalogue's entries into the table; the rows
    // below the last entry keep what they hold.
    void FormCreate();
    // Replaces the catalogue by the complete rows of the table and closes with OK.
    void BitBtn1Click();
    // Closes with cancel; nothing changes.
    void BitBtn2Click();

    // The rows whose entry matches the filter text are shown, the others hidden; every row
    // for an empty text.
    void filter_rows();
    // "Импорт CSV…": the table then holds the file's entries; a file with a bad line changes
    // nothing and the message names every bad line.
    void import_csv();
    // "Экспорт CSV…": the table's complete rows, as OK would store them.
    void export_csv();
    // "Проверить каталог": a message lists every row whose given collapse, burst or body yield
    // rating departs from the one its diameter, wall and yield strength give.
    void check_catalogue();

private:
    // The texts of table row `row` as typed, and as OK stores them.
    io::casing_texts cell_texts(int row) const;
    io::casing_texts row_texts(int row) const;
    // The rating cells of rows first … last: an empty one shows the rating the row's diameter,
    // wall and yield strength give, greyed; a given one that departs from it is marked.
    void show_ratings(int first, int last);
    // The texts of the complete rows of the table, top down.
    std::vector<io::casing_texts> table_rows() const;
    // The entries in the table's rows from the first, the rows below them emptied.
    void show_rows(const std::vector<io::casing_texts>& rows);
    // The CSV file the user chooses to read or to write, empty when cancelled. The dialog
    // starts in the folder of the last one, else in the documents or the home folder.
    QString chosen_csv_file(bool for_writing);

    // The menu of a row header: insert an empty row before it or delete it.
    void row_menu(const QPoint& position);

    std::unique_ptr<Ui::TForm2> ui;
    io::casing_catalogue& cols_mas_;
    QString last_csv_file_;
};
