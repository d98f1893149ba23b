// What the inputs panel shows around the inputs: the inputs that make no physical sense, and
// the results that no longer match them.
#include "app/inputs_panel.h"

#include "app/result_tabs.h"
#include "checks/input_plausibility.h"
#include "ui_form1.h"
#include "widgets/input_marks.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QRadioButton>

namespace {

// Only a change of what a cell holds counts, not of how it is marked, nor a number rewritten in
// another form (string_grid::same_values_role).
bool text_changed(const QList<int>& roles) {
    return roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole);
}

} // namespace

std::vector<inputs_panel::input_field> inputs_panel::input_fields() const {
    std::vector<input_field> fields;
    for (const widgets::stored_input& input : binder_.inputs()) {
        if (input.entry->field != calc::input_field::none)
            fields.emplace_back(input.entry->field, static_cast<QLineEdit*>(input.control));
    }
    return fields;
}

void inputs_panel::watch_input_changes() {
    const auto changed = [this] { results_.mark_out_of_date(); };
    for (const widgets::stored_input& input : binder_.inputs()) {
        // The table file's name, set by its load and save, enters no result.
        if (input.control == ui->Edit8)
            continue;
        if (auto* field = qobject_cast<QLineEdit*>(input.control))
            connect(field, &QLineEdit::textChanged, this, changed);
        else if (auto* list = qobject_cast<QComboBox*>(input.control))
            connect(list, &QComboBox::currentIndexChanged, this, changed);
        else if (auto* flag = qobject_cast<QAbstractButton*>(input.control))
            connect(flag, &QAbstractButton::toggled, this, changed);
    }
    for (const widgets::string_grid* grid : {ui->StringGrid1, ui->StringGrid2}) {
        connect(grid->model(), &QAbstractItemModel::dataChanged, this,
                [changed](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    if (text_changed(roles))
                        changed();
                });
    }
}

void inputs_panel::mark_implausible_inputs() {
    const std::vector<checks::input_finding> findings = checks::check_plausibility(document_well());
    const auto notes_at = [&findings](const checks::input_place& place) {
        QStringList notes;
        for (const checks::input_finding& finding : findings) {
            if (finding.where == place)
                notes << QString::fromStdString(finding.text);
        }
        return notes.join(QLatin1Char('\n'));
    };
    for (const input_field& field : input_fields())
        widgets::mark_field(field.second, notes_at({field.first, nullptr, 0, 0}));
    // The fields of further sections are in their dialog: their string's button carries the
    // findings.
    for (int string = 0; string < string_count; ++string) {
        QStringList notes;
        for (const checks::input_finding& finding : findings) {
            if (finding.where.section > 0 &&
                calc::string_of_pipe_field(finding.where.field) == std::size_t(string))
                notes << QString::fromStdString(finding.text);
        }
        show_section_count(string, notes.join(QLatin1Char('\n')));
    }

    const std::pair<calc::grid_texts calc::well_inputs::*, widgets::string_grid*> tables[] = {
        {&calc::well_inputs::gradient_table, ui->StringGrid1},
        {&calc::well_inputs::gauge_table, ui->StringGrid2}};
    // The cells marked before lose their marks first; every cell now at fault gets one.
    for (const checks::input_place& place : marked_cells_) {
        for (const auto& [table, grid] : tables) {
            if (place.table == table)
                grid->mark_cell(place.col, place.row, QString());
        }
    }
    marked_cells_.clear();
    for (const checks::input_finding& finding : findings) {
        for (const auto& [table, grid] : tables) {
            if (finding.where.table == table) {
                grid->mark_cell(finding.where.col, finding.where.row, notes_at(finding.where));
                marked_cells_.push_back(finding.where);
            }
        }
    }
}
