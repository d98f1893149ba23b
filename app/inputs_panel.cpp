/*
 * Joins the window's input controls to the well document: it fills the controls at start or for an
 * empty well, and reads them back into a calc::well for calculation. Data flows both ways. Startup
 * values go from io::startup_inputs to the controls and the document, while current_well combines
 * what the controls show with what only the document holds, such as further sections, cases and
 * the passport. The order of calls matters: controls are filled before signals are connected to
 * follow edits, and the dialogs must be attached before a command opens them.
 */
#include "app/inputs_panel.h"

#include "app/click_commands.h"
#include "app/result_tabs.h"
#include "dialogs/form2.h"
#include "dialogs/form3.h"
#include "dialogs/user_dialogs.h"
#include "io/chosen_pipe.h"
#include "io/startup_well.h"
#include "ui_form1.h"
#include "widgets/field_events.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <iterator>

inputs_panel::inputs_panel(Ui::TForm1* controls, QWidget* window, const program_paths& paths,
                           document::well_document& well, result_tabs& results)
    : ui(controls), window_(window), paths_(paths), well_(well), results_(results),
      inputs_(widgets::bind_inputs(*window)) {}

// Defined here because the header only forward-declares field_events, and the unique_ptr needs the
// complete type to destroy it.
inputs_panel::~inputs_panel() = default;

void inputs_panel::show_startup_well() {
    show_startup_controls();
    // startup_parts reads the catalogue and default gradients out of the current well before load
    // replaces it, so both survive. The section counts come from the well's strings and therefore
    // follow the load.
    well_.load(startup_parts());
    show_section_counts();
    const int grid1_widths[] = {39, 52, 53, 60, 58, 53, 53, 53, 53};
    // The array's length sets how many columns are sized: nine here, seven in the second table.
    for (int col = 0; col < static_cast<int>(std::size(grid1_widths)); ++col)
        ui->StringGrid1->setColumnWidth(col, grid1_widths[col]);
    const int grid2_widths[] = {45, 53, 53, 53, 53, 53, 86};
    for (int col = 0; col < static_cast<int>(std::size(grid2_widths)); ++col)
        ui->StringGrid2->setColumnWidth(col, grid2_widths[col]);
}

void inputs_panel::show_startup_choices() {
    for (int string = 0; string < string_count; ++string) {
        for (const char* thread : io::thread_names)
            pipe_of(string).thread->addItem(QString::fromUtf8(thread));
    }
    fill_string_lists();
    // Setting an index from code does not emit activated, so the Select handler is called by hand
    // to fill the pipe's fields.
    ui->ComboBox1->setCurrentIndex(0);
    ComboBox1Select();
    ui->ComboBox2->setCurrentIndex(0);
    ComboBox2Select();

    // The order is fixed: mpa_shown reads index 0 as the atmosphere unit and anything else as MPa.
    // Index 1 below therefore starts the window in MPa.
    ui->RadioGroup1->set_items({QString::fromUtf8(calc::atm_unit_name), QStringLiteral("МПа")});
    ui->RadioGroup1->set_item_index(1);
    RadioGroup1Click();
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
    // Qt calls slots in the order they were connected, so the history comes after the pipe
    // commands. Choosing a pipe first fills its fields through ComboBox1Select, then commits the
    // list and those fields as one step. Connected the other way round, the commit would run
    // before the fields were filled.
    connect_history();
    // The strength group ends a casing label, so a label cut in its list shows in full as the
    // tooltip.
    for (QComboBox* list : {ui->ComboBox1, ui->ComboBox2})
        connect(list, &QComboBox::currentTextChanged, list, &QWidget::setToolTip);
}

void inputs_panel::connect_pipe_commands() {
    connect_clicks(window_, this,
                   {
                       {ui->BitBtn1, &inputs_panel::BitBtn1Click},
                       {ui->BitBtn2, &inputs_panel::BitBtn2Click},
                       {ui->BitBtn3, &inputs_panel::BitBtn3Click},
                       {ui->BitBtn34, &inputs_panel::BitBtn34Click},
                       {ui->BitBtn35, &inputs_panel::BitBtn35Click},
                       {ui->BitBtn7, &inputs_panel::BitBtn7Click},
                   });
    // Activated also fires when the user picks the current item again, so re-choosing a pipe
    // restores fields changed by hand.
    connect(ui->ComboBox1, &QComboBox::activated, this,
            reporting_errors(window_, [this] { ComboBox1Select(); }));
    connect(ui->ComboBox2, &QComboBox::activated, this,
            reporting_errors(window_, [this] { ComboBox2Select(); }));
    forget_designs_on_edits();
    // Activated only: a thread set by a load keeps the joint strength the file holds.
    for (int string = 0; string < string_count; ++string) {
        connect(pipe_of(string).thread, &QComboBox::activated, this,
                reporting_errors(window_, [this, string] { thread_select(pipe_of(string)); }));
    }
}

