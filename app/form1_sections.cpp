// The main window's casing strings of several sections.
#include "app/form1.h"

#include "calc/number_format.h"
#include "dialogs/sections_dialog.h"
#include "dialogs/user_dialogs.h"
#include "io/chosen_pipe.h"
#include "io/ini_file.h"
#include "io/section_entries.h"
#include "ui_form1.h"
#include "widgets/input_marks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The button's text while a string has at most one section; show_section_count puts the count in
// its place for more.
const QString sections_caption = QStringLiteral("Секции…");

} // namespace

// The number is the index into string_sections_ and string_designs_, and must agree with the
// button show_section_count picks for it.
void TForm1::BitBtn34Click() {
    edit_sections(0);
}
void TForm1::BitBtn35Click() {
    edit_sections(1);
}

void TForm1::edit_sections(int string) {
    if (!sections_dialog_)
        sections_dialog_ = new dialogs::sections_dialog(this);
    const auto index = static_cast<std::size_t>(string);
    sections_dialog_->edit(gather_inputs(), index, cols_mas_);
    if (dialogs::ask().exec(sections_dialog_) != QDialog::Accepted)
        return;
    // The lowest section is the string's controls: the inputs file tells any change.
    const QByteArray before = ini_of(3).to_bytes();
    // The window's sections, design and controls are first changed here, so a cancelled dialog
    // leaves them as they were.
    string_sections_[index] = sections_dialog_->sections();
    string_designs_[index] = sections_dialog_->designed();
    // front() needs a list that is not empty, so the dialog must hand back at least one section.
    show_lowest_section(string, string_sections_[index].front());
    show_section_count(string);
    mark_out_of_date();
    mark_implausible_inputs();
    // Outside the undo history: a step of it takes back only what the step changed.
    if (ini_of(3).to_bytes() != before)
        mark_changed();
}

// setCurrentIndex emits no activated signal, so choosing the pipe here does not set off
// forget_designs_on_edits, and the design edit_sections has just stored is kept.
void TForm1::show_lowest_section(int string, const calc::pipe_section& section) {
    const pipe_controls pipe = pipe_of(string);
    // A section without a pipe, or with one the list does not hold, gives index -1, which leaves
    // the list with nothing chosen.
    pipe.list->setCurrentIndex(
        section.pipe ? pipe.list->findText(QString::fromStdString(*section.pipe)) : -1);
    show_pipe(pipe, section);
}

void TForm1::show_section_count(int string, const QString& findings) {
    QPushButton* button = string == 0 ? ui->BitBtn34 : ui->BitBtn35;
    const std::size_t count = string_sections_[static_cast<std::size_t>(string)].size();
    // Three sections give the number in bold; one section, or none, gives the plain caption.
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

void TForm1::rechoose_section_pipes() {
    // The pipes may now hold other values than those the design judged.
    string_designs_ = {};
    for (std::vector<calc::pipe_section>& sections : string_sections_) {
        // Starts at 1 because section 0 is the string's controls: of three sections, 1 and 2 are
        // looked up again and 0 is left alone.
        for (std::size_t k = 1; k < sections.size(); ++k) {
            calc::pipe_section chosen =
                io::pipe_from_row(io::row_labelled(cols_mas_, sections[k].pipe));
            // The top belongs to the section and not to the catalogue's pipe, so it is carried
            // over; whatever else the old section held is replaced.
            chosen.top = sections[k].top;
            sections[k] = std::move(chosen);
        }
    }
}

void TForm1::put_sections(const io::ini_file& file, QStringList* notes) {
    calc::well_inputs stored;
    // Pipes are read against cols_mas_, so a catalogue that comes with the well must be put in
    // first, as put_well does. Reading into a local means that an exception here leaves the
    // window's sections as they were.
    io::sections_from_ini(file, cols_mas_, stored, notes);
    for (int string = 0; string < string_count; ++string) {
        string_sections_[static_cast<std::size_t>(string)] =
            std::move(stored.strings[static_cast<std::size_t>(string)].sections);
        string_designs_[static_cast<std::size_t>(string)] =
            stored.strings[static_cast<std::size_t>(string)].designed;
        show_section_count(string);
    }
    mark_out_of_date();
}

void TForm1::forget_designs_on_edits() {
    for (int string = 0; string < string_count; ++string) {
        const auto forget = [this, string] {
            string_designs_[static_cast<std::size_t>(string)].reset();
        };
        const pipe_controls pipe = pipe_of(string);
        for (QComboBox* list : {pipe.list, pipe.thread})
            connect(list, &QComboBox::activated, this, forget);
        connect(string == 0 ? ui->BitBtn1 : ui->BitBtn2, &QPushButton::clicked, this, forget);
        // textEdited comes from the user's typing and not from setText, so a field filled by code
        // does not drop the design.
        for (QLineEdit* field : {pipe.collapse, pipe.burst, pipe.weight, pipe.joint_strength,
                                 pipe.body_yield, pipe.yield_strength})
            connect(field, &QLineEdit::textEdited, this, forget);
    }
}
