#include "app/inputs_panel.h"

#include "app/click_commands.h"
#include "app/result_tabs.h"
#include "dialogs/form2.h"
#include "dialogs/form3.h"
#include "dialogs/user_dialogs.h"
#include "document/current_well.h"
#include "io/chosen_pipe.h"
#include "io/input_entries.h"
#include "io/startup_well.h"
#include "ui_form1.h"
#include "widgets/field_events.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>
#include <string>

inputs_panel::inputs_panel(Ui::TForm1* controls, QWidget* window, const program_paths& paths,
                           document::well_document& well, result_tabs& results)
    : ui(controls), window_(window), paths_(paths), well_(well), results_(results),
      binder_(well, widgets::bind_inputs(*window), {ui->StringGrid1, ui->StringGrid2}) {}

inputs_panel::~inputs_panel() = default;

void inputs_panel::show_startup_well() {
    const calc::well_inputs start = io::startup_inputs();
    ui->StringGrid1->lay_out(start.gradient_table);
    ui->StringGrid2->lay_out(start.gauge_table);
    well_.load(new_well(binder_.control_texts()));
    show_section_counts();
    const int grid1_widths[] = {39, 52, 53, 60, 58, 53, 53, 53, 53};
    for (int col = 0; col < static_cast<int>(std::size(grid1_widths)); ++col)
        ui->StringGrid1->setColumnWidth(col, grid1_widths[col]);
    const int grid2_widths[] = {45, 53, 53, 53, 53, 53, 86};
    for (int col = 0; col < static_cast<int>(std::size(grid2_widths)); ++col)
        ui->StringGrid2->setColumnWidth(col, grid2_widths[col]);
}

void inputs_panel::show_startup_choices() {
    for (int string = 0; string < string_count; ++string) {
        QComboBox* threads = pipe_of(string).thread;
        for (const char* thread : io::thread_names)
            threads->addItem(QString::fromUtf8(thread));
        // The first item added is current; the well chose none.
        widgets::show_state(threads, datum(threads));
    }
    fill_string_lists();
    {
        const document::well_document::no_step start(well_);
        for (int string = 0; string < string_count; ++string) {
            put(pipe_of(string).list, QStringLiteral("0"));
            string_select(pipe_of(string));
        }
    }

    ui->RadioGroup1->set_items({QString::fromUtf8(calc::atm_unit_name), QStringLiteral("МПа")});
    show_unit();
    RadioButton1Click();
}

void inputs_panel::connect_commands() {
    connect(ui->RadioGroup1, &widgets::radio_group::clicked, this,
            reporting_errors(window_, [this] { RadioGroup1Click(); }));
    // Toggled, not clicked: checking the neighbouring button unchecks this one too.
    connect(ui->RadioButton1, &QRadioButton::toggled, this,
            reporting_errors(window_, [this] { RadioButton1Click(); }));
    connect_input_rules();
    connect_pipe_commands();
    watch_input_changes();
    filter_string_lists();
    connect_history();
    // The strength group ends a casing label, so a label cut in its list shows in full as the
    // tooltip.
    for (QComboBox* list : {ui->ComboBox1, ui->ComboBox2})
        connect(list, &QComboBox::currentTextChanged, list, &QWidget::setToolTip);
}

void inputs_panel::connect_pipe_commands() {
    // First: the step of a hand change forgets the design.
    forget_designs_on_edits();
    connect_clicks(window_, this,
                   {
                       {ui->BitBtn1, &inputs_panel::BitBtn1Click},
                       {ui->BitBtn2, &inputs_panel::BitBtn2Click},
                       {ui->BitBtn3, &inputs_panel::BitBtn3Click},
                       {ui->BitBtn34, &inputs_panel::BitBtn34Click},
                       {ui->BitBtn35, &inputs_panel::BitBtn35Click},
                       {ui->BitBtn7, &inputs_panel::BitBtn7Click},
                   });
    connect(ui->ComboBox1, &QComboBox::activated, this,
            reporting_errors(window_, [this] { user_change([this] { ComboBox1Select(); }); }));
    connect(ui->ComboBox2, &QComboBox::activated, this,
            reporting_errors(window_, [this] { user_change([this] { ComboBox2Select(); }); }));
    // Activated only: a thread set by a load keeps the joint strength the file holds.
    for (int string = 0; string < string_count; ++string) {
        connect(pipe_of(string).thread, &QComboBox::activated, this,
                reporting_errors(window_, [this, string] {
                    user_change([this, string] { thread_select(pipe_of(string)); });
                }));
    }
}

