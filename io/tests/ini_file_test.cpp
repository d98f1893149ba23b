/*
 * Pins down how a settings document turns into bytes and back, and how it is read from and written
 * to disk. Values are set and looked up in memory; from_bytes and to_bytes convert the document,
 * and read and write put the file system around that, throwing file_error with the path when they
 * fail. Most in-memory tests compare exact bytes, because order, line ends and code page are part
 * of the format. The disk tests each work in a temporary folder, and those on writing also check
 * what is left there afterwards. POSIX calls supply the special files and the failing write.
 */
#include "io/ini_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened, so it is of use
// only against expected bytes that are not empty.
QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Checks the number of bytes written, so that a short write fails here and not later as a puzzling
// difference. The file is closed on return.
void put_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Sections and keys keep the order in which they were first set: z is set after section b was
// begun and still lands in [a]. Setting "A", "X" changes only the value, so the first spelling, x,
// is what gets written.
TEST(IniFile, WritesInTheOrderSetWithCrlfAndCp1251) {
    io::ini_file file;
    file.set("a", "x", 1);
    file.set("b", "curv 0_title", QString::fromUtf8("Давление"));
    file.set("a", "z", -5);
    file.set("A", "X", "replaced"); // names match regardless of case; the key keeps its place
    file.set("b", "empty", "");
    EXPECT_EQ(file.to_bytes(), QByteArray("[a]\r\nx=replaced\r\nz=-5\r\n"
                                          "[b]\r\ncurv 0_title=\xC4\xE0\xE2\xEB\xE5\xED\xE8\xE5\r\n"
                                          "empty=\r\n"));
}

TEST(IniFile, ReadsHandEditedFilesTolerantly) {
    const QByteArray bytes = "orphan=1\n"
                             "; a comment\r\n"
                             "[Cols_Mas]\r\n"
                             "  Length = 3 \r\n"
                             "\r\n"
                             "a line without the sign\n"
                             "[tab_plast]\n"
                             "Title=  \xC4\xE0 \xED\xE5\xF2  \n"
                             "[COLS_MAS] trailing words\n"
                             "length=9\n"
                             "flag=0\n";
    const io::ini_file file = io::ini_file::from_bytes(bytes);
    EXPECT_TRUE(file.has_section("cols_mas"));
    EXPECT_TRUE(file.has_section("TAB_PLAST"));
    EXPECT_FALSE(file.has_section("chart1"));
    EXPECT_EQ(file.integer("cols_mas", "LENGTH", 0), 3);  // the first "length" counts
    EXPECT_FALSE(file.boolean("cols_mas", "flag", true)); // the repeated section adds its new keys
    // Blanks around the value are dropped, the one between the words is kept.
    EXPECT_EQ(file.text("tab_plast", "title", "-"), QString::fromUtf8("Да нет"));
    EXPECT_EQ(file.text("tab_plast", "missing", "-"), "-");
    EXPECT_EQ(file.text("nowhere", "orphan", "-"), "-");
    // A key that stands before the first section is out of reach, under an empty section name too.
    EXPECT_EQ(file.text("", "orphan", "-"), "-");
}

// A section of a few keys is searched by a scan, a large one through an index: both match
// names regardless of case (Cyrillic too), keep the first of a repeated key and replace a set
// key in its place.
TEST(IniFile, KeysMatchAlikeInSmallAndLargeSections) {
    // The same checks run on both sizes, so the two ways of searching cannot drift apart.
    for (const int keys : {3, 40}) {
        SCOPED_TRACE(keys);
        QByteArray bytes = "[s]\r\n\xCA\xEB\xFE\xF7=cyr\r\n"; // "Ключ"
        for (int k = 0; k < keys; ++k)
            bytes += "Key" + QByteArray::number(k) + "=" + QByteArray::number(k) + "\r\n";
        bytes += "KEY0=repeated\r\n";
        io::ini_file file = io::ini_file::from_bytes(bytes);
        EXPECT_EQ(file.text("S", "kEy0", "-"), "0");
        EXPECT_EQ(file.text("s", QString::fromUtf8("КЛЮЧ"), "-"), "cyr");
        EXPECT_EQ(file.integer("s", "key" + QString::number(keys - 1), -1), keys - 1);
        // The number after the last key must not be found, neither through a shorter name that it
        // begins with nor through a neighbour in the index.
        EXPECT_EQ(file.text("s", "key" + QString::number(keys), "-"), "-");
        file.set("s", "KEY1", "new");
        file.set("s", "added", "end");
        const QByteArray written = file.to_bytes();
        // Key1 keeps its spelling from the file and its place before Key2, although it was set as
        // KEY1.
        EXPECT_TRUE(written.contains("\r\nKey1=new\r\nKey2=2\r\n"));
        EXPECT_TRUE(written.endsWith("\r\nadded=end\r\n"));
        // The lines are the section, the Cyrillic key, the numbered keys and the added one: 6 for
        // 3 keys. The repeated KEY0 is not kept, or there would be one more.
        EXPECT_EQ(written.count('\n'), keys + 3);
    }
}

