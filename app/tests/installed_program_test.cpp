/*
 * Lays out a small installed tree in a temporary folder, with usr/bin, usr/share/casing-check and
 * a home, and starts the program's windows on it. The tests vary which files are present and which
 * folders are writable, then check where shipped files are found, where an edited catalogue is
 * kept, where file dialogs start and what a failed write reports. Files go in before a folder is
 * made read-only, and both come before start(). The dialogs answer through log_, which also
 * records start folders and errors; init and cleanup renew the tree, the log and the windows
 * around each test.
 */
#include "app/application_identity.h"
#include "app/program_paths.h"
#include "app/program_windows.h"
#include "io/ini_file.h"
#include "io/settings_groups.h"
#include "widgets/string_grid.h"
#include "window_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QtTest>

// The program as installed: its folder read-only, its shipped files in the shared data
// folder beside it, the files it writes in the user's folders (a scratch HOME). Run as an
// ordinary user, since for root no folder is read-only.
class InstalledProgramTest : public QObject {
    Q_OBJECT

    // Remembers where the open and save dialogs were asked to start.
    struct dialog_log : window_test::message_log {
        QStringList start_folders;
        // Only notes the folder; the answer still comes from message_log, so the dialog ends as it
        // does in other window tests.
        QString open_file_name(QWidget* parent, const QString& folder, const QString& filter,
                               const QString& suffix) override {
            start_folders << folder;
            return message_log::open_file_name(parent, folder, filter, suffix);
        }
        QString save_file_name(QWidget* parent, const QString& folder, const QString& filter,
                               const QString& suffix) override {
            start_folders << folder;
            return message_log::save_file_name(parent, folder, filter, suffix);
        }
    };

    // Declared before windows_ and so destroyed after it: the dialogs work through a pointer to
    // this log.
    dialog_log log_;
    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<program_windows> windows_;

    // Valid only between init and cleanup, while root_ is set.
    QString in_root(const QString& path) const { return root_->filePath(path); }
    QString program_folder() const { return in_root(QStringLiteral("usr/bin")); }
    // The program is handed only usr/bin, so this folder has to be reached from there, as
    // ../share/casing-check.
    QString shared_folder() const { return in_root(QStringLiteral("usr/share/casing-check")); }
    QString home() const { return in_root(QStringLiteral("home")); }
    // ~/.local/share is the default place for user data while XDG_DATA_HOME is unset, which
    // initTestCase sees to.
    QString user_data_folder() const {
        return home() + QStringLiteral("/.local/share/casing-check");
    }

    // Only the write permission changes. Read and execute stay, because without execute on the
    // folder the files in it could not be opened even for reading.
    static void set_writable(const QString& folder, bool writable) {
        QVERIFY(QFile::setPermissions(folder,
                                      QFile::ReadOwner | QFile::ExeOwner |
                                          (writable ? QFile::WriteOwner : QFile::Permissions())));
    }
    // A catalogue of `entries` types.
    static void write_catalogue(const QString& path, int entries) {
        io::casing_catalogue catalogue;
        // Each entry gets its own name: 10 entries are named "100" to "109".
        for (int i = 0; i < entries; ++i)
            catalogue.push_back(
                io::make_casing_entry(std::to_string(100 + i), "8,9", "J55", "20", "30"));
        io::catalogue_to_ini(catalogue).write(path);
    }
    static int catalogue_size(const QString& path) {
        return static_cast<int>(io::catalogue_from_ini(io::ini_file::read(path)).size());
    }

    // Waits until the window is exposed, so that the clicks sent by press() reach a window that is
    // on screen.
    void start() {
        windows_ = std::make_unique<program_windows>(program_folder());
        windows_->form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows_->form1));
    }
    int listed_strings() const {
        return window_test::find<QComboBox>(&windows_->form1, "ComboBox1")->count();
    }
    void press(const char* button) {
        QTest::mouseClick(window_test::find<QPushButton>(&windows_->form1, button), Qt::LeftButton);
    }
    // The catalogue editor's OK after its first entry was deleted.
    void delete_first_entry_in_the_editor() {
        // Set before the click, because the editor is answered while the click is still being
        // handled. Clearing columns 1 to 5 of row 1 empties the first entry, and OK drops it, so a
        // catalogue of 10 becomes 9.
        log_.on_exec = [this](QDialog*) {
            auto* table = window_test::find<widgets::string_grid>(&windows_->form2, "StringGrid1");
            for (int col = 1; col <= 5; ++col)
                table->set_cell(col, 1, QString());
            windows_->form2.BitBtn1Click();
            return windows_->form2.result();
        };
        press("BitBtn3");
    }

