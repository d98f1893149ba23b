#pragma once

#include "calc/well_passport.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLineEdit;

namespace Ui {
class passport_dialog;
}

namespace dialogs {

// The passport of the well, one field per entry as the report's title block lists them. OK
// takes the texts without their surrounding blanks, as the well's file gives them back, and
// refuses characters the file cannot hold, naming the entry; Отмена keeps the passport as it was.
class passport_dialog : public QDialog {
    Q_OBJECT
public:
    explicit passport_dialog(QWidget* parent = nullptr);
    ~passport_dialog() override;

    // Shows the passport for editing.
    void edit(const calc::well_passport& passport);
    // The passport as OK last took it.
    const calc::well_passport& passport() const { return accepted_; }

private:
    // One labelled field per entry, in the entries' order, named after the entry's key.
    void add_entry_rows();
    void take_passport();

    std::unique_ptr<Ui::passport_dialog> ui;
    std::vector<QLineEdit*> fields_; // by entry
    calc::well_passport accepted_;
};

} // namespace dialogs
