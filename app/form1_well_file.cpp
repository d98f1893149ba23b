// The well in one file, the recent wells, the window's title and the question before unsaved
// changes would be lost.
#include "app/form1.h"

#include "app/error_report.h"
#include "app/recent_wells.h"
#include "dialogs/user_dialogs.h"
#include "io/ini_file.h"
#include "io/native_path.h"
#include "io/passport_entries.h"
#include "io/settings_folder.h"
#include "io/well_file.h"
#include "ui_form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace {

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

} // namespace

void TForm1::connect_well_commands() {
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
    auto* menu = new QMenu(ui->BitBtn37);
    for (const command& c : commands) {
        QAction* action = menu->addAction(QString::fromUtf8(c.text));
        action->setShortcut(c.keys);
        // The shortcuts work wherever the focus is in the window, with the menu closed.
        addAction(action);
        connect(action, &QAction::triggered, this, reporting_errors(this, c.run));
    }
    add_case_switches(menu->addMenu(QStringLiteral("Расчетные случаи")));
    recent_menu_ = menu->addMenu(QStringLiteral("Недавние скважины"));
    // Another window of the program may have changed the list since.
    connect(recent_menu_, &QMenu::aboutToShow, this, [this] { fill_recent_menu(); });
    ui->BitBtn37->setMenu(menu);

    // A step may also have brought back another name (the passport's, or the file's of a well
    // "Очис" replaced).
    connect(&document_.history(), &QUndoStack::cleanChanged, this, [this] { show_title(); });
    connect(&document_.history(), &QUndoStack::indexChanged, this, [this] { show_title(); });
    well_stored(QString(), QString(), true);
}

void TForm1::fill_recent_menu() {
    recent_menu_->clear();
    const QStringList paths = recent_wells().paths();
    recent_menu_->setEnabled(!paths.isEmpty());
    for (const QString& path : paths) {
        QAction* action = recent_menu_->addAction(path);
        connect(action, &QAction::triggered, this,
                reporting_errors(this, [this, path] { open_recent_well(path); }));
    }
}

QString TForm1::well_name() const {
    const document::well_parts& parts = document_.parts();
    const QString passport_well = QString::fromStdString(parts.passport.well).trimmed();
    if (!passport_well.isEmpty())
        return passport_well;
    if (!parts.place.file.isEmpty())
        return well_file_name(parts.place.file);
    const QString folder =
        parts.place.folder.isEmpty() ? QString() : QDir(parts.place.folder).dirName();
    return folder.isEmpty() ? new_well_name : folder;
}

void TForm1::show_title() {
    setWindowTitle(well_name() + (has_unsaved_changes() ? QStringLiteral("*") : QString()) +
                   program_title);
}

void TForm1::well_stored(const QString& file, const QString& folder, bool opened) {
    // The report is named after the folder only while the well is the folder's.
    document_.stored({file, folder}, opened);
    const QString stored = file.isEmpty() ? folder : file;
    if (!stored.isEmpty())
        recent_wells().add(stored);
    fill_recent_menu();
    show_title();
}

bool TForm1::settle_unsaved_changes(dialogs::save_answer on_enter) {
    // The field being edited is left first, as a click on a button leaves it: its exit rule then
    // runs on this well, not on the one about to replace it (a shortcut or a menu keeps focus).
    if (QWidget* editing = focusWidget())
        editing->clearFocus();
    if (!has_unsaved_changes())
        return true;
    switch (dialogs::ask().save_changes(this, well_name(), on_enter)) {
    case dialogs::save_answer::save:
        return save_well(false);
    case dialogs::save_answer::discard:
        return true;
    case dialogs::save_answer::cancel:
        break;
    }
    return false;
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool go_on = false;
    // A save that fails keeps the window open with its message, so nothing is lost.
    reporting_errors(
        this, [this, &go_on] { go_on = settle_unsaved_changes(dialogs::save_answer::save); })();
    if (go_on)
        event->accept();
    else
        event->ignore();
}

bool TForm1::save_well(bool ask_name) {
    const document::well_place& place = document_.parts().place;
    QString path = place.file;
    if (ask_name || path.isEmpty()) {
        // The well's file, else one named after its folder beside it, else after the well in
        // the folder dialogs start in.
        QString proposed = place.file;
        if (proposed.isEmpty() && !place.folder.isEmpty())
            proposed = QDir(place.folder).absolutePath() + io::well_file_suffix;
        if (proposed.isEmpty())
            proposed = QDir(paths_.dialog_folder()).filePath(file_name_of(well_name()));
        path = dialogs::ask().save_file_name(this, proposed, save_filter, well_suffix);
        if (path.isEmpty())
            return false;
        if (const QString taken = folder_file_name(path); !taken.isEmpty()) {
            dialogs::ask().error(
                this, QStringLiteral("Файл скважины не сохраняется под именем ") + taken +
                          QStringLiteral(": так называется файл папки скважины. Выберите имя "
                                         "вида <скважина>.well.ini. Ничего не сохранено."));
            return false;
        }
    }
    // A passport loaded from a file in another encoding may hold what the file cannot.
    io::refuse_unstorable_passport(document_.parts().passport);
    io::write_file(path, io::well_file_bytes(ini_of(0), ini_of(2), ini_of(3), ini_of(4)));
    well_stored(path, QString(), false);
    dialogs::ask().information(this, QStringLiteral("сохранен файл ") + path);
    return true;
}

void TForm1::new_well() {
    if (!settle_unsaved_changes(dialogs::save_answer::cancel))
        return;
    document_.load(startup_parts());
    show_empty_well();
    well_stored(QString(), QString(), true);
}

void TForm1::open_well() {
    if (!settle_unsaved_changes(dialogs::save_answer::cancel))
        return;
    const QString& file = document_.parts().place.file;
    const QString start = file.isEmpty() ? paths_.dialog_folder() : file;
    const QString path = dialogs::ask().open_file_name(this, start, open_filter, well_suffix);
    if (path.isEmpty())
        return;
    put_well(io::read_well(path), path);
}

void TForm1::open_recent_well(const QString& path) {
    if (!io::path_exists(path)) {
        recent_wells().remove(path);
        fill_recent_menu();
        dialogs::ask().error(this,
                             QStringLiteral("Скважина ") + path +
                                 QStringLiteral(" не найдена; она убрана из списка недавних."));
        return;
    }
    if (settle_unsaved_changes(dialogs::save_answer::cancel))
        put_well(io::read_well(path), path);
}

void TForm1::put_well(const io::stored_well& well, const QString& path) {
    // The well holds its tables whole: no row of the tables shown before stays.
    ui->StringGrid1->clear_cells();
    ui->StringGrid2->clear_cells();
    // A well without a catalogue keeps the one in use.
    if (well.catalogue.present()) {
        put_ini(0, well.catalogue.settings, well.catalogue.source);
        ComboBox1Select();
        ComboBox2Select();
    }
    put_ini(2, well.tables.settings, well.tables.source);
    put_ini(3, well.inputs.settings, well.inputs.source);
    put_ini(4, well.lines.settings, well.lines.source);
    mark_implausible_inputs();
    const bool one_file = well.folder.isEmpty();
    well_stored(one_file ? path : QString(), well.folder, true);
    dialogs::ask().information(this, one_file ? QStringLiteral("загружен файл ") + path
                                              : QStringLiteral("загружено"));
}
