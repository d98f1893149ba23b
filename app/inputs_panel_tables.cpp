// The input tables and input field rules.
#include "app/inputs_panel.h"

#include "app/click_commands.h"
#include "app/error_report.h"
#include "app/naming_inputs.h"
#include "calc/number_format.h"
#include "dialogs/user_dialogs.h"
#include "io/cement_rule.h"
#include "io/table_headings.h"
#include "io/table_recalc.h"
#include "ui_form1.h"
#include "widgets/field_events.h"

#include <algorithm>
#include <iterator>

namespace {

// What the user is told when a paste reached the last row a table file holds.
QString paste_cut_message(int rows_left_out) {
    const auto number = [](int n) { return QString::fromStdString(calc::format_general(n)); };
    return QStringLiteral("Вставка остановлена на строке ") + number(io::max_stored_rows) +
           QStringLiteral(": файл таблицы хранит не больше ") + number(io::max_stored_rows) +
           QStringLiteral(" строк. Не вставлено строк: ") + number(rows_left_out) + u'.';
}

} // namespace

// Ties the fields, tables and buttons to their handlers. Handlers that may throw are wrapped in
// reporting_errors, because an exception must not travel out through Qt's event and signal code.
void inputs_panel::connect_input_rules() {
    field_events_ = std::make_unique<widgets::field_events>();
    const auto watch = [this](QLineEdit* field, std::function<void(int)> on_key,
                              std::function<void()> on_exit) {
        // The callbacks are moved into their wrappers, so each watch call hands over its own pair.
        field_events_->watch(field, reporting_errors<int>(window_, std::move(on_key)),
                             reporting_errors(window_, std::move(on_exit)));
    };
    // These fields need nothing beyond the decimal separator. Edit1, Edit9 and Edit15 also set off
    // a calculation, so they have handlers of their own below.
    for (QLineEdit* field : {ui->Edit11, ui->Edit12, ui->Edit13, ui->Edit14, ui->Edit16}) {
        watch(
            field, [field](int) { widgets::dot_to_comma(field); },
            [field] { widgets::dot_to_comma(field); });
    }
    watch(
        ui->Edit1, [this](int key) { Edit1KeyPress(key); }, [this] { Edit1Exit(); });
    watch(
        ui->Edit9, [this](int key) { Edit9KeyPress(key); }, [this] { Edit9Exit(); });
    watch(
        ui->Edit15, [this](int key) { Edit15KeyPress(key); }, [this] { Edit15Exit(); });

    // A paste recalculates as moving to another cell does.
    for (const auto signal :
         {&widgets::string_grid::cell_selected, &widgets::string_grid::block_pasted}) {
        // Both signals pass through one loop variable, so they must keep the same parameter types.
        // The handlers take no arguments and ignore what the signals carry.
        connect(ui->StringGrid1, signal, this,
                reporting_errors(window_, [this] { recalc_tab_plast(); }));
        connect(ui->StringGrid2, signal, this,
                reporting_errors(window_, [this] { recalc_tab_manom(); }));
    }
    for (widgets::string_grid* grid : {ui->StringGrid1, ui->StringGrid2}) {
        // A longer table could not be read back in full from its file.
        grid->set_data_row_limit(io::max_stored_rows);
        // The message quotes io::max_stored_rows, the same limit set on the grid above; the two
        // have to change together.
        connect(grid, &widgets::string_grid::paste_cut, this, [this](int rows_left_out) {
            dialogs::ask().error(window_, paste_cut_message(rows_left_out));
        });
    }
    connect_clicks(window_, this,
                   {
                       {ui->BitBtn8, &inputs_panel::BitBtn8Click},
                       {ui->BitBtn9, &inputs_panel::BitBtn9Click},
                       {ui->BitBtn10, &inputs_panel::BitBtn10Click},
                       {ui->BitBtn27, &inputs_panel::BitBtn27Click},
                       {ui->BitBtn28, &inputs_panel::BitBtn28Click},
                   });
}

void inputs_panel::recalc_tab_plast() {
    naming_inputs([this] { ui->StringGrid1->recalculate(io::recalc_tab_plast); });
}

