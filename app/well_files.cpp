#include "app/well_files.h"

#include "app/error_report.h"
#include "app/program_paths.h"
#include "app/recent_wells.h"
#include "app/result_tabs.h"
#include "charts/chart_scaling.h"
#include "charts/line_graphs.h"
#include "checks/load_case.h"
#include "dialogs/passport_dialog.h"
#include "dialogs/report_dialog.h"
#include "dialogs/user_dialogs.h"
#include "io/case_entries.h"
#include "io/group_file.h"
#include "io/native_path.h"
#include "io/passport_entries.h"
#include "io/section_entries.h"
#include "io/settings_folder.h"
#include "io/settings_groups.h"
#include "io/well_file.h"
#include "report/well_report.h"
#include "xlsx/excel_export.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>
#include <qcustomplot.h>

namespace {

const QString table_filter = QStringLiteral("ini file (*.ini)");
const QString ini_suffix = QStringLiteral("ini");
const QString program_title = QStringLiteral(" — Проверка обсадных колонн");
const QString new_well_name = QStringLiteral("Новая скважина");
const QString open_filter =
    QStringLiteral("Скважина (*.well.ini);;Папка скважины (input.ini);;Файлы ini (*.ini)");
// A well file under a folder file's name would be read as that file of its folder.
const QString save_filter = QStringLiteral("Скважина (*.well.ini)");
// Without its dot: the dialog adds it to a name typed without one.
const QString well_suffix = io::well_file_suffix.mid(1);

// The well file's name without ".well.ini" (or ".ini"), as the title and the question name it.
QString well_file_name(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const QString& suffix : {io::well_file_suffix, QStringLiteral(".ini")}) {
        if (name.endsWith(suffix, Qt::CaseInsensitive) && name.size() > suffix.size())
            return name.chopped(suffix.size());
    }
    return name;
}

