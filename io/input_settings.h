#pragma once

#include "io/ini_file.h"

#include <functional>
#include <vector>

class QWidget;

namespace io {

// Inputs group: one section per control, named after it, each with the single key "1".

// A control of the inputs file as the window hands it over: its section and how its value is
// stored. text: a QLineEdit, empty when the file lacks it; kept_text: a QLineEdit that keeps its
// text then; choice: a QComboBox's index, one beyond the list selecting nothing; flag: a
// QAbstractButton, on when the file lacks it; option: a QAbstractButton newer than the unit
// selector, stored after it and off when the file lacks it, so older files read as unchecked.
struct stored_input {
    enum class kind { text, kept_text, choice, flag, option };
    const char* section;
    kind type;
    QWidget* control;
};

// The unit selector, stored as "radigroup1" after every input but the options: its index (-1 when no unit is checked) and the
// switch to another one, which the window runs as a user's click would.
struct unit_selector {
    std::function<int()> index;
    std::function<void(int)> choose;
};

ini_file inputs_to_ini(const std::vector<stored_input>& inputs, const unit_selector& unit);
// Sets the controls in the order given, then the unit (brought into -1 … 1) if it differs.
void inputs_from_ini(const ini_file& file, const std::vector<stored_input>& inputs,
                     const unit_selector& unit);

} // namespace io
