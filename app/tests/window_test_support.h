#pragma once

#include "dialogs/user_dialogs.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace window_test {

// Answers the program's dialogs so that no test blocks on one: messages are logged, file
// and folder choices come from the test, modal windows run a test's callback instead of
// waiting for a user.
class message_log : public dialogs::user_dialogs {
public:
    QStringList errors;
    QStringList notes;
    QString next_file;   // the file the user "chooses"; empty means cancel
    QString next_folder; // the folder the user "chooses"; empty means cancel
    QStringList folder_titles;
    QStringList save_starts; // where each save dialog started: a folder, or a proposed file
    QStringList save_filters; // the file types each save dialog offered
    std::function<int(QDialog*)> on_exec = [](QDialog*) { return 0; };
    QStringList questions; // each question asked, answered with answer
    bool answer = true;
    // "Сохранить изменения в …?": each well named, the answer Enter would give each time, and
    // the answer, which by default goes on without saving.
    QStringList changes_asked;
    std::vector<dialogs::save_answer> changes_defaults;
    dialogs::save_answer changes_answer = dialogs::save_answer::discard;

    void error(QWidget*, const QString& text) override { errors << text; }
    void information(QWidget*, const QString& text) override { notes << text; }
    bool question(QWidget*, const QString& text) override {
        questions << text;
        return answer;
    }
    QString open_file_name(QWidget*, const QString&, const QString&, const QString&) override {
        return next_file;
    }
    QString save_file_name(QWidget*, const QString& start, const QString& filter,
                           const QString&) override {
        save_starts << start;
        save_filters << filter;
        return next_file;
    }
    QString folder(QWidget*, const QString& title) override {
        folder_titles << title;
        return next_folder;
    }
    dialogs::save_answer save_changes(QWidget*, const QString& well_name,
                                      dialogs::save_answer default_answer) override {
        changes_asked << well_name;
        changes_defaults.push_back(default_answer);
        return changes_answer;
    }
    int exec(QDialog* dialog) override { return on_exec(dialog); }
};

// A control of a window by its designer name; a missing one ends the test program.
template <typename T> T* find(const QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

} // namespace window_test
