#include "io/ini_file.h"

#include "storage/atomic_write.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>
#include <string_view>

namespace io {

namespace {

constexpr const char* code_page = "windows-1251";

const QByteArray utf8_bom = QByteArrayLiteral("\xEF\xBB\xBF");

// Byte of each character of the code page by its UTF-16 unit; 0 for characters it lacks.
const std::array<char, 0x10000>& code_page_bytes() {
    static const auto table = [] {
        std::array<char, 0x10000> bytes{};
        for (int b = 1; b < 256; ++b) {
            QStringDecoder decode(code_page);
            const QString ch = decode(QByteArray(1, static_cast<char>(b)));
            if (ch.size() == 1 && ch[0] != QChar::ReplacementCharacter)
                bytes[ch[0].unicode()] = static_cast<char>(b);
        }
        return bytes;
    }();
    return table;
}

// The Qt encoder writes an unmappable character as 0x1A, which no editor shows as anything.
QByteArray encode(const QString& text) {
    const auto& table = code_page_bytes();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // A character outside the basic plane is one "?", not two.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const char byte = table[ch.unicode()];
        out += byte != 0 ? byte : '?';
    }
    return out;
}

// A line break inside a value would end it early and turn the rest into other lines, even
// into a section; a pasted spreadsheet column brings such breaks.
QString one_line(QString value) {
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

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
            out += key + u'=' + one_line(value) + QStringLiteral("\r\n");
    }
    return encode(out);
}

ini_file ini_file::from_bytes(const QByteArray& bytes) {
    QString content;
    if (bytes.startsWith(utf8_bom)) {
        content = QString::fromUtf8(bytes.mid(utf8_bom.size()));
    } else {
        QStringDecoder decode(code_page);
        content = decode(bytes);
    }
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

ini_file ini_file::read(const QString& path, when_absent absent) {
    const QFileInfo info(path);
    if (!info.exists() && absent == when_absent::empty)
        return {};
    QFile f(path);
    QString reason;
    if (!info.exists())
        reason = QStringLiteral("файл не найден");
    else if (info.isDir())
        reason = QStringLiteral("это папка, а не файл");
    else if (!f.open(QIODevice::ReadOnly))
        reason = f.errorString();
    if (!reason.isEmpty())
        throw file_error((QStringLiteral("Не удалось прочитать файл ") + path +
                          QStringLiteral(": ") + reason)
                             .toStdString());
    return from_bytes(f.readAll());
}

void ini_file::write(const QString& path) const {
    const QByteArray bytes = to_bytes();
    try {
        storage::replace_file(QFile::encodeName(path).toStdString(),
                              std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const storage::replace_error& e) {
        throw file_error((QStringLiteral("Не удалось записать файл ") + path + QStringLiteral(": ") +
                          QString::fromLocal8Bit(e.what()))
                             .toStdString());
    }
}

} // namespace io