TEST(IniFile, ByteOrderMarkMarksAUtf8File) {
    // An editor's "save as UTF-8": the first section must not be lost to the mark.
    const io::ini_file file =
        io::ini_file::from_bytes("\xEF\xBB\xBF[cols_mas]\r\nlength=2\r\n[edit1]\r\n1=" +
                                 QString::fromUtf8("Глубина").toUtf8() + "\r\n");
    EXPECT_EQ(file.integer("cols_mas", "length", 0), 2);
    EXPECT_EQ(file.text("edit1", "1", "-"), QString::fromUtf8("Глубина"));
}

// An editor's default "UTF-8 without mark": valid UTF-8 with a multi-byte sequence is UTF-8,
// anything else the code page, as the program writes it.
TEST(IniFile, Utf8WithoutTheMarkIsToldFromTheCodePage) {
    // In the third case D0 9F is a valid UTF-8 "П", but the code page bytes CF EB that follow are
    // not valid UTF-8. One bad sequence decides for the whole file, so even the first two bytes
    // are read from the code page, as "Рџ".
    const QString title = QString::fromUtf8("Пластовое давление №1");
    const QByteArray cp1251 = QStringEncoder("windows-1251").encode(title);
    const struct {
        const char* what;
        QByteArray value;
        QString expected;
    } cases[] = {
        {"UTF-8", title.toUtf8(), title},
        {"code page", cp1251, title},
        {"code page that starts like UTF-8", "\xD0\x9F" + cp1251,
         QString::fromUtf8("РџПластовое давление №1")},
        {"ASCII", "0,0102", QStringLiteral("0,0102")},
    };
    for (const auto& c : cases) {
        const io::ini_file file =
            io::ini_file::from_bytes("[chart1]\r\ncurv 0_title=" + c.value + "\r\n");
        EXPECT_EQ(file.text("chart1", "curv 0_title", QString()), c.expected) << c.what;
    }
}

TEST(IniFile, CharactersTheCodePageLacksAreWrittenAsQuestionMarks) {
    struct row {
        const char* title; // UTF-8
        QByteArray bytes;
    };
    // The emoji is two UTF-16 units, so replacing unit by unit would give two question marks. Its
    // literal is split before the b because b is a hex digit and would be taken into the \x80
    // escape.
    const row rows[] = {
        {"Жé", "\xC6?"},       // Latin accent
        {"水深 №", "?? \xB9"}, // CJK, and a sign the code page has
        {"a\xF0\x9F\x98\x80"
         "b",
         "a?b"}, // one character outside the basic plane is one "?"
        {"€", "\x88"},
    };
    for (const row& r : rows) {
        io::ini_file file;
        file.set("chart1", "curv 0_title", QString::fromUtf8(r.title));
        EXPECT_EQ(file.to_bytes(), "[chart1]\r\ncurv 0_title=" + r.bytes + "\r\n") << r.title;
    }
}

TEST(IniFile, IntegersAndBooleansFallBackOnAnythingElse) {
    struct row {
        const char* value;
        int number; // with fallback 42
        bool flag;  // with fallback true
    };
    // The whole value has to be a number that fits an int: 7x is not read as 7, and 99999999999 is
    // not cut down. Blanks around it do not count. As the fallback flag is true, only the row with
    // 0 shows that a flag is really read.
    const row rows[] = {
        {"12", 12, true},  {"-7", -7, true},          {" 0 ", 0, false},
        {"1.5", 42, true}, {"1,5", 42, true},         {"abc", 42, true},
        {"", 42, true},    {"99999999999", 42, true}, {"7x", 42, true},
    };
    for (const row& r : rows) {
        const io::ini_file file = io::ini_file::from_bytes(QByteArray("[s]\nk=") + r.value + "\n");
        EXPECT_EQ(file.integer("s", "k", 42), r.number) << r.value;
        EXPECT_EQ(file.boolean("s", "k", true), r.flag) << r.value;
    }
    const io::ini_file empty;
    EXPECT_EQ(empty.integer("s", "k", 42), 42);
    EXPECT_FALSE(empty.boolean("s", "k", false));
}