// The name of a file of a well's folder, when the path is one; empty otherwise.
QString folder_file_name(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const QString& folder_file : {io::catalogue_file, io::default_catalogue_file,
                                       io::tables_file, io::inputs_file, io::lines_file}) {
        if (name.compare(folder_file, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

// The well's name as a file name: no folder separator in it.
QString file_name_of(QString well) {
    return well.replace(QLatin1Char('/'), QLatin1Char('_'))
               .replace(QLatin1Char('\\'), QLatin1Char('_')) +
           io::well_file_suffix;
}

// The report is named after the well, so the reports of several wells stand side by side:
// the well's folder, else its table file, else a general name.
QString report_file_name(const QString& well_folder, const QString& table_file) {
    QString name = well_folder.isEmpty() ? QString() : QDir(well_folder).dirName();
    if (name.isEmpty() && !table_file.isEmpty())
        name = QFileInfo(table_file).completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("отчет");
    return name + QStringLiteral(".pdf");
}

} // namespace

well_files::well_files(QWidget* window, const program_paths& paths, document::well_document& well,
                       result_tabs& results, window_inputs& inputs)
    : window_(window), paths_(paths), well_(well), results_(results), inputs_(inputs) {}

io::ini_file well_files::ini_of(int mode) {
    switch (mode) {
    case 0:
        return io::catalogue_to_ini(well_.parts().catalogue);
    case 2: {
        const input_tables tables = inputs_.tables();
        return io::tables_to_ini(tables.gradients, tables.gauges);
    }
    case 3: {
        const document::well_parts& parts = well_.parts();
        io::ini_file inputs = inputs_.controls_ini(parts.default_gradients);
        io::sections_to_ini(inputs, inputs_.current_well().inputs);
        io::passport_to_ini(inputs, parts.passport);
        io::cases_to_ini(inputs, parts.cases_on, parts.case_inputs);
        return inputs;
    }
    default:
        break;
    }
    return charts::lines_to_ini(results_.charts().lines, inputs_.mpa_shown());
}

void well_files::save_ini(int mode, const QString& file_name) {
    ini_of(mode).write(file_name);
}

void well_files::load_ini(int mode, const QString& file_name) {
    put_ini(mode, io::ini_file::read(file_name), file_name);
}

void well_files::put_ini(int mode, const io::ini_file& file, const QString& file_name) {
    QStringList notes;
    // What is read of the parts no control holds: no step, as a load is none.
    document::well_parts loaded = well_.parts();
    switch (mode) {
    case 0:
        loaded.catalogue = io::catalogue_from_ini(file, &notes);
        well_.load(std::move(loaded));
        break;
    case 2: {
        input_tables tables = inputs_.tables();
        io::tables_from_ini(file, tables.gradients, tables.gauges, &notes);
        inputs_.show_tables(tables);
        break;
    }
    case 3:
        inputs_.put_controls_ini(file, loaded);
        loaded.strings = stored_sections(file, &notes);
        loaded.passport = io::passport_from_ini(file);
        loaded.cases_on = io::cases_from_ini(file, checks::optional_case_ids());
        loaded.case_inputs = io::case_inputs_from_ini(file);
        well_.load(std::move(loaded));
        results_.mark_out_of_date();
        break;
    case 4: {
        // Keys the file lacks keep the lines as they are: the unit switch has just shown the
        // lines of its unit.
        const charts::chart_set& set = results_.charts();
        const bool mpa = inputs_.mpa_shown();
        charts::apply_settings(
            io::lines_from_ini(file, charts::settings_of(set.lines, mpa)), set.lines, mpa,
            [&set](int chart, int k, bool on) { charts::set_line_active(set, chart, k, on); });
        for (int chart = 1; chart <= calc::chart_count; ++chart)
            set.chart(chart)->replot(QCustomPlot::rpQueuedReplot);
        break;
    }
    default:
        break;
    }
    if (!notes.isEmpty())
        dialogs::ask().error(window_, io::incomplete_read_message(file_name, notes));
}

std::array<document::string_layout, 2> well_files::stored_sections(const io::ini_file& file,
                                                                   QStringList* notes) const {
    calc::well_inputs stored;
    io::sections_from_ini(file, well_.parts().catalogue, stored, notes);
    std::array<document::string_layout, 2> layouts;
    for (std::size_t string = 0; string < layouts.size(); ++string)
        layouts[string] = {std::move(stored.strings[string].sections),
                           stored.strings[string].designed};
    return layouts;
}

void well_files::load_tables() {
    const QString path =
        dialogs::ask().open_file_name(window_, paths_.dialog_folder(), table_filter, ini_suffix);
    if (path.isEmpty())
        return;
    // Read before clearing: a mistyped name must not cost the engineer the tables.
    const io::ini_file file =
        io::read_group_file(path, io::settings_group::tables, io::ini_file::when_absent::error);
    inputs_.show_table_file(path);
    // The file holds both tables whole: no row shown before stays.
    inputs_.clear_tables();
    put_ini(2, file, path);
    inputs_.recalc_tables();
    dialogs::ask().information(window_, QStringLiteral("загружен файл ") + path);
}

void well_files::save_tables() {
    const QString path =
        dialogs::ask().save_file_name(window_, paths_.dialog_folder(), table_filter, ini_suffix);
    if (path.isEmpty())
        return;
    inputs_.recalc_tables();
    save_ini(2, path);
    inputs_.show_table_file(path);
    dialogs::ask().information(window_, QStringLiteral("сохранен файл ") + path);
}

void well_files::export_tables() {
    const QString workbook_template = paths_.shipped_file(QStringLiteral("obj_plast.xlsx"));
    const QString path =
        dialogs::ask().save_file_name(window_, paths_.dialog_folder(),
                                      QStringLiteral("xlsx file (*.xlsx)"), QStringLiteral("xlsx"));
    if (path.isEmpty())
        return;
    const input_tables tables = inputs_.tables();
    xlsx::excel_export(workbook_template.toStdString(), path.toStdString(), tables.gradients,
                       tables.gauges);
    dialogs::ask().information(window_, QStringLiteral("сохранен файл ") + path);
}

void well_files::save_folder() {
    const QString chosen =
        dialogs::ask().folder(window_, QStringLiteral("Выберите папку сохранения"));
    if (chosen.isEmpty())
        return;
    // A passport loaded from a file in another encoding may hold what the inputs file cannot.
    io::refuse_unstorable_passport(well_.parts().passport);
    // All four or none: a catalogue replaced alone would let the old inputs' pipe numbers
    // point at other pipes.
    io::write_file_set(chosen, {{io::catalogue_file, ini_of(0).to_bytes()},
                                {io::tables_file, ini_of(2).to_bytes()},
                                {io::inputs_file, ini_of(3).to_bytes()},
                                {io::lines_file, ini_of(4).to_bytes()}});
    well_stored(QString(), chosen, false);
    dialogs::ask().information(window_, QStringLiteral("сохранено"));
}

void well_files::load_folder() {
    if (!settle_unsaved_changes(dialogs::save_answer::cancel))
        return;
    const QString chosen =
        dialogs::ask().folder(window_, QStringLiteral("Выберете папку загрузки"));
    if (chosen.isEmpty())
        return;
    if (const QString problem = io::folder_load_problem(chosen); !problem.isEmpty())
        throw io::file_error(problem.toStdString());
    // Every file is read before anything changes, so one that cannot be read, or is of another
    // kind, leaves the well as it was.
    put_well(io::read_well_folder(chosen), chosen);
}

void well_files::add_well_commands(QMenu* menu) {
    struct command {
        const char* text;
        QKeySequence keys;
        std::function<void()> run;
    };
    const command commands[] = {
        {"Новая скважина", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { new_well(); }},
        {"Открыть скважину…", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { open_well(); }},
        {"Сохранить скважину…", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save_well(false); }},
        {"Сохранить скважину как…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         [this] { save_well(true); }},
    };
    for (const command& c : commands) {
        QAction* action = menu->addAction(QString::fromUtf8(c.text));
        action->setShortcut(c.keys);
        // The shortcuts work wherever the focus is in the window, with the menu closed.
        window_->addAction(action);
        connect(action, &QAction::triggered, this, reporting_errors(window_, c.run));
    }
}

void well_files::add_recent_wells(QMenu* menu) {
    recent_menu_ = menu;
    // Another window of the program may have changed the list since.
    connect(recent_menu_, &QMenu::aboutToShow, this, [this] { fill_recent_menu(); });
}

void well_files::start_new_well() {
    // A step may also have brought back another name (the passport's, or the file's of a well
    // "Очис" replaced).
    connect(&well_.history(), &QUndoStack::cleanChanged, this, [this] { show_title(); });
    connect(&well_.history(), &QUndoStack::indexChanged, this, [this] { show_title(); });
    well_stored(QString(), QString(), true);
}

void well_files::fill_recent_menu() {
    recent_menu_->clear();
    const QStringList paths = recent_wells().paths();
    recent_menu_->setEnabled(!paths.isEmpty());
    for (const QString& path : paths) {
        QAction* action = recent_menu_->addAction(path);
        connect(action, &QAction::triggered, this,
                reporting_errors(window_, [this, path] { open_recent_well(path); }));
    }
}

QString well_files::well_name() const {
    const document::well_parts& parts = well_.parts();
    const QString passport_well = QString::fromStdString(parts.passport.well).trimmed();
    if (!passport_well.isEmpty())
        return passport_well;
    if (!parts.place.file.isEmpty())
        return well_file_name(parts.place.file);
    const QString folder =
        parts.place.folder.isEmpty() ? QString() : QDir(parts.place.folder).dirName();
    return folder.isEmpty() ? new_well_name : folder;
}

void well_files::show_title() {
    window_->setWindowTitle(well_name() + (well_.unsaved() ? QStringLiteral("*") : QString()) +
                            program_title);
}

void well_files::well_stored(const QString& file, const QString& folder, bool opened) {
    // The report is named after the folder only while the well is the folder's.
    well_.stored({file, folder}, opened);
    const QString stored = file.isEmpty() ? folder : file;
    if (!stored.isEmpty())
        recent_wells().add(stored);
    fill_recent_menu();
    show_title();
}

bool well_files::settle_unsaved_changes(dialogs::save_answer on_enter) {
    // The field being edited is left first, as a click on a button leaves it: its exit rule then
    // runs on this well, not on the one about to replace it (a shortcut or a menu keeps focus).
    if (QWidget* editing = window_->focusWidget())
        editing->clearFocus();
    if (!well_.unsaved())
        return true;
    switch (dialogs::ask().save_changes(window_, well_name(), on_enter)) {
    case dialogs::save_answer::save:
        return save_well(false);
    case dialogs::save_answer::discard:
        return true;
    case dialogs::save_answer::cancel:
        break;
    }
    return false;
}

bool well_files::save_well(bool ask_name) {
    const document::well_place& place = well_.parts().place;
    QString path = place.file;
    if (ask_name || path.isEmpty()) {
        // The well's file, else one named after its folder beside it, else after the well in
        // the folder dialogs start in.
        QString proposed = place.file;
        if (proposed.isEmpty() && !place.folder.isEmpty())
            proposed = QDir(place.folder).absolutePath() + io::well_file_suffix;
        if (proposed.isEmpty())
            proposed = QDir(paths_.dialog_folder()).filePath(file_name_of(well_name()));
        path = dialogs::ask().save_file_name(window_, proposed, save_filter, well_suffix);
        if (path.isEmpty())
            return false;
        if (const QString taken = folder_file_name(path); !taken.isEmpty()) {
            dialogs::ask().error(
                window_, QStringLiteral("Файл скважины не сохраняется под именем ") + taken +
                             QStringLiteral(": так называется файл папки скважины. Выберите имя "
                                            "вида <скважина>.well.ini. Ничего не сохранено."));
            return false;
        }
    }
    // A passport loaded from a file in another encoding may hold what the file cannot.
    io::refuse_unstorable_passport(well_.parts().passport);
    io::write_file(path, io::well_file_bytes(ini_of(0), ini_of(2), ini_of(3), ini_of(4)));
    well_stored(path, QString(), false);
    dialogs::ask().information(window_, QStringLiteral("сохранен файл ") + path);
    return true;
}

void well_files::new_well() {
    if (!settle_unsaved_changes(dialogs::save_answer::cancel))
        return;
    well_.load(inputs_.startup_parts());
    inputs_.show_empty_well();
    well_stored(QString(), QString(), true);
}

void well_files::open_well() {
    if (!settle_unsaved_changes(dialogs::save_answer::cancel))
        return;
    const QString& file = well_.parts().place.file;
    const QString start = file.isEmpty() ? paths_.dialog_folder() : file;
    const QString path = dialogs::ask().open_file_name(window_, start, open_filter, well_suffix);
    if (path.isEmpty())
        return;
    put_well(io::read_well(path), path);
}

void well_files::open_recent_well(const QString& path) {
    if (!io::path_exists(path)) {
        recent_wells().remove(path);
        fill_recent_menu();
        dialogs::ask().error(window_,
                             QStringLiteral("Скважина ") + path +
                                 QStringLiteral(" не найдена; она убрана из списка недавних."));
        return;
    }
    if (settle_unsaved_changes(dialogs::save_answer::cancel))
        put_well(io::read_well(path), path);
}

void well_files::put_well(const io::stored_well& well, const QString& path) {
    // The well holds its tables whole: no row of the tables shown before stays.
    inputs_.clear_tables();
    // A well without a catalogue keeps the one in use.
    if (well.catalogue.present()) {
        put_ini(0, well.catalogue.settings, well.catalogue.source);
        inputs_.show_chosen_pipes();
    }
    put_ini(2, well.tables.settings, well.tables.source);
    put_ini(3, well.inputs.settings, well.inputs.source);
    put_ini(4, well.lines.settings, well.lines.source);
    inputs_.mark_implausible_inputs();
    const bool one_file = well.folder.isEmpty();
    well_stored(one_file ? path : QString(), well.folder, true);
    dialogs::ask().information(window_, one_file ? QStringLiteral("загружен файл ") + path
                                                 : QStringLiteral("загружено"));
}

io::drawn_well well_files::report_document() const {
    return {inputs_.current_well(),
            charts::lines_to_ini(results_.charts().lines, inputs_.mpa_shown())};
}

void well_files::write_report() {
    dialogs::report_dialog options(report_used_rows_only_, window_);
    if (dialogs::ask().exec(&options) != QDialog::Accepted)
        return;
    report_used_rows_only_ = options.used_rows_only();
    const QString folder = QFileInfo(last_report_folder_).isDir()
                               ? last_report_folder_
                               : program_paths::documents_folder();
    const QString proposed =
        QDir(folder).filePath(report_file_name(well_.parts().place.folder, inputs_.table_file()));
    const QString path = dialogs::ask().save_file_name(
        window_, proposed, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    report::write_well_report(report_document(), path,
                              report_used_rows_only_ ? report::table_rows::used
                                                     : report::table_rows::all);
    last_report_folder_ = QFileInfo(path).absolutePath();
    dialogs::ask().information(window_, QStringLiteral("сохранен файл ") + path);
}

void well_files::edit_passport() {
    if (!passport_dialog_)
        passport_dialog_ = new dialogs::passport_dialog(window_);
    passport_dialog_->edit(well_.parts().passport);
    if (dialogs::ask().exec(passport_dialog_) == QDialog::Accepted)
        inputs_.document_step([this] { return well_.set_passport(passport_dialog_->passport()); });
}
