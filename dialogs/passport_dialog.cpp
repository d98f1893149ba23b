/*
 * Builds a form from the table of passport entries and edits a copy of the passport. fields_ and
 * the entries share one index, and each entry's member pointer links its field to the matching
 * string in both directions. The caller runs edit first, then reads passport() once the dialog has
 * closed.
 */
#include "dialogs/passport_dialog.h"

#include "dialogs/designed_font.h"
#include "dialogs/user_dialogs.h"
#include "io/passport_entries.h"
#include "ui_passport_dialog.h"
#include "widgets/single_line.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dialogs {

passport_dialog::passport_dialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::passport_dialog>()) {
    ui->setupUi(this);
    setFont(designed_font(font()));
    // The rows come first, so their fields already exist when the single-line rule is applied to
    // the dialog.
    add_entry_rows();
    widgets::keep_fields_single_line(this);
    connect(ui->ok_button, &QPushButton::clicked, this, &passport_dialog::take_passport);
    connect(ui->cancel_button, &QPushButton::clicked, this, &QDialog::reject);
}

passport_dialog::~passport_dialog() = default;

void passport_dialog::add_entry_rows() {
    for (const calc::well_passport::passport_entry& entry : calc::well_passport::entries) {
        const QString key = QString::fromLatin1(entry.key);
        auto* field = new QLineEdit(this);
        field->setObjectName(key);
        auto* label = new QLabel(QString::fromUtf8(entry.label), this);
        label->setObjectName(key + QStringLiteral("_label"));
        label->setBuddy(field);
        ui->entries->addRow(label, field);
        fields_.push_back(field);
    }
}

void passport_dialog::edit(const calc::well_passport& passport) {
    // Stored at once, so after a cancel passport() returns what was passed in and not an earlier
    // result.
    accepted_ = passport;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(
            QString::fromStdString(passport.*calc::well_passport::entries[i].member));
    if (!fields_.empty())
        fields_.front()->setFocus();
}

// The texts gather in a local passport that replaces accepted_ only if it can be stored; otherwise
// the dialog stays open with the typing intact.
void passport_dialog::take_passport() {
    calc::well_passport typed;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        typed.*calc::well_passport::entries[i].member =
            fields_[i]->text().trimmed().toStdString();
    const QString problem = io::passport_storage_problem(typed);
    if (!problem.isEmpty()) {
        ask().error(this, problem);
        return;
    }
    accepted_ = typed;
    accept();
}

} // namespace dialogs
