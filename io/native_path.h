#pragma once

#include <QByteArray>
#include <QString>

namespace io {

// File names as the system hands them over: bytes, mostly UTF-8, but a folder copied from a
// Windows disk may be named in Windows-1251. Qt decodes such bytes to U+FFFD and cannot open
// the file again, so each byte that is not part of valid UTF-8 is kept as the lone surrogate
// U+DC80 + (byte − 0x80) and turned back into that byte on the way out.
QString path_from_native(const QByteArray& native);
QByteArray native_path(const QString& path);

// Whether the path names something (following links), and whether that is a folder; they
// take the kept bytes into account, which QFileInfo does not.
bool path_exists(const QString& path);
bool is_folder(const QString& path);

} // namespace io
