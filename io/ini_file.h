#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace io {

// A file that could not be read or written; the message (Russian) names the file.
class file_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of a settings file: UTF-16 when it begins with that byte-order mark, UTF-8 as
// utf8_text finds it, otherwise the code page.
QString settings_text(const QByteArray& bytes);

// The text of a file an editor saved as UTF-8: one that begins with the byte-order mark, or one
// of valid UTF-8 holding at least one multi-byte sequence; nothing for any other file, which is
// read in the code page.
std::optional<QString> utf8_text(const QByteArray& bytes);

// Throws file_error: "Не удалось прочитать файл " path ": " reason.
[[noreturn]] void throw_read_error(const QString& path, const QString& reason);

// Replaces the file atomically (temporary file in the same folder, then rename), so a failed
// write leaves any old file as it was, and the file keeps its permissions; throws file_error
// naming the file.
void write_file(const QString& path, const QByteArray& bytes);

// Replaces files of one folder as one set (see storage::replace_file_set), each given by its
// name with its new bytes, or none for a file the folder is to lose: a reader of the folder
// (folder_files) finds all the old versions or all the new ones, even after a kill. A failure
// before the set is complete replaces none, and the message names the file (or the folder)
// that failed and says so. The folder must exist.
void write_file_set(const QString& folder,
                    const QList<QPair<QString, std::optional<QByteArray>>>& files);

// The characters of the text that the code page of the settings files lacks, each once, in the
// order they first stand; a file would hold each as "?". A pair of surrogates is one character.
QStringList characters_lost_in_code_page(QStringView text);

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
    // Takes the section and its keys out; the others keep their order.
    void remove_section(const QString& section);
    // The sections whose names (as written) the predicate keeps, with their keys, in order.
    ini_file sections_where(const std::function<bool(const QString&)>& keep) const;

    // Reading: section and key names match regardless of letter case; values are returned
    // without surrounding blanks.
    bool has_section(const QString& section) const;
    bool empty() const { return sections_.empty(); }
    QString text(const QString& section, const QString& key, const QString& fallback) const;
    // text() of several keys of one section, in the order of keys, finding the section once
    // (a row of a stored table is a section of numbered keys).
    std::vector<QString> texts(const QString& section, const std::vector<QString>& keys,
                               const QString& fallback) const;
    // Missing or not an integer -> fallback.
    int integer(const QString& section, const QString& key, int fallback) const;
    // An integer, non-zero meaning true; missing or not an integer -> fallback.
    bool boolean(const QString& section, const QString& key, bool fallback) const;

    // Windows-1251, CRLF after every line, no BOM, no blank lines. A character the code page
    // cannot hold is written as "?", as Windows writes it; a CR or LF inside a value as a blank.
    // Section and key names are kept as they will be written and read back (so trimmed): two
    // names the file could not keep apart are one name from the start.
    QByteArray to_bytes() const;
    // Tolerant of what a hand-edited file may hold: CRLF, LF or CR line ends, blank lines, ';'
    // comment lines and lines without '=' are skipped; of a key given twice in a section the
    // first counts. The bytes are read as settings_text finds them.
    static ini_file from_bytes(const QByteArray& bytes);
    // The same for the text already decoded.
    static ini_file from_text(QStringView content);
    // What a file that does not exist means to the caller.
    enum class when_absent { empty, error };
    // A file that exists but cannot be read (a folder, a device, a FIFO or a socket, a file
    // over 64 MiB, no permission) throws file_error naming it; so does a missing file when the
    // caller asks for it, otherwise that reads as empty.
    static ini_file read(const QString& path, when_absent absent = when_absent::empty);
    // The bytes read() parses, under the same rules.
    static QByteArray read_bytes(const QString& path, when_absent absent);
    // Written with write_file.
    void write(const QString& path) const;

private:
    struct entry {
        QString key;
        QString folded_key; // shares the key's text when that is folded already
        QString value;
    };
    // Sections are found through an index by case-folded name; keys by a scan while a section
    // holds a handful (the usual case, quicker than hashing), through an index beyond that.
    // So a file of tens of thousands of keys reads and writes in linear time.
    struct section_entries {
        QString name;
        std::vector<entry> keys;
        QHash<QString, std::size_t> key_index; // folded key -> position in keys; see above

        // The value of the key, added at the end when new.
        QString& value(const QString& key, bool& added);
        const QString* find(const QString& key) const;
        // Position of the folded key in keys, or keys.size() when the section lacks it.
        std::size_t position(const QString& folded_key) const;
    };

    // Position of the section in sections_, added at the end when new.
    std::size_t section_position(const QString& name);
    const section_entries* find_section(const QString& name) const;
    const QString* find_value(const QString& section, const QString& key) const;

    std::vector<section_entries> sections_;
    QHash<QString, std::size_t> section_index_;
};

} // namespace io