// The panel keeps plain pointers and does not delete the dialogs. Until this call they are null,
// and BitBtn7Click uses form3_ without a check.
void inputs_panel::attach_dialogs(TForm2* form2, TForm3* form3) {
    form2_ = form2;
    form3_ = form3;
}

// Changes the controls only, not the document. setText and setChecked emit textChanged and
// toggled, which put the results out of date once connected, but not textEdited or clicked, so
// nothing here counts as a user's edit.
void inputs_panel::show_startup_controls() {
    const calc::well_inputs start = io::startup_inputs();
    for (const auto& [member, field] : input_fields())
        field->setText(QString::fromStdString(calc::text_of(start, member)));
    ui->CheckBox1->setChecked(start.gauge_row_checked);
    ui->CheckBox3->setChecked(start.fluid_above_cement);
    ui->CheckBox4->setChecked(start.buoyancy);
    ui->CheckBox5->setChecked(start.tension_reduces_collapse);
    ui->StringGrid1->lay_out(start.gradient_table);
    ui->StringGrid2->lay_out(start.gauge_table);
    // The window may have shown a well before.
    ui->StringGrid1->clear_cells();
    ui->StringGrid2->clear_cells();
}

document::well_parts inputs_panel::startup_parts() const {
    const calc::well_inputs start = io::startup_inputs();
    document::well_parts parts;
    // Only the sections are copied; the design and whatever else is not set here keep the values
    // of a newly made well_parts.
    for (std::size_t string = 0; string < parts.strings.size(); ++string)
        parts.strings[string].sections = start.strings[string].sections;
    parts.catalogue = well_.parts().catalogue;
    parts.default_gradients = well_.parts().default_gradients;
    return parts;
}

void inputs_panel::show_empty_well() {
    show_startup_controls();
    // The first pipes with their first threads, as a started window shows them.
    for (int string = 0; string < string_count; ++string) {
        pipe_of(string).list->setCurrentIndex(0);
        // No thread is chosen first, because selecting a pipe keeps a chosen thread that the pipe
        // has a joint strength for. Without this the cleared well's thread could carry over.
        pipe_of(string).thread->setCurrentIndex(-1);
    }
    ComboBox1Select();
    ComboBox2Select();
    // Called outright because controls that already held the startup values emit no change signal.
    results_.mark_out_of_date();
    mark_implausible_inputs();
}

// Reads the controls as they stand, so text typed but not yet committed is included. What the
// controls do not show is taken from the document.
calc::well_inputs inputs_panel::gather_inputs() const {
    calc::well_inputs in;
    for (const auto& [member, field] : input_fields())
        calc::text_of(in, member) = field->text().toStdString();
    for (int string = 0; string < string_count; ++string) {
        const pipe_controls pipe = pipe_of(string);
        calc::pipe_section& section = in.strings[static_cast<std::size_t>(string)].lowest();
        io::set_chosen_pipe(section, chosen_row(pipe));
        const int thread = pipe.thread->currentIndex();
        // A combo box gives -1 when nothing is chosen, which becomes an empty optional; index 0 is
        // a real thread.
        section.thread = thread >= 0 ? std::optional<int>(thread) : std::nullopt;
        // The further sections as the dialog left them, above the lowest one of the controls.
        const document::string_layout& layout =
            well_.parts().strings[static_cast<std::size_t>(string)];
        // The front section is the lowest one and the list must not be empty. With two sections in
        // the document, the result is the controls' pipe with the document's top, followed by the
        // second section unchanged. The top is read before the front is overwritten, and section
        // must not be used after the assignment below, which replaces the vector it refers to.
        std::vector<calc::pipe_section> sections = layout.sections;
        section.top = sections.front().top;
        sections.front() = std::move(section);
        in.strings[static_cast<std::size_t>(string)].sections = std::move(sections);
        // A hand change not yet a step has forgotten the design already.
        in.strings[static_cast<std::size_t>(string)].designed =
            design_edited_[static_cast<std::size_t>(string)] ? std::nullopt : layout.design;
    }
    in.bop_line_checked = ui->RadioButton1->isChecked();
    in.gauge_row_checked = ui->CheckBox1->isChecked();
    in.fluid_above_cement = ui->CheckBox3->isChecked();
    in.buoyancy = ui->CheckBox4->isChecked();
    in.tension_reduces_collapse = ui->CheckBox5->isChecked();
    in.cases_on = well_.parts().cases_on;
    in.cases = well_.parts().case_inputs;
    in.gradient_table = ui->StringGrid1->texts();
    in.gauge_table = ui->StringGrid2->texts();
    return in;
}

