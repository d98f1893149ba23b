/*
 * Edits three numbers held in the caller's array, which is kept by reference and must outlive the
 * dialog. The constructor fills the fields through FormCreate; OK parses them into a local array
 * and copies it over only when all three parsed. After a cancel the typed text stays in the fields
 * until FormCreate runs again.
 */
#include "dialogs/form3.h"

#include "calc/input_number.h"
#include "calc/number_format.h"
#include "dialogs/designed_font.h"
#include "dialogs/user_dialogs.h"
#include "ui_form3.h"
#include "widgets/single_line.h"

#include <QLineEdit>
#include <QPushButton>

TForm3::TForm3(std::array<double, 3>& default_grad, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm3>()), default_grad_(default_grad) {
    ui->setupUi(this);
    setFont(dialogs::designed_font(font()));
    widgets::keep_fields_single_line(this);
    setBackgroundRole(QPalette::Light);
    setAutoFillBackground(true);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    FormCreate();
}

TForm3::~TForm3() = default;

void TForm3::FormCreate() {
    resize(529, 174);
    const std::array<QLineEdit*, 3> fields{ui->Edit1, ui->Edit2, ui->Edit3};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString::fromStdString(calc::format_fixed(default_grad_[i])));
}

// The converted text goes back into the fields before parsing, so the user sees what is read:
// "0.0105" becomes "0,0105". Parsing stops at the first bad field, so one click gives at most one
// message.
void TForm3::Button1Click() {
    const std::array<QLineEdit*, 3> fields{ui->Edit1, ui->Edit2, ui->Edit3};
    for (QLineEdit* field : fields)
        field->setText(QString::fromStdString(calc::dot_to_comma(field->text().toStdString())));
    // Every field is read before any is stored, so a bad one leaves all three as they were.
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        try {
            values[i] = calc::input_number(fields[i]->text().toStdString());
        } catch (const calc::conversion_error& e) {
            dialogs::ask().error(this, QString::fromUtf8(e.what()));
            fields[i]->setFocus();
            fields[i]->selectAll();
            return;
        }
    }
    default_grad_ = values;
    accept();
}

void TForm3::Button2Click() {
    reject();
}
