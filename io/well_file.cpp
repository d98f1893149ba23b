/*
 * Turns a well into the bytes of one settings file, and reads it back from such a file or from a
 * folder of separate files. Reading enters at read_well, which decides between the two routes;
 * both fill the same stored_well. An empty source is the mark of a lacking group on either route.
 * Input that is refused leaves as an exception.
 */
#include "io/well_file.h"

#include "calc/number_format.h"
#include "io/group_file.h"
#include "io/native_path.h"
#include "io/settings_folder.h"
#include "io/settings_groups.h"

#include <QDir>
#include <QFileInfo>

namespace io {

namespace {

// A file the folder lacks reads as empty and names no source.
stored_group read_group(const QString& path, settings_group group) {
    if (path.isEmpty())
        return {};
    // The path is recorded even when the file holds no section, so the group counts as present,
    // unlike an empty group of a well file.
    return {read_group_file(path, group), path};
}

// The version as the file states it; one missing, not a whole number or later than this
// program's refuses the file.
void check_version(const ini_file& file, const QString& path) {
    // The default 0 is below the lowest accepted version, so an absent key meets the same refusal
    // as a written 0 or -1.
    const int version = file.integer(well_section, well_version_key, 0);
    if (version < 1)
        throw_read_error(path, QStringLiteral("в разделе [") + well_section +
                                   QStringLiteral("] не указана версия формата"));
    if (version > well_file_version)
        throw_read_error(
            path, QStringLiteral("файл записан более новой версией программы (версия формата ") +
                      QString::fromStdString(calc::format_general(version)) +
                      QStringLiteral(", эта программа читает версию ") +
                      QString::fromStdString(calc::format_general(well_file_version)) +
                      QStringLiteral(")"));
}

} // namespace

QByteArray well_file_bytes(const ini_file& catalogue, const ini_file& tables,
                           const ini_file& inputs, const ini_file& lines) {
    ini_file head;
    head.set(well_section, well_version_key, well_file_version);
    // Each group's names are its own, so the files simply follow one another.
    return head.to_bytes() + catalogue.to_bytes() + tables.to_bytes() + inputs.to_bytes() +
           lines.to_bytes();
}

stored_well well_from_file(const ini_file& file, const QString& path) {
    if (!file.has_section(well_section))
        throw_read_error(path, QStringLiteral("в нем нет раздела [") + well_section +
                                   QStringLiteral("], это не файл скважины"));
    check_version(file, path);
    // The parameter is a plain function pointer, so a lambda passed here must capture nothing.
    const auto group = [&file, &path](bool (*owns)(const QString&)) {
        stored_group part{file.sections_where(owns), QString()};
        if (!part.settings.empty())
            part.source = path;
        return part;
    };
    // Inputs are what no other group claims, so a section of unknown name lands here instead of
    // being lost. A new group must be excluded here too, or its sections would be taken twice.
    const auto is_input_section = [](const QString& name) {
        return name.compare(well_section, Qt::CaseInsensitive) != 0 &&
               !is_catalogue_section(name) && !is_tables_section(name) && !is_lines_section(name);
    };
    stored_well well;
    well.catalogue = group(is_catalogue_section);
    well.tables = group(is_tables_section);
    well.inputs = group(is_input_section);
    well.lines = group(is_lines_section);
    return well;
}

stored_well read_well_folder(const QString& folder) {
    const folder_files files(folder);
    stored_well well;
    well.catalogue = read_group(files.catalogue_path(), settings_group::catalogue);
    well.tables = read_group(files.path(tables_file), settings_group::tables);
    well.inputs = read_group(files.path(inputs_file), settings_group::inputs);
    well.lines = read_group(files.path(lines_file), settings_group::lines);
    well.folder = folder;
    return well;
}

bool names_file(const QString& path) {
    // An existing folder named "a.ini" is still a folder; the ending decides only for a path that
    // is not there.
    return path_exists(path) ? !is_folder(path)
                             : path.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive);
}

stored_well read_well(const QString& path) {
    if (!names_file(path)) {
        if (const QString problem = folder_load_problem(path); !problem.isEmpty())
            throw file_error(problem.toStdString());
        return read_well_folder(path);
    }
    const ini_file file = read_settings_file(path, ini_file::when_absent::error);
    // A folder's inputs file stands for its whole folder, but with the section "well" it is read
    // as a well file even under that name.
    if (!file.has_section(well_section) && QFileInfo(path).fileName() == inputs_file)
        return read_well_folder(QFileInfo(path).path());
    return well_from_file(file, path);
}

} // namespace io
