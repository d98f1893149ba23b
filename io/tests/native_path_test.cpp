// File names that are not valid UTF-8 survive the way through a QString and back.
#include "io/native_path.h"
#include "io/settings_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace {

TEST(NativePath, KeepsEveryByteOfTheName) {
    const QByteArray names[] = {
        "plain/ascii.ini",
        "/tmp/\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0", // UTF-8 Cyrillic
        "/tmp/\xcf\xe0\xef\xea\xe0/input.ini",           // Windows-1251 Cyrillic
        "\xc0\xaf",                                      // overlong form of '/'
        "\xed\xa0\x80",                                  // an encoded surrogate
        "\xf0\x9f\x98\x80 \xf0\x9f\x98",                 // an emoji, then one cut short
        "\xff\xfe\x80",
    };
    // Names are compared as bytes and printed as hex on failure, since several of them are not
    // readable text.
    for (const QByteArray& name : names)
        EXPECT_EQ(io::native_path(io::path_from_native(name)), name) << name.toHex().toStdString();
}

TEST(NativePath, ReadsValidUtf8AsQtDoes) {
    // The emoji lies outside the 16-bit range, so its four bytes must become a surrogate pair in
    // the QString, as QFile makes it.
    const QByteArray name = "/tmp/\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0 \xf0\x9f\x98\x80";
    EXPECT_EQ(io::path_from_native(name), QFile::decodeName(name));
    EXPECT_EQ(io::native_path(QStringLiteral("Папка")), QFile::encodeName(QStringLiteral("Папка")));
}

TEST(NativePath, AFolderNamedInWindows1251IsFoundAndLoadable) {
    QTemporaryDir scratch;
    // The last three bytes are appended raw, after encodeName: CF opens a two-byte UTF-8 sequence,
    // but E0 cannot continue it.
    const QByteArray folder = QFile::encodeName(scratch.path()) + "/\xcf\xe0\xef";
    const QString path = io::path_from_native(folder);
    // Checked before the folder exists, so that the later successes can only come from creating
    // it.
    EXPECT_FALSE(io::path_exists(path));
    EXPECT_FALSE(io::folder_load_problem(path).isEmpty());
    ASSERT_TRUE(std::filesystem::create_directory(folder.toStdString()));
    // The temporary stream closes at the end of the statement, so the text is written before the
    // checks below.
    std::ofstream(folder.toStdString() + "/input.ini") << "[edit1]\n1=1\n";
    EXPECT_TRUE(io::is_folder(path));
    EXPECT_TRUE(io::path_exists(path + QStringLiteral("/input.ini")));
    EXPECT_EQ(io::folder_load_problem(path), QString());
}

} // namespace
