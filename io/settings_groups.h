#pragma once

#include "calc/chart_lines.h"
#include "calc/well_inputs.h"
#include "io/casing_catalogue.h"
#include "io/ini_file.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace io {

// Catalogue group: section "cols_mas" key "length"; sections "cols_mas " + i with keys "0".."4"
// (the five texts every entry has), then "5".."10" (the axial texts), each only when not empty;
// the label is not stored.
ini_file catalogue_to_ini(const casing_catalogue& catalogue);
// Length defaults to 0, each of the first five texts to "0.0", an axial text to empty; the label
// is rebuilt from the texts. A stored length
// beyond 10 000 rows (a damaged file) is cut to that, with a note for the user added to notes.
casing_catalogue catalogue_from_ini(const ini_file& file, QStringList* notes = nullptr);

// Tables group: "tab_plast" length + "tab_plast_row " + j keys "1".."8" (columns 1..8 of grid row
// j+1); "tab_manom" length + "tab_manom_row " + j keys "1".."6". Every key is written, an empty
// cell as "1=". The length reaches the last row holding any stored text, so a blank row between
// filled rows does not cost the rows after it.
ini_file tables_to_ini(const calc::grid_texts& gradient_table, const calc::grid_texts& gauge_table);
// Per table: n = length (default 0); a grid with fewer than n data rows grows to n+2 rows (the
// new rows empty, no number in column 0); rows 1..n are set from the keys, a missing key giving an
// empty cell; rows after n are untouched. A file without the table's section changes nothing.
// Lengths are cut as the catalogue's are.
void tables_from_ini(const ini_file& file, calc::grid_texts& gradient_table,
                     calc::grid_texts& gauge_table, QStringList* notes = nullptr);

// What the user is told of a file read with notes (lengths cut): the file and each note.
QString incomplete_read_message(const QString& file_name, const QStringList& notes);

// Chart lines group: a section per chart, named as calc::stored_chart_names says; for each stored
// series k the keys "curv " + k + "_color", "_width", "_style", "_title", "_visible" in that order.
struct line_settings {
    int colour =
        0; // 0x00BBGGRR for plain colours; values with a non-zero high byte kept as they are
    int width = 2;       // kept as stored, even beyond what is drawn (see drawn_width)
    bool dashed = false; // written 0 solid / 1 dashed; read: non-zero -> dashed
    QString title;
    bool visible = true;

    friend bool operator==(const line_settings& a, const line_settings& b) {
        return a.colour == b.colour && a.width == b.width && a.dashed == b.dashed &&
               a.title == b.title && a.visible == b.visible;
    }
    friend bool operator!=(const line_settings& a, const line_settings& b) { return !(a == b); }
};
using chart_line_settings = std::array<std::vector<line_settings>, calc::chart_count>;
// The file keeps each pressure line twice, as the program once drew it in both units: series k
// in MPa, then series k + data_line_count in atm. A force line is kept once.
constexpr int stored_copies(int chart) {
    return calc::shows_pressure(chart) ? 2 : 1;
}
// Series stored per chart: its data lines in each stored copy; the zero lines are not kept.
constexpr int stored_line_count(int chart) {
    return stored_copies(chart) * calc::data_line_count(chart);
}
constexpr std::array<int, calc::chart_count> stored_line_counts = [] {
    std::array<int, calc::chart_count> counts{};
    for (int chart = 1; chart <= calc::chart_count; ++chart)
        counts[static_cast<std::size_t>(chart - 1)] = stored_line_count(chart);
    return counts;
}();
// Up to stored_line_counts series per chart; those beyond, and those a chart lacks, are left out.
// A chart beyond calc::charts_always_stored is left out when its lines are first_looks'.
ini_file lines_to_ini(const chart_line_settings& lines, const chart_line_settings& first_looks);
// The same with every chart written.
ini_file lines_to_ini(const chart_line_settings& lines);
// Exactly stored_line_counts series per chart. A key the file lacks keeps the value of the
// series in current (the lines as they are); a series current lacks takes colour 0, width 2,
// solid, empty title, visible.
chart_line_settings lines_from_ini(const ini_file& file, const chart_line_settings& current);
// The same over the default looks.
chart_line_settings lines_from_ini(const ini_file& file);

// Whether the file holds any section of the group: a file that holds none is another kind of
// file under the group's name.
bool holds_catalogue(const ini_file& file);
bool holds_tables(const ini_file& file);
bool holds_lines(const ini_file& file);

// Whether a section of that name is one the group's file holds (letter case aside); the inputs
// group owns every other name. No name is the file of two groups, so the groups of a well kept
// in one file part again by their names.
bool is_catalogue_section(const QString& name);
bool is_tables_section(const QString& name);
bool is_lines_section(const QString& name);

// The pen width a stored width is drawn with: a hand-edited width of thousands of pixels
// would take seconds per repaint.
constexpr int min_drawn_width = 1;
constexpr int max_drawn_width = 10;
int drawn_width(int stored);

// QColor <-> the stored integer (red in the low byte, then green, then blue).
int colour_to_int(const QColor& colour);
// A value with a non-zero high byte (a system colour of the old program) shows as black.
QColor colour_from_int(int stored);

} // namespace io
