#pragma once

#include "app/window_inputs.h"
#include "calc/input_number.h"
#include "calc/well.h"
#include "checks/input_plausibility.h"
#include "document/well_document.h"
#include "io/casing_catalogue.h"
#include "widgets/input_settings.h"
#include "widgets/inputs_snapshot.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QUndoCommand;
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

// The well's inputs on the left of the window: the one class that knows their controls. It
// holds the rules of the fields and tables, the catalogue's pipes of the two strings and their
// sections, the marks of implausible inputs, and the undo history of the user's edits.
class inputs_panel : public QObject, public window_inputs {
    Q_OBJECT
public:
    // The controls are the window's; results go out of date as the inputs change.
    inputs_panel(Ui::TForm1* controls, QWidget* window, const program_paths& paths,
                 document::well_document& well, result_tabs& results);
    ~inputs_panel() override;

    // The controls of an empty well, with the parts of it no control holds.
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

    input_tables tables() const override;
    void show_tables(const input_tables& tables) override;
    void clear_tables() override;
    void recalc_tables() override;
    QString table_file() const override;
    void show_table_file(const QString& path) override;
    io::ini_file controls_ini(const std::array<double, 3>& default_gradients) override;
    void put_controls_ini(const io::ini_file& file, const io::casing_catalogue& catalogue,
                          std::array<double, 3>& default_gradients) override;
    bool mpa_shown() const override;
    calc::well current_well() const override;
    void show_chosen_pipes() override;
    document::well_parts startup_parts() const override;
    void show_empty_well() override;
    void mark_implausible_inputs() override;
    void document_step(const std::function<QUndoCommand*()>& change,
                       const std::function<void()>& follow_up = {}) override;

private:
    // The controls of an empty well, as the command line starts from too.
    void show_startup_controls();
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
    // The catalogue entry the string's list selects; none when it selects nothing.
    const io::casing_entry* chosen_row(const pipe_controls& pipe) const;
    // The fields and the thread as choosing the selected pipe gives them; the thread chosen
    // stays when the pipe gives a joint strength for it.
    void string_select(const pipe_controls& pipe);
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
    // step of the change forgets the design (forget_edited_designs, none when no design goes).
    void forget_designs_on_edits();
    QUndoCommand* forget_edited_designs();
    // A thread chosen by the user: its joint strength from the selected pipe.
    void thread_select(const pipe_controls& pipe);
    // The controls of the inputs file in file order.
    const std::vector<widgets::stored_input>& stored_inputs() const;
    widgets::unit_selector unit_selector();
    void Edit1KeyPress(int key);
    void Edit1Exit();
    void Edit9KeyPress(int key);
    void Edit9Exit();
    void Edit15KeyPress(int key);
    void Edit15Exit();
    // The second slurry's top and length from the first slurry and the bottomhole, when one of
    // the inputs it reads was changed since the last step.
    void cement_rule();
    // The text fields of the inputs, each with the input it holds.
    using input_field = std::pair<calc::input_field, QLineEdit*>;
    std::vector<input_field> input_fields() const;
    calc::well_inputs gather_inputs() const;
    void watch_input_changes();
    // The undo history: the user's edits are recorded as steps when they are committed (a
    // field or table left, Enter, a choice made); changes the program makes in between join
    // the state the next step starts from.
    void connect_history();
    widgets::snapshot_sources history_sources() const;
    // A control's state as the last step, or the program's last change, left it.
    QString recorded_state(const QWidget* control) const;
    void commit_user_edits();
    // The controls' change from `before` to `after`, done already, as a part of `step` when
    // given, else as a step of its own.
    void record_states(QUndoCommand* step, const widgets::inputs_snapshot& before,
                       const widgets::inputs_snapshot& after);
    // A change the user asked for by a command, with whatever it recalculates: one step.
    void user_change(const std::function<void()>& change);
    // A step of the history taken back or done again: what differs between the two states
    // becomes as `to` holds it.
    void put_inputs(const widgets::inputs_snapshot& from, const widgets::inputs_snapshot& to);
    // A table emptied after the user confirms it.
    void clear_table(widgets::string_grid* grid, const QString& question);
    void connect_table_history(widgets::string_grid* grid, void (inputs_panel::*recalc)());

    Ui::TForm1* ui;
    QWidget* window_;
    const program_paths& paths_;
    // Every part of the well no control holds, and the well's one history of changes.
    document::well_document& well_;
    result_tabs& results_;
    std::vector<widgets::stored_input> inputs_;
    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
    io::casing_catalogue catalogue_draft_;
    std::array<double, 3> gradients_draft_{};
    // Destroyed before the controls, so no exit handler runs while they go.
    std::unique_ptr<widgets::field_events> field_events_;
    dialogs::sections_dialog* sections_dialog_ = nullptr;
    std::vector<checks::input_place> marked_cells_;
    // The inputs as the last step of the history, or the program's last change, left them.
    widgets::inputs_snapshot recorded_;
    // The user changed an input since then.
    bool user_edited_ = false;
    // The user changed the lowest pipe of a string by hand since then.
    std::array<bool, string_count> design_edited_{};
};
