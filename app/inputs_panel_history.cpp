// The inputs' steps of the well's history, and the commands that change the
// inputs as a whole: row menus, clearing cells, tables and the well.
#include "app/inputs_panel.h"

#include "app/click_commands.h"
#include "app/error_report.h"
#include "app/result_tabs.h"
#include "dialogs/user_dialogs.h"
#include "ui_form1.h"
#include "widgets/row_menu.h"
#include "widgets/string_grid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace {

const QList<QKeySequence> undo_keys{QKeySequence(Qt::CTRL | Qt::Key_Z)};
const QList<QKeySequence> redo_keys{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

bool is_history_key(const QKeyEvent* key) {
    const QKeySequence pressed(key->keyCombination());
    return undo_keys.contains(pressed) || redo_keys.contains(pressed);
}

// An input field leaves Ctrl+Z and Ctrl+Y to the window, so they step through the well's
// history (the text typed so far is a step by then) instead of the field's own.
class history_keys_to_window : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            is_history_key(static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void inputs_panel::connect_history() {
    const auto history_action = [this](const QList<QKeySequence>& keys,
                                       void (QUndoStack::*step)()) {
        auto* action = new QAction(window_);
        action->setShortcuts(keys);
        window_->addAction(action);
        connect(action, &QAction::triggered, this, reporting_errors(window_, [this, step] {
                    commit_user_edits();
                    (well_.history().*step)();
                }));
    };
    history_action(undo_keys, &QUndoStack::undo);
    history_action(redo_keys, &QUndoStack::redo);

    const auto edited = [this] { user_edited_ = true; };
    const auto committed = [this] {
        user_edited_ = true;
        commit_user_edits();
    };
    auto* keys = new history_keys_to_window(this);
    for (const widgets::stored_input& input : binder_.inputs()) {
        QWidget* control = input.control;
        // The table file's name follows loads and saves, not the well.
        if (control == ui->Edit8)
            continue;
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            field->installEventFilter(keys);
            connect(field, &QLineEdit::textEdited, this, edited);
            connect(field, &QLineEdit::editingFinished, this, [this] { commit_user_edits(); });
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            connect(list, &QComboBox::activated, this, committed);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::clicked, this, committed);
        }
    }
    // A row added by a click on the table's button: a step.
    for (QPushButton* command : {ui->BitBtn27, ui->BitBtn28})
        connect(command, &QPushButton::clicked, this, committed);
    connect_clicks(window_, this, {{ui->BitBtn4, &inputs_panel::BitBtn4Click}});
    connect_table_history(ui->StringGrid1, &input_tables::gradients,
                          &inputs_panel::recalc_tab_plast);
    connect_table_history(ui->StringGrid2, &input_tables::gauges, &inputs_panel::recalc_tab_manom);
    // Leaving a control commits what was typed there; a program's change of the controls
    // made meanwhile is taken into the well without a step. Moving between a table and its
    // cell editor commits nothing: the cell is a step with the recalculation that moving to
    // another cell starts.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        for (const QWidget* table : {ui->StringGrid1, ui->StringGrid2}) {
            const auto inside = [table](const QWidget* w) {
                return w && (w == table || table->isAncestorOf(w));
            };
            if (inside(old) && inside(now))
                return;
        }
        commit_user_edits();
    });
    // The views of a well's changes, by a step, its undo or redo, or a load.
    connect(&well_, &document::well_document::changed, this, [this](document::part what) {
        if (what == document::part::unit)
            show_unit();
        if (what == document::part::inputs || what == document::part::catalogue) {
            for (int string = 0; string < string_count; ++string)
                enable_threads(pipe_of(string));
        }
    });
    // The findings follow each step, its undo and its redo once, whatever it changed.
    connect(&well_.history(), &QUndoStack::indexChanged, this,
            [this] { mark_implausible_inputs(); });
}

void inputs_panel::connect_table_history(widgets::string_grid* grid, document::input_table table,
                                         void (inputs_panel::*recalc)()) {
    connect(grid, &widgets::string_grid::cell_typed, this, [this] { user_edited_ = true; });
    // After the recalculation that the cell change or paste starts.
    connect(grid, &widgets::string_grid::cell_selected, this, [this] { commit_user_edits(); });
    connect(grid, &widgets::string_grid::block_pasted, this, [this] {
        user_edited_ = true;
        commit_user_edits();
    });
    // A change of the table's cells or rows with the recalculation of the table: one step.
    const auto table_change = reporting_errors<const std::function<void()>&>(
        window_, [this, recalc](const std::function<void()>& change) {
            user_change([this, &change, recalc] {
                change();
                (this->*recalc)();
            });
        });
    connect(grid, &widgets::string_grid::delete_pressed, this,
            [table_change, grid] { table_change([grid] { grid->clear_selected_cells(); }); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, table_change, grid, table](QPoint at) {
                widgets::popup_row_menu(
                    grid, at,
                    [this, table_change, table](int row) {
                        table_change([this, table, row] { well_.insert_row(table, row); });
                    },
                    [this, table_change, grid, table](int row) {
                        table_change([this, grid, table, row] {
                            well_.remove_row(table, row);
                            // A table keeps a row to type into.
                            if (grid->row_count() < 2)
                                grid->add_row();
                        });
                    });
            });
}

void inputs_panel::commit_user_edits() {
    const bool by_user = std::exchange(user_edited_, false);
    bool taken = false;
    {
        const document::well_document::one_step step(well_, by_user);
        taken = take_edits();
        if (by_user)
            forget_edited_designs();
    }
    design_edited_ = {};
    // A step's findings follow the history; the program's changes taken in make none.
    if (taken && !by_user)
        mark_implausible_inputs();
}

bool inputs_panel::take_edits() {
    const std::vector<std::pair<std::size_t, QString>> edited = binder_.edited_inputs();
    for (const auto& [input, state] : edited) {
        // The table file's name follows loads and saves, not the well's history.
        const document::well_document::one_step named(well_,
                                                      binder_.inputs()[input].control != ui->Edit8);
        well_.set_input(input, state.toStdString());
    }
    return binder_.commit_tables() || !edited.empty();
}

void inputs_panel::user_change(const std::function<void()>& change) {
    const document::well_document::one_step step(well_);
    user_edited_ = true;
    commit_user_edits();
    const auto record = qScopeGuard([this] {
        user_edited_ = true;
        commit_user_edits();
    });
    change();
}

void inputs_panel::document_step(const std::function<void()>& change,
                                 const std::function<void()>& follow_up) {
    commit_user_edits();
    {
        const document::well_document::one_step step(well_);
        change();
        if (follow_up)
            follow_up();
    }
}

void inputs_panel::clear_table(widgets::string_grid* grid, const QString& question) {
    if (!dialogs::ask().question(window_, question))
        return;
    user_change([grid] { grid->clear_cells(); });
}

void inputs_panel::BitBtn4Click() {
    if (!dialogs::ask().question(window_, QStringLiteral("Очистить исходные данные скважины?")))
        return;
    // A new well: a save asks for its name instead of overwriting the well cleared.
    document_step([this] { well_.replace(startup_parts()); }, [this] { show_empty_well(); });
}