// A name is what the file can hold of it: names that would be written alike are one name, so
// what is written reads back as the same document.
TEST(IniFile, NamesTheFileCannotKeepApartAreOneName) {
    io::ini_file file;
    // A line break in a name becomes a blank, so this is the same section as the "a b" set next,
    // and the second value replaces the first.
    file.set("a\rb", "k", "1");
    file.set("a b", "k", "2");
    // The code page has none of these characters, so this name, the plain "?" and the emoji all
    // become "?". They are one key, and the last value set, z, remains.
    file.set("s", QString::fromUtf8("中"), "x");
    file.set("s", "?", "y");
    file.set("s", QString::fromUtf8("\xF0\x9F\x98\x80"), "z"); // outside the basic plane
    // Blanks and line breaks at the ends of a name are dropped, as reading would drop them; this
    // goes into section s under the key padded.
    file.set(" s\n", " padded ", "w");
    file.set("s", QString::fromUtf8("Ключ"), "cyr");
    const QByteArray expected =
        "[a b]\r\nk=2\r\n[s]\r\n?=z\r\npadded=w\r\n\xCA\xEB\xFE\xF7=cyr\r\n";
    EXPECT_EQ(file.to_bytes(), expected);
    EXPECT_EQ(io::ini_file::from_bytes(expected).to_bytes(), expected);
    // Names are reduced in the same way for a lookup as for setting, so "a\nb" finds [a b], and
    // below a different character that the code page lacks finds the "?" key.
    EXPECT_EQ(file.text("a\nb", "K", "-"), "2");
    EXPECT_EQ(file.text("s", QString::fromUtf8("日"), "-"), "z");
}

TEST(IniFile, MissingFileReadsAsEmptyDocument) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const io::ini_file file = io::ini_file::read(dir.filePath("absent.ini"));
    EXPECT_TRUE(file.to_bytes().isEmpty());
    EXPECT_EQ(file.integer("cols_mas", "length", 0), 0);
}

TEST(IniFile, LineBreaksInAValueBecomeBlanks) {
    // A column pasted from a spreadsheet: read back, the value must keep every part and no
    // part may open a section of its own.
    io::ini_file file;
    // Carriage return and line feed each become a blank, so "0\r\n1200\r\n" is written with two
    // blanks after the 0 and two at the end. Reading drops those at the end and keeps the inner
    // ones.
    file.set("tab_plast_row 0", "1", "0\r\n1200\r\n");
    file.set("tab_plast_row 0", "2", "a\n[tab_plast_row 2]\rb");
    file.set("tab_plast_row 0", "3", "after");
    EXPECT_EQ(file.to_bytes(), QByteArray("[tab_plast_row 0]\r\n1=0  1200  \r\n"
                                          "2=a [tab_plast_row 2] b\r\n3=after\r\n"));
    const io::ini_file read = io::ini_file::from_bytes(file.to_bytes());
    EXPECT_EQ(read.text("tab_plast_row 0", "1", "-"), "0  1200");
    EXPECT_EQ(read.text("tab_plast_row 0", "3", "-"), "after");
    // The bracketed text stays in the middle of the value's line. At the start of a line it would
    // open a section and take key 3 away from the first one.
    EXPECT_FALSE(read.has_section("tab_plast_row 2"));
}

