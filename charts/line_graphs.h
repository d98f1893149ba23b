#pragma once

#include "io/settings_groups.h"

#include <array>
#include <functional>
#include <vector>

class QCPGraph;

namespace charts {

// Chart lines group on the lines themselves, handed over by the window: per chart its series in
// order (at least the data lines). A line keeps the codes read from a file while it draws as
// they would, so codes of the old program's system colours and widths beyond the drawn range
// are written back unchanged.
using chart_lines = std::array<std::vector<QCPGraph*>, calc::chart_count>;

// Both stored copies of a pressure line (io::stored_copies) take the line's look; the copy of
// the unit shown (MPa when mpa) takes its visibility, the other copy is stored off, as the
// lines of the unit not shown always were.
io::chart_line_settings settings_of(const chart_lines& lines, bool mpa);
// The lines group file of the lines: settings_of them, a chart added after the files of older
// wells left out while its lines look as the program draws them first.
io::ini_file lines_to_ini(const chart_lines& lines, bool mpa);

// Sets colour, width (drawn as drawn_width gives it), style and title of each line from its
// stored copy of the unit the looks were saved under, and hands that copy's visibility to show
// (chart 1-5, line index), which keeps the legend in step. The copies of the unit not shown are
// stored off: where every copy of the unit shown (MPa when mpa) is off and some of the other's
// is on, the looks were saved under the other unit and its copies are taken; otherwise the
// shown unit's are.
void apply_settings(const io::chart_line_settings& settings, const chart_lines& lines, bool mpa,
                    const std::function<void(int, int, bool)>& show);

} // namespace charts
