#include "widgets/field_events.h"

#include "calc/number_format.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace widgets {
namespace {

// The user moved on inside the window; another window or a popup (such as the message box
// of a failed exit handler, which would otherwise fire the handler again) does not count.
bool leaves_field(QEvent* event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Keys that move the caret or edit without typing leave the text to the user.
bool runs_key_rule(const QKeyEvent* event) {
    const QString typed = event->text();
    return is_enter(event->key()) || (!typed.isEmpty() && typed.at(0).isPrint());
}

} // namespace

void field_events::watch(QLineEdit* field, key_handler on_key, exit_handler on_exit) {
    fields_[field] = {std::move(on_key), std::move(on_exit)};
    field->installEventFilter(this);
}

bool field_events::eventFilter(QObject* watched, QEvent* event) {
    const auto found = fields_.find(watched);
    if (found != fields_.end()) {
        if (event->type() == QEvent::KeyPress && runs_key_rule(static_cast<QKeyEvent*>(event)))
            found->second.on_key(static_cast<QKeyEvent*>(event)->key());
        else if (event->type() == QEvent::FocusOut && leaves_field(event))
            found->second.on_exit();
    }
    return QObject::eventFilter(watched, event);
}

void dot_to_comma(QLineEdit* field) {
    const QString text = field->text();
    const QString fixed = QString::fromStdString(calc::dot_to_comma(text.toStdString()));
    if (fixed == text)
        return;
    // One character is replaced by another, so every position stays valid.
    const int cursor = field->cursorPosition();
    const int selection_start = field->selectionStart();
    const int selection_length = field->selectionLength();
    field->setText(fixed);
    if (selection_start >= 0 && selection_length > 0) {
        const bool cursor_at_start = cursor == selection_start;
        field->setSelection(cursor_at_start ? selection_start + selection_length : selection_start,
                            cursor_at_start ? -selection_length : selection_length);
    } else {
        field->setCursorPosition(cursor);
    }
}

bool is_enter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace widgets
