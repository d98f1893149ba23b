#pragma once

#include "calc/well_inputs.h"
#include "io/casing_catalogue.h"

#include <QDialog>

#include <cstddef>
#include <memory>
#include <vector>

class QComboBox;
class QTableWidgetItem;

namespace Ui {
class sections_dialog;
}

namespace dialogs {

class design_dialog;

// The pipe sections of one casing string, one table row per section from the shoe upward:
// the pipe chosen from the catalogue, the section's top and the pipe's values, and what the
// section and the pipe below its top weigh in air. OK takes the sections only when their tops
// lie in order inside the string.
class sections_dialog : public QDialog {
    Q_OBJECT
public:
    explicit sections_dialog(QWidget* parent = nullptr);
    ~sections_dialog() override;

    // Shows the sections of one string (calc::upper_string or calc::lower_string) of the inputs
    // for editing, with the catalogue the pipe lists offer. The title names the string.
    void edit(const calc::well_inputs& in, std::size_t string,
              const io::casing_catalogue& catalogue);
    // The sections as edited, lowest first; what accept() left.
    std::vector<calc::pipe_section> sections() const { return accepted_; }
    // The design that chose them, none when they were edited by hand after it.
    std::optional<calc::design_choice> designed() const { return accepted_designed_; }

private:
    // Rebuilds every row from the edited sections.
    void fill_table();
    // Shows the edited section of a row: its texts, its thread list and its weights.
    void show_row(int row);
    void show_weights();

    void pipe_chosen(int row, QComboBox* list);
    void thread_chosen(int row, int thread);
    void cell_typed(QTableWidgetItem* cell);

    void add_section();
    void insert_section();
    void delete_section();
    // Moves the selected section `by` places up the string (toward the wellhead).
    void move_section(int by);
    // Puts a new empty section at index k, its top left for the user to type.
    void new_section_at(std::size_t k);
    void select_row(std::size_t k);
    // The selected row's section index; none when no row is selected.
    int selected() const;

    // The design the user accepts replaces the edited sections.
    void design_sections();
    void take_sections();
    // Why the edited sections cannot be taken; empty when they can.
    std::string refusal() const;

    std::unique_ptr<Ui::sections_dialog> ui;
    calc::well_inputs inputs_;
    std::size_t string_ = 0;
    io::casing_catalogue catalogue_;
    std::vector<calc::pipe_section> edited_;
    std::vector<calc::pipe_section> accepted_;
    design_dialog* design_ = nullptr;
    std::optional<calc::design_choice> designed_;
    std::optional<calc::design_choice> accepted_designed_;
};

} // namespace dialogs
