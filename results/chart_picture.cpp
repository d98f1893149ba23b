#include "results/chart_picture.h"

#include <QClipboard>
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
    painter.end();
    return file.commit();
}

} // namespace

void save_chart_image(QCustomPlot* chart, const QString& path, const QString& title) {
    const auto ends_with = [&path](const char* suffix) {
        return path.endsWith(QString::fromLatin1(suffix), Qt::CaseInsensitive);
    };
    const bool saved = ends_with(".pdf")
                           ? chart->savePdf(path, 0, 0, QCP::epAllowCosmetic, QString(), title)
                       : ends_with(".svg") ? save_svg(chart, path, title)
                                           : chart->savePng(path);
    if (!saved)
        throw picture_error((QStringLiteral("Не удалось записать файл ") + path).toStdString());
}

} // namespace results
