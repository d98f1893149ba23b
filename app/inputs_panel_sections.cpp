// The inputs' casing strings of several sections.
#include "app/inputs_panel.h"

#include "calc/number_format.h"
#include "dialogs/sections_dialog.h"
#include "dialogs/user_dialogs.h"
#include "io/chosen_pipe.h"
#include "ui_form1.h"
#include "widgets/input_marks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shown on the button of a string with one section or none.
const QString sections_caption = QStringLiteral("Секции…");

} // namespace

void inputs_panel::BitBtn34Click() {
    edit_sections(0);
}
void inputs_panel::BitBtn35Click() {
    edit_sections(1);
}

void inputs_panel::edit_sections(int string) {
    // Made at the first use and owned by the window, then used again for both strings. That is why
    // edit() loads the string's sections before each run.
    if (!sections_dialog_)
        sections_dialog_ = new dialogs::sections_dialog(window_);
    const auto index = static_cast<std::size_t>(string);
    sections_dialog_->edit(current_well().inputs, index, well_.parts().catalogue);
    if (dialogs::ask().exec(sections_dialog_) != QDialog::Accepted)
        return;
    // The lowest section goes to the string's controls, the others to the well.
    const std::vector<calc::pipe_section> sections = sections_dialog_->sections();
    // Both callables hold the local sections by reference, so they must have run by the time this
    // function returns. The second takes front(), which needs an accepted dialog to give at least
    // one section.
    document_step(
        [this, index, &sections] {
            // The strings are replaced as a whole array. Starting from a copy keeps the other
            // string's sections and design as they were.
            std::array<document::string_layout, string_count> strings = well_.parts().strings;
            strings[index] = {sections, sections_dialog_->designed()};
            well_.set_strings(strings);
        },
        [this, string, &sections] { show_lowest_section(string, sections.front()); });
}

void inputs_panel::show_section_counts() {
    for (int string = 0; string < string_count; ++string)
        show_section_count(string);
}

// Finds the section's pipe in the catalogue by its label. A pipe that is not there leaves the list
// at -1, yet its fields are still filled from the section itself.
void inputs_panel::show_lowest_section(int string, const calc::pipe_section& section) {
    const io::casing_catalogue& catalogue = well_.parts().catalogue;
    const io::casing_entry* row = io::row_labelled(catalogue, section.pipe);
    const pipe_controls pipe = pipe_of(string);
    // The row must point into this same catalogue for the subtraction to give its index: the third
    // entry gives 2. The list is set before show_pipe, which reads it to switch the threads.
    put(pipe.list, QString::number(row ? row - catalogue.data() : -1));
    show_pipe(pipe, section);
}

void inputs_panel::show_section_count(int string, const QString& findings) {
    QPushButton* button = string == 0 ? ui->BitBtn34 : ui->BitBtn35;
    const std::size_t count =
        well_.parts().strings[static_cast<std::size_t>(string)].sections.size();
    // One section fits the window's fields, so the button changes from two on: 3 sections give a
    // bold "Секций: 3". Falling back to one restores the plain caption and font.
    const bool several = count > 1;
    const QString number = QString::fromStdString(calc::format_general(static_cast<double>(count)));
    button->setText(several ? QStringLiteral("Секций: ") + number : sections_caption);
    QFont font = button->font();
    font.setBold(several);
    button->setFont(font);
    widgets::mark_field(button, findings);
    // The fields beside it then hold the lowest section only.
    const QString about = several ? QStringLiteral("Колонна из ") + number +
                                        QStringLiteral(" секций; поля окна — секция 1 (нижняя)")
                                  : QStringLiteral("Секции колонны");
    button->setToolTip(findings.isEmpty() ? about : about + QLatin1Char('\n') + findings);
}

// Marks a string as edited when the user touches its controls. Qt emits activated and textEdited
// for user actions, not for values set by code, so filling the fields does not count as an edit.
// pipe_list_filter emits activated itself, so a pipe chosen there counts too.
void inputs_panel::forget_designs_on_edits() {
    for (int string = 0; string < string_count; ++string) {
        // The string number is captured by value: the loop variable is gone when the signal comes.
        const auto forget = [this, string] {
            design_edited_[static_cast<std::size_t>(string)] = true;
        };
        const pipe_controls pipe = pipe_of(string);
        for (QComboBox* list : {pipe.list, pipe.thread})
            connect(list, &QComboBox::activated, this, forget);
        connect(string == 0 ? ui->BitBtn1 : ui->BitBtn2, &QPushButton::clicked, this, forget);
        for (QLineEdit* field : {pipe.collapse, pipe.burst, pipe.weight, pipe.joint_strength,
                                 pipe.body_yield, pipe.yield_strength})
            connect(field, &QLineEdit::textEdited, this, forget);
    }
}

// Drops the design of each string marked by the handlers of forget_designs_on_edits and keeps its
// sections. The marks are read here and left as they are.
void inputs_panel::forget_edited_designs() {
    std::array<document::string_layout, string_count> strings = well_.parts().strings;
    for (std::size_t string = 0; string < strings.size(); ++string) {
        if (design_edited_[string])
            strings[string].design.reset();
    }
    well_.set_strings(strings);
}
