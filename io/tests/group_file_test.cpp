/*
 * Checks that settings files and folders are taken only when they hold what is asked for, and that
 * a refusal says why. read_group_file either returns the document or throws file_error with the
 * path and the reason, while folder_load_problem returns its message as a string that is empty
 * when the folder can be loaded. Each test writes its files with put into a temporary folder of
 * its own, so no test depends on another.
 */
#include "io/group_file.h"
#include "io/settings_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes the bytes as they are, without text mode, so that the cases decide on line ends and marks
// themselves. The file is closed when the function returns, before the test reads it. A failed
// ASSERT leaves only this function, not the test that called it.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The ASCII text in UTF-16LE; a leading "\xFF\xFE" becomes the byte-order mark.
QByteArray utf16le(const QByteArray& ascii) {
    // The mark is already two bytes in little-endian order and is copied unchanged; each later
    // character gets a zero byte after it, so "[" becomes 5B 00. This holds for ASCII only.
    const bool marked = ascii.startsWith("\xFF\xFE");
    QByteArray bytes = marked ? QByteArray("\xFF\xFE") : QByteArray();
    for (const char ch : ascii.mid(marked ? 2 : 0))
        bytes += QByteArray(1, ch) + '\0';
    return bytes;
}

// A load refuses a file that is not its group's, naming it, as it refuses one it cannot read:
// loading it would empty every field of the well.
TEST(GroupFile, AFileOfAnotherKindIsRefusedNamingIt) {
    using g = io::settings_group;
    // A file is recognised by its sections, so a readable file with none of its group's is
    // refused, and so is an empty one. The binary case gives its length, 11 characters of text
    // plus 4 bytes, because a plain literal would end at the zero byte.
    const struct {
        const char* what;
        QByteArray bytes;
        g group;
        const char* reason; // empty when the file is taken
    } cases[] = {
        {"inputs", "[edit1]\r\n1=3000\r\n", g::inputs, ""},
        {"inputs saved as UTF-8", "\xEF\xBB\xBF[edit1]\r\n1=\xD0\x9F\r\n", g::inputs, ""},
        {"tables", "[tab_plast]\r\nlength=0\r\n", g::tables, ""},
        {"catalogue", "[cols_mas]\r\nlength=0\r\n", g::catalogue, ""},
        {"lines", "[chart2]\r\ncurv 0_width=2\r\n", g::lines, ""},
        {"tables as inputs", "[tab_plast]\r\nlength=0\r\n", g::inputs, "нет ни одного раздела"},
        {"inputs as tables", "[edit1]\r\n1=3000\r\n", g::tables, "нет ни одного раздела"},
        {"inputs as lines", "[edit1]\r\n1=3000\r\n", g::lines, "нет ни одного раздела"},
        {"empty file", "", g::catalogue, "нет ни одного раздела"},
        {"binary junk", QByteArray("[edit1]\r\n1=\0\x01\x7F\xFE", 15), g::inputs,
         "не текстовый файл"},
        {"inputs saved as UTF-16 with its mark", utf16le("\xFF\xFE[edit1]\r\n1=3000\r\n"),
         g::inputs, ""},
        {"UTF-16 without the mark", utf16le("[edit1]\r\n1=3000\r\n"), g::inputs,
         "не текстовый файл"},
        {"UTF-16 catalogue as inputs", utf16le("\xFF\xFE[cols_mas]\r\nlength=0\r\n"), g::inputs,
         "нет ни одного раздела"},
        {"lines with CR line ends", "[chart2]\rcurv 0_width=2\r", g::lines, ""},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        // All cases reuse one path, as opening for writing empties the file first. The Cyrillic
        // name also checks that the message carries the path in UTF-8.
        const QString path = folder.filePath(QStringLiteral("файл.ini"));
        put(path, c.bytes);
        try {
            io::read_group_file(path, c.group);
            // Reached only when the file was taken, which is right only for a case with an empty
            // reason.
            EXPECT_STREQ(c.reason, "") << c.what;
        } catch (const io::file_error& e) {
            const std::string message = e.what();
            // Needed because searching for an empty reason succeeds in any message, so an
            // unexpected refusal would otherwise pass.
            EXPECT_NE(std::string(c.reason), "") << c.what << ": " << message;
            EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

// By default a missing file skips the section check that refuses an existing empty one, and it
// reads as a document without sections.
TEST(GroupFile, AMissingFileIsEmptyUnlessAsked) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.ini"));
    EXPECT_FALSE(io::read_group_file(path, io::settings_group::inputs).has_section("edit1"));
    EXPECT_THROW(
        io::read_group_file(path, io::settings_group::tables, io::ini_file::when_absent::error),
        io::file_error);
}

// A single settings file is enough: "well" holds only graphics.ini. The default catalogue counts
// as well, though the message for an empty folder does not list it.
TEST(SettingsFolder, AFolderThatCannotBeLoadedSaysWhy) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("empty")));
    ASSERT_TRUE(dir.mkdir(QStringLiteral("well")));
    put(dir.filePath(QStringLiteral("well/graphics.ini")), "[chart1]\r\n");
    ASSERT_TRUE(dir.mkdir(QStringLiteral("catalogue")));
    put(dir.filePath(QStringLiteral("catalogue/base_cols_default.ini")), "[cols_mas]\r\n");
    put(dir.filePath(QStringLiteral("input.ini")), "[edit1]\r\n");
    const struct {
        const char* folder;
        const char* reason; // empty when it can be loaded
    } cases[] = {
        {"well", ""},
        {"catalogue", ""},
        {"missing", "папка не найдена"},
        {"input.ini", "это файл, а не папка"},
        {"empty", "в ней нет файлов tabs.ini, input.ini, graphics.ini, base_cols.ini"},
    };
    for (const auto& c : cases) {
        const QString folder = dir.filePath(QString::fromUtf8(c.folder));
        const QString problem = io::folder_load_problem(folder);
        if (*c.reason == '\0') {
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
            continue;
        }
        // The whole message is compared, so the folder has to appear exactly as it was passed in,
        // followed by the reason and a full stop.
        EXPECT_EQ(problem, QStringLiteral("Не удалось прочитать папку ") + folder +
                               QStringLiteral(": ") + QString::fromUtf8(c.reason) + u'.');
    }
}

} // namespace