calc::well inputs_panel::current_well() const {
    calc::well doc;
    doc.inputs = gather_inputs();
    doc.default_grad = well_.parts().default_gradients;
    doc.mpa = mpa_shown();
    doc.cementing_head_pressure = ui->Edit7->text().toStdString();
    doc.cementing_head_checked = ui->RadioButton2->isChecked();
    doc.kill_fluid_shown = ui->CheckBox2->isChecked();
    doc.table_file = ui->Edit8->text().toStdString();
    doc.passport = well_.parts().passport;
    return doc;
}

void inputs_panel::RadioGroup1Click() {
    // Keeps RadioButton1Click from running if the button is toggled while the unit changes; the
    // blocker restores the signals on return.
    const QSignalBlocker bop_handler_off(ui->RadioButton1);
    results_.show_unit(mpa_shown(), ui->RadioButton1->isChecked());
}

void inputs_panel::RadioButton1Click() {
    const QSignalBlocker unit_handler_off(ui->RadioGroup1);
    const QSignalBlocker bop_handler_off(ui->RadioButton1);
    results_.chart_control().show_bop_line(ui->RadioButton1->isChecked());
}

input_tables inputs_panel::tables() const {
    return {ui->StringGrid1->texts(), ui->StringGrid2->texts()};
}

void inputs_panel::show_tables(const input_tables& tables) {
    ui->StringGrid1->set_texts(tables.gradients);
    ui->StringGrid2->set_texts(tables.gauges);
}

void inputs_panel::clear_tables() {
    ui->StringGrid1->clear_cells();
    ui->StringGrid2->clear_cells();
}

void inputs_panel::recalc_tables() {
    recalc_tab_plast();
    recalc_tab_manom();
}

QString inputs_panel::table_file() const {
    return ui->Edit8->text();
}

void inputs_panel::show_table_file(const QString& path) {
    ui->Edit8->setText(path);
}

io::ini_file inputs_panel::controls_ini(const std::array<double, 3>& default_gradients) {
    return widgets::inputs_to_ini(stored_inputs(), unit_selector(), default_gradients);
}

void inputs_panel::put_controls_ini(const io::ini_file& file, const io::casing_catalogue& catalogue,
                                    std::array<double, 3>& default_gradients) {
    widgets::inputs_from_ini(file, stored_inputs(), unit_selector(), catalogue, default_gradients);
    // Which threads are enabled depends on the pipe each list chooses, so this waits until the
    // file's choices are in.
    for (int string = 0; string < string_count; ++string)
        enable_threads(pipe_of(string));
}

const std::vector<widgets::stored_input>& inputs_panel::stored_inputs() const {
    return inputs_;
}

// Both callbacks capture this panel, so the selector must not outlive it.
widgets::unit_selector inputs_panel::unit_selector() {
    // Another unit is taken as the user's click would take it.
    return {[this] { return ui->RadioGroup1->item_index(); },
            [this](int unit) {
                ui->RadioGroup1->set_item_index(unit);
                RadioGroup1Click();
            }};
}

bool inputs_panel::mpa_shown() const {
    return ui->RadioGroup1->item_index() != 0;
}

void inputs_panel::BitBtn7Click() {
    // The dialog edits this copy, refreshed at each opening, so a cancelled edit leaves the well
    // untouched and is not seen next time.
    gradients_draft_ = well_.parts().default_gradients;
    form3_->FormCreate();
    // document_step first commits whatever was typed in the panel, so undoing the gradients does
    // not also undo that typing.
    if (dialogs::ask().exec(form3_) == QDialog::Accepted)
        document_step([this] { return well_.set_default_gradients(gradients_draft_); });
}
