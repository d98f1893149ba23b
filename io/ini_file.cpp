#include "io/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtGlobal>

#include <cerrno>

namespace io {

namespace {

constexpr const char* code_page = "windows-1251";

bool same_name(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

template <typename Pairs> auto find_key(Pairs& keys, const QString& key) {
    auto it = keys.begin();
    while (it != keys.end() && !same_name(it->first, key))
        ++it;
    return it;
}

} // namespace

void ini_file::set(const QString& section, const QString& key, const QString& value) {
    auto sec = sections_.begin();
    while (sec != sections_.end() && !same_name(sec->name, section))
        ++sec;
    if (sec == sections_.end()) {
        sections_.push_back({section, {}});
        sec = sections_.end() - 1;
    }
    auto it = find_key(sec->keys, key);
    if (it != sec->keys.end())
        it->second = value;
    else
        sec->keys.emplace_back(key, value);
}

void ini_file::set(const QString& section, const QString& key, int value) {
    set(section, key, QString::number(value));
}

const ini_file::section_entries* ini_file::find_section(const QString& section) const {
    for (const auto& sec : sections_) {
        if (same_name(sec.name, section))
            return &sec;
    }
    return nullptr;
}

const QString* ini_file::find_value(const QString& section, const QString& key) const {
    const section_entries* sec = find_section(section);
    if (!sec)
        return nullptr;
    auto it = find_key(sec->keys, key);
    return it != sec->keys.end() ? &it->second : nullptr;
}

bool ini_file::has_section(const QString& section) const {
    return find_section(section) != nullptr;
}

QString ini_file::text(const QString& section, const QString& key, const QString& fallback) const {
    const QString* value = find_value(section, key);
    return value ? value->trimmed() : fallback;
}

int ini_file::integer(const QString& section, const QString& key, int fallback) const {
    const QString* value = find_value(section, key);
    if (!value)
        return fallback;
    bool ok = false;
    const int number = value->trimmed().toInt(&ok, 10);
    return ok ? number : fallback;
}

bool ini_file::boolean(const QString& section, const QString& key, bool fallback) const {
    const QString* value = find_value(section, key);
    if (!value)
        return fallback;
    bool ok = false;
    const int number = value->trimmed().toInt(&ok, 10);
    return ok ? number != 0 : fallback;
}

QByteArray ini_file::to_bytes() const {
    QString out;
    for (const auto& sec : sections_) {
        out += u'[' + sec.name + QStringLiteral("]\r\n");
        for (const auto& [key, value] : sec.keys)
            out += key + u'=' + value + QStringLiteral("\r\n");
    }
    QStringEncoder encode(code_page);
    return encode(out);
}

ini_file ini_file::from_bytes(const QByteArray& bytes) {
    QStringDecoder decode(code_page);
    const QString content = decode(bytes);
    ini_file file;
    // Index rather than pointer: adding a section moves the others.
    std::size_t current = 0;
    bool in_section = false;
    for (const QStringView raw : QStringView(content).split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        const auto close = line.indexOf(u']');
        if (line.startsWith(u'[') && close > 0) {
            const QString name = line.mid(1, close - 1).trimmed().toString();
            current = 0;
            while (current < file.sections_.size() &&
                   !same_name(file.sections_[current].name, name))
                ++current;
            if (current == file.sections_.size())
                file.sections_.push_back({name, {}});
            in_section = true;
            continue;
        }
        const auto eq = line.indexOf(u'=');
        if (!in_section || eq < 0)
            continue;
        auto& keys = file.sections_[current].keys;
        const QString key = line.left(eq).trimmed().toString();
        if (find_key(keys, key) == keys.end())
            keys.emplace_back(key, line.mid(eq + 1).toString());
    }
    return file;
}

ini_file ini_file::read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return from_bytes(f.readAll());
}

void ini_file::write(const QString& path) const {
    write_file(path, to_bytes());
}

void write_file(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    bool written = false;
    QString reason;
    if (!f.open(QIODevice::WriteOnly)) {
        reason = f.errorString();
    } else {
        // commit() flushes while closing but ignores the result, so a disk filling up there would
        // replace the old file with a cut-off one: flush first. Qt gives no reason for a write cut
        // short part way, hence errno.
        errno = 0;
        if (f.write(bytes) != bytes.size() || !f.flush())
            reason = errno != 0 ? qt_error_string(errno) : f.errorString();
        else if (!f.commit())
            reason = f.errorString();
        else
            written = true;
    }
    if (!written) {
        const QString message =
            QStringLiteral("Не удалось записать файл ") + path + QStringLiteral(": ") + reason;
        throw file_error(message.toStdString());
    }
}

} // namespace io
