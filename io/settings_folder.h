#pragma once

#include <QDir>
#include <QString>

#include "storage/file_set.h"

namespace io {

// The files of a folder that holds a whole well.
extern const QString catalogue_file;
// The name older saves gave the catalogue, and the catalogue shipped with the program.
extern const QString default_catalogue_file;
extern const QString tables_file;
extern const QString inputs_file;
extern const QString lines_file;

// The files of a saved folder as a reader finds them: a save stopped after its files were
// complete reads as finished (storage::file_set_view). Holds saves into the folder off while
// it lives, so the files read belong to one save.
class folder_files {
public:
    explicit folder_files(const QString& folder);
    // The file of that name to read, or empty when the folder has none.
    QString path(const QString& name) const;
    // The folder's base_cols.ini, else its base_cols_default.ini; empty when it has neither.
    QString catalogue_path() const;

private:
    QDir dir_;
    storage::file_set_view view_;
};

// Why a folder cannot be loaded as a well, naming it: it is not there, it is a file, or it
// holds none of the four files (a folder of something else would reset the whole well to
// defaults); empty when it can.
QString folder_load_problem(const QString& folder);

} // namespace io
