#include "io/settings_folder.h"

#include <QFileInfo>

namespace io {

const QString catalogue_file = QStringLiteral("base_cols.ini");
const QString default_catalogue_file = QStringLiteral("base_cols_default.ini");
const QString tables_file = QStringLiteral("tabs.ini");
const QString inputs_file = QStringLiteral("input.ini");
const QString lines_file = QStringLiteral("graphics.ini");

QString catalogue_path(const QDir& folder) {
    for (const QString& name : {catalogue_file, default_catalogue_file}) {
        const QString path = folder.filePath(name);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

} // namespace io
