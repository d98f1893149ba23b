#include "charts/line_graphs.h"

#include "charts/series_setup.h"

#include <qcustomplot.h>

namespace charts {

namespace {

const char* stored_colour_property = "stored_colour";
const char* stored_width_property = "stored_width";
const char* stored_title_property = "stored_title";

// normal maps a code to the one the line would report when drawn with it.
int kept_code(const QCPGraph* line, const char* property, int drawn, int (*normal)(int)) {
    const QVariant stored = line->property(property);
    if (stored.isValid() && normal(stored.toInt()) == drawn)
        return stored.toInt();
    return drawn;
}

int normal_colour(int stored) {
    return io::colour_to_int(io::colour_from_int(stored));
}

// A former default title shown as today's is written back as it was read.
QString kept_title(const QCPGraph* line, int mode, int index) {
    const QVariant stored = line->property(stored_title_property);
    if (stored.isValid() && shown_title(mode, index, stored.toString()) == line->name())
        return stored.toString();
    return line->name();
}

} // namespace

io::chart_line_settings settings_of(const chart_lines& lines) {
    io::chart_line_settings settings;
    for (std::size_t chart = 0; chart < lines.size(); ++chart) {
        for (int k = 0; k < io::stored_line_counts[chart]; ++k) {
            const QCPGraph* line = lines[chart][static_cast<std::size_t>(k)];
            io::line_settings s;
            s.colour = kept_code(line, stored_colour_property,
                                 io::colour_to_int(line->pen().color()), normal_colour);
            s.width = kept_code(line, stored_width_property, line->pen().width(), io::drawn_width);
            s.dashed = line->pen().style() != Qt::SolidLine;
            s.title = kept_title(line, static_cast<int>(chart) + 1, k);
            s.visible = line->visible();
            settings[chart].push_back(s);
        }
    }
    return settings;
}

void apply_settings(const io::chart_line_settings& settings, const chart_lines& lines,
                    const std::function<void(int, int, bool)>& show) {
    for (std::size_t chart = 0; chart < settings.size(); ++chart) {
        for (std::size_t k = 0; k < settings[chart].size(); ++k) {
            QCPGraph* line = lines[chart][k];
            const io::line_settings& s = settings[chart][k];
            line->setProperty(stored_colour_property, s.colour);
            line->setProperty(stored_width_property, s.width);
            QPen pen = line->pen();
            pen.setColor(io::colour_from_int(s.colour));
            pen.setWidth(io::drawn_width(s.width));
            pen.setStyle(s.dashed ? Qt::DashLine : Qt::SolidLine);
            line->setPen(pen);
            line->setProperty(stored_title_property, s.title);
            line->setName(shown_title(static_cast<int>(chart) + 1, static_cast<int>(k), s.title));
            show(static_cast<int>(chart) + 1, static_cast<int>(k), s.visible);
        }
    }
}

} // namespace charts
