/*
 * Builds its rows from the table of load cases, so the check boxes and fields follow that table.
 * The constructor fills two lists, one of check boxes and one of text fields, and the later steps
 * run over these lists. edit() puts the well's values into the widgets and keeps a copy of them;
 * take_cases() reads the widgets back on OK and replaces that copy only once each text has been
 * accepted.
 */
#include "dialogs/cases_dialog.h"

#include "calc/input_fields.h"
#include "checks/load_case.h"
#include "dialogs/designed_font.h"
#include "dialogs/user_dialogs.h"
#include "io/input_messages.h"
#include "widgets/single_line.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dialogs {
namespace {

// "Плотность газа, г/см3": the field as the report lists it, with its unit.
QString labelled(calc::input_field field) {
    const char* unit = calc::entry_of(field).unit;
    return QString::fromStdString(calc::field_label(field)) +
           (*unit ? QStringLiteral(", ") + QString::fromUtf8(unit) : QString());
}

} // namespace

cases_dialog::cases_dialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Расчетные случаи"));
    auto* layout = new QVBoxLayout(this);
    // The case that shows each input first.
    std::vector<std::pair<calc::input_field, const char*>> shown;
    for (const checks::load_case& c : checks::load_cases()) {
        // A case that is not optional cannot be switched, so it gets no box and its inputs get no
        // rows here.
        if (!c.optional)
            continue;
        auto* on = new QCheckBox(QString::fromUtf8(c.caption), this);
        on->setObjectName(QStringLiteral("case_") + QString::fromLatin1(c.id));
        layout->addWidget(on);
        switches_.push_back({c.id, on});
        if (c.inputs.empty())
            continue;
        auto* rows = new QFormLayout;
        rows->setContentsMargins(24, 0, 0, 8);
        for (const calc::input_field field : c.inputs) {
            // An input already met under an earlier case gets only a line pointing to that case.
            // With no second field made, take_cases reads the input from one place and two fields
            // cannot hold different texts for it.
            const auto first = std::find_if(shown.begin(), shown.end(),
                                            [field](const auto& s) { return s.first == field; });
            if (first != shown.end()) {
                rows->addRow(labelled(field),
                             new QLabel(QStringLiteral("как в случае «") +
                                            QString::fromUtf8(first->second) + QStringLiteral("»"),
                                        this));
                continue;
            }
            const calc::input_field_entry& entry = calc::entry_of(field);
            auto* text = new QLineEdit(this);
            text->setObjectName(QString::fromLatin1(entry.case_key));
            if (entry.when_empty)
                text->setPlaceholderText(QString::fromUtf8(entry.when_empty));
            rows->addRow(labelled(field), text);
            fields_.push_back({field, text});
            shown.push_back({field, c.caption});
        }
        layout->addLayout(rows);
    }
    layout->addStretch();
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok_button"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancel_button"));
    connect(buttons, &QDialogButtonBox::accepted, this, &cases_dialog::take_cases);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setFont(designed_font(font()));
    widgets::keep_fields_single_line(this);
}

void cases_dialog::edit(const std::vector<std::string>& cases_on, const calc::case_inputs& inputs) {
    cases_on_ = cases_on;
    inputs_ = inputs;
    for (const auto& [id, on] : switches_)
        on->setChecked(std::find(cases_on.begin(), cases_on.end(), id) != cases_on.end());
    // text_of finds a field inside whole well inputs, so the case inputs are wrapped in an
    // otherwise default set for the lookup.
    calc::well_inputs in;
    in.cases = inputs;
    for (const auto& [field, text] : fields_)
        text->setText(QString::fromStdString(calc::text_of(in, field)));
    if (!switches_.empty())
        switches_.front().second->setFocus();
}

// Collects the texts in a separate set of inputs, so the return on the first wrong text leaves the
// kept cases and inputs untouched and the dialog open, with the focus in that field. Fields of
// cases that are off are checked and kept as well.
void cases_dialog::take_cases() {
    calc::well_inputs typed;
    for (const auto& [field, text] : fields_) {
        const std::string given = text->text().trimmed().toStdString();
        try {
            // Called for its exception alone: the number is dropped, and the trimmed text is what
            // gets stored.
            calc::read_input_text(given, field);
        } catch (const calc::conversion_error& e) {
            ask().error(this, QString::fromStdString(io::conversion_message(e)));
            text->setFocus();
            return;
        }
        calc::text_of(typed, field) = given;
    }
    cases_on_.clear();
    for (const auto& [id, on] : switches_) {
        if (on->isChecked())
            cases_on_.push_back(id);
    }
    inputs_ = typed.cases;
    accept();
}

} // namespace dialogs
