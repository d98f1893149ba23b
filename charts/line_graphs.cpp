/*
 * Carries line looks between the graphs and the stored settings. apply_settings puts a stored look
 * on the graphs and leaves the codes it was read from as dynamic properties on them; settings_of
 * reads the graphs back and prefers those codes as long as the graph still looks the way they
 * draw. Where a chart has two stored copies, they lie one after the other, MPa first, and both map
 * to the same graphs.
 */
#include "charts/line_graphs.h"

#include "charts/series_setup.h"

#include <qcustomplot.h>

#include <algorithm>

namespace charts {

namespace {

const char* stored_colour_property = "stored_colour";
const char* stored_width_property = "stored_width";
const char* stored_title_property = "stored_title";

// normal maps a code to the one the line would report when drawn with it.
int kept_code(const QCPGraph* line, const char* property, int drawn, int (*normal)(int)) {
    // The property is invalid on a line that no settings were applied to. After an edit the stored
    // code no longer maps to what is drawn, so the drawn value wins.
    const QVariant stored = line->property(property);
    if (stored.isValid() && normal(stored.toInt()) == drawn)
        return stored.toInt();
    return drawn;
}

int normal_colour(int stored) {
    // The round trip gives the code a line drawn in the stored colour reports, which makes the two
    // comparable.
    return io::colour_to_int(io::colour_from_int(stored));
}

// A former default title shown as today's is written back as it was read.
QString kept_title(const QCPGraph* line, int mode, int index) {
    const QVariant stored = line->property(stored_title_property);
    if (stored.isValid() && shown_title(mode, index, stored.toString()) == line->name())
        return stored.toString();
    return line->name();
}

// The first series of the stored copy a chart's lines take their looks from.
std::size_t saved_copy(const std::vector<io::line_settings>& stored, int mode, bool mpa) {
    const auto count = static_cast<std::size_t>(calc::data_line_count(mode));
    // With fewer than two full copies the second would run past the end, so the first is taken.
    if (io::stored_copies(mode) == 1 || stored.size() < 2 * count)
        return 0;
    // With 5 lines the MPa copy starts at 0 and the other at 5.
    const std::size_t shown = mpa ? 0 : count;
    const std::size_t other = mpa ? count : 0;
    const auto any_on = [&stored, count](std::size_t first) {
        return std::any_of(stored.begin() + static_cast<std::ptrdiff_t>(first),
                           stored.begin() + static_cast<std::ptrdiff_t>(first + count),
                           [](const io::line_settings& s) { return s.visible; });
    };
    return !any_on(shown) && any_on(other) ? other : shown;
}

} // namespace

io::chart_line_settings settings_of(const chart_lines& lines, bool mpa) {
    io::chart_line_settings settings;
    for (std::size_t chart = 0; chart < lines.size(); ++chart) {
        const int mode = static_cast<int>(chart) + 1;
        const int count = calc::data_line_count(mode);
        for (int k = 0; k < io::stored_line_counts[chart]; ++k) {
            const int index = k % count;
            const bool shown_copy = io::stored_copies(mode) == 1 || (k < count) == mpa;
            const QCPGraph* line = lines[chart][static_cast<std::size_t>(index)];
            io::line_settings s;
            s.colour = kept_code(line, stored_colour_property,
                                 io::colour_to_int(line->pen().color()), normal_colour);
            s.width = kept_code(line, stored_width_property, line->pen().width(), io::drawn_width);
            s.dashed = line->pen().style() != Qt::SolidLine;
            s.title = kept_title(line, mode, index);
            s.visible = shown_copy && line->visible();
            settings[chart].push_back(s);
        }
    }
    return settings;
}

io::ini_file lines_to_ini(const chart_lines& lines, bool mpa) {
    return io::lines_to_ini(settings_of(lines, mpa), first_looks(mpa));
}

void apply_settings(const io::chart_line_settings& settings, const chart_lines& lines, bool mpa,
                    const std::function<void(int, int, bool)>& show) {
    for (std::size_t chart = 0; chart < settings.size(); ++chart) {
        const int mode = static_cast<int>(chart) + 1;
        const std::vector<io::line_settings>& stored = settings[chart];
        const std::size_t first = saved_copy(stored, mode, mpa);
        const auto count = static_cast<std::size_t>(calc::data_line_count(mode));
        // A list shorter than the chart's lines leaves the remaining lines as they are.
        for (std::size_t k = 0; k < count && first + k < stored.size(); ++k) {
            QCPGraph* line = lines[chart][k];
            const io::line_settings& s = stored[first + k];
            // The raw codes are kept before the pen gets their drawn form, since the pen alone
            // could not give them back.
            line->setProperty(stored_colour_property, s.colour);
            line->setProperty(stored_width_property, s.width);
            QPen pen = line->pen();
            pen.setColor(io::colour_from_int(s.colour));
            pen.setWidth(io::drawn_width(s.width));
            pen.setStyle(s.dashed ? Qt::DashLine : Qt::SolidLine);
            line->setPen(pen);
            line->setProperty(stored_title_property, s.title);
            line->setName(shown_title(mode, static_cast<int>(k), s.title));
            // Visibility goes through the callback and is not set on the graph here.
            show(mode, static_cast<int>(k), s.visible);
        }
    }
}

} // namespace charts
