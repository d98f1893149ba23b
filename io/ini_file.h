#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <utility>
#include <vector>

namespace io {

// A file that could not be written; the message (Russian) names the file.
class file_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Replaces the file atomically (temporary file in the same folder, then rename), so a failed
// write leaves any old file as it was; throws file_error naming the file.
void write_file(const QString& path, const QByteArray& bytes);

// An INI document in the engineers' format: sections and keys in the order written,
// Windows-1251 text, CRLF line ends, "key=value" with nothing around "=", section lines "[name]".
// Our own small layer because key names such as "cols_mas 0" or "curv 0_color" hold a blank,
// which QSettings does not keep as it is.
class ini_file {
public:
    // Adds the key to the section (section created at the end if new); setting an existing key
    // replaces its value in place.
    void set(const QString& section, const QString& key, const QString& value);
    void set(const QString& section, const QString& key, int value); // decimal, "-" when negative

    // Reading: section and key names match regardless of letter case; values are returned
    // without surrounding blanks.
    bool has_section(const QString& section) const;
    QString text(const QString& section, const QString& key, const QString& fallback) const;
    // Missing or not an integer -> fallback.
    int integer(const QString& section, const QString& key, int fallback) const;
    // An integer, non-zero meaning true; missing or not an integer -> fallback.
    bool boolean(const QString& section, const QString& key, bool fallback) const;

    // Windows-1251, CRLF after every line, no BOM, no blank lines.
    QByteArray to_bytes() const;
    // Tolerant of what a hand-edited file may hold: CRLF or LF, blank lines, ';' comment lines
    // and lines without '=' are skipped; of a key given twice in a section the first counts.
    static ini_file from_bytes(const QByteArray& bytes);
    // A missing or unreadable file reads as an empty document.
    static ini_file read(const QString& path);
    // Written with write_file.
    void write(const QString& path) const;

private:
    struct section_entries {
        QString name;
        std::vector<std::pair<QString, QString>> keys;
    };

    const section_entries* find_section(const QString& section) const;
    const QString* find_value(const QString& section, const QString& key) const;

    std::vector<section_entries> sections_;
};

} // namespace io
