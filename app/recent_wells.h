#pragma once

#include <QString>
#include <QStringList>

// The wells last opened or saved (well files and folders), newest first, kept in the user's
// config folder as the program's own state, so the menu lists them at the next start too.
class recent_wells {
public:
    static constexpr int limit = 8;

    QStringList paths() const;
    // The path goes first; a path listed already moves there, and the oldest beyond the limit
    // drop out.
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store(const QStringList& paths);
};
