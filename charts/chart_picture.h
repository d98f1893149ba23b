#pragma once

#include <QString>

#include <stdexcept>

class QCustomPlot;

namespace charts {

// A picture of a chart that could not be written; the message names the file.
class picture_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file types a chart picture can be saved as.
constexpr const char* chart_image_filter =
    "PNG (*.png);;JPEG (*.jpg *.jpeg);;SVG (*.svg);;PDF (*.pdf)";

// Puts the chart, as it is shown, on the clipboard.
void copy_chart_image(QCustomPlot* chart);

// Saves the chart as it is shown, in the format its extension names: PNG (".png" or none),
// JPEG (".jpg", ".jpeg"), or PDF and SVG as vector graphics carrying the title in their metadata.
// Throws picture_error, naming the formats when the extension is none of them.
void save_chart_image(QCustomPlot* chart, const QString& path, const QString& title);

} // namespace charts
