// The main window's keyboard commands.
#include "app/form1.h"

#include "app/error_report.h"
#include "ui_form1.h"

#include <QShortcut>
#include <QTabBar>

void TForm1::connect_shortcuts() {
    const auto on_key = [this](const QKeySequence& keys, const std::function<void()>& command) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                reporting_errors(this, command));
    };
    // As the shown tab's "Расчет" button.
    on_key(QKeySequence(Qt::Key_F9),
           [this] { run_tab(checks::tab_numbered(tab_bar_->currentIndex() + 1)); });
    // Every tab of the well in turn; bad input stops at the first tab with one message.
    on_key(QKeySequence(Qt::CTRL | Qt::Key_F9), [this] {
        for (const checks::result_tab tab : checked_tabs())
            run_tab(tab);
    });
    on_key(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { BitBtn12Click(); });
}
