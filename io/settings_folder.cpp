/*
 * Resolves the file names of a saved well to paths a reader can open, and words the refusal when a
 * folder cannot be loaded. Each lookup asks the storage view first and the directory after it,
 * with an empty string standing for a file that is not there. The load check uses the same
 * lookups, so it judges a folder by the files a reader would get.
 */
#include "io/settings_folder.h"

#include "io/native_path.h"

#include <algorithm>
#include <iterator>

namespace io {

const QString catalogue_file = QStringLiteral("base_cols.ini");
const QString default_catalogue_file = QStringLiteral("base_cols_default.ini");
const QString tables_file = QStringLiteral("tabs.ini");
const QString inputs_file = QStringLiteral("input.ini");
const QString lines_file = QStringLiteral("graphics.ini");

namespace {

// The files of a well besides its catalogue.
const QString* const well_files[] = {&tables_file, &inputs_file, &lines_file};

} // namespace

folder_files::folder_files(const QString& folder)
    : dir_(folder), view_(native_path(folder).toStdString()) {}

QString folder_files::path(const QString& name) const {
    const std::string native = native_path(name).toStdString();
    // A name the view does not hold ends here, without the directory being asked.
    if (!view_.has(native))
        return {};
    // A file the view keeps under a temporary path is read from there, ahead of one under the
    // plain name.
    if (const auto temporary = view_.temporary(native))
        return path_from_native(QByteArray::fromStdString(temporary->string()));
    const QString path = dir_.filePath(name);
    return path_exists(path) ? path : QString();
}

QString folder_files::catalogue_path() const {
    for (const QString& name : {catalogue_file, default_catalogue_file}) {
        if (const QString found = path(name); !found.isEmpty())
            return found;
    }
    return {};
}

QString folder_load_problem(const QString& folder) {
    QString reason;
    // The view is opened only once the path is known to be an existing folder.
    if (!path_exists(folder)) {
        reason = QStringLiteral("папка не найдена");
    } else if (!is_folder(folder)) {
        reason = QStringLiteral("это файл, а не папка");
    } else if (const folder_files files(folder);
               files.catalogue_path().isEmpty() &&
               std::none_of(std::begin(well_files), std::end(well_files),
                            [&files](const QString* file) { return !files.path(*file).isEmpty(); })) {
        reason = QStringLiteral("в ней нет файлов ") + tables_file + QStringLiteral(", ") +
                 inputs_file + QStringLiteral(", ") + lines_file + QStringLiteral(", ") +
                 catalogue_file;
    }
    return reason.isEmpty() ? QString()
                            : QStringLiteral("Не удалось прочитать папку ") + folder +
                                  QStringLiteral(": ") + reason + u'.';
}

} // namespace io
