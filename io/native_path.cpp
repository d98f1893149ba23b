/*
 * Converts file names between raw bytes and QString so that names which are not valid UTF-8
 * survive the round trip, and asks the system about such paths. path_from_native splits the bytes
 * with utf8_length and keeps what does not decode, and native_path reverses that. The two queries
 * go through native_path to stat, so they see the original bytes.
 */
#include "io/native_path.h"

#include <QFile>

#include <sys/stat.h>

namespace io {

namespace {

constexpr char16_t first_kept_byte = 0xDC80;

bool is_continuation(const QByteArray& bytes, qsizetype at, unsigned char low = 0x80,
                     unsigned char high = 0xBF) {
    if (at >= bytes.size())
        return false;
    const auto byte = static_cast<unsigned char>(bytes[at]);
    return byte >= low && byte <= high;
}

// The length of the valid UTF-8 sequence starting at `at`, 0 when there is none (a stray
// byte, an overlong form, an encoded surrogate or a sequence cut short).
qsizetype utf8_length(const QByteArray& bytes, qsizetype at) {
    // The lead byte fixes the length and the range of the second byte, which is where overlong
    // forms, surrogates and values above U+10FFFF are ruled out; later bytes need only be
    // continuations. For E2 82 AC, tail checks 82 and AC and returns 3. For C0 AF the result is 0.
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const auto tail = [&](unsigned char low, unsigned char high, int more) -> qsizetype {
        if (!is_continuation(bytes, at + 1, low, high))
            return 0;
        for (int i = 2; i <= more; ++i)
            if (!is_continuation(bytes, at + i))
                return 0;
        return more + 1;
    };
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return tail(0x80, 0xBF, 1);
    if (lead == 0xE0)
        return tail(0xA0, 0xBF, 2);
    if (lead == 0xED)
        return tail(0x80, 0x9F, 2);
    if (lead >= 0xE1 && lead <= 0xEF)
        return tail(0x80, 0xBF, 2);
    if (lead == 0xF0)
        return tail(0x90, 0xBF, 3);
    if (lead >= 0xF1 && lead <= 0xF3)
        return tail(0x80, 0xBF, 3);
    if (lead == 0xF4)
        return tail(0x80, 0x8F, 3);
    return 0;
}

// A low surrogate right after a high one belongs to an ordinary pair, such as an emoji, and must
// not be taken for a kept byte.
bool is_kept_byte(const QString& path, qsizetype at) {
    const char16_t ch = path[at].unicode();
    return ch >= first_kept_byte && ch <= 0xDCFF && (at == 0 || !path[at - 1].isHighSurrogate());
}

bool stat_of(const QString& path, struct stat& info) {
    return ::stat(native_path(path).constData(), &info) == 0;
}

} // namespace

QString path_from_native(const QByteArray& native) {
    QString path;
    qsizetype at = 0;
    while (at < native.size()) {
        const qsizetype length = utf8_length(native, at);
        if (length == 0) {
            // Byte 0xCF becomes 0xDC80 - 0x80 + 0xCF = 0xDCCF. Only one byte is consumed, so
            // decoding resumes at the very next one.
            path.append(QChar(static_cast<char16_t>(first_kept_byte - 0x80 +
                                                    static_cast<unsigned char>(native[at]))));
            ++at;
        } else {
            path.append(QFile::decodeName(native.mid(at, length)));
            at += length;
        }
    }
    return path;
}

QByteArray native_path(const QString& path) {
    QByteArray native;
    qsizetype from = 0;
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (!is_kept_byte(path, at))
            continue;
        // The ordinary text since the last kept byte is encoded in one piece, which keeps
        // surrogate pairs whole; it may be empty.
        native += QFile::encodeName(path.mid(from, at - from));
        native += static_cast<char>(path[at].unicode() - first_kept_byte + 0x80);
        from = at + 1;
    }
    return native + QFile::encodeName(path.mid(from));
}

bool path_exists(const QString& path) {
    struct stat info {};
    return stat_of(path, info);
}

bool is_folder(const QString& path) {
    struct stat info {};
    return stat_of(path, info) && S_ISDIR(info.st_mode);
}

} // namespace io
