/*
 * Asks for one yes/no option: the check box starts from the caller's value and used_rows_only()
 * reads it live, so after a cancel it still gives the user's last click, not the starting value.
 */
#include "dialogs/report_dialog.h"

#include "dialogs/designed_font.h"
#include "ui_report_dialog.h"

namespace dialogs {

report_dialog::report_dialog(bool used_rows_only, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::report_dialog>()) {
    ui->setupUi(this);
    setFont(designed_font(font()));
    ui->used_rows_only->setChecked(used_rows_only);
    connect(ui->ok_button, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancel_button, &QPushButton::clicked, this, &QDialog::reject);
}

report_dialog::~report_dialog() = default;

bool report_dialog::used_rows_only() const {
    return ui->used_rows_only->isChecked();
}

} // namespace dialogs
