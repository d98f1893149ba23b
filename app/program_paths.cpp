/*
 * Decides where files are read and written, starting from the program's folder. Shipped files are
 * looked for beside the program and then in the shared folder. The program's own files go beside
 * it when that folder is writable and otherwise to the user's data folder. The folder is tested
 * anew at each call, so the answer follows its present permissions.
 */
#include "app/program_paths.h"

#include "io/settings_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QDebug>
#include <QLoggingCategory>
#include <QStandardPaths>

// Silent unless enabled (QT_LOGGING_RULES="casing_check.files.info=true"): tells where an
// installed program looked for its files.
Q_LOGGING_CATEGORY(files_log, "casing_check.files", QtWarningMsg)

namespace {

// qCInfo's form without a message is not standard C++, which the pedantic build refuses.
QDebug files_info() {
    return QMessageLogger().info(files_log()).noquote();
}

} // namespace

program_paths::program_paths(const QString& program_folder) : program_folder_(program_folder) {}

QString program_paths::shipped_file(const QString& name) const {
    const QDir folder(program_folder_);
    const QString beside = folder.filePath(name);
    // SHIPPED_FILES_FROM_PROGRAM must be a string literal, since it is joined to the "/" at
    // compile time. It is taken relative to the program's folder, and cleanPath folds any ".." in
    // the result.
    const QString shared =
        QDir::cleanPath(folder.filePath(QStringLiteral(SHIPPED_FILES_FROM_PROGRAM "/") + name));
    for (const QString& path : {beside, shared}) {
        if (QFileInfo::exists(path)) {
            files_info() << "shipped file" << name << "read from" << path;
            return path;
        }
    }
    files_info() << "shipped file" << name << "found neither at" << beside
                                << "nor at" << shared;
    // The path is returned although nothing is there, so a caller has to handle a file that does
    // not open.
    return beside;
}

bool program_paths::program_folder_writable() const {
    return QFileInfo(program_folder_).isWritable();
}

QString program_paths::own_folder() const {
    return program_folder_writable()
               ? program_folder_
               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString program_paths::own_file(const QString& name) const {
    const QString path = QDir(own_folder()).filePath(name);
    files_info() << "own file" << name << "kept at" << path;
    return path;
}

QString program_paths::own_file_for_writing(const QString& name) const {
    // A folder that cannot be made shows up as the failed write of the file itself.
    QDir().mkpath(own_folder());
    // mkpath also succeeds on a folder that already exists, so this can run before every write.
    return own_file(name);
}

QString program_paths::startup_catalogue() const {
    const QString own = own_file(io::catalogue_file);
    // Once the program has written a catalogue of its own, that one hides the shipped file until
    // it is removed.
    return QFileInfo::exists(own) ? own : shipped_file(io::default_catalogue_file);
}

QString program_paths::dialog_folder() const {
    return program_folder_writable() ? program_folder_ : documents_folder();
}

QString program_paths::documents_folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation may name a folder that was never created, or give an empty path; both fail
    // isDir and lead to the home folder.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
