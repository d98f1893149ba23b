#include "dialogs/user_dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace dialogs {
namespace {

QString chosen_file(QWidget* parent, QFileDialog::AcceptMode mode, const QString& folder,
                    const QString& filter, const QString& default_suffix) {
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(mode);
    // A name that does not exist is accepted on opening too: it reads as an empty file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(default_suffix);
    // Engineers replace their table files on purpose; the save asks no question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

class real_dialogs : public user_dialogs {
public:
    void error(QWidget* parent, const QString& text) override {
        QMessageBox::critical(parent, QStringLiteral("Ошибка"), text);
    }
    void information(QWidget* parent, const QString& text) override {
        QMessageBox::information(parent, QStringLiteral("Сообщение"), text);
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
    int exec(QDialog* dialog) override { return dialog->exec(); }
};

real_dialogs real;
user_dialogs* installed = nullptr;

} // namespace

user_dialogs& ask() {
    return installed ? *installed : real;
}

void set_dialogs(user_dialogs* replacement) {
    installed = replacement;
}

} // namespace dialogs
