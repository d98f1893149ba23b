#include "app/recent_wells.h"

#include <QSettings>

#include <memory>

namespace {

const QString list_key = QStringLiteral("recent_wells");

// The program's own file in the user's config folder, whatever the application's name.
std::unique_ptr<QSettings> state() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral(APP_PACKAGE), QStringLiteral("state"));
}

} // namespace

QStringList recent_wells::paths() const {
    QStringList paths = state()->value(list_key).toStringList();
    // A list edited by hand holds no more than the menu shows.
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, limit);
}

void recent_wells::add(const QString& path) {
    QStringList paths = this->paths();
    paths.removeAll(path);
    paths.prepend(path);
    store(paths.mid(0, limit));
}

void recent_wells::remove(const QString& path) {
    QStringList paths = this->paths();
    paths.removeAll(path);
    store(paths);
}

void recent_wells::store(const QStringList& paths) {
    state()->setValue(list_key, paths);
}
