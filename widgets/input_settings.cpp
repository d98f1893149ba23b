#include "widgets/input_settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace widgets {

void set_checked(QAbstractButton* button, bool on) {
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
    return false;
}

void write_input(io::ini_file& file, const stored_input& input) {
    const QString section = QString::fromLatin1(input.entry->section);
    switch (input.entry->kind) {
    case io::input_kind::text:
    case io::input_kind::strength:
    case io::input_kind::axial:
    case io::input_kind::factor:
        file.set(section, io::input_value_key, static_cast<QLineEdit*>(input.control)->text());
        break;
    case io::input_kind::choice:
    case io::input_kind::thread:
        file.set(section, io::input_value_key,
                 static_cast<QComboBox*>(input.control)->currentIndex());
        break;
    case io::input_kind::flag:
    case io::input_kind::option:
        file.set(section, io::input_value_key,
                 static_cast<QAbstractButton*>(input.control)->isChecked() ? 1 : 0);
        break;
    }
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
        if (it == controls.end() || !holds_kind(*it, entry.kind))
            throw std::logic_error("the window has no control for the input " +
                                   std::string(entry.section));
        inputs.push_back({&entry, *it});
    }
    return inputs;
}

io::ini_file inputs_to_ini(const std::vector<stored_input>& inputs, const unit_selector& unit,
                           const std::array<double, 3>& default_grad) {
    const auto after_unit = [](const stored_input& input) {
        return io::stored_after_unit(input.entry->kind);
    };
    io::ini_file file;
    for (const stored_input& input : inputs)
        if (!after_unit(input))
            write_input(file, input);
    file.set(io::unit_section, io::input_value_key, unit.index());
    for (const stored_input& input : inputs)
        if (after_unit(input))
            write_input(file, input);
    io::default_gradients_to_ini(file, default_grad);
    return file;
}

void inputs_from_ini(const io::ini_file& file, const std::vector<stored_input>& inputs,
                     const unit_selector& unit, const io::casing_catalogue& catalogue,
                     std::array<double, 3>& default_grad) {
    for (const stored_input& input : inputs) {
        const io::input_entry& entry = *input.entry;
        switch (entry.kind) {
        case io::input_kind::text:
        case io::input_kind::strength:
        case io::input_kind::axial:
        case io::input_kind::factor:
            static_cast<QLineEdit*>(input.control)
                ->setText(io::stored_text(file, entry, catalogue));
            break;
        case io::input_kind::thread:
            static_cast<QComboBox*>(input.control)
                ->setCurrentIndex(io::stored_thread(file, entry, catalogue).value_or(-1));
            break;
        case io::input_kind::choice: {
            auto* list = static_cast<QComboBox*>(input.control);
            list->setCurrentIndex(io::stored_choice(file, entry, list->count()));
            break;
        }
        case io::input_kind::flag:
        case io::input_kind::option:
            set_checked(static_cast<QAbstractButton*>(input.control), io::stored_flag(file, entry));
            break;
        }
    }
    const int stored = io::stored_unit(file);
    if (stored != unit.index())
        unit.choose(stored);
    default_grad = io::stored_default_gradients(file);
}

} // namespace widgets
