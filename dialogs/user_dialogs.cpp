/*
 * Shows the program's messages, questions and file choosers as blocking modal windows, or hands
 * them to a replacement. Callers reach them through ask(), which picks the installed replacement
 * or else the one real object. The real object keeps nothing between calls: a window is run to its
 * end and its outcome turned into a plain value, where a dismissed window means an empty path, no
 * or cancel.
 */
#include "dialogs/user_dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace dialogs {
namespace {

// Opening and saving share this chooser and differ only in the accept mode.
QString chosen_file(QWidget* parent, QFileDialog::AcceptMode mode, const QString& folder,
                    const QString& filter, const QString& default_suffix) {
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(mode);
    // A name that does not exist is accepted on opening too: it reads as an empty file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(default_suffix);
    // Engineers replace their table files on purpose; the save asks no question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // AnyFile lets a single name be chosen, so the first selected file is the whole answer.
    // Cancelling and an empty selection both give a null string, which callers can test with
    // isEmpty().
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// A message holds the user's own text (a typed value, a value from someone else's file): shown as
// plain text, so markup in it is not obeyed, and a NUL in it as "\0" rather than ending it.
void show_message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text) {
    // The replacement works on a copy, as the caller's text is const. A typed 1, NUL, 2 is three
    // characters and is shown as the four characters 1\02.
    QMessageBox box(icon, title, QString(text).replace(QChar(u'\0'), QStringLiteral("\\0")),
                    QMessageBox::Ok, parent);
    // Set before the box is shown: under the default Qt::AutoText, Qt would take a text with tags
    // for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The buttons have captions of their own instead of standard codes, so the answer is read from
// which button was clicked and not from what exec() returns.
save_answer ask_save_changes(QWidget* parent, const QString& well_name,
                             save_answer default_answer) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Сообщение"),
                    QStringLiteral("Сохранить изменения в ") + well_name + u'?', QMessageBox::NoButton,
                    parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    // A default other than save or discard falls to cancel, the answer that neither saves nor
    // drops the changes.
    box.setDefaultButton(default_answer == save_answer::save      ? save
                         : default_answer == save_answer::discard ? discard
                                                                  : cancel);
    // Esc and the window's close button count as a click on this button, so both reach the cancel
    // answer below.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return save_answer::save;
    return box.clickedButton() == discard ? save_answer::discard : save_answer::cancel;
}

class real_dialogs : public user_dialogs {
public:
    void error(QWidget* parent, const QString& text) override {
        show_message(parent, QMessageBox::Critical, QStringLiteral("Ошибка"), text);
    }
    void information(QWidget* parent, const QString& text) override {
        show_message(parent, QMessageBox::Information, QStringLiteral("Сообщение"), text);
    }
    bool question(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"), text,
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        // Enter pressed without reading the question answers no.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    QString open_file_name(QWidget* parent, const QString& folder, const QString& filter,
                           const QString& default_suffix) override {
        return chosen_file(parent, QFileDialog::AcceptOpen, folder, filter, default_suffix);
    }
    QString save_file_name(QWidget* parent, const QString& folder, const QString& filter,
                           const QString& default_suffix) override {
        return chosen_file(parent, QFileDialog::AcceptSave, folder, filter, default_suffix);
    }
    QString folder(QWidget* parent, const QString& title) override {
        return QFileDialog::getExistingDirectory(parent, title, QString(),
                                                 QFileDialog::ShowDirsOnly);
    }
    save_answer save_changes(QWidget* parent, const QString& well_name,
                             save_answer default_answer) override {
        return ask_save_changes(parent, well_name, default_answer);
    }
    // The dialog stays the caller's: it is run here, not deleted.
    int exec(QDialog* dialog) override { return dialog->exec(); }
};

real_dialogs real;
user_dialogs* installed = nullptr;

} // namespace

// The choice is made at each call, so a reference kept from before set_dialogs() would still lead
// to the earlier object.
user_dialogs& ask() {
    return installed ? *installed : real;
}

// Only the pointer is kept, so the replacement must live until another one or nullptr is
// installed.
void set_dialogs(user_dialogs* replacement) {
    installed = replacement;
}

} // namespace dialogs
