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
            action->setChecked(std::find(cases_on_.begin(), cases_on_.end(), id) !=
                               cases_on_.end());
        });
    }
}

void TForm1::switch_case(const std::string& id, bool on) {
    std::vector<std::string> switched;
    for (const std::string& known : checks::optional_case_ids()) {
        const bool was_on = std::find(cases_on_.begin(), cases_on_.end(), known) != cases_on_.end();
        if (known == id ? on : was_on)
            switched.push_back(known);
    }
    if (switched == cases_on_)
        return;
    cases_on_ = std::move(switched);
    show_case_tabs();
    mark_changed();
}
