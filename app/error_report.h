#pragma once

#include "calc/input_number.h"
#include "dialogs/message_box.h"

#include <QWidget>

#include <exception>

// Wraps a window handler so that an error ends that handler with one message box and leaves
// the window working; whatever the handler already did stays done. Every handler of the
// main window is connected through this one routine.
// Args are the handler's parameters, none for a plain click.
template <typename... Args, typename Handler>
auto reporting_errors(QWidget* parent, Handler handler) {
    return [parent, handler](Args... args) {
        try {
            handler(args...);
        } catch (const calc::calc_error& e) {
            dialogs::messages().error(parent, QString::fromUtf8(e.what()));
        } catch (const std::exception& e) {
            dialogs::messages().error(parent, QStringLiteral("Внутренняя ошибка: ") +
                                                  QString::fromUtf8(e.what()));
        }
    };
}
