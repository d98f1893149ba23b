// The main window's side of the well's files: the commands' buttons, and the inputs as the
// file commands read and replace them.
#include "app/form1.h"

#include "dialogs/form2.h"
#include "dialogs/form3.h"
#include "dialogs/user_dialogs.h"
#include "ui_form1.h"
#include "widgets/input_settings.h"

#include <QShortcut>

// Must run before BitBtn7 can be clicked, since BitBtn7Click calls through form3_. results_ must
// exist by then too, because its chart is given form4 here.
void TForm1::attach_dialogs(TForm2* form2, TForm3* form3, TForm4* form4) {
    form2_ = form2;
    form3_ = form3;
    results_->chart_control().attach_line_editor(form4);
}

void TForm1::connect_file_commands() {
    connect_clicks(this, {
                             {ui->BitBtn1, &TForm1::BitBtn1Click},
                             {ui->BitBtn2, &TForm1::BitBtn2Click},
                             {ui->BitBtn3, &TForm1::BitBtn3Click},
                             {ui->BitBtn34, &TForm1::BitBtn34Click},
                             {ui->BitBtn35, &TForm1::BitBtn35Click},
                             {ui->BitBtn7, &TForm1::BitBtn7Click},
                         });
    connect_clicks(files_.get(), {
                                     {ui->BitBtn5, &well_files::load_tables},
                                     {ui->BitBtn6, &well_files::save_tables},
                                     {ui->BitBtn29, &well_files::export_tables},
                                     {ui->BitBtn36, &well_files::edit_passport},
                                 });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated,
            files_.get(), reporting_errors(this, [this] { files_->write_report(); }));
    // QComboBox emits activated for a user's choice only, so code that sets the index has to call
    // ComboBox1Select itself, as put_well does after loading a catalogue.
    connect(ui->ComboBox1, &QComboBox::activated, this,
            reporting_errors(this, [this] { ComboBox1Select(); }));
    connect(ui->ComboBox2, &QComboBox::activated, this,
            reporting_errors(this, [this] { ComboBox2Select(); }));
    // Connected before the loop below, and Qt runs slots in the order they were connected, so a
    // chosen thread first drops the string's design and then runs thread_select.
    forget_designs_on_edits();
    // Activated only: a thread set by a load keeps the joint strength the file holds.
    for (int string = 0; string < string_count; ++string) {
        connect(pipe_of(string).thread, &QComboBox::activated, this,
                reporting_errors(this, [this, string] { thread_select(pipe_of(string)); }));
    }
}

input_tables TForm1::tables() const {
    return {ui->StringGrid1->texts(), ui->StringGrid2->texts()};
}

// Keeps the pairing of tables(): gradients in StringGrid1, gauges in StringGrid2. A caller that
// needs the results brought up to date follows with recalc_tables().
void TForm1::show_tables(const input_tables& tables) {
    ui->StringGrid1->set_texts(tables.gradients);
    ui->StringGrid2->set_texts(tables.gauges);
}

void TForm1::clear_tables() {
    ui->StringGrid1->clear_cells();
    ui->StringGrid2->clear_cells();
}

void TForm1::recalc_tables() {
    recalc_tab_plast();
    recalc_tab_manom();
}

QString TForm1::table_file() const {
    return ui->Edit8->text();
}

void TForm1::show_table_file(const QString& path) {
    ui->Edit8->setText(path);
}

io::ini_file TForm1::controls_ini(const std::array<double, 3>& default_gradients) {
    return widgets::inputs_to_ini(stored_inputs(), unit_selector(), default_gradients);
}

void TForm1::put_controls_ini(const io::ini_file& file, const io::casing_catalogue& catalogue,
                              std::array<double, 3>& default_gradients) {
    widgets::inputs_from_ini(file, stored_inputs(), unit_selector(), catalogue, default_gradients);
    // Lists filled from code emit no activated signal, so each string's threads are enabled here,
    // once the inputs are in.
    for (int string = 0; string < string_count; ++string)
        enable_threads(pipe_of(string));
}

const std::vector<widgets::stored_input>& TForm1::stored_inputs() const {
    return inputs_;
}

// Both functions hold this, so the selector must not outlive the window.
widgets::unit_selector TForm1::unit_selector() {
    // Another unit is taken as the user's click would take it.
    return {[this] { return ui->RadioGroup1->item_index(); },
            [this](int unit) {
                // The index is set first, so mpa_shown() already answers for the new unit when the
                // click handler runs.
                ui->RadioGroup1->set_item_index(unit);
                RadioGroup1Click();
            }};
}

// Index 0 gives false and any other index gives true, so a third unit added to the group would
// count as MPa here.
bool TForm1::mpa_shown() const {
    return ui->RadioGroup1->item_index() != 0;
}

void TForm1::BitBtn7Click() {
    // Each opening starts again from the document's gradients, so values a cancelled dialog left
    // in the draft are dropped. The document changes only on acceptance, as one step.
    gradients_draft_ = document_.parts().default_gradients;
    form3_->FormCreate();
    if (dialogs::ask().exec(form3_) == QDialog::Accepted)
        document_step([this] { return document_.set_default_gradients(gradients_draft_); });
}
