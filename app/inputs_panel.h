#pragma once

#include "app/inputs_binder.h"
#include "app/window_inputs.h"
#include "calc/input_number.h"
#include "calc/well.h"
#include "checks/input_plausibility.h"
#include "document/well_document.h"
#include "io/casing_catalogue.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;
class TForm2;
class TForm3;
class program_paths;
class result_tabs;
namespace Ui {
class TForm1;
}
namespace dialogs {
class sections_dialog;
}
namespace widgets {
class field_events;
class string_grid;
} // namespace widgets

// The well's inputs on the left of the window: the one class that knows their controls, which
// show the document's inputs and turn the user's edits into its steps. It holds the rules of
// the fields and tables, the catalogue's pipes of the two strings and their sections, and the
// marks of implausible inputs.
class inputs_panel : public QObject, public window_inputs {
    Q_OBJECT
public:
    // The controls are the window's; results go out of date as the inputs change.
    inputs_panel(Ui::TForm1* controls, QWidget* window, const program_paths& paths,
                 document::well_document& well, result_tabs& results);
    ~inputs_panel() override;

    // An empty well; the inputs that are no part of a well (the shown choices) as the window
    // was designed.
    void show_startup_well();
    // The catalogue's pipes in the string lists with the first ones chosen, and the unit.
    void show_startup_choices();
    void connect_commands();

    // The dialogs are created after the main window. The catalogue editor and the default
    // gradients edit a copy of the well's, which their OK makes a step of the well.
    void attach_dialogs(TForm2* form2, TForm3* form3);
    io::casing_catalogue& catalogue_draft() { return catalogue_draft_; }
    std::array<double, 3>& gradients_draft() { return gradients_draft_; }

    // The lists rebuilt from the catalogue, and the section counts from the well's strings.
    void fill_string_lists();
    void show_section_counts();

    // The unit the switch shows, as the well's; no step.
    void RadioGroup1Click();
    void RadioButton1Click();

    // The input tables and the rules of the input fields.
    void recalc_tab_plast();
    void recalc_tab_manom();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn27Click();
    void BitBtn28Click();
    // "Очис": an empty, new well in place of the inputs, once the user confirms; one step of the
    // history.
    void BitBtn4Click();
    // The default gradients dialog; its OK is one step of the well.
    void BitBtn7Click();

    // The casing catalogue and the two string choices.
    void ComboBox1Select();
    void ComboBox2Select();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    // "Секции…" of the upper and of the lower string.
    void BitBtn34Click();
    void BitBtn35Click();

    input_tables tables() override;
    void show_tables(const input_tables& tables) override;
    void clear_tables() override;
    void recalc_tables() override;
    QString table_file() override;
    void show_table_file(const QString& path) override;
    io::ini_file controls_ini(const std::array<double, 3>& default_gradients) override;
    void put_controls_ini(const io::ini_file& file, document::well_parts& loaded) override;
    bool mpa_shown() const override;
    calc::well current_well() override;
    void show_chosen_pipes() override;
    document::well_parts startup_parts() const override;
    void show_empty_well() override;
    void mark_implausible_inputs() override;
    void document_step(const std::function<void()>& change,
                       const std::function<void()>& follow_up = {}) override;

private:
    // The parts of a new well, keeping the inputs that are no part of it.
    document::well_parts new_well(const document::input_texts& kept) const;
    // A control's datum in the document, as its state; a new one set.
    QString datum(const QWidget* control) const;
    void put(QWidget* control, const QString& state);
    // The well's unit on the switch, and the results in it.
    void show_unit();
    void connect_input_rules();
    void connect_pipe_commands();
    // Typing on a string list opens a popup of the pipes that match.
    void filter_string_lists();
    // The controls of one string's pipe: its list, the fields its choice fills and its threads.
    struct pipe_controls {
        QComboBox* list;
        QLineEdit* collapse;
        QLineEdit* burst;
        QLineEdit* weight;
        QComboBox* thread;
        QLineEdit* joint_strength;
        QLineEdit* body_yield;
        QLineEdit* yield_strength;
    };
    // 0 the upper string, 1 the lower one.
    static constexpr int string_count = 2;
    pipe_controls pipe_of(int string) const;
    // The catalogue entry the string's list chooses; none when it chooses nothing.
    const io::casing_entry* chosen_row(const pipe_controls& pipe) const;
    // The fields and the thread as choosing the selected pipe gives them; the thread chosen
    // stays when the pipe gives a joint strength for it.
    void string_select(const pipe_controls& pipe);
    // The string's list chooses no pipe, by the user's command.
    void clear_choice(int string);
    // The section's values and thread in the pipe's fields, its threads enabled by the list's pipe.
    void show_pipe(const pipe_controls& pipe, const calc::pipe_section& section);
    // The threads the selected pipe gives a joint strength for are enabled, the others not.
    void enable_threads(const pipe_controls& pipe);
    // The sections dialog of a string; what it accepts replaces the string's sections.
    void edit_sections(int string);
    // The string's lowest section in its controls, and its section count on its button, marked
    // with the findings on its further sections.
    void show_lowest_section(int string, const calc::pipe_section& section);
    void show_section_count(int string, const QString& findings = QString());
    // A hand change of a string's lowest pipe makes its sections no longer the design's: the
    // step of the change forgets the design (forget_edited_designs).
    void forget_designs_on_edits();
    void forget_edited_designs();
    // A thread chosen by the user: its joint strength from the selected pipe.
    void thread_select(const pipe_controls& pipe);
    void Edit1KeyPress(int key);
    void Edit1Exit();
    void Edit9KeyPress(int key);
    void Edit9Exit();
    void Edit15KeyPress(int key);
    void Edit15Exit();
    // The second slurry's top and length from the first slurry and the bottomhole, when the
    // user changed one of the inputs it reads since the last step: a part of that step.
    void cement_rule();
    // The text fields of the inputs, each with the input it holds.
    using input_field = std::pair<calc::input_field, QLineEdit*>;
    std::vector<input_field> input_fields() const;
    // The well as the document holds it, without committing the user's edits.
    calc::well document_well() const;
    void watch_input_changes();
    // The undo history: the user's edits become steps when they are committed (a field or
    // table left, Enter, a choice made).
    void connect_history();
    // What the user typed, chose, ticked or changed in a table since the last step, as a step
    // of its own; a program's change of the controls in between (a test's, a load's) is taken
    // in without one.
    void commit_user_edits();
    // The edits the controls hold that the document does not, as its changes; whether there
    // were any.
    bool take_edits();
    // A change the user asked for by a command, with the choice that asked for it and whatever
    // it recalculates: one step.
    void user_change(const std::function<void()>& change);
    // A table emptied after the user confirms it.
    void clear_table(widgets::string_grid* grid, const QString& question);
    void connect_table_history(widgets::string_grid* grid, document::input_table table,
                               void (inputs_panel::*recalc)());

    Ui::TForm1* ui;
    QWidget* window_;
    const program_paths& paths_;
    // The well, its inputs included, and its one history of changes.
    document::well_document& well_;
    result_tabs& results_;
    inputs_binder binder_;
    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
    io::casing_catalogue catalogue_draft_;
    std::array<double, 3> gradients_draft_{};
    // Destroyed before the controls, so no exit handler runs while they go.
    std::unique_ptr<widgets::field_events> field_events_;
    dialogs::sections_dialog* sections_dialog_ = nullptr;
    std::vector<checks::input_place> marked_cells_;
    // The user changed an input since the last commit.
    bool user_edited_ = false;
    // The user changed the lowest pipe of a string by hand since the last commit.
    std::array<bool, string_count> design_edited_{};
};
