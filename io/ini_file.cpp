#include "io/ini_file.h"

#include "calc/number_format.h"
#include "io/native_path.h"
#include "storage/atomic_write.h"
#include "storage/failure_reason.h"
#include "storage/file_set.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace io {

namespace {

constexpr const char* code_page = "windows-1251";

const QByteArray utf8_bom = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray utf16le_bom = QByteArrayLiteral("\xFF\xFE");
const QByteArray utf16be_bom = QByteArrayLiteral("\xFE\xFF");

// The 10 000-row limits keep real settings files under a few MiB; a larger file is not one,
// and reading it whole could take all the memory there is.
constexpr qint64 max_file_mib = 64;
constexpr qint64 max_file_bytes = max_file_mib * 1024 * 1024;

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

// The character at i as the file holds it, i moved past a pair of surrogates. The Qt encoder
// writes an unmappable character as 0x1A, which no editor shows as anything: it is "?", as
// Windows writes it, and a character outside the basic plane is one "?", not two. A line break
// inside a value would end it early and turn the rest into other lines, even into a section (a
// pasted spreadsheet column brings such breaks), so each is a blank.
QChar written_char(QStringView text, qsizetype& i) {
    const QChar ch = text[i];
    if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        ++i;
        return u'?';
    }
    if (ch == u'\r' || ch == u'\n')
        return u' ';
    return code_page_bytes()[ch.unicode()] != 0 ? ch : QChar(u'?');
}

// Appends the text in the code page.
void append_encoded(QByteArray& out, QStringView text) {
    const auto& table = code_page_bytes();
    // At most one byte per UTF-16 unit; filled in place, then cut to what was written.
    qsizetype end = out.size();
    out.resize(end + text.size());
    char* const bytes = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[end++] = table[written_char(text, i).unicode()];
    out.truncate(end);
}

} // namespace

QStringList characters_lost_in_code_page(QStringView text) {
    QStringList lost;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype start = i;
        if (written_char(text, i) != u'?' || text[start] == u'?')
            continue;
        const QString character = text.sliced(start, i - start + 1).toString();
        if (!lost.contains(character))
            lost << character;
    }
    return lost;
}

namespace {

// A section or key name as the file gives it back: each character as written, the whole
// trimmed as a read trims it. Names are kept in this form, so two names the file cannot keep
// apart ("a\rb" and "a b", two characters the code page lacks) are one name here too.
QString written_name(const QString& name) {
    // The program's own names are printable ASCII: no copy for them.
    const bool printable = std::all_of(name.begin(), name.end(), [](QChar ch) {
        return ch.unicode() >= 0x20 && ch.unicode() < 0x7F;
    });
    if (printable && !name.startsWith(u' ') && !name.endsWith(u' '))
        return name;
    QString written;
    written.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i)
        written += written_char(name, i);
    return written.trimmed();
}

// The name by which a section or key is found: as written, regardless of letter case.
QString folded(const QString& name) {
    const QString written = written_name(name);
    // The program's own names are lower-case ASCII already: no copy for them.
    for (const QChar ch : written) {
        if (ch.unicode() >= 0x80 || (ch >= u'A' && ch <= u'Z'))
            return written.toCaseFolded();
    }
    return written;
}

QString text_or(const QString* value, const QString& fallback) {
    return value ? value->trimmed() : fallback;
}

// Keys of a section found by a scan; a section with more gets its key index.
constexpr std::size_t max_scanned_keys = 16;

} // namespace

std::size_t ini_file::section_entries::position(const QString& folded_key) const {
    if (!key_index.isEmpty())
        return key_index.value(folded_key, keys.size());
    const auto it = std::find_if(keys.begin(), keys.end(),
                                 [&](const entry& e) { return e.folded_key == folded_key; });
    return static_cast<std::size_t>(it - keys.begin());
}

QString& ini_file::section_entries::value(const QString& key, bool& added) {
    QString folded_key = folded(key);
    const std::size_t at = position(folded_key);
    added = at == keys.size();
    if (!added)
        return keys[at].value;
    if (!key_index.isEmpty()) {
        key_index.insert(folded_key, at);
    } else if (at == max_scanned_keys) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            key_index.insert(keys[i].folded_key, i);
        key_index.insert(folded_key, at);
    }
    keys.push_back({written_name(key), std::move(folded_key), QString()});
    return keys.back().value;
}

const QString* ini_file::section_entries::find(const QString& key) const {
    const std::size_t at = position(folded(key));
    return at < keys.size() ? &keys[at].value : nullptr;
}

