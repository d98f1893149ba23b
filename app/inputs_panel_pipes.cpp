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
    // Both lists rebuilt from the catalogue. Each re-selects the entry it showed by its label,
    // as a position may now hold another pipe with other limits; a pipe that is gone selects
    // nothing, so no choice can address a missing entry.
    for (QComboBox* list : {ui->ComboBox1, ui->ComboBox2}) {
        const int chosen = list->currentIndex();
        const QString label = chosen >= 0 ? list->itemText(chosen) : QString();
        list->clear();
        for (const io::casing_entry& entry : well_.parts().catalogue)
            list->addItem(QString::fromStdString(entry[io::casing_entry::label]));
        const bool same_place =
            chosen >= 0 && chosen < list->count() && list->itemText(chosen) == label;
        list->setCurrentIndex(same_place ? chosen : label.isEmpty() ? -1 : list->findText(label));
        // The open list is as wide as its longest label, however narrow the closed box.
        list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) +
                                      list->view()->verticalScrollBar()->sizeHint().width());
    }
}

void inputs_panel::filter_string_lists() {
    for (QComboBox* list : {ui->ComboBox1, ui->ComboBox2}) {
        new pipe_list_filter(list, [this](const QString& typed) {
            return io::matching_pipe_rows(well_.parts().catalogue, typed.toStdString());
        });
    }
}

inputs_panel::pipe_controls inputs_panel::pipe_of(int string) const {
    if (string == 0)
        return {ui->ComboBox1, ui->Edit21, ui->Edit22, ui->Edit26,
                ui->ComboBox3, ui->Edit27, ui->Edit28, ui->Edit29};
    return {ui->ComboBox2, ui->Edit23, ui->Edit24, ui->Edit31,
            ui->ComboBox4, ui->Edit32, ui->Edit33, ui->Edit34};
}

const io::casing_entry* inputs_panel::chosen_row(const pipe_controls& pipe) const {
    return io::row_at(well_.parts().catalogue, pipe.list->currentIndex());
}

void inputs_panel::string_select(const pipe_controls& pipe) {
    const int thread = pipe.thread->currentIndex();
    show_pipe(pipe, io::pipe_from_row_keeping(
                        chosen_row(pipe), thread >= 0 ? std::optional<int>(thread) : std::nullopt));
}

void inputs_panel::show_pipe(const pipe_controls& pipe, const calc::pipe_section& section) {
    const std::pair<QLineEdit*, const std::string&> fields[] = {
        {pipe.collapse, section.collapse},     {pipe.burst, section.burst},
        {pipe.weight, section.weight},         {pipe.joint_strength, section.joint_strength},
        {pipe.body_yield, section.body_yield}, {pipe.yield_strength, section.yield_strength},
    };
    for (const auto& [field, text] : fields)
        field->setText(QString::fromStdString(text));
    enable_threads(pipe);
    pipe.thread->setCurrentIndex(section.thread.value_or(-1));
}

void inputs_panel::enable_threads(const pipe_controls& pipe) {
    // The list's own model: an item of it can be switched off.
    auto* threads = static_cast<QStandardItemModel*>(pipe.thread->model());
    const io::casing_entry* row = chosen_row(pipe);
    for (int thread = 0; thread < threads->rowCount(); ++thread)
        threads->item(thread)->setEnabled(row && io::has_joint_strength(*row, thread));
}

void inputs_panel::thread_select(const pipe_controls& pipe) {
    const io::casing_entry* row = chosen_row(pipe);
    const int thread = pipe.thread->currentIndex();
    pipe.joint_strength->setText(QString::fromStdString(
        row ? io::joint_strength_of(*row, thread >= 0 ? std::optional<int>(thread) : std::nullopt)
            : std::string()));
}

void inputs_panel::show_chosen_pipes() {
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
    ui->ComboBox1->setCurrentIndex(-1);
    ComboBox1Select();
}

void inputs_panel::BitBtn2Click() {
    ui->ComboBox2->setCurrentIndex(-1);
    ComboBox2Select();
}

void inputs_panel::BitBtn3Click() {
    catalogue_draft_ = well_.parts().catalogue;
    form2_->FormCreate();
    if (dialogs::ask().exec(form2_) != QDialog::Accepted)
        return;
    // The lists follow the catalogue; the pipes they select give their fields anew.
    document_step([this] { return well_.set_catalogue(catalogue_draft_); },
                  [this] {
                      ComboBox1Select();
                      ComboBox2Select();
                  });
    io::catalogue_to_ini(well_.parts().catalogue)
        .write(paths_.own_file_for_writing(io::catalogue_file));
}
