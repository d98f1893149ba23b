// The inputs' casing catalogue and the choice of the two strings.
#include "app/inputs_panel.h"

#include "app/error_report.h"
#include "app/pipe_list_filter.h"
#include "app/program_paths.h"
#include "dialogs/form2.h"
#include "dialogs/user_dialogs.h"
#include "io/chosen_pipe.h"
#include "io/pipe_search.h"
#include "io/settings_folder.h"
#include "io/settings_groups.h"
#include "ui_form1.h"

#include <QAbstractItemView>
#include <QDir>
#include <QScrollBar>
#include <QStandardItemModel>

#include <optional>
#include <string>
#include <utility>

void inputs_panel::fill_string_lists() {
    // Both lists rebuilt from the catalogue, each showing the pipe the document chose in it.
    for (QComboBox* list : {ui->ComboBox1, ui->ComboBox2}) {
        // Items are appended in catalogue order with none skipped, so an item's index is also its
        // catalogue row. chosen_row and the typing filter both count on that.
        list->clear();
        for (const io::casing_entry& entry : well_.parts().catalogue)
            list->addItem(QString::fromStdString(entry[io::casing_entry::label]));
        // Clearing the list dropped its current item, so the choice is put back from the
        // document's datum.
        widgets::show_state(list, datum(list));
        // The open list is as wide as its longest label, however narrow the closed box.
        list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) +
                                      list->view()->verticalScrollBar()->sizeHint().width());
    }
}

void inputs_panel::filter_string_lists() {
    for (QComboBox* list : {ui->ComboBox1, ui->ComboBox2}) {
        // The filter makes itself a child of the list, which deletes it, so the pointer is not
        // kept. The catalogue is read again at each search. The rows found serve as item indices,
        // so the lists have to be refilled whenever the catalogue changes.
        new pipe_list_filter(list, [this](const QString& typed) {
            return io::matching_pipe_rows(well_.parts().catalogue, typed.toStdString());
        });
    }
}

// The widgets are given by position, in the order of pipe_controls' members, so both returns must
// follow any change of that order. String 0 takes the first set and any other number the second.
inputs_panel::pipe_controls inputs_panel::pipe_of(int string) const {
    if (string == 0)
        return {ui->ComboBox1, ui->Edit21, ui->Edit22, ui->Edit26,
                ui->ComboBox3, ui->Edit27, ui->Edit28, ui->Edit29};
    return {ui->ComboBox2, ui->Edit23, ui->Edit24, ui->Edit31,
            ui->ComboBox4, ui->Edit32, ui->Edit33, ui->Edit34};
}

// The list's datum is a row number held as text, with -1 for no pipe. Callers have to expect a
// null pointer and test it before using the row.
const io::casing_entry* inputs_panel::chosen_row(const pipe_controls& pipe) const {
    return io::row_at(well_.parts().catalogue, datum(pipe.list).toInt());
}

// Refills the string's fields from the row its list shows. The thread is read first because
// show_pipe overwrites it: thread 2 is passed on as a thread to keep, while -1 is passed as none.
void inputs_panel::string_select(const pipe_controls& pipe) {
    const int thread = datum(pipe.thread).toInt();
    show_pipe(pipe, io::pipe_from_row_keeping(
                        chosen_row(pipe), thread >= 0 ? std::optional<int>(thread) : std::nullopt));
}

void inputs_panel::show_pipe(const pipe_controls& pipe, const calc::pipe_section& section) {
    const std::pair<QWidget*, const std::string&> fields[] = {
        {pipe.collapse, section.collapse},     {pipe.burst, section.burst},
        {pipe.weight, section.weight},         {pipe.joint_strength, section.joint_strength},
        {pipe.body_yield, section.body_yield}, {pipe.yield_strength, section.yield_strength},
    };
    for (const auto& [field, text] : fields)
        put(field, QString::fromStdString(text));
    // Switches the thread items by the row the list shows, so a caller sets pipe.list before it
    // calls show_pipe. A section without a thread then shows as -1.
    enable_threads(pipe);
    put(pipe.thread, QString::number(section.thread.value_or(-1)));
}

// The cast holds while the thread list keeps the model QComboBox makes for itself; a model of
// another class set on it would break this. With no pipe chosen every thread is switched off.
void inputs_panel::enable_threads(const pipe_controls& pipe) {
    // The list's own model: an item of it can be switched off.
    auto* threads = static_cast<QStandardItemModel*>(pipe.thread->model());
    const io::casing_entry* row = chosen_row(pipe);
    for (int thread = 0; thread < threads->rowCount(); ++thread)
        threads->item(thread)->setEnabled(row && io::has_joint_strength(*row, thread));
}

void inputs_panel::thread_select(const pipe_controls& pipe) {
    const io::casing_entry* row = chosen_row(pipe);
    const int thread = datum(pipe.thread).toInt();
    put(pipe.joint_strength,
        QString::fromStdString(row ? io::joint_strength_of(*row, thread >= 0
                                                                     ? std::optional<int>(thread)
                                                                     : std::nullopt)
                                   : std::string()));
}

void inputs_panel::show_chosen_pipes() {
    // The guard lives to the end of the function, so it covers the fields written for both
    // strings.
    const document::well_document::no_step load(well_);
    ComboBox1Select();
    ComboBox2Select();
}

void inputs_panel::ComboBox1Select() {
    string_select(pipe_of(0));
}
void inputs_panel::ComboBox2Select() {
    string_select(pipe_of(1));
}

void inputs_panel::BitBtn1Click() {
    clear_choice(0);
}

void inputs_panel::BitBtn2Click() {
    clear_choice(1);
}

void inputs_panel::clear_choice(int string) {
    user_change([this, string] {
        // The list goes to -1 first, since string_select reads the row back from it.
        put(pipe_of(string).list, QStringLiteral("-1"));
        string_select(pipe_of(string));
    });
}

void inputs_panel::BitBtn3Click() {
    // The draft is copied afresh at every opening, so changes left in it by a cancelled dialog are
    // not carried into the next one.
    catalogue_draft_ = well_.parts().catalogue;
    form2_->FormCreate();
    if (dialogs::ask().exec(form2_) != QDialog::Accepted)
        return;
    // The lists follow the catalogue; the pipes they select give their fields anew.
    document_step([this] { well_.set_catalogue(catalogue_draft_); },
                  [this] {
                      ComboBox1Select();
                      ComboBox2Select();
                  });
    // Written after the step, so the file gets the catalogue the well now holds.
    // program_paths::startup_catalogue looks for this same file before it turns to the shipped
    // one.
    io::catalogue_to_ini(well_.parts().catalogue)
        .write(paths_.own_file_for_writing(io::catalogue_file));
}
