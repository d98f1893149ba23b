#include "cli/protected_outputs.h"

#include "io/native_path.h"
#include "io/settings_folder.h"
#include "io/well_file.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <stdexcept>

namespace cli {
namespace {

// The path with its links and "." and ".." resolved; a file not made yet is named in its
// resolved folder.
QString resolved(const QString& path) {
    const QFileInfo file(path);
    if (file.exists())
        return file.canonicalFilePath();
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? file.absoluteFilePath() : folder + QLatin1Char('/') + file.fileName();
}

// The same path, or another name (a hard link) of the same file.
bool same_file(const QString& resolved_output, const QString& other) {
    if (other.isEmpty())
        return false;
    if (resolved_output == resolved(other))
        return true;
    struct stat a {};
    struct stat b {};
    return ::stat(io::native_path(resolved_output).constData(), &a) == 0 &&
           ::stat(io::native_path(other).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

[[noreturn]] void refuse(const QString& output, const QString& what, const QString& file) {
    throw std::runtime_error((QStringLiteral("Нельзя записать файл ") + output +
                              QStringLiteral(": это ") + what + QLatin1Char(' ') + file +
                              QStringLiteral(". Укажите другой файл."))
                                 .toStdString());
}

} // namespace

void refuse_protected_output(const QString& output, const program_files& files,
                             const QString& well) {
    const QString target = resolved(output);
    for (const QString& own : {files.workbook_template, files.catalogue, files.shipped_catalogue})
        if (same_file(target, own))
            refuse(output, QStringLiteral("файл программы"), own);
    // A well file is the well itself; a folder's input.ini stands for its folder.
    const bool one_file = io::names_file(well);
    const QString settings_file = QStringLiteral("файл настроек скважины");
    if (one_file && same_file(target, well))
        refuse(output, settings_file, well);
    const QFileInfo file(well);
    if (one_file && file.fileName() != io::inputs_file)
        return;
    const QDir folder(one_file ? file.path() : well);
    for (const QString& name : {io::catalogue_file, io::default_catalogue_file, io::tables_file,
                                io::inputs_file, io::lines_file})
        if (same_file(target, folder.filePath(name)))
            refuse(output, settings_file, folder.filePath(name));
}

} // namespace cli
