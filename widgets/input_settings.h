#pragma once

#include "io/ini_file.h"
#include "io/input_entries.h"

#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace widgets {

// A control of the inputs file as the window hands it over: a QLineEdit for a text or kept
// text, a QComboBox for a choice, a QAbstractButton for a flag or option.
struct stored_input {
    const io::input_entry* entry;
    QWidget* control;
};

// Sets a button as a file or the undo history does: "off" must be possible too, which a radio
// button of an exclusive pair does not allow by itself.
void set_checked(QAbstractButton* button, bool on);

// Each entry of io::input_entries, in file order, with the control of the window named as its
// section (letter case aside). A control that is missing or of another kind is a programming
// error (std::logic_error).
std::vector<stored_input> bind_inputs(const QWidget& window);

// The unit selector, stored as io::unit_section: its index (-1 when no unit is checked) and the
// switch to another one, which the window runs as a user's click would.
struct unit_selector {
    std::function<int()> index;
    std::function<void(int)> choose;
};

// The inputs newer than the unit selector (io::stored_after_unit) follow it; the default
// gradients are stored after the inputs (io::input_entries).
io::ini_file inputs_to_ini(const std::vector<stored_input>& inputs, const unit_selector& unit,
                           const std::array<double, 3>& default_grad);
// Sets the controls in the order given, then the unit if it differs, then the default
// gradients. The strength and axial fields and the threads the file lacks come from catalogue,
// which the lists show.
void inputs_from_ini(const io::ini_file& file, const std::vector<stored_input>& inputs,
                     const unit_selector& unit, const io::casing_catalogue& catalogue,
                     std::array<double, 3>& default_grad);

} // namespace widgets