void inputs_panel::attach_dialogs(TForm2* form2, TForm3* form3) {
    form2_ = form2;
    form3_ = form3;
}

document::well_parts inputs_panel::new_well(const document::input_texts& kept) const {
    const calc::well_inputs start = io::startup_inputs();
    document::well_parts parts;
    parts.inputs = document::startup_texts(kept);
    parts.tables = document::startup_tables();
    for (std::size_t string = 0; string < parts.strings.size(); ++string)
        parts.strings[string].sections = start.strings[string].sections;
    parts.catalogue = well_.parts().catalogue;
    parts.default_gradients = well_.parts().default_gradients;
    parts.unit = well_.parts().unit;
    return parts;
}

document::well_parts inputs_panel::startup_parts() const {
    return new_well(well_.parts().inputs);
}

void inputs_panel::show_empty_well() {
    // The first pipes with their first threads, as a started window shows them.
    for (int string = 0; string < string_count; ++string) {
        put(pipe_of(string).list, QStringLiteral("0"));
        put(pipe_of(string).thread, QStringLiteral("-1"));
        string_select(pipe_of(string));
    }
    results_.mark_out_of_date();
    mark_implausible_inputs();
}

QString inputs_panel::datum(const QWidget* control) const {
    return QString::fromStdString(binder_.datum(control));
}

void inputs_panel::put(QWidget* control, const QString& state) {
    binder_.put(control, state);
}

calc::well inputs_panel::document_well() const {
    return document::current_well(well_.parts());
}

calc::well inputs_panel::current_well() {
    commit_user_edits();
    return document_well();
}

void inputs_panel::RadioGroup1Click() {
    well_.set_unit(ui->RadioGroup1->item_index());
}

void inputs_panel::show_unit() {
    const QSignalBlocker bop_handler_off(ui->RadioButton1);
    ui->RadioGroup1->set_item_index(well_.parts().unit);
    results_.show_unit(mpa_shown(), ui->RadioButton1->isChecked());
}

void inputs_panel::RadioButton1Click() {
    const QSignalBlocker unit_handler_off(ui->RadioGroup1);
    const QSignalBlocker bop_handler_off(ui->RadioButton1);
    results_.chart_control().show_bop_line(ui->RadioButton1->isChecked());
}

input_tables inputs_panel::tables() {
    commit_user_edits();
    return well_.parts().tables;
}

void inputs_panel::show_tables(const input_tables& tables) {
    const document::well_document::no_step load(well_);
    well_.set_table(&input_tables::gradients, tables.gradients);
    well_.set_table(&input_tables::gauges, tables.gauges);
}

void inputs_panel::clear_tables() {
    input_tables cleared = well_.parts().tables;
    for (calc::grid_texts* table : {&cleared.gradients, &cleared.gauges}) {
        for (std::size_t row = 1; row < table->rows.size(); ++row) {
            // Column 0 numbers the rows.
            for (std::size_t col = 1; col < table->rows[row].size(); ++col)
                table->rows[row][col].clear();
        }
    }
    show_tables(cleared);
}

void inputs_panel::recalc_tables() {
    recalc_tab_plast();
    recalc_tab_manom();
    commit_user_edits();
    mark_implausible_inputs();
}

QString inputs_panel::table_file() {
    commit_user_edits();
    return datum(ui->Edit8);
}

void inputs_panel::show_table_file(const QString& path) {
    const document::well_document::no_step load(well_);
    put(ui->Edit8, path);
}

io::ini_file inputs_panel::controls_ini(const std::array<double, 3>& default_gradients) {
    commit_user_edits();
    return document::inputs_to_ini(well_.parts().inputs, well_.parts().unit, default_gradients);
}

void inputs_panel::put_controls_ini(const io::ini_file& file, document::well_parts& loaded) {
    loaded.inputs = document::inputs_from_ini(file, loaded.catalogue);
    loaded.default_gradients = io::stored_default_gradients(file);
    loaded.unit = io::stored_unit(file);
}

bool inputs_panel::mpa_shown() const {
    return well_.parts().unit != 0;
}

void inputs_panel::BitBtn7Click() {
    gradients_draft_ = well_.parts().default_gradients;
    form3_->FormCreate();
    if (dialogs::ask().exec(form3_) == QDialog::Accepted)
        document_step([this] { well_.set_default_gradients(gradients_draft_); });
}
