// The main window's settings files and the commands that load and save them.
#include "app/form1.h"

#include "app/error_report.h"
#include "charts/chart_scaling.h"
#include "charts/line_graphs.h"
#include "checks/load_case.h"
#include "dialogs/form2.h"
#include "dialogs/form3.h"
#include "dialogs/user_dialogs.h"
#include "io/case_entries.h"
#include "io/group_file.h"
#include "io/ini_file.h"
#include "io/passport_entries.h"
#include "io/section_entries.h"
#include "io/settings_folder.h"
#include "io/settings_groups.h"
#include "io/well_file.h"
#include "ui_form1.h"
#include "widgets/input_settings.h"
#include "xlsx/excel_export.h"

#include <QFileInfo>

namespace {

const QString table_filter = QStringLiteral("ini file (*.ini)");
const QString ini_suffix = QStringLiteral("ini");

} // namespace

void TForm1::attach_dialogs(TForm2* form2, TForm3* form3, TForm4* form4) {
    form2_ = form2;
    form3_ = form3;
    results_->chart_control().attach_line_editor(form4);
}

void TForm1::connect_file_commands() {
    connect_clicks({
        {ui->BitBtn1, &TForm1::BitBtn1Click},
        {ui->BitBtn2, &TForm1::BitBtn2Click},
        {ui->BitBtn3, &TForm1::BitBtn3Click},
        {ui->BitBtn34, &TForm1::BitBtn34Click},
        {ui->BitBtn35, &TForm1::BitBtn35Click},
        {ui->BitBtn5, &TForm1::BitBtn5Click},
        {ui->BitBtn6, &TForm1::BitBtn6Click},
        {ui->BitBtn7, &TForm1::BitBtn7Click},
        {ui->BitBtn29, &TForm1::BitBtn29Click},
    });
    connect(ui->ComboBox1, &QComboBox::activated, this,
            reporting_errors(this, [this] { ComboBox1Select(); }));
    connect(ui->ComboBox2, &QComboBox::activated, this,
            reporting_errors(this, [this] { ComboBox2Select(); }));
    forget_designs_on_edits();
    // Activated only: a thread set by a load keeps the joint strength the file holds.
    for (int string = 0; string < string_count; ++string) {
        connect(pipe_of(string).thread, &QComboBox::activated, this,
                reporting_errors(this, [this, string] { thread_select(pipe_of(string)); }));
    }
}

io::ini_file TForm1::ini_of(int mode) {
    switch (mode) {
    case 0:
        return io::catalogue_to_ini(document_.parts().catalogue);
    case 2:
        return io::tables_to_ini(ui->StringGrid1->texts(), ui->StringGrid2->texts());
    case 3: {
        const document::well_parts& parts = document_.parts();
        io::ini_file inputs =
            widgets::inputs_to_ini(stored_inputs(), unit_selector(), parts.default_gradients);
        io::sections_to_ini(inputs, gather_inputs());
        io::passport_to_ini(inputs, parts.passport);
        io::cases_to_ini(inputs, parts.cases_on);
        return inputs;
    }
    default:
        break;
    }
    return charts::lines_to_ini(chart_lines(), mpa_shown());
}

void TForm1::save_ini(int mode, const QString& file_name) {
    ini_of(mode).write(file_name);
}

void TForm1::load_ini(int mode, const QString& file_name) {
    put_ini(mode, io::ini_file::read(file_name), file_name);
}

void TForm1::put_ini(int mode, const io::ini_file& file, const QString& file_name) {
    QStringList notes;
    // What is read of the parts no control holds: no step, as a load is none.
    document::well_parts loaded = document_.parts();
    switch (mode) {
    case 0:
        loaded.catalogue = io::catalogue_from_ini(file, &notes);
        document_.load(std::move(loaded));
        break;
    case 2: {
        calc::grid_texts gradients = ui->StringGrid1->texts();
        calc::grid_texts gauges = ui->StringGrid2->texts();
        io::tables_from_ini(file, gradients, gauges, &notes);
        ui->StringGrid1->set_texts(gradients);
        ui->StringGrid2->set_texts(gauges);
        break;
    }
    case 3:
        widgets::inputs_from_ini(file, stored_inputs(), unit_selector(), loaded.catalogue,
                                 loaded.default_gradients);
        for (int string = 0; string < string_count; ++string)
            enable_threads(pipe_of(string));
        loaded.strings = stored_sections(file, &notes);
        loaded.passport = io::passport_from_ini(file);
        loaded.cases_on = io::cases_from_ini(file, checks::optional_case_ids());
        document_.load(std::move(loaded));
        results_->mark_out_of_date();
        break;
    case 4:
        // Keys the file lacks keep the lines as they are: the unit switch has just shown the
        // lines of its unit.
        charts::apply_settings(
            io::lines_from_ini(file, charts::settings_of(chart_lines(), mpa_shown())),
            chart_lines(), mpa_shown(), [this](int chart, int k, bool on) {
                charts::set_line_active(results_->charts(), chart, k, on);
            });
        for (int chart = 1; chart <= calc::chart_count; ++chart)
            results_->charts().chart(chart)->replot(QCustomPlot::rpQueuedReplot);
        break;
    default:
        break;
    }
    if (!notes.isEmpty())
        dialogs::ask().error(this, io::incomplete_read_message(file_name, notes));
}

