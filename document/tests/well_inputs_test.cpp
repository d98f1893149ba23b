#include "document/current_well.h"
#include "document/input_texts.h"
#include "io/input_entries.h"

#include <QtTest>

#include <string>

namespace {

io::casing_entry pipe(const char* diameter, const char* collapse) {
    return io::make_casing_entry(diameter, "8,9", "Д", collapse, "30");
}

// A well of two strings: the upper one chooses the catalogue's second pipe with a thread and a
// collapse typed over the listed one, the lower one no pipe, below a further section.
document::well_parts chosen_well() {
    document::well_parts parts;
    parts.catalogue = {pipe("245", "20"), pipe("178", "25")};
    document::input_texts& in = parts.inputs;
    in.of("edit1") = "3000";
    in.of("combobox1") = "1";
    in.of("combobox3") = "2";
    in.of("edit21") = "24,5";
    in.of("combobox2") = "-1";
    in.of("combobox4") = "-1";
    in.of("edit7") = "12";
    in.of("edit8") = "/w/таблица.ini";
    for (const char* on : {"radiobutton2", "checkbox2", "checkbox4"})
        in.of(on) = "1";
    parts.tables.gauges.rows = {{"№"}, {"1", "0"}};
    calc::pipe_section further;
    further.top = "1200";
    parts.strings[1].sections = {calc::pipe_section{}, further};
    parts.strings[1].sections.front().top = "ignored";
    parts.strings[1].design = calc::design_choice{};
    parts.unit = 0;
    return parts;
}

} // namespace

// The inputs of the document as the calculation and the inputs file take them.
class WellInputsTest : public QObject {
    Q_OBJECT

private slots:
    // Each string's lowest section is its list's pipe with the texts and the thread of the
    // inputs; the further sections and the design come from the string, the rest from the
    // inputs as the file keeps them.
    void theWellIsMadeOfTheInputs() {
        const document::well_parts parts = chosen_well();
        const calc::well well = document::current_well(parts);
        const calc::pipe_section& upper = well.inputs.upper().lowest();
        QCOMPARE(upper.pipe, std::optional(parts.catalogue[1][io::casing_entry::label]));
        QCOMPARE(upper.collapse, std::string("24,5"));
        QCOMPARE(upper.listed->collapse, std::string("25"));
        QCOMPARE(upper.thread, std::optional(2));
        const calc::casing_string& lower = well.inputs.lower();
        QVERIFY(!lower.lowest().pipe);
        QVERIFY(!lower.lowest().thread);
        QCOMPARE(lower.sections.size(), std::size_t{2});
        QCOMPARE(lower.lowest().top, std::string("ignored"));
        QCOMPARE(lower.sections[1].top, std::string("1200"));
        QVERIFY(lower.designed);
        QCOMPARE(well.inputs.bottom_depth, std::string("3000"));
        QVERIFY(!well.inputs.bop_line_checked);
        QVERIFY(well.cementing_head_checked && well.kill_fluid_shown && well.inputs.buoyancy);
        QVERIFY(!well.inputs.tension_reduces_collapse);
        QCOMPARE(well.cementing_head_pressure, std::string("12"));
        QCOMPARE(well.table_file, std::string("/w/таблица.ini"));
        QCOMPARE(well.inputs.gauge_table.rows, parts.tables.gauges.rows);
        QVERIFY(!well.mpa);
    }

    // What the file is written from is what it reads back, the unit between the older inputs
    // and the newer; a file without a pipe's strength takes the listed one of the pipe chosen.
    void theInputsFileReadsBackAsWritten() {
        const document::well_parts parts = chosen_well();
        const io::ini_file file = document::inputs_to_ini(parts.inputs, parts.unit, {});
        QCOMPARE(document::inputs_from_ini(file, parts.catalogue).texts, parts.inputs.texts);
        QCOMPARE(io::stored_unit(file), 0);
        const QByteArray bytes = file.to_bytes();
        QVERIFY(bytes.indexOf("[combobox1]") < bytes.indexOf("[radigroup1]"));
        QVERIFY(bytes.indexOf("[radigroup1]") < bytes.indexOf("[combobox3]"));

        io::ini_file older = file;
        older.remove_section(QStringLiteral("edit21"));
        QCOMPARE(document::inputs_from_ini(older, parts.catalogue).of("edit21"), std::string("25"));
    }

    // A new well starts its fields and checks afresh and keeps the lists' choices; its tables
    // are numbered and empty below their headings.
    void aNewWellKeepsTheChoices() {
        const document::input_texts fresh = document::startup_texts(chosen_well().inputs);
        QCOMPARE(fresh.of("edit1"), std::string());
        QCOMPARE(fresh.of("edit21"), std::string());
        QCOMPARE(fresh.of("combobox1"), std::string("1"));
        QCOMPARE(fresh.of("edit8"), std::string("/w/таблица.ini"));
        QVERIFY(fresh.checked("checkbox1"));
        QVERIFY(!fresh.checked("checkbox4"));
        const calc::grid_texts gauges = document::startup_tables().gauges;
        QVERIFY(gauges.row_count() > 2);
        QCOMPARE(gauges.cell(0, 2), std::string("2"));
        QCOMPARE(gauges.cell(1, 2), std::string());
    }
};

QTEST_MAIN(WellInputsTest)
#include "well_inputs_test.moc"