TEST(IniFile, FileThatCannotBeReadIsAnErrorNamingIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder under the file's name gives a path that exists but cannot be read as a file,
    // whatever the user's rights are.
    ASSERT_TRUE(QDir(dir.path()).mkdir("tabs.ini"));
    const QString folder = dir.filePath("tabs.ini");
    const QString absent = dir.filePath("absent.ini");
    using absent_means = io::ini_file::when_absent;
    // when_absent::empty excuses only a path where nothing exists; the folder is an error under
    // both settings.
    const std::pair<QString, absent_means> cases[] = {{folder, absent_means::empty},
                                                      {folder, absent_means::error},
                                                      {absent, absent_means::error}};
    for (const auto& [path, absent_is] : cases) {
        try {
            io::ini_file::read(path, absent_is);
            ADD_FAILURE() << path.toStdString();
        } catch (const io::file_error& e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.startsWith(QString::fromUtf8("Не удалось прочитать файл ")));
            EXPECT_TRUE(message.contains(path)) << e.what();
        }
    }
}

// Anything but a regular file of sane size is refused before a byte is read: a FIFO no one
// writes to would block the read forever, a device like /dev/zero never ends.
TEST(IniFile, SpecialAndHugeFilesAreRefusedNamingWhatTheyAre) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    const QString fifo = folder.filePath("fifo.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = folder.filePath("device.ini");
    // The path is a symbolic link, so the check has to look at what the link leads to, here a
    // device.
    ASSERT_TRUE(QFile::link("/dev/null", device));
    const QString socket_path = folder.filePath("socket.ini");
    // Binding a local socket to a path is what creates the socket file; nothing needs to listen on
    // it.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socket_name = QFile::encodeName(socket_path);
    // The name must be shorter than sun_path, which leaves room for the closing zero that the
    // zeroed structure already holds.
    ASSERT_LT(static_cast<std::size_t>(socket_name.size()), sizeof address.sun_path);
    std::copy(socket_name.begin(), socket_name.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const QString huge = folder.filePath("huge.ini");
    {
        QFile f(huge); // sparse: no disk space taken
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte over the limit, so a file of exactly 64 MB is not what is tested here.
        ASSERT_TRUE(f.resize(64 * 1024 * 1024 + 1));
    }
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {fifo, "это канал (FIFO), а не файл"},
        {device, "это устройство, а не файл"},
        {socket_path, "это сокет, а не файл"},
        {huge, "файл больше 64 МБ, это не файл настроек"},
    };
    for (const auto& c : cases) {
        try {
            io::ini_file::read(c.path);
            ADD_FAILURE() << c.reason;
        } catch (const io::file_error& e) {
            // The whole message is compared, so a general reading error in place of the specific
            // reason would fail.
            EXPECT_EQ(e.what(),
                      "Не удалось прочитать файл " + c.path.toStdString() + ": " + c.reason);
        }
    }
    ::close(sock);
}

TEST(IniFile, ReadsUtf16WithItsMarkAndEveryKindOfLineEnd) {
    const QString text = QString::fromUtf8("[edit1]\r\n1=Забой\r\n[edit2]\r\n2=12,5\r\n");
    QByteArray little = QByteArrayLiteral("\xFF\xFE");
    QByteArray big = QByteArrayLiteral("\xFE\xFF");
    // Each QChar is one UTF-16 unit, split here by hand so that the result does not depend on the
    // machine's byte order: "З", U+0417, gives 17 04 in the little-endian text and 04 17 in the
    // big-endian one.
    for (const QChar ch : text) {
        const auto unit = ch.unicode();
        little += static_cast<char>(unit & 0xFF);
        little += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit >> 8);
        big += static_cast<char>(unit & 0xFF);
    }
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-16LE", little},
        {"UTF-16BE", big},
        {"CRLF", "[edit1]\r\n1=\xC7\xE0\xE1\xEE\xE9\r\n[edit2]\r\n2=12,5\r\n"},
        {"LF", "[edit1]\n1=\xC7\xE0\xE1\xEE\xE9\n[edit2]\n2=12,5\n"},
        {"CR of old Mac editors", "[edit1]\r1=\xC7\xE0\xE1\xEE\xE9\r[edit2]\r2=12,5\r"},
    };
    for (const auto& c : cases) {
        const io::ini_file file = io::ini_file::from_bytes(c.bytes);
        EXPECT_EQ(file.text("edit1", "1", "-"), QString::fromUtf8("Забой")) << c.what;
        EXPECT_EQ(file.text("edit2", "2", "-"), "12,5") << c.what;
        // Key 2 belongs to the second section. Finding it here would mean that the line opening
        // [edit2] was not recognised.
        EXPECT_EQ(file.text("edit1", "2", "-"), "-") << c.what;
    }
}

