/*
 * Ties the entries of the inputs file to the window's controls and turns a control's state into
 * text and back. bind_inputs finds each control by object name and checks its class, so a mismatch
 * shows while binding. control_state and show_state then go by the control's class alone.
 */
#include "widgets/input_settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace widgets {

void set_checked(QAbstractButton* button, bool on) {
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so exclusivity
    // is lifted for that one case and set again straight after.
    if (on || !button->isChecked() || !button->autoExclusive()) {
        button->setChecked(on);
        return;
    }
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

namespace {

bool holds_kind(const QWidget* control, io::input_kind kind) {
    switch (kind) {
    case io::input_kind::text:
    case io::input_kind::strength:
    case io::input_kind::axial:
    case io::input_kind::factor:
        return qobject_cast<const QLineEdit*>(control) != nullptr;
    case io::input_kind::choice:
    case io::input_kind::thread:
        return qobject_cast<const QComboBox*>(control) != nullptr;
    case io::input_kind::flag:
    case io::input_kind::option:
        return qobject_cast<const QAbstractButton*>(control) != nullptr;
    }
    // A kind not listed above ends here, and bind_inputs then throws.
    return false;
}

} // namespace

std::vector<stored_input> bind_inputs(const QWidget& window) {
    // Controls of the window itself, not of a dialog it owns.
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    controls.removeIf(
        [&window](const QWidget* control) { return control->window() != window.window(); });
    std::vector<stored_input> inputs;
    for (const io::input_entry& entry : io::input_entries()) {
        const QString section = QString::fromLatin1(entry.section);
        const auto it = std::find_if(controls.begin(), controls.end(), [&](const QWidget* c) {
            return c->objectName().compare(section, Qt::CaseInsensitive) == 0;
        });
        // The end test comes first, as there is no control to look at otherwise.
        if (it == controls.end() || !holds_kind(*it, entry.kind))
            throw std::logic_error("the window has no control for the input " +
                                   std::string(entry.section));
        inputs.push_back({&entry, *it});
    }
    return inputs;
}

// A list without a choice gives "-1", which show_state turns back into no choice.
QString control_state(const QWidget* control) {
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return QString::number(list->currentIndex());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

// A list state that is not a number becomes index 0 through toInt, and any button state other than
// "1" unchecks it.
void show_state(QWidget* control, const QString& state) {
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(state);
    else if (auto* list = qobject_cast<QComboBox*>(control))
        list->setCurrentIndex(state.toInt());
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        set_checked(button, state == QStringLiteral("1"));
}

} // namespace widgets
