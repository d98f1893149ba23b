/*
 * Loads Qt's Russian texts into a translator that belongs to the application, and installs it.
 */
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool install_qt_russian(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without this the empty translator would stay with the application until it ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
