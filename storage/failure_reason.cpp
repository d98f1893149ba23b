/*
 * Turns a failed replacement into Russian wording that ends a message to the user. failure_cause
 * adds the folder when the new file could not be created and takes the rest from failure_reason.
 * That one looks at the error's category before its number, passing refusals to refusal_reason and
 * missing rights to no_rights. Nothing is kept between calls.
 */
#include "storage/failure_reason.h"

#include <cerrno>

namespace storage {

namespace {

// Missing rights read differently for the new file and for the one it replaces.
std::string no_rights(replace_error::step failed) {
    switch (failed) {
    case replace_error::step::create:
        return "нет прав на создание файла в этой папке";
    case replace_error::step::write:
        return "нет прав на запись";
    case replace_error::step::replace:
        break;
    }
    return "нет прав на замену этого файла";
}


} // namespace

std::string refusal_reason(replace_error::refusal why) {
    switch (why) {
    case replace_error::refusal::device:
        return "это устройство, а не файл";
    case replace_error::refusal::fifo:
        return "это канал (FIFO), а не файл";
    case replace_error::refusal::socket:
        return "это сокет, а не файл";
    case replace_error::refusal::other_kind:
        return "это не обычный файл";
    case replace_error::refusal::write_protected:
        return "файл защищен от записи";
    }
    // Reached only by a number that names no refusal, since the caller casts a plain int to the
    // enum.
    return "ошибка записи";
}

std::string failure_reason(const replace_error& e) {
    // The category must be compared first because the numbers overlap: 1 is refusal::device here,
    // but EPERM on Linux.
    if (e.reason().category() == refusal_category())
        return refusal_reason(static_cast<replace_error::refusal>(e.reason().value()));
    if (e.reason().category() != std::system_category())
        return "ошибка записи";
    switch (e.reason().value()) {
    case EACCES:
    case EPERM:
        return no_rights(e.failed());
    case EISDIR:
        return "под этим именем уже есть папка";
    case ENOENT:
        // The same ENOENT means a missing folder while the temporary file is being created, but a
        // vanished file at the later steps.
        return e.failed() == replace_error::step::create ? "папка не существует"
                                                         : "файл исчез во время записи";
    case ENOTDIR:
        return "часть пути — файл, а не папка";
    case EROFS:
        return "диск доступен только для чтения";
    case ENOSPC:
        return "на диске нет места";
    case EDQUOT:
        return "исчерпана дисковая квота";
    case EFBIG:
        return "файл больше, чем разрешено";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    case ELOOP:
        return "в пути слишком много символических ссылок";
    case EIO:
        return "ошибка ввода-вывода на диске";
    case EBUSY:
    case ETXTBSY:
        return "файл занят";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    default:
        return "системная ошибка № " + std::to_string(e.reason().value());
    }
}

std::string failure_cause(const replace_error& e, const std::filesystem::path& target) {
    if (e.failed() != replace_error::step::create)
        return failure_reason(e);
    // A bare name such as "input.ini" has an empty parent path, so the message names the current
    // folder as ".".
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    return "в папке «" + folder.string() + "» нельзя создать файл (" + failure_reason(e) + ")";
}

} // namespace storage
