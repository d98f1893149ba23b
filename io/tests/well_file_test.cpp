#include "io/well_file.h"

#include "io/input_entries.h"
#include "io/passport_entries.h"
#include "io/section_entries.h"
#include "io/settings_folder.h"
#include "storage/file_set.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The well file's groups in folder order, each with the file a folder keeps it in.
struct group_file {
    const char* file;
    io::stored_group io::stored_well::*group;
};
const group_file group_files[] = {
    {"base_cols.ini", &io::stored_well::catalogue},
    {"tabs.ini", &io::stored_well::tables},
    {"input.ini", &io::stored_well::inputs},
    {"graphics.ini", &io::stored_well::lines},
};

QByteArray well_file_of(const io::stored_well& well) {
    return io::well_file_bytes(well.catalogue.settings, well.tables.settings,
                               well.inputs.settings, well.lines.settings);
}

// Every saved folder of the command line's tests, kept in one well file and read back, gives
// each of its files byte for byte, and no file it lacked.
TEST(WellFile, FoldersComeBackByteForByte) {
    QTemporaryDir scratch;
    const QDir fixtures(QStringLiteral(CLI_TEST_DATA_DIR));
    const QStringList folders = fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_GE(folders.size(), 5);
    for (const QString& name : folders) {
        const QDir folder(fixtures.filePath(name));
        const QString well_path = scratch.filePath(name + io::well_file_suffix);
        put(well_path, well_file_of(io::read_well(folder.path())));
        const io::stored_well back = io::read_well(well_path);
        EXPECT_TRUE(back.folder.isEmpty());
        for (const group_file& g : group_files) {
            const QString original = folder.filePath(QString::fromLatin1(g.file));
            const io::stored_group& part = back.*g.group;
            if (!QFile::exists(original)) {
                EXPECT_FALSE(part.present()) << name.toStdString() << ' ' << g.file;
                continue;
            }
            EXPECT_EQ(part.source, well_path);
            EXPECT_EQ(part.settings.to_bytes().toStdString(), read(original).toStdString())
                << name.toStdString() << ' ' << g.file;
        }
    }
}

// The well file is the folder's files one after the other under its version: nothing of a
// group is written twice, and nothing is added to a file's own lines.
TEST(WellFile, VersionFirstThenTheFilesInFolderOrder) {
    const QDir folder(QStringLiteral(CLI_TEST_DATA_DIR "/sections"));
    QByteArray expected = "[well]\r\nversion=1\r\n";
    for (const group_file& g : group_files)
        expected += read(folder.filePath(QString::fromLatin1(g.file)));
    EXPECT_EQ(well_file_of(io::read_well(folder.path())).toStdString(), expected.toStdString());
}

// Every section the inputs file may hold, its newest ones too, stays in the inputs group: no
// name of it is taken for another group's, nor for the well file's own.
TEST(WellFile, NoInputsSectionIsTakenForAnotherGroups) {
    io::ini_file inputs;
    for (const io::input_entry& entry : io::input_entries())
        inputs.set(QString::fromLatin1(entry.section), io::input_value_key, QStringLiteral("1"));
    inputs.set(io::unit_section, io::input_value_key, 1);
    io::default_gradients_to_ini(inputs, {0.011, 0.018, 0.024});
    calc::well_inputs in;
    for (calc::casing_string* string : {&in.upper(), &in.lower()}) {
        string->lowest().top = "900";
        string->sections.push_back(calc::pipe_section{});
        string->designed = calc::design_choice{};
    }
    io::sections_to_ini(inputs, in);
    calc::well_passport passport;
    passport.well = "12";
    io::passport_to_ini(inputs, passport);
    const QByteArray bytes = inputs.to_bytes();
    for (const char* section : {"[default_grad]", "[upper_section2]", "[lower_design]",
                                "[passport]", "[radigroup1]", "[checkbox5]"})
        ASSERT_TRUE(bytes.contains(section)) << section;

    const io::stored_well back =
        io::well_from_file(io::ini_file::from_bytes(io::well_file_bytes({}, {}, inputs, {})),
                           QStringLiteral("w.well.ini"));
    EXPECT_EQ(back.inputs.settings.to_bytes().toStdString(), bytes.toStdString());
    EXPECT_FALSE(back.catalogue.present() || back.tables.present() || back.lines.present());
}

// Each group takes the names of its own file, letter case aside; a name no group writes is
// kept with the inputs, which the older program ignores too.
TEST(WellFile, SectionsGoToTheGroupOfTheirName) {
    const struct {
        const char* section;
        io::stored_group io::stored_well::*group;
    } cases[] = {
        {"cols_mas", &io::stored_well::catalogue},
        {"cols_mas 12", &io::stored_well::catalogue},
        {"COLS_MAS 0", &io::stored_well::catalogue},
        {"tab_plast", &io::stored_well::tables},
        {"tab_manom_row 3", &io::stored_well::tables},
        {"Tab_Plast_Row 0", &io::stored_well::tables},
        {"chart1", &io::stored_well::lines},
        {"chart5", &io::stored_well::lines},
        {"edit1", &io::stored_well::inputs},
        {"cols_mas_x", &io::stored_well::inputs},
        {"tab_plast_row", &io::stored_well::inputs},
        {"tab_plast_row 1a", &io::stored_well::inputs},
        {"chart6", &io::stored_well::inputs},
        {"notes", &io::stored_well::inputs},
    };
    for (const auto& c : cases) {
        const QByteArray text = QByteArray("[well]\r\nversion=1\r\n[") + c.section + "]\r\nk=v\r\n";
        const io::stored_well well =
            io::well_from_file(io::ini_file::from_bytes(text), QStringLiteral("w.well.ini"));
        for (const group_file& g : group_files) {
            const bool holds = (well.*g.group).settings.has_section(QString::fromLatin1(c.section));
            EXPECT_EQ(holds, g.group == c.group) << c.section << " in " << g.file;
        }
    }
}

