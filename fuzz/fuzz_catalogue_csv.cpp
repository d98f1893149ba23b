// A CSV file made of the bytes, imported into the catalogue editor as "Импорт CSV…" takes it;
// a file the editor takes is exported with "Экспорт CSV…", and that file must read back as
// exactly the rows the first one gave, as the catalogue stores them.
#include "calc/number_format.h"
#include "dialogs/form2.h"
#include "dialogs/user_dialogs.h"
#include "io/catalogue_csv.h"
#include "io/ini_file.h"
#include "offscreen_application.h"
#include "scratch_folder.h"

#include <QPushButton>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Answers the editor's file choices with the file the harness names and counts its errors.
class scripted_dialogs : public dialogs::user_dialogs {
public:
    QString file;
    int errors = 0;

    void error(QWidget*, const QString&) override { ++errors; }
    void information(QWidget*, const QString&) override {}
    bool question(QWidget*, const QString&) override { return false; }
    QString open_file_name(QWidget*, const QString&, const QString&, const QString&) override {
        return file;
    }
    QString save_file_name(QWidget*, const QString&, const QString&, const QString&) override {
        return file;
    }
    QString folder(QWidget*, const QString&) override { return {}; }
    dialogs::save_answer save_changes(QWidget*, const QString&, dialogs::save_answer) override {
        return dialogs::save_answer::cancel;
    }
    int exec(QDialog*) override { return 0; }
};

io::csv_reading reading_of(const fs::path& file) {
    return io::read_catalogue_csv(
        io::settings_text(
            io::ini_file::read_bytes(QString::fromStdString(file.string()),
                                     io::ini_file::when_absent::error))
            .toStdString());
}

void click(const TForm2& editor, const char* button) {
    editor.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    offscreen_application("fuzz_catalogue_csv");
    static const scratch_folder scratch("fuzz_catalogue_csv");
    static scripted_dialogs answers;
    static io::casing_catalogue catalogue;
    static TForm2* const editor = [] {
        dialogs::set_dialogs(&answers);
        return new TForm2(catalogue);
    }();
    const fs::path imported = scratch.path() / "imported.csv";
    const fs::path exported = scratch.path() / "exported.csv";
    std::ofstream(imported, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    answers.errors = 0;
    answers.file = QString::fromStdString(imported.string());
    click(*editor, "import_csv");
    if (answers.errors != 0)
        return 0;
    answers.file = QString::fromStdString(exported.string());
    click(*editor, "export_csv");
    if (answers.errors != 0)
        std::abort(); // the export of what was imported failed
    io::csv_reading first = reading_of(imported);
    // The export writes the rows as "Сохранить и использовать" stores them, where the strength
    // group too has its first "." made a ",".
    for (io::casing_texts& row : first.rows)
        row[io::casing_entry::group] = calc::dot_to_comma(row[io::casing_entry::group]);
    const io::csv_reading again = reading_of(exported);
    if (!again.errors.empty() || again.rows != first.rows) {
        std::fprintf(stderr, "the exported catalogue reads back as other rows (%zu, then %zu)\n",
                     first.rows.size(), again.rows.size());
        for (std::size_t row = 0; row < std::min(first.rows.size(), again.rows.size()); ++row) {
            for (std::size_t field = 0; field < first.rows[row].size(); ++field) {
                if (first.rows[row][field] != again.rows[row][field])
                    std::fprintf(stderr, "row %zu field %zu: \"%s\", then \"%s\"\n", row + 1,
                                 field + 1, first.rows[row][field].c_str(),
                                 again.rows[row][field].c_str());
            }
        }
        std::abort();
    }
    return 0;
}
