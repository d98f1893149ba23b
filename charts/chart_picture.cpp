/*
 * Renders a chart into PNG, JPEG, SVG or PDF bytes and writes them to a file, or copies the chart
 * to the clipboard. A picture is drawn into a memory buffer first and handed to io::write_file in
 * one piece, so an unknown extension or a failed encoding ends in picture_error before the
 * destination is touched. The extension alone chooses the renderer.
 */
#include "charts/chart_picture.h"

#include "io/ini_file.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <qcustomplot.h>

namespace charts {

void copy_chart_image(QCustomPlot* chart) {
    QGuiApplication::clipboard()->setPixmap(chart->toPixmap());
}

namespace {

// Screen pixels per inch: the chart's vector pictures are as large as it is on the screen.
constexpr int screen_dpi = 96;

void draw_vectorized(QCustomPlot* chart, QPaintDevice* device) {
    QCPPainter painter(device);
    // setMode adds one flag and keeps the others, so both modes hold while the chart is drawn.
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    chart->toPainter(&painter, chart->width(), chart->height());
    painter.end();
}

void render_svg(QCustomPlot* chart, QBuffer* out, const QString& title) {
    QSvgGenerator svg;
    svg.setOutputDevice(out);
    svg.setSize(chart->size());
    svg.setViewBox(chart->rect());
    svg.setTitle(title);
    QCPPainter painter(&svg);
    chart->toPainter(&painter, chart->width(), chart->height());
    painter.end();
}

void render_pdf(QCustomPlot* chart, QBuffer* out, const QString& title) {
    QPdfWriter pdf(out);
    pdf.setTitle(title);
    pdf.setResolution(screen_dpi);
    // Converts pixels to points so that one chart pixel is one device unit at the resolution set
    // above: 960 px become 720 pt, or 10 inches, which at 96 dpi are 960 units again.
    pdf.setPageSize(QPageSize(QSizeF(chart->size()) * 72.0 / screen_dpi, QPageSize::Point));
    pdf.setPageMargins(QMarginsF());
    draw_vectorized(chart, &pdf);
}

bool render_raster(QCustomPlot* chart, QBuffer* out, const char* format) {
    QImage image = chart->toPixmap().toImage();
    // 96 / 0.0254 rounds to 3780 dots per metre; this sets the image's physical size and leaves
    // its pixels alone.
    const int dots_per_meter = qRound(screen_dpi / 0.0254);
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    return image.save(out, format);
}

} // namespace

void save_chart_image(QCustomPlot* chart, const QString& path, const QString& title) {
    // Takes what follows the last dot, in lower case, so both a.PDF and a.b.pdf give pdf.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    bool drawn = true;
    if (suffix == QLatin1String("pdf"))
        render_pdf(chart, &out, title);
    else if (suffix == QLatin1String("svg"))
        render_svg(chart, &out, title);
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        drawn = render_raster(chart, &out, "JPG");
    else if (suffix == QLatin1String("png") || suffix.isEmpty())
        drawn = render_raster(chart, &out, "PNG");
    else
        throw picture_error(
            (QStringLiteral("Неизвестный формат изображения «.") + suffix +
             QStringLiteral("» в имени файла ") + path +
             QStringLiteral(". Изображение сохраняется в форматах PNG (.png), JPEG (.jpg, "
                            ".jpeg), SVG (.svg) и PDF (.pdf)."))
                .toStdString());
    if (!drawn)
        throw picture_error((QStringLiteral("Не удалось записать файл ") + path).toStdString());
    // Written as every file of the program is: whole or not at all, links and owner kept.
    try {
        io::write_file(path, bytes);
    } catch (const io::file_error& e) {
        throw picture_error(e.what());
    }
}

} // namespace charts
