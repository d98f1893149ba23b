#pragma once

#include "io/casing_catalogue.h"

#include <QDialog>

#include <memory>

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

private:
    // The menu of a row header: insert an empty row before it or delete it.
    void row_menu(const QPoint& position);

    std::unique_ptr<Ui::TForm2> ui;
    io::casing_catalogue& cols_mas_;
};