std::size_t ini_file::section_position(const QString& name) {
    // Writers set a section's keys one after the other: the last section is the likely one.
    if (!sections_.empty() && sections_.back().name == name)
        return sections_.size() - 1;
    QString folded_name = folded(name);
    const auto it = section_index_.constFind(folded_name);
    if (it != section_index_.constEnd())
        return it.value();
    section_index_.insert(std::move(folded_name), sections_.size());
    sections_.push_back({written_name(name), {}, {}});
    return sections_.size() - 1;
}

void ini_file::set(const QString& section_name, const QString& key, const QString& text) {
    bool added = false;
    sections_[section_position(section_name)].value(key, added) = text;
}

void ini_file::set(const QString& section_name, const QString& key, int value) {
    set(section_name, key, QString::number(value));
}

void ini_file::remove_section(const QString& section_name) {
    const auto it = section_index_.constFind(folded(section_name));
    if (it == section_index_.constEnd())
        return;
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it.value()));
    section_index_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        section_index_.insert(folded(sections_[i].name), i);
}

ini_file ini_file::sections_where(const std::function<bool(const QString&)>& keep) const {
    ini_file kept;
    for (const section_entries& section : sections_) {
        if (!keep(section.name))
            continue;
        kept.section_index_.insert(folded(section.name), kept.sections_.size());
        kept.sections_.push_back(section);
    }
    return kept;
}

const ini_file::section_entries* ini_file::find_section(const QString& name) const {
    const auto it = section_index_.constFind(folded(name));
    return it != section_index_.constEnd() ? &sections_[it.value()] : nullptr;
}

const QString* ini_file::find_value(const QString& section_name, const QString& key) const {
    const section_entries* section = find_section(section_name);
    return section ? section->find(key) : nullptr;
}

bool ini_file::has_section(const QString& section_name) const {
    return section_index_.contains(folded(section_name));
}

QString ini_file::text(const QString& section, const QString& key, const QString& fallback) const {
    return text_or(find_value(section, key), fallback);
}

std::vector<QString> ini_file::texts(const QString& section_name, const std::vector<QString>& keys,
                                     const QString& fallback) const {
    const section_entries* section = find_section(section_name);
    std::vector<QString> values;
    values.reserve(keys.size());
    for (const QString& key : keys)
        values.push_back(text_or(section ? section->find(key) : nullptr, fallback));
    return values;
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
    return integer(section, key, fallback ? 1 : 0) != 0;
}

QByteArray ini_file::to_bytes() const {
    QByteArray out;
    for (const auto& sec : sections_) {
        out += '[';
        append_encoded(out, sec.name);
        out += "]\r\n";
        for (const entry& e : sec.keys) {
            append_encoded(out, e.key);
            out += '=';
            append_encoded(out, e.value);
            out += "\r\n";
        }
    }
    return out;
}

// A text editor saves UTF-8 without the mark by default. Cyrillic of the code page is never
// valid UTF-8 in practice (its letters would have to alternate with bytes 0x80-0xBF), so a file
// of valid UTF-8 holding any multi-byte sequence is taken as UTF-8; plain ASCII reads the same
// either way.
std::optional<QString> utf8_text(const QByteArray& bytes) {
    if (bytes.startsWith(utf8_bom))
        return QString::fromUtf8(bytes.mid(utf8_bom.size()));
    const bool multi_byte =
        std::any_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) != 0; });
    if (!multi_byte)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString settings_text(const QByteArray& bytes) {
    // Notepad's "Unicode" save: UTF-16 after its byte-order mark, little- or big-endian.
    for (const auto& [bom, encoding] : {std::pair{utf16le_bom, QStringDecoder::Utf16LE},
                                        {utf16be_bom, QStringDecoder::Utf16BE}}) {
        if (bytes.startsWith(bom))
            return QStringDecoder(encoding, QStringDecoder::Flag::Stateless)(
                QByteArrayView(bytes).sliced(bom.size()));
    }
    if (std::optional<QString> utf8 = utf8_text(bytes))
        return std::move(*utf8);
    return QStringDecoder(code_page)(bytes);
}

ini_file ini_file::from_bytes(const QByteArray& bytes) {
    return from_text(settings_text(bytes));
}

ini_file ini_file::from_text(QStringView content) {
    ini_file file;
    // Index rather than pointer: adding a section moves the others.
    std::size_t current = 0;
    bool in_section = false;
    // CRLF, LF, and the lone CR of old Mac editors all end a line; the empty line between CR
    // and LF is skipped as any blank line is.
    for (qsizetype start = 0, end = 0; start <= content.size(); start = end + 1) {
        end = start;
        while (end < content.size() && content[end] != u'\n' && content[end] != u'\r')
            ++end;
        const QStringView line = content.sliced(start, end - start).trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const auto close = line.indexOf(u']');
            if (close > 0) {
                current = file.section_position(line.mid(1, close - 1).trimmed().toString());
                in_section = true;
                continue;
            }
        }
        const auto eq = line.indexOf(u'=');
        if (!in_section || eq < 0)
            continue;
        // Of a key given twice the first counts.
        bool added = false;
        QString& value = file.sections_[current].value(line.left(eq).trimmed().toString(), added);
        if (added)
            value = line.mid(eq + 1).toString();
    }
    return file;
}

