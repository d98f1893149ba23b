#include "app/application_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The icon drawn at the sizes window decorations and task bars ask for, so that no image
// format plugin is needed to show it.
QIcon application_icon() {
    QSvgRenderer drawing(QStringLiteral(":/icon.svg"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawing.render(&painter);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace

void set_application_identity() {
    // The window icon is the installed icon file, built into the program's library.
    Q_INIT_RESOURCE(application_icon);
    QCoreApplication::setApplicationName(QStringLiteral(APP_PACKAGE));
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    QGuiApplication::setWindowIcon(application_icon());
}
