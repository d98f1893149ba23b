#pragma once

#include "io/settings_groups.h"

#include <array>
#include <functional>
#include <vector>

class QCPGraph;

namespace charts {

// Chart lines group on the lines themselves, handed over by the window: per chart its series in
// order (at least the stored ones). A line keeps the codes read from a file while it draws as
// they would, so codes of the old program's system colours and widths beyond the drawn range
// are written back unchanged.
using chart_lines = std::array<std::vector<QCPGraph*>, calc::chart_count>;

io::chart_line_settings settings_of(const chart_lines& lines);
// Sets colour, width (drawn as drawn_width gives it), style and title of each stored series, and
// hands its visibility to show (chart 1-5, series index), which keeps the legend in step.
void apply_settings(const io::chart_line_settings& settings, const chart_lines& lines,
                    const std::function<void(int, int, bool)>& show);

} // namespace charts
