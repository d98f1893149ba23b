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

QString catalogue_path(const QDir& folder) {
    for (const QString& name : {catalogue_file, default_catalogue_file}) {
        const QString path = folder.filePath(name);
        if (path_exists(path))
            return path;
    }
    return {};
}

QString folder_load_problem(const QString& folder) {
    const QDir dir(folder);
    QString reason;
    if (!path_exists(folder)) {
        reason = QStringLiteral("папка не найдена");
    } else if (!is_folder(folder)) {
        reason = QStringLiteral("это файл, а не папка");
    } else if (catalogue_path(dir).isEmpty() &&
               std::none_of(
                   std::begin(well_files), std::end(well_files),
                   [&dir](const QString* file) { return path_exists(dir.filePath(*file)); })) {
        reason = QStringLiteral("в ней нет файлов ") + tables_file + QStringLiteral(", ") +
                 inputs_file + QStringLiteral(", ") + lines_file + QStringLiteral(", ") +
                 catalogue_file;
    }
    return reason.isEmpty() ? QString()
                            : QStringLiteral("Не удалось прочитать папку ") + folder +
                                  QStringLiteral(": ") + reason + u'.';
}

} // namespace io
