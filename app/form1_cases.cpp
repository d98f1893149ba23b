// The load cases a well switches on besides those every well checks, with their inputs.
#include "app/form1.h"

#include "dialogs/cases_dialog.h"
#include "dialogs/user_dialogs.h"

void TForm1::edit_cases() {
    if (!cases_dialog_)
        cases_dialog_ = new dialogs::cases_dialog(this);
    const document::well_parts& parts = document_.parts();
    cases_dialog_->edit(parts.cases_on, parts.case_inputs);
    // The document redraws the tabs; the same cases and inputs again make no step.
    if (dialogs::ask().exec(cases_dialog_) == QDialog::Accepted)
        inputs_->document_step([this] {
            return document_.set_cases(cases_dialog_->cases_on(), cases_dialog_->inputs());
        });
}
