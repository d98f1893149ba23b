// The main window's casing catalogue and the choice of the two strings.
#include "app/form1.h"

#include "app/error_report.h"
#include "dialogs/form2.h"
#include "dialogs/user_dialogs.h"
#include "io/settings_folder.h"
#include "ui_form1.h"

#include <QAbstractItemView>
#include <QDir>
#include <QScrollBar>

void TForm1::fill_string_lists() {
    // Both lists rebuilt from the catalogue. Each re-selects the entry it showed by its label,
    // as a position may now hold another pipe with other limits; a pipe that is gone selects
    // nothing, so no choice can address a missing entry.
    for (QComboBox* list : {ui->ComboBox1, ui->ComboBox2}) {
        const int chosen = list->currentIndex();
        const QString label = chosen >= 0 ? list->itemText(chosen) : QString();
        list->clear();
        for (const io::casing_entry& entry : cols_mas_)
            list->addItem(QString::fromStdString(entry[io::casing_entry::label]));
        const bool same_place =
            chosen >= 0 && chosen < list->count() && list->itemText(chosen) == label;
        list->setCurrentIndex(same_place ? chosen : label.isEmpty() ? -1 : list->findText(label));
        // The open list is as wide as its longest label, however narrow the closed box.
        list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) +
                                      list->view()->verticalScrollBar()->sizeHint().width());
    }
}

void TForm1::string_select(QComboBox* list, QLineEdit* collapse, QLineEdit* burst) {
    const int index = list->currentIndex();
    if (index < 0 || index >= static_cast<int>(cols_mas_.size())) {
        collapse->clear();
        burst->clear();
        return;
    }
    const io::casing_entry& entry = cols_mas_[static_cast<std::size_t>(index)];
    collapse->setText(QString::fromStdString(entry[io::casing_entry::collapse]));
    burst->setText(QString::fromStdString(entry[io::casing_entry::burst]));
}

void TForm1::ComboBox1Select() {
    string_select(ui->ComboBox1, ui->Edit21, ui->Edit22);
}
void TForm1::ComboBox2Select() {
    string_select(ui->ComboBox2, ui->Edit23, ui->Edit24);
}

void TForm1::BitBtn1Click() {
    ui->ComboBox1->setCurrentIndex(-1);
    ComboBox1Select();
}

void TForm1::BitBtn2Click() {
    ui->ComboBox2->setCurrentIndex(-1);
    ComboBox2Select();
}

void TForm1::BitBtn3Click() {
    form2_->FormCreate();
    if (dialogs::ask().exec(form2_) != QDialog::Accepted)
        return;
    fill_string_lists();
    ComboBox1Select();
    ComboBox2Select();
    save_ini(0, paths_.own_file_for_writing(io::catalogue_file));
}
