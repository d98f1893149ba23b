#pragma once

#include "dialogs/user_dialogs.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace dialog_test {

// Stands in for the real message boxes so no test blocks: errors and informations are logged, file
// choices are cancelled unless a test names next_file, modal windows close at once with on_exec's
// result and the question about unsaved changes gets changes_answer (cancel unless a test answers
// otherwise).
class fake_dialogs : public dialogs::user_dialogs {
public:
    QStringList errors;
    QStringList informations;
    QString next_file; // the file the user "chooses"; empty means cancel
    std::function<int(QDialog*)> on_exec = [](QDialog*) { return 0; };
    QStringList questions; // each question asked, answered with answer
    bool answer = true;
    dialogs::save_answer changes_answer = dialogs::save_answer::cancel;

    void error(QWidget*, const QString& text) override { errors << text; }
    void information(QWidget*, const QString& text) override { informations << text; }
    bool question(QWidget*, const QString& text) override {
        questions << text;
        return answer;
    }
    QString open_file_name(QWidget*, const QString&, const QString&, const QString&) override {
        return next_file;
    }
    QString save_file_name(QWidget*, const QString&, const QString&, const QString&) override {
        return next_file;
    }
    QString folder(QWidget*, const QString&) override { return QString(); }
    dialogs::save_answer save_changes(QWidget*, const QString&, dialogs::save_answer) override {
        return changes_answer;
    }
    int exec(QDialog* dialog) override { return on_exec(dialog); }
};

// A control of a dialog by its designer name; a missing one ends the test program.
template <typename T> T* find(const QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

} // namespace dialog_test