// Recalculates the gauge table, telling the calculation for each row which of the two columns the
// user typed. A typed cell in the reading column of row 4 gives typed[4] = reading; a row typed in
// other columns alone gets no entry.
void inputs_panel::recalc_tab_manom() {
    const std::string density = ui->Edit9->text().toStdString();
    std::map<int, io::gauge_source> typed;
    for (const auto& [row, col] : ui->StringGrid2->typed_cols()) {
        if (col == calc::col_gauge_gradient)
            typed[row] = io::gauge_source::gradient;
        else if (col == calc::col_gauge_reading)
            typed[row] = io::gauge_source::reading;
    }
    // The density goes along as text, so a failure to convert it inside the calculation leaves
    // naming_inputs as a message naming the field. The references are to locals of this function,
    // which outlive the call.
    naming_inputs([this, &density, &typed] {
        ui->StringGrid2->recalculate([&density, &typed](calc::grid_texts& grid) {
            io::recalc_tab_manom(grid, density, typed);
        });
    });
}

void inputs_panel::BitBtn8Click() {
    clear_table(ui->StringGrid1, QStringLiteral("Очистить таблицу градиентов?"));
}
void inputs_panel::BitBtn9Click() {
    clear_table(ui->StringGrid2, QStringLiteral("Очистить таблицу манометра?"));
}
void inputs_panel::BitBtn27Click() {
    ui->StringGrid1->add_row();
}
void inputs_panel::BitBtn28Click() {
    ui->StringGrid2->add_row();
}

// Empties the cementing fields in one user change. Edit1, which cement_rule also reads, is not
// among them and keeps its value.
void inputs_panel::BitBtn10Click() {
    user_change([this] {
        for (QWidget* field :
             {ui->Edit11, ui->Edit12, ui->Edit13, ui->Edit14, ui->Edit15, ui->Edit16})
            put(field, QString());
    });
}

void inputs_panel::Edit1KeyPress(int key) {
    widgets::dot_to_comma(ui->Edit1);
    // Enter takes the bottomhole as leaving it does, in the same step.
    if (widgets::is_enter(key))
        cement_rule();
}

// The rule reads Edit1 as well as Edit15, so leaving either field ends in the same handler.
void inputs_panel::Edit1Exit() {
    widgets::dot_to_comma(ui->Edit1);
    Edit15Exit();
}

void inputs_panel::Edit9KeyPress(int key) {
    widgets::dot_to_comma(ui->Edit9);
    // Enter recalculates even with an empty density, unlike leaving the field, which passes over
    // an empty one.
    if (widgets::is_enter(key))
        recalc_tab_manom();
}

void inputs_panel::Edit9Exit() {
    widgets::dot_to_comma(ui->Edit9);
    if (!ui->Edit9->text().isEmpty())
        recalc_tab_manom();
}

void inputs_panel::Edit15KeyPress(int key) {
    widgets::dot_to_comma(ui->Edit15);
    if (widgets::is_enter(key))
        cement_rule();
}

void inputs_panel::Edit15Exit() {
    widgets::dot_to_comma(ui->Edit15);
    cement_rule();
}

void inputs_panel::cement_rule() {
    // The rule answers an edit of what it reads, in the step of that edit: a well loaded, a
    // step undone or a field left as it was keeps the interval the well holds.
    const QLineEdit* read[] = {ui->Edit11, ui->Edit12, ui->Edit13, ui->Edit15, ui->Edit1};
    // The fields the rule writes, Edit14 and Edit16, are not in this list, so an edit of those
    // alone does not bring the rule in to overwrite what the user typed.
    if (std::none_of(std::begin(read), std::end(read),
                     [this](const QLineEdit* field) { return binder_.edited(field); }))
        return;
    const auto text = [](const QLineEdit* field) { return field->text().toStdString(); };
    // Declared outside the step because the lambda can hand its result back only by assigning it.
    std::optional<io::second_slurry> second;
    naming_inputs([&] {
        second = io::propose_second_slurry(text(ui->Edit11), text(ui->Edit12), text(ui->Edit13),
                                           text(ui->Edit15), text(ui->Edit1));
    });
    // Without a proposal the interval fields stay as they are. A text that is not a number has
    // already thrown by now, before the step is opened and anything is written.
    if (!second)
        return;
    // The edit it answers and the interval: one step.
    const document::well_document::one_step step(well_, user_edited_);
    // The user's own edits go into the document first and the derived interval follows, both while
    // the step object is alive. Undoing the step therefore takes back the two together.
    commit_user_edits();
    put(ui->Edit14, QString::fromStdString(second->top));
    put(ui->Edit16, QString::fromStdString(second->length));
}
