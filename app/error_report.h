#pragma once

#include "dialogs/user_dialogs.h"

#include <QWidget>

#include <exception>
#include <stdexcept>

// Wraps a window handler so that an error ends that handler with one message box and leaves
// the window working; whatever the handler already did stays done. Every handler of the
// main window is connected through this one routine.
// Args are the handler's parameters, none for a plain click.
template <typename... Args, typename Handler>
auto reporting_errors(QWidget* parent, Handler handler) {
    return [parent, handler](Args... args) {
        try {
            handler(args...);
        } catch (const std::runtime_error& e) {
            // Bad input and failed file writes: the message says what and where.
            dialogs::ask().error(parent, QString::fromUtf8(e.what()));
        } catch (const std::exception& e) {
            dialogs::ask().error(parent, QStringLiteral("Внутренняя ошибка: ") +
                                             QString::fromUtf8(e.what()));
        }
    };
}
