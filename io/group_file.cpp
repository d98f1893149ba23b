/*
 * Loads settings files and refuses the wrong ones before a caller gets their content.
 * read_group_file builds on read_settings_file: the bytes are decoded, the text is checked for
 * control characters and parsed, and last the sections are checked against the wanted group.
 */
#include "io/group_file.h"

#include "io/input_entries.h"
#include "io/native_path.h"
#include "io/settings_groups.h"

#include <algorithm>

namespace io {

namespace {

// Judged on the decoded text, so UTF-16, whose Latin letters carry a zero byte, counts as text.
bool is_text(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar ch) {
        return ch.unicode() < 0x20 && ch != u'\t' && ch != u'\r' && ch != u'\n';
    });
}

bool holds_group(const ini_file& file, settings_group group) {
    switch (group) {
    case settings_group::catalogue:
        return holds_catalogue(file);
    case settings_group::tables:
        return holds_tables(file);
    case settings_group::inputs:
        return holds_inputs(file);
    case settings_group::lines:
        return holds_lines(file);
    }
    return false;
}

QString group_name(settings_group group) {
    switch (group) {
    case settings_group::catalogue:
        return QStringLiteral("каталога труб");
    case settings_group::tables:
        return QStringLiteral("таблиц давлений");
    case settings_group::inputs:
        return QStringLiteral("исходных данных");
    case settings_group::lines:
        return QStringLiteral("линий графиков");
    }
    return {};
}

} // namespace

ini_file read_settings_file(const QString& path, ini_file::when_absent absent) {
    const QString text = settings_text(ini_file::read_bytes(path, absent));
    // Checked before parsing, since from_text skips lines it cannot use and could turn junk into
    // an almost empty file without an error.
    if (!is_text(text))
        throw_read_error(path, QStringLiteral("это не текстовый файл настроек"));
    return ini_file::from_text(text);
}

ini_file read_group_file(const QString& path, settings_group group, ini_file::when_absent absent) {
    // A missing file has to return here: parsed as empty, it would hold none of the group's
    // sections and be refused below, as an existing empty file is.
    if (absent == ini_file::when_absent::empty && !path_exists(path))
        return {};
    ini_file file = read_settings_file(path, absent);
    if (!holds_group(file, group))
        throw_read_error(path, QStringLiteral("в нем нет ни одного раздела ") + group_name(group));
    return file;
}

} // namespace io
