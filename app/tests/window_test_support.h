#pragma once

#include "dialogs/message_box.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

namespace window_test {

// Takes the message boxes so that no test blocks on one.
class message_log : public dialogs::message_presenter {
public:
    QStringList errors;
    QStringList notes;
    void error(QWidget*, const QString& text) override { errors << text; }
    void information(QWidget*, const QString& text) override { notes << text; }
};

// A control of a window by its designer name; a missing one ends the test program.
template <typename T>
T* find(const QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

} // namespace window_test
