#pragma once

#include "io/input_entries.h"

#include <QString>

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

// A control's state as the inputs file holds it: a field's text, a list's index, a button's
// check as "1" or "0".
QString control_state(const QWidget* control);
// The state shown, as a program change: the signals of a user's edit are not emitted.
void show_state(QWidget* control, const QString& state);

} // namespace widgets
