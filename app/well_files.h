#pragma once

#include "app/window_inputs.h"
#include "document/well_document.h"
#include "io/drawn_well.h"
#include "io/ini_file.h"

#include <QObject>
#include <QString>

#include <array>

class QMenu;
class QWidget;
class program_paths;
class result_tabs;
namespace dialogs {
class passport_dialog;
enum class save_answer;
} // namespace dialogs
namespace io {
struct stored_well;
}

// The well's files: the settings groups (0 catalogue, 2 tables, 3 inputs, 4 chart lines), the
// table file, the folder of four files, the well in one file and the recent wells, the window's
// title and the question before unsaved changes would be lost, the report and the passport it
// names.
class well_files : public QObject {
    Q_OBJECT
public:
    // Messages and dialogs go over window, whose title names the well.
    well_files(QWidget* window, const program_paths& paths, document::well_document& well,
               result_tabs& results, window_inputs& inputs);

    io::ini_file ini_of(int mode);
    void save_ini(int mode, const QString& file_name);
    void load_ini(int mode, const QString& file_name);

    // The two tables from a table file, into one, and into a copy of the workbook template.
    void load_tables();
    void save_tables();
    void export_tables();
    // The four files of a folder.
    void save_folder();
    void load_folder();

    // "Открыть скважину…" (a well file, or a folder's input.ini), "Сохранить скважину…" (to the
    // well's file; ask_name, or a well without one, asks for it) and a well of the recent list.
    // A save returns false when the name was not given or is refused. "Новая скважина": an
    // empty well with a fresh history.
    void new_well();
    void open_well();
    bool save_well(bool ask_name);
    void open_recent_well(const QString& path);
    // The well commands, with their shortcuts in the whole window.
    void add_well_commands(QMenu* menu);
    // The recent wells, as the list is when the menu opens.
    void add_recent_wells(QMenu* menu);
    // The well shown is a new one, with an empty history; the title follows the history.
    void start_new_well();
    // Before the well would be replaced or closed: true to go on (saved, or dropped by the
    // user), false to stop. Enter in the question answers on_enter.
    bool settle_unsaved_changes(dialogs::save_answer on_enter);
    // The window's title names the well and marks unsaved changes.
    void show_title();

    // The report of the whole well; "Паспорт скважины…": who and what the report is for.
    void write_report();
    void edit_passport();
    io::drawn_well report_document() const;

private:
    // load_ini for a file already read; file_name names it in messages.
    void put_ini(int mode, const io::ini_file& file, const QString& file_name);
    // The sections the inputs file holds beyond each string's lowest one; a stored value it
    // cannot take adds a note naming it.
    std::array<document::string_layout, 2> stored_sections(const io::ini_file& file,
                                                           QStringList* notes) const;
    // Takes over a well read whole before from path (see io::read_well); a well file replaces
    // the tables.
    void put_well(const io::stored_well& well, const QString& path);
    // The window now shows the well file or the folder as saved: no unsaved changes, a fresh
    // undo history when it was opened, the title and the recent list follow.
    void well_stored(const QString& file, const QString& folder, bool opened);
    // The passport's well, else the name of the well's file or folder, else a new well's.
    QString well_name() const;
    void fill_recent_menu();

    QWidget* window_;
    const program_paths& paths_;
    document::well_document& well_;
    result_tabs& results_;
    window_inputs& inputs_;
    QMenu* recent_menu_ = nullptr;
    dialogs::passport_dialog* passport_dialog_ = nullptr;
    QString last_report_folder_;
    // The report dialog's choice, kept for the session.
    bool report_used_rows_only_ = false;
};
