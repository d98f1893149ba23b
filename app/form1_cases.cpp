// The load cases a well switches on besides those every well checks, with their inputs.
#include "app/form1.h"

#include "checks/load_case.h"
#include "dialogs/cases_dialog.h"
#include "dialogs/user_dialogs.h"

#include <algorithm>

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

void TForm1::switch_case(const std::string& id, bool on) {
    const std::vector<std::string>& cases_on = document_.parts().cases_on;
    std::vector<std::string> switched;
    for (const std::string& known : checks::optional_case_ids()) {
        const bool was_on = std::find(cases_on.begin(), cases_on.end(), known) != cases_on.end();
        if (known == id ? on : was_on)
            switched.push_back(known);
    }
    inputs_->document_step([this, &switched] {
        return document_.set_cases(std::move(switched), document_.parts().case_inputs);
    });
}