private slots:
    void initTestCase() {
        set_application_identity();
        // The user's folders follow HOME alone.
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qunsetenv(variable);
    }
    void init() {
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        for (const QString& folder : {program_folder(), shared_folder(), home()})
            QVERIFY(QDir().mkpath(folder));
        // The tree is new for each test, so HOME has to be set again, and before any window asks
        // for a user folder.
        qputenv("HOME", QFile::encodeName(home()));
        dialogs::set_dialogs(&log_);
        // Assigning a fresh log empties the old records but keeps the object's address, so the
        // pointer just registered still holds.
        log_ = dialog_log{};
    }
    void cleanup() {
        // The windows go first, while the dialogs they may use and the folders they were started
        // on still exist.
        windows_.reset();
        dialogs::set_dialogs(nullptr);
        // Read-only folders would stay behind otherwise.
        for (const QString& folder : {program_folder(), home()})
            set_writable(folder, true);
        // Deletes the tree from disk, which needs the write permission given back above.
        root_.reset();
    }

    void shippedFileIsLookedUpBesideTheProgramThenInTheSharedFolder_data() {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a copied folder") << true << false << "usr/bin";
        QTest::newRow("installed") << false << true << "usr/share/casing-check";
        QTest::newRow("both: the program's own copy") << true << true << "usr/bin";
        // With no file anywhere a path is still returned, the one beside the program, so a caller
        // has a name to report.
        QTest::newRow("neither: named beside the program") << false << false << "usr/bin";
    }
    void shippedFileIsLookedUpBesideTheProgramThenInTheSharedFolder() {
        QFETCH(bool, beside);
        QFETCH(bool, shared);
        QFETCH(QString, expected);
        const QString name = QStringLiteral("obj_plast.xlsx");
        if (beside)
            QVERIFY(QFile::copy(QStringLiteral(SHIPPED_DATA_DIR "/obj_plast.xlsx"),
                                QDir(program_folder()).filePath(name)));
        if (shared)
            QVERIFY(QFile::copy(QStringLiteral(SHIPPED_DATA_DIR "/obj_plast.xlsx"),
                                QDir(shared_folder()).filePath(name)));
        // Comes after the copies, which a read-only folder would refuse. Looking a file up needs
        // no write permission, so every row runs this way.
        set_writable(program_folder(), false);
        QCOMPARE(program_paths(program_folder()).shipped_file(name),
                 QDir(in_root(expected)).filePath(name));
    }

    void editedCatalogueIsKeptWhereTheProgramMayWriteAndReadBackAtStart_data() {
        QTest::addColumn<bool>("writable");
        QTest::newRow("writable program folder") << true;
        QTest::newRow("read-only program folder") << false;
    }
    void editedCatalogueIsKeptWhereTheProgramMayWriteAndReadBackAtStart() {
        QFETCH(bool, writable);
        write_catalogue(shared_folder() + QStringLiteral("/base_cols_default.ini"), 10);
        set_writable(program_folder(), writable);
        start();
        QCOMPARE(listed_strings(), 10);

        delete_first_entry_in_the_editor();
        QVERIFY(log_.errors.isEmpty());
        const QString kept_in = writable ? program_folder() : user_data_folder();
        // The edit must land in exactly one of the two folders: a stray second copy would leave it
        // unclear which is read at the next start.
        const QString not_in = writable ? user_data_folder() : program_folder();
        QCOMPARE(catalogue_size(kept_in + QStringLiteral("/base_cols.ini")), 9);
        QVERIFY(!QFile::exists(not_in + QStringLiteral("/base_cols.ini")));
        // The shipped default keeps its 10 entries, as the edit goes to base_cols.ini and not to
        // base_cols_default.ini.
        QCOMPARE(catalogue_size(shared_folder() + QStringLiteral("/base_cols_default.ini")), 10);

        // Reset before start(), which would otherwise build the new windows while the old ones
        // still exist. The 9 entries then show that the kept catalogue is preferred to the default
        // of 10.
        windows_.reset();
        start();
        QCOMPARE(listed_strings(), 9);
    }

    void fileDialogsStartWhereTheUserMayWrite_data() {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("expected");
        // Documents exists here too, so the row shows that a writable program folder comes before
        // it.
        QTest::newRow("writable program folder") << true << true << "usr/bin";
        QTest::newRow("read-only program folder") << false << true << "home/Documents";
        // A dialog started in a missing folder would offer "Documents" as the file name.
        QTest::newRow("read-only program folder, no Documents") << false << false << "home";
    }
    void fileDialogsStartWhereTheUserMayWrite() {
        QFETCH(bool, writable);
        QFETCH(bool, documents);
        QFETCH(QString, expected);
        if (documents)
            QVERIFY(QDir(home()).mkdir(QStringLiteral("Documents")));
        set_writable(program_folder(), writable);
        start();
        // Tables open and save, workbook export; each cancelled.
        for (const char* button : {"BitBtn5", "BitBtn6", "BitBtn29"})
            press(button);
        // Three equal entries: each button opened one dialog, and cancelling one did not move the
        // start of the next.
        QCOMPARE(log_.start_folders, QStringList(3, in_root(expected)));
        QVERIFY(log_.errors.isEmpty());
    }

    void failedWriteOfTheCatalogueNamesTheFileAndKeepsTheDefault() {
        write_catalogue(shared_folder() + QStringLiteral("/base_cols_default.ini"), 10);
        set_writable(program_folder(), false);
        // With the program folder closed as well, neither place for base_cols.ini can take the
        // file.
        set_writable(home(), false); // no user data folder can be made
        start();
        delete_first_entry_in_the_editor();
        QCOMPARE(log_.errors.size(), 1);
        const QString expected_start =
            QStringLiteral("Не удалось записать файл ") + user_data_folder() + "/base_cols.ini: ";
        // Only the start is compared, since the reason after the colon comes from the system and
        // may differ.
        QVERIFY2(log_.errors[0].startsWith(expected_start), qPrintable(log_.errors[0]));
        QCOMPARE(listed_strings(), 9); // the edit itself stays for this session
        QCOMPARE(catalogue_size(shared_folder() + QStringLiteral("/base_cols_default.ini")), 10);
    }

    void windowHasTheApplicationIcon() {
        // No catalogue or other shipped file is laid out here, so the window has to open, with its
        // icon and title, without them.
        start();
        const QIcon icon = windows_->form1.windowIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        // Drawn, not a blank square: the middle of the drawing is the well fluid.
        QCOMPARE(icon.pixmap(16).toImage().pixelColor(8, 8).alpha(), 255);
        QCOMPARE(windows_->form1.windowTitle(),
                 QStringLiteral("Новая скважина — Проверка обсадных колонн"));
    }
};

QTEST_MAIN(InstalledProgramTest)
#include "installed_program_test.moc"
