#pragma once

#include "io/casing_catalogue.h"
#include "io/drawn_well.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace cli {

// A folder that cannot be read as a saved well; the message names the folder.
class folder_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a saved folder, or a well file (io/well_file.h; a folder's input.ini stands for its
// folder), as the window's folder load takes it into a freshly started window:
// the catalogue (both string lists at its first entry until the inputs choose), the tables
// as stored (derived columns not recalculated), the inputs with the default gradients, the
// passport of the well and the chart line settings as stored.
// A missing file reads as empty, as there, and a well without a catalogue keeps
// startup_catalogue (the one a started window reads), is marked as not having its own and adds
// a message saying so to messages; a folder that is not there or holds none
// of the four files throws folder_error; a file of the folder that cannot be read, is not text
// or holds none of its group's sections, and a file that is no well file, throws io::file_error. A catalogue or
// table file whose stored length was cut adds a message naming it to messages. The catalogue the
// well was read with goes to catalogue when given.
io::drawn_well load_folder(const QString& path, const QString& startup_catalogue,
                           QStringList* messages = nullptr,
                           io::casing_catalogue* catalogue = nullptr);

} // namespace cli
