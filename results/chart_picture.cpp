#include "results/chart_picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <qcustomplot.h>

namespace results {

void copy_chart_image(QCustomPlot* chart) {
    QGuiApplication::clipboard()->setPixmap(chart->toPixmap());
}

void save_chart_image(QCustomPlot* chart, const QString& path) {
    const bool saved = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                           ? chart->savePdf(path)
                           : chart->savePng(path);
    if (!saved)
        throw picture_error((QStringLiteral("Не удалось записать файл ") + path).toStdString());
}

} // namespace results
