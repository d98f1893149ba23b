// Every memo line of the fixture wells and of variants of them, against a stored listing:
// the words, the numbers and the order of the check lines stay as engineers know them.
// On a difference the listing made now is written beside the test binary for a diff.
#include "calc/number_format.h"
#include "checks/load_case.h"
#include "checks/memo_text.h"
#include "checks/tab_run.h"
#include "cli/folder_load.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using f = calc::input_field;

// The name is printed in the listing's block header, so renaming a variant changes the text
// compared with the stored file just as a changed memo line would.
struct variant {
    std::string name;
    std::function<void(io::drawn_well&)> change;
};

// The order built here is the order of the blocks in the listing: 11 hand-made edits, 15 blanked
// fields and 11 gauge rows, 37 blocks for a fixture well. Adding, moving or dropping an entry
// calls for a new stored listing.
std::vector<variant> variants() {
    std::vector<variant> list = {
        {"as stored", [](io::drawn_well&) {}},
        {"gauge row unticked", [](io::drawn_well& d) { d.inputs.gauge_row_checked = false; }},
        {"BOP line ticked", [](io::drawn_well& d) { d.inputs.bop_line_checked = true; }},
        {"no string chosen",
         [](io::drawn_well& d) {
             d.inputs.upper().lowest().pipe.reset();
             d.inputs.lower().lowest().pipe.reset();
         }},
        {"fluid above cement", [](io::drawn_well& d) { d.inputs.fluid_above_cement = true; }},
        {"weak pipe",
         [](io::drawn_well& d) {
             d.inputs.upper().lowest().burst = "2,5";
             d.inputs.upper().lowest().collapse = "1,25";
             d.inputs.lower().lowest().collapse = "3";
         }},
        {"КЗП 250", [](io::drawn_well& d) { d.inputs.upper().kzp = d.inputs.lower().kzp = "250"; }},
        {"low BOP test pressure", [](io::drawn_well& d) { d.inputs.bop_test_pressure = "1"; }},
        {"light fluid", [](io::drawn_well& d) { d.inputs.fluid_density = "0,1"; }},
        {"negative gauge reading",
         [](io::drawn_well& d) { d.inputs.gauge_table.set_cell(6, 1, "-1,5"); }},
        {"bad number", [](io::drawn_well& d) { d.inputs.upper().kzp = "12;5"; }},
    };
    const std::pair<const char*, f> fields[] = {
        {"bottom_depth", f::bottom_depth},
        {"upper_depth", f::upper_depth},
        {"upper_kzp", f::upper_kzp},
        {"upper_collapse", f::upper_collapse},
        {"upper_burst", f::upper_burst},
        {"lower_depth", f::lower_depth},
        {"lower_kzp", f::lower_kzp},
        {"lower_collapse", f::lower_collapse},
        {"bop_test_pressure", f::bop_test_pressure},
        {"fluid_density", f::fluid_density},
        {"level_drop_depth", f::level_drop_depth},
        {"cement1_density", f::cement1_density},
        {"cement1_top", f::cement1_top},
        {"cement2_length", f::cement2_length},
        {"gauge_row", f::gauge_row},
    };
    for (const auto& [name, field] : fields) {
        // The init-capture copies the field into the lambda, which outlives the loop; C++17 does
        // not let a lambda capture a structured binding by its plain name.
        list.push_back(
            {name, [field = field](io::drawn_well& d) { calc::text_of(d.inputs, field) = ""; }});
    }
    // Both ends count, so row 0 is tried as well as row 10.
    for (int row = 0; row <= 10; ++row) {
        list.push_back({"gauge row " + std::to_string(row), [row](io::drawn_well& d) {
                            d.inputs.gauge_row = calc::format_general(row);
                        }});
    }
    return list;
}

// One state serves all tabs of the document, in the order cases_of gives them, so what a tab
// leaves there is present for the next. A new state for each call keeps the variants apart.
std::string listing_of(const io::drawn_well& doc) {
    std::ostringstream out;
    calc::calc_state state;
    state.default_grad = doc.default_grad;
    checks::no_chart sink;
    for (const checks::result_tab tab : checks::cases_of(doc.inputs)) {
        out << "[" << checks::tab_number(tab) << "]\n";
        // An exception becomes a line of the listing, so variants that are meant to fail are
        // compared too and the later tabs still run. Output starts only after run_tab and
        // memo_lines have returned, so a failing tab shows its header and the error without
        // partial lines.
        try {
            const checks::tab_run run = checks::run_tab(tab, doc.inputs, state, sink);
            for (const std::string& line : checks::memo_lines(run.records))
                out << line << '\n';
        } catch (const std::exception& e) {
            out << "error: " << e.what() << '\n';
        }
    }
    return out.str();
}

std::string read_file(const QString& path) {
    QFile file(path);
    // A stored listing that cannot be opened reads as empty text, which then differs from any
    // listing made, so the test fails and writes the new one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

TEST(MemoGolden, EveryLineOfTheFixtureWellsStaysAsItIs) {
    const QString catalogue = QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini");
    const QDir fixtures(QStringLiteral(FIXTURE_DIR));
    std::ostringstream listing;
    // Sorting by name fixes the block order, which the file system does not promise. A new fixture
    // folder joins the listing by itself.
    for (const QString& well : fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const io::drawn_well stored = cli::load_folder(fixtures.filePath(well), catalogue);
        for (const variant& v : variants()) {
            // The edit works on a copy, so changes do not add up from one variant to the next.
            io::drawn_well doc = stored;
            v.change(doc);
            listing << "== " << well.toStdString() << " / " << v.name << '\n' << listing_of(doc);
        }
    }
    // The comparison is of raw bytes: the file is read without text translation, so its line
    // endings count as well.
    const std::string expected = read_file(QStringLiteral(FIXTURE_DIR "/../memo_golden.txt"));
    if (listing.str() != expected) {
        QFile actual(QStringLiteral("memo_golden.actual.txt"));
        if (actual.open(QIODevice::WriteOnly))
            actual.write(QByteArray::fromStdString(listing.str()));
        FAIL() << "the memo lines differ from cli/tests/memo_golden.txt; today's listing is in "
               << QDir::current().filePath(actual.fileName()).toStdString();
    }
}

} // namespace
