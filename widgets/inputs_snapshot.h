#pragma once

#include "calc/well_inputs.h"

#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace widgets {

class string_grid;

// What the user has typed, chosen and ticked in a set of input controls and tables at one
// moment: a QLineEdit's text, a QComboBox's index, a QAbstractButton's check, a table's cells.
// A table that did not change since the snapshot given as earlier shares its texts with it, so
// a long history of small edits keeps one copy of a long table.
struct inputs_snapshot {
    std::vector<QString> controls;
    std::vector<std::shared_ptr<const calc::grid_texts>> tables;

    bool operator==(const inputs_snapshot& other) const;
    bool operator!=(const inputs_snapshot& other) const { return !(*this == other); }
};

struct snapshot_sources {
    std::vector<QWidget*> controls;
    std::vector<string_grid*> tables;
};

inputs_snapshot take_snapshot(const snapshot_sources& sources, const inputs_snapshot& earlier);
// Puts each control and table that differs between the snapshots `from` and `to` as `to`
// holds it, rows and texts alike, and leaves the others as they are now: a step of the history
// takes back only what it changed. Emits the controls' change signals of a program change, none
// of a user's (textEdited, activated, clicked).
void restore_changes(const snapshot_sources& sources, const inputs_snapshot& from,
                     const inputs_snapshot& to);

} // namespace widgets
