// The load cases a well switches on besides those every well checks.
#include "app/form1.h"

#include "app/error_report.h"
#include "checks/load_case.h"

#include <QMenu>

#include <algorithm>

void TForm1::add_case_switches(QMenu* menu) {
    for (const checks::load_case& c : checks::load_cases()) {
        if (!c.optional)
            continue;
        QAction* action = menu->addAction(QString::fromUtf8(c.caption));
        action->setCheckable(true);
        const std::string id = c.id;
        connect(action, &QAction::triggered, this,
                reporting_errors<bool>(this, [this, id](bool on) { switch_case(id, on); }));
        // Another well may have been opened since the menu was last shown.
        connect(menu, &QMenu::aboutToShow, action, [this, action, id] {
            const std::vector<std::string>& on = document_.parts().cases_on;
            action->setChecked(std::find(on.begin(), on.end(), id) != on.end());
        });
    }
}

void TForm1::switch_case(const std::string& id, bool on) {
    const std::vector<std::string>& cases_on = document_.parts().cases_on;
    std::vector<std::string> switched;
    for (const std::string& known : checks::optional_case_ids()) {
        const bool was_on = std::find(cases_on.begin(), cases_on.end(), known) != cases_on.end();
        if (known == id ? on : was_on)
            switched.push_back(known);
    }
    // The document redraws the tabs; the same cases again make no step.
    document_.set_cases(std::move(switched), document_.parts().case_inputs);
}