namespace {

QString too_large() {
    return QStringLiteral("файл больше ") +
           QString::fromStdString(calc::format_general(static_cast<double>(max_file_mib))) +
           QStringLiteral(" МБ, это не файл настроек");
}

// Why a file is no settings file by its type or size; empty when it may be one.
QString refusal_by_type(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("это папка, а не файл");
    if (const auto special = storage::special_file_refusal(info.st_mode))
        return QString::fromStdString(storage::refusal_reason(*special));
    if (info.st_size > max_file_bytes)
        return too_large();
    return {};
}

void refuse_unless_settings_file(const QString& path, const struct stat& info) {
    if (const QString refusal = refusal_by_type(info); !refusal.isEmpty())
        throw_read_error(path, refusal);
}

} // namespace

QByteArray ini_file::read_bytes(const QString& path, when_absent absent) {
    if (!path_exists(path)) {
        if (absent == when_absent::empty)
            return {};
        throw_read_error(path, QStringLiteral("файл не найден"));
    }
    // Judged by its type before it is opened (opening a FIFO no one writes to would wait,
    // a socket cannot be opened at all), then opened without blocking and judged again by what
    // was opened, in case the name changed in between.
    const QByteArray name = native_path(path);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0)
        refuse_unless_settings_file(path, info);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw_read_error(path, QString::fromLocal8Bit(std::strerror(errno)));
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw_read_error(path, f.errorString());
    }
    if (::fstat(fd, &info) != 0)
        throw_read_error(path, QString::fromLocal8Bit(std::strerror(errno)));
    refuse_unless_settings_file(path, info);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size));
    std::array<char, 65536> chunk{};
    qint64 got = 0;
    while ((got = f.read(chunk.data(), chunk.size())) > 0) {
        bytes.append(chunk.data(), static_cast<qsizetype>(got));
        // A file that grew since it was judged.
        if (bytes.size() > max_file_bytes)
            throw_read_error(path, too_large());
    }
    if (got < 0)
        throw_read_error(path, f.errorString());
    return bytes;
}

ini_file ini_file::read(const QString& path, when_absent absent) {
    return from_bytes(read_bytes(path, absent));
}

void throw_read_error(const QString& path, const QString& reason) {
    throw file_error(
        (QStringLiteral("Не удалось прочитать файл ") + path + QStringLiteral(": ") + reason)
            .toStdString());
}

void ini_file::write(const QString& path) const {
    write_file(path, to_bytes());
}

namespace {

std::string_view view_of(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString write_failure(const QString& path, const storage::replace_error& e,
                      const QString& what = QStringLiteral("файл")) {
    return QStringLiteral("Не удалось записать ") + what + u' ' + path + QStringLiteral(": ") +
           QString::fromStdString(storage::failure_cause(e, native_path(path).toStdString()));
}

} // namespace

void write_file(const QString& path, const QByteArray& bytes) {
    try {
        storage::replace_file(native_path(path).toStdString(), view_of(bytes));
    } catch (const storage::replace_error& e) {
        throw file_error(write_failure(path, e).toStdString());
    }
}

void write_file_set(const QString& folder,
                    const QList<QPair<QString, std::optional<QByteArray>>>& files) {
    const QDir dir(folder);
    std::vector<storage::set_file> set;
    for (const auto& [name, bytes] : files) {
        set.push_back({native_path(name).toStdString(),
                       bytes ? std::optional<std::string_view>(view_of(*bytes)) : std::nullopt});
    }
    try {
        storage::replace_file_set(native_path(folder).toStdString(), set);
    } catch (const storage::files_replace_error& e) {
        const bool one_file = e.file() < static_cast<std::size_t>(files.size());
        const QString failure =
            one_file ? write_failure(dir.filePath(files.at(static_cast<qsizetype>(e.file())).first), e)
                     : write_failure(folder, e, QStringLiteral("папку"));
        throw file_error(
            (failure + (e.none_replaced()
                            ? QStringLiteral(". Ни один файл не заменен.")
                            : QStringLiteral(". Новые файлы записаны целиком, следующая запись "
                                             "в эту папку закончит их замену.")))
                .toStdString());
    }
}

} // namespace io
