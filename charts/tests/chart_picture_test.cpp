/*
 * Saves one small chart in four formats, each through a symbolic link to an existing file, then
 * checks that the link survives and that its target holds the new picture. The format follows from
 * the file name's extension, and only the leading bytes are compared.
 */
#include "charts/chart_picture.h"

#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

// Chart pictures are written as every file of the program: through links, keeping the file.
class ChartPictureTest : public QObject {
    Q_OBJECT

private slots:
    void everyFormatStartsAsItsKindAndALinkStaysALink() {
        QCustomPlot chart;
        chart.resize(320, 240);
        chart.addGraph()->setData({0, 1, 2}, {2, 0, 1});
        QTemporaryDir folder;
        const struct {
            const char* name;
            QByteArray starts;
        } cases[] = {
            {"chart.png", "\x89PNG"},
            {"chart.jpg", "\xff\xd8"},
            {"chart.pdf", "%PDF"},
            {"chart.svg", "<?xml"},
        };
        for (const auto& c : cases) {
            const QString picture = folder.filePath(QString::fromLatin1(c.name));
            const QString link = folder.filePath(QStringLiteral("link ") + QLatin1String(c.name));
            // The target must exist with other content first, so that a save which wrote nothing
            // would leave "old" and fail the check below.
            QFile old(picture);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            QVERIFY(QFile::link(picture, link));
            charts::save_chart_image(&chart, link, QStringLiteral("Давления"));
            QVERIFY2(QFileInfo(link).isSymLink(), c.name);
            // Read by the target's own path: had the save replaced the link with a plain file,
            // this one would still hold the old bytes.
            QVERIFY(old.open(QIODevice::ReadOnly));
            QVERIFY2(old.readAll().startsWith(c.starts), c.name);
            old.close();
        }
    }
};

QTEST_MAIN(ChartPictureTest)
#include "chart_picture_test.moc"