TEST(IniFile, WriteReplacesTheWholeFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("graphics.ini");
    // The old file has sections that the new document lacks. They must be gone afterwards: write
    // does not merge with what is on disk.
    put_file(path, "[edit1]\r\n1=old\r\n[chart1]\r\ncurv 0_color=1\r\n");

    io::ini_file file;
    file.set("tab_plast", "length", 0);
    file.write(path);
    EXPECT_EQ(file_bytes(path), QByteArray("[tab_plast]\r\nlength=0\r\n"));
    EXPECT_EQ(io::ini_file::read(path).to_bytes(), file.to_bytes());
}

TEST(IniFile, WriteKeepsPermissionsAndClearsStaleTemporaryFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("input.ini");
    put_file(path, "[edit1]\r\n1=old\r\n");
    // Reading by group and others is more than a private temporary file would grant, so the test
    // fails if the written file does not take over the rights of the one it replaces.
    const auto shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, shared));
    const auto before = QFile::permissions(path);
    // Left by a save that was killed two minutes ago.
    const QString stale = dir.filePath(".input.ini.1a2b3c4d.tmp");
    put_file(stale, "[edit1]\r\n1=half");
    QFile old(stale);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // The time of the last change is set back by 120 seconds, so the file looks abandoned and not
    // like one that another save is writing at this moment.
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                QFileDevice::FileModificationTime));
    old.close();

    io::ini_file file;
    file.set("edit1", "1", "new");
    file.write(path);
    EXPECT_EQ(QFile::permissions(path), before);
    // Temporary names start with a dot, so Hidden is needed to see them. The exact list shows that
    // both the stale file and the one of this save are gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"input.ini"});
}

TEST(IniFile, UnwritablePathThrowsNamingTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    put_file(dir.filePath("plain"), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // Paths that fail even for root: a regular file standing as a folder, and a folder standing
    // where the file should go.
    for (const QString& path : {dir.filePath("plain/tabs.ini"), dir.filePath("folder")}) {
        io::ini_file file;
        file.set("tab_plast", "length", 0);
        try {
            file.write(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const io::file_error& e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.startsWith(QString::fromUtf8("Не удалось записать файл ")))
                << e.what();
            EXPECT_TRUE(message.contains(path)) << e.what();
        }
    }
    // The file that stood in the folder's place must come through the failed write unchanged.
    EXPECT_EQ(file_bytes(dir.filePath("plain")), "x");
}

// Lowers the file size limit for the life of the object, so that writing more than a few bytes
// fails as a full disk would; unlike folder permissions this holds for root too.
class file_size_limit {
public:
    // The limit holds for the whole process, not only for the file under test, so the object
    // should live just as long as the write that has to fail.
    explicit file_size_limit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN); // report EFBIG instead of killing the process
        rlimit lowered = saved_;
        // Only the soft limit is lowered. The hard one stays as it was, since a process without
        // privileges could not raise it again in the destructor.
        lowered.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~file_size_limit() {
        // The limit is restored before the signal handler; in the other order a write in between
        // could still end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another object
    // still needs them.
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;
    // A constructor cannot report a failed setrlimit through ASSERT, so the test asks here before
    // it relies on the limit.
    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*old_handler_)(int) = SIG_DFL;
    bool active_ = false;
};

TEST(IniFile, FailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("tabs.ini");
    const QByteArray old_bytes = "[tab_plast]\r\nlength=0\r\n";
    put_file(path, old_bytes);

    io::ini_file file;
    // Twenty short sections come to 550 bytes, far over the limit of 64, so the write must fail
    // part of the way through.
    for (int j = 0; j < 20; ++j)
        file.set(QString("tab_plast_row %1").arg(j), "1", "1200");
    {
        // The block ends the limit before the checks below and before the temporary folder is
        // cleared.
        file_size_limit limit(64);
        ASSERT_TRUE(limit.active());
        try {
            file.write(path);
            ADD_FAILURE() << "written past the size limit";
        } catch (const io::file_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(path)) << e.what();
        }
    }
    // The old bytes survive only if the new ones go to another file first; writing in place would
    // have emptied this one before failing.
    EXPECT_EQ(file_bytes(path), old_bytes);
    // A failed write also has to remove its own temporary file, which Hidden would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tabs.ini"});
}

} // namespace