const std::vector<widgets::stored_input>& TForm1::stored_inputs() const {
    return inputs_;
}

widgets::unit_selector TForm1::unit_selector() {
    // Another unit is taken as the user's click would take it.
    return {[this] { return ui->RadioGroup1->item_index(); },
            [this](int unit) {
                ui->RadioGroup1->set_item_index(unit);
                RadioGroup1Click();
            }};
}

bool TForm1::mpa_shown() const {
    return ui->RadioGroup1->item_index() != 0;
}

charts::chart_lines TForm1::chart_lines() const {
    charts::chart_lines lines;
    for (int mode = 1; mode <= calc::chart_count; ++mode)
        lines[static_cast<std::size_t>(mode - 1)] = results_->charts().curv(mode);
    return lines;
}

void TForm1::BitBtn5Click() {
    const QString path =
        dialogs::ask().open_file_name(this, paths_.dialog_folder(), table_filter, ini_suffix);
    if (path.isEmpty())
        return;
    // Read before clearing: a mistyped name must not cost the engineer the tables.
    const io::ini_file file =
        io::read_group_file(path, io::settings_group::tables, io::ini_file::when_absent::error);
    ui->Edit8->setText(path);
    // The file holds both tables whole: no row shown before stays.
    ui->StringGrid1->clear_cells();
    ui->StringGrid2->clear_cells();
    put_ini(2, file, path);
    recalc_tab_plast();
    recalc_tab_manom();
    dialogs::ask().information(this, QStringLiteral("загружен файл ") + path);
}

void TForm1::BitBtn6Click() {
    const QString path =
        dialogs::ask().save_file_name(this, paths_.dialog_folder(), table_filter, ini_suffix);
    if (path.isEmpty())
        return;
    recalc_tab_plast();
    recalc_tab_manom();
    save_ini(2, path);
    ui->Edit8->setText(path);
    dialogs::ask().information(this, QStringLiteral("сохранен файл ") + path);
}

void TForm1::BitBtn7Click() {
    gradients_draft_ = document_.parts().default_gradients;
    form3_->FormCreate();
    if (dialogs::ask().exec(form3_) == QDialog::Accepted)
        document_step([this] { return document_.set_default_gradients(gradients_draft_); });
}

void TForm1::BitBtn13Click() {
    const QString chosen = dialogs::ask().folder(this, QStringLiteral("Выберите папку сохранения"));
    if (chosen.isEmpty())
        return;
    // A passport loaded from a file in another encoding may hold what the inputs file cannot.
    io::refuse_unstorable_passport(document_.parts().passport);
    // All four or none: a catalogue replaced alone would let the old inputs' pipe numbers
    // point at other pipes.
    io::write_file_set(chosen, {{io::catalogue_file, ini_of(0).to_bytes()},
                                {io::tables_file, ini_of(2).to_bytes()},
                                {io::inputs_file, ini_of(3).to_bytes()},
                                {io::lines_file, ini_of(4).to_bytes()}});
    well_stored(QString(), chosen, false);
    dialogs::ask().information(this, QStringLiteral("сохранено"));
}

void TForm1::BitBtn14Click() {
    if (!settle_unsaved_changes(dialogs::save_answer::cancel))
        return;
    const QString chosen = dialogs::ask().folder(this, QStringLiteral("Выберете папку загрузки"));
    if (chosen.isEmpty())
        return;
    if (const QString problem = io::folder_load_problem(chosen); !problem.isEmpty())
        throw io::file_error(problem.toStdString());
    // Every file is read before anything changes, so one that cannot be read, or is of another
    // kind, leaves the well as it was.
    put_well(io::read_well_folder(chosen), chosen);
}

void TForm1::BitBtn29Click() {
    const QString workbook_template = paths_.shipped_file(QStringLiteral("obj_plast.xlsx"));
    const QString path = dialogs::ask().save_file_name(
        this, paths_.dialog_folder(), QStringLiteral("xlsx file (*.xlsx)"), QStringLiteral("xlsx"));
    if (path.isEmpty())
        return;
    xlsx::excel_export(workbook_template.toStdString(), path.toStdString(),
                       ui->StringGrid1->texts(), ui->StringGrid2->texts());
    dialogs::ask().information(this, QStringLiteral("сохранен файл ") + path);
}