// What is no well file is refused naming the file, before anything takes it over; a folder's
// inputs file stands for its folder.
TEST(WellFile, WhatIsNoWellFile) {
    QTemporaryDir scratch;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"tabs.ini", "[tab_plast]\r\nlength=0\r\n", "нет раздела [well], это не файл скважины"},
        {"newer.well.ini", "[well]\r\nversion=2\r\n[edit1]\r\n1=3000\r\n",
         "более новой версией программы (версия формата 2, эта программа читает версию 1)"},
        {"bare.well.ini", "[well]\r\n[edit1]\r\n1=3000\r\n", "не указана версия формата"},
        {"junk.well.ini", "[well]\r\nversion=1\r\n\x01\x02", "это не текстовый файл настроек"},
        {"missing.well.ini", {}, "файл не найден"},
    };
    for (const auto& c : cases) {
        const QString path = scratch.filePath(QString::fromLatin1(c.name));
        if (!c.bytes.isEmpty())
            put(path, c.bytes);
        try {
            io::read_well(path);
            ADD_FAILURE() << c.name << " read";
        } catch (const io::file_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }

    const QString folder = QStringLiteral(CLI_TEST_DATA_DIR "/well");
    const io::stored_well by_inputs = io::read_well(folder + QStringLiteral("/input.ini"));
    EXPECT_EQ(QDir(by_inputs.folder), QDir(folder));
    EXPECT_EQ(by_inputs.catalogue.source, folder + QStringLiteral("/base_cols.ini"));
    EXPECT_EQ(by_inputs.lines.settings.to_bytes(), read(folder + QStringLiteral("/graphics.ini")));
}

// A well file without a catalogue, as a folder without one, leaves the catalogue in use.
TEST(WellFile, AGroupTheFileLacksIsNotPresent) {
    const io::stored_well well = io::well_from_file(
        io::ini_file::from_bytes("[well]\r\nversion=1\r\n[edit1]\r\n1=3000\r\n"),
        QStringLiteral("w.well.ini"));
    EXPECT_FALSE(well.catalogue.present());
    EXPECT_TRUE(well.catalogue.settings.empty());
    EXPECT_TRUE(well.inputs.present());
}

} // namespace

namespace {

// Each file of a saved well with a section of its group, which names the save.
const std::pair<const char*, const char*> versioned_files[] = {{"base_cols.ini", "cols_mas"},
                                                               {"tabs.ini", "tab_plast"},
                                                               {"input.ini", "edit1"},
                                                               {"graphics.ini", "chart1"}};

// A save stopped by a kill after its files were complete, partway through putting them in place
// (the folder then holds new and old files side by side), reads as the new well; one stopped
// before reads as the old well.
TEST(WellFolder, ASaveStoppedPartwayReadsAsTheOldWellOrTheNew) {
    struct stop {};
    std::vector<std::string> old_bytes;
    std::vector<std::string> new_bytes;
    std::vector<storage::set_file> new_well; // without the tables
    for (const auto& [file, section] : versioned_files) {
        old_bytes.push_back(std::string("[") + section + "]\r\nsave=old\r\n");
        new_bytes.push_back(std::string("[") + section + "]\r\nsave=new\r\n");
    }
    for (std::size_t i = 0; i < new_bytes.size(); ++i)
        new_well.push_back({versioned_files[i].first,
                            i == 1 ? std::nullopt : std::optional<std::string_view>(new_bytes[i])});
    const auto saves_read = [](const QString& folder) {
        const io::stored_well stored = io::read_well_folder(folder);
        QStringList saves;
        for (std::size_t i = 0; i < std::size(group_files); ++i) {
            const io::stored_group& group = stored.*group_files[i].group;
            saves << (group.present() ? group.settings.text(versioned_files[i].second,
                                                            QStringLiteral("save"), QString())
                                      : QStringLiteral("-"));
        }
        return saves.join(u' ');
    };
    for (int stopped_after = 1; stopped_after <= 9; ++stopped_after) {
        QTemporaryDir dir;
        for (std::size_t i = 0; i < old_bytes.size(); ++i)
            put(QDir(dir.path()).filePath(versioned_files[i].first),
                QByteArray::fromStdString(old_bytes[i]));
        try {
            storage::replace_file_set(dir.path().toStdString(), new_well, [&](int step) {
                if (step == stopped_after)
                    throw stop{};
            });
        } catch (const stop&) {
        }
        const QString read = saves_read(dir.path());
        EXPECT_TRUE(read == "old old old old" || read == "new - new new")
            << stopped_after << ": " << read.toStdString();
        EXPECT_TRUE(io::folder_load_problem(dir.path()).isEmpty());
    }
}

} // namespace
