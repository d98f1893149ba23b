/*
 * Copies the well passport to and from its section of the inputs file and checks that the file's
 * code page can hold it. All the functions but the last loop over the same table of entries,
 * pairing a key with a member pointer, so a new entry there is written, read and checked alike.
 * refuse_unstorable_passport turns a found problem into an exception and has to run before saving
 * starts.
 */
#include "io/passport_entries.h"

#include <QStringList>

namespace io {

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

} // namespace

void passport_to_ini(ini_file& file, const calc::well_passport& passport) {
    // Removed before the empty check, so saving an empty passport also erases the one stored
    // earlier.
    file.remove_section(passport_section);
    if (passport.empty())
        return;
    for (const calc::well_passport::passport_entry& entry : calc::well_passport::entries)
        file.set(passport_section, QString::fromLatin1(entry.key), text(passport.*entry.member));
}

calc::well_passport passport_from_ini(const ini_file& file) {
    calc::well_passport passport;
    for (const calc::well_passport::passport_entry& entry : calc::well_passport::entries)
        passport.*entry.member =
            file.text(passport_section, QString::fromLatin1(entry.key), QString()).toStdString();
    return passport;
}

QString passport_storage_problem(const calc::well_passport& passport) {
    for (const calc::well_passport::passport_entry& entry : calc::well_passport::entries) {
        // The loop returns at the first entry with lost characters, so a second faulty field is
        // reported only once the first is corrected.
        const QStringList lost = characters_lost_in_code_page(text(passport.*entry.member));
        if (lost.isEmpty())
            continue;
        return QStringLiteral("В поле «") + QString::fromUtf8(entry.label) +
               QStringLiteral("» паспорта скважины есть символы, которых нет в кодировке файлов "
                              "скважины (Windows-1251): «") +
               lost.join(QStringLiteral("», «")) +
               QStringLiteral("». Замените их: файл сохранил бы каждый как «?».");
    }
    return {};
}

void refuse_unstorable_passport(const calc::well_passport& passport) {
    if (const QString problem = passport_storage_problem(passport); !problem.isEmpty())
        throw file_error((problem + QStringLiteral(" Ничего не сохранено.")).toStdString());
}

} // namespace io
