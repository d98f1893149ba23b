/*
 * Moves the values of the window's controls into an ini_file and back, one section per control.
 * Both directions walk the same list of stored_input, whose type decides which widget class the
 * control is cast to, so a type that does not fit its widget is undefined behaviour. The unit
 * selector is handled apart from the list, through its two callbacks.
 */
#include "io/input_settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace io {

namespace {

const QString value_key = QStringLiteral("1");
const QString unit_section = QStringLiteral("radigroup1");
constexpr int last_unit = 1;

// A button set from a file: "off" must be possible too, which a radio button of an
// exclusive pair does not allow by itself.
void set_checked(QAbstractButton* button, bool on) {
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so only that
    // case lifts the exclusivity for the one call and then restores it.
    if (on || !button->isChecked() || !button->autoExclusive()) {
        button->setChecked(on);
        return;
    }
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

void write_input(ini_file& file, const stored_input& input) {
    const QString section = QString::fromLatin1(input.section);
    switch (input.type) {
    case stored_input::kind::text:
    case stored_input::kind::kept_text:
        file.set(section, value_key, static_cast<QLineEdit*>(input.control)->text());
        break;
    case stored_input::kind::choice:
        file.set(section, value_key, static_cast<QComboBox*>(input.control)->currentIndex());
        break;
    case stored_input::kind::flag:
    case stored_input::kind::option:
        file.set(section, value_key,
                 static_cast<QAbstractButton*>(input.control)->isChecked() ? 1 : 0);
        break;
    }
}

} // namespace

ini_file inputs_to_ini(const std::vector<stored_input>& inputs, const unit_selector& unit) {
    const auto is_option = [](const stored_input& input) {
        return input.type == stored_input::kind::option;
    };
    ini_file file;
    // Two passes put the options behind the unit section while each group keeps the order of the
    // list.
    for (const stored_input& input : inputs)
        if (!is_option(input))
            write_input(file, input);
    file.set(unit_section, value_key, unit.index());
    for (const stored_input& input : inputs)
        if (is_option(input))
            write_input(file, input);
    return file;
}

void inputs_from_ini(const ini_file& file, const std::vector<stored_input>& inputs,
                     const unit_selector& unit) {
    for (const stored_input& input : inputs) {
        const QString section = QString::fromLatin1(input.section);
        switch (input.type) {
        case stored_input::kind::text:
            static_cast<QLineEdit*>(input.control)->setText(file.text(section, value_key, {}));
            break;
        case stored_input::kind::kept_text: {
            auto* field = static_cast<QLineEdit*>(input.control);
            field->setText(file.text(section, value_key, field->text()));
            break;
        }
        case stored_input::kind::choice: {
            auto* list = static_cast<QComboBox*>(input.control);
            const int index = file.integer(section, value_key, 0);
            // An index outside the list becomes -1: with 3 entries, a stored 3 clears the
            // selection, while a missing key reads as 0 and picks the first entry.
            list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
            break;
        }
        case stored_input::kind::flag:
        case stored_input::kind::option:
            // The comparison serves as the default for a missing key: true for a flag, false for
            // an option.
            set_checked(static_cast<QAbstractButton*>(input.control),
                        file.boolean(section, value_key, input.type == stored_input::kind::flag));
            break;
        }
    }
    // A stored 5 becomes 1 and a stored -7 becomes -1. The unit comes last, so choose runs when
    // the controls already hold the file's values, and it is not called when the unit is already
    // right.
    const int stored_unit = std::clamp(file.integer(unit_section, value_key, 0), -1, last_unit);
    if (stored_unit != unit.index())
        unit.choose(stored_unit);
}

} // namespace io
