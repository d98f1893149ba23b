/*
 * Exports a chart as a picture, to the clipboard or to a file whose format follows from its name.
 * SVG is painted here through Qt's generator, the other formats by QCustomPlot's own writers. Each
 * writer returns a bool, and one check at the end turns a failure into picture_error.
 */
#include "results/chart_picture.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSvgGenerator>
#include <qcustomplot.h>

namespace results {

void copy_chart_image(QCustomPlot* chart) {
    QGuiApplication::clipboard()->setPixmap(chart->toPixmap());
}

namespace {

bool save_svg(QCustomPlot* chart, const QString& path, const QString& title) {
    // QSaveFile collects the output in a temporary file and replaces the one at path only on
    // commit, so a failed write leaves the old picture as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(chart->size());
    svg.setViewBox(chart->rect());
    svg.setTitle(title);
    QCPPainter painter(&svg);
    chart->toPainter(&painter, chart->width(), chart->height());
    // The generator writes the SVG text to the device when painting ends, so this must come before
    // commit.
    painter.end();
    return file.commit();
}

} // namespace

void save_chart_image(QCustomPlot* chart, const QString& path, const QString& title) {
    // Only the last extension counts, in either case: "well.v2.PDF" gives "pdf".
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool saved = false;
    if (suffix == QLatin1String("pdf"))
        saved = chart->savePdf(path, 0, 0, QCP::epAllowCosmetic, QString(), title);
    else if (suffix == QLatin1String("svg"))
        saved = save_svg(chart, path, title);
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        saved = chart->saveJpg(path);
    else if (suffix == QLatin1String("png") || suffix.isEmpty())
        saved = chart->savePng(path);
    else
        throw picture_error(
            (QStringLiteral("Неизвестный формат изображения «.") + suffix +
             QStringLiteral("» в имени файла ") + path +
             QStringLiteral(". Изображение сохраняется в форматах PNG (.png), JPEG (.jpg, "
                            ".jpeg), SVG (.svg) и PDF (.pdf)."))
                .toStdString());
    if (!saved)
        throw picture_error((QStringLiteral("Не удалось записать файл ") + path).toStdString());
}

} // namespace results
