#pragma once

#include "calc/input_number.h"
#include "calc/well_inputs.h"

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace dialogs {

// "Расчетные случаи": a check box for each load case a well may switch on, with the inputs of
// the case under it; an input two cases share stands under the first. OK takes the cases and
// the inputs without their surrounding blanks and refuses a text that is not a number, naming
// its field; Отмена keeps them as they were.
class cases_dialog : public QDialog {
    Q_OBJECT
public:
    explicit cases_dialog(QWidget* parent = nullptr);

    // Shows the well's cases and inputs for editing.
    void edit(const std::vector<std::string>& cases_on, const calc::case_inputs& inputs);
    // As OK last took them; the cases in the order of the table of load cases.
    const std::vector<std::string>& cases_on() const { return cases_on_; }
    const calc::case_inputs& inputs() const { return inputs_; }

private:
    void take_cases();

    std::vector<std::pair<std::string, QCheckBox*>> switches_;     // by case identifier
    std::vector<std::pair<calc::input_field, QLineEdit*>> fields_; // each input once
    std::vector<std::string> cases_on_;
    calc::case_inputs inputs_;
};

} // namespace dialogs
