#pragma once

#include "io/ini_file.h"

#include <QByteArray>
#include <QString>

namespace io {

// A whole well in one settings file, in the format and code page of a saved folder's files: the
// section "well" with the format's "version", then the sections of the folder's catalogue,
// tables, inputs and lines files in that order, each as its file holds it. The groups part again
// by their section names (is_catalogue_section and its kin; "well" is no group's), so a folder
// kept in a well file and written out again gives back its files byte for byte.
inline const QString well_section = QStringLiteral("well");
inline const QString well_version_key = QStringLiteral("version");
// The version this program writes. A file of a later one is refused: its sections may mean
// what this program does not know.
constexpr int well_file_version = 1;
// A well file is proposed as "<name>.well.ini".
inline const QString well_file_suffix = QStringLiteral(".well.ini");

// One group of a stored well and the file it was read from, which messages name; no file when
// the well lacks the group.
struct stored_group {
    ini_file settings;
    QString source;
    bool present() const { return !source.isEmpty(); }
};

// The four groups of a saved well, read before anything takes them over.
struct stored_well {
    stored_group catalogue;
    stored_group tables;
    stored_group inputs;
    stored_group lines;
    // The folder the groups came from; empty for a well file.
    QString folder;
};

QByteArray well_file_bytes(const ini_file& catalogue, const ini_file& tables,
                           const ini_file& inputs, const ini_file& lines);

// The groups of a well file already read; path names it. A file without the section "well", or
// whose version is missing or later than well_file_version, throws file_error naming it.
stored_well well_from_file(const ini_file& file, const QString& path);

// The files of a saved folder, each read as read_group_file reads it (a missing one as empty;
// the catalogue is base_cols.ini, else base_cols_default.ini). The caller has made sure that the
// folder holds a well (folder_load_problem).
stored_well read_well_folder(const QString& folder);

// Whether a path is taken as one file rather than as a folder: anything there but a folder, and
// a name ending in ".ini" that is not there, so that a mistyped file name is told as such.
bool names_file(const QString& path);

// The well a path names: a well file; a folder's inputs file that is no well file, as its
// folder; or a folder. What cannot be read as a well throws file_error naming it.
stored_well read_well(const QString& path);

} // namespace io
