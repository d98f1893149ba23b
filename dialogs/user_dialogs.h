#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace dialogs {

// The answer to "Сохранить изменения в …?".
enum class save_answer { save, discard, cancel };

// Every modal dialog and message box of the program goes through here, so tests can answer
// them instead of a window that would block.
class user_dialogs {
public:
    virtual ~user_dialogs() = default;
    virtual void error(QWidget* parent, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& text) = 0;
    // A yes/no question; true for yes.
    virtual bool question(QWidget* parent, const QString& text) = 0;
    // The chosen file's full path, or an empty text when the user cancelled. A name typed
    // without extension gets default_suffix. The dialog starts in folder; a path that ends in
    // a file name in an existing folder proposes that name.
    virtual QString open_file_name(QWidget* parent, const QString& folder, const QString& filter,
                                   const QString& default_suffix) = 0;
    virtual QString save_file_name(QWidget* parent, const QString& folder, const QString& filter,
                                   const QString& default_suffix) = 0;
    // The chosen folder, or an empty text when the user cancelled.
    virtual QString folder(QWidget* parent, const QString& title) = 0;
    // Asks whether the unsaved changes of the well named so are saved before they would be lost:
    // "Сохранить", "Не сохранять" or "Отмена" (also the window's close button and Esc). Enter
    // gives default_answer.
    virtual save_answer save_changes(QWidget* parent, const QString& well_name,
                                     save_answer default_answer) = 0;
    // Shows a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int exec(QDialog* dialog) = 0;
};

// The dialogs in use: real windows unless a test installed its own.
user_dialogs& ask();

// Installs a replacement (not owned); nullptr restores the real windows.
void set_dialogs(user_dialogs* replacement);

} // namespace dialogs
