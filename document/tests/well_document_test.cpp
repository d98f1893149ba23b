/*
 * Checks that a document turns edits into undoable steps, leaves loads out of its history and
 * tells its views which parts changed. Before each test and each data row, init() puts the shared
 * doc_ back to the well of loaded_well() with a history that is empty and clean. The table-driven
 * tests pass a step as a function, run it, and compare copies of the parts, the notifications
 * caught by a QSignalSpy and the history's count. The later tests follow row numbering, gathered
 * steps, pipes re-chosen from a new catalogue, and the clean index after loads and saves.
 */
#include "document/well_document.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// QSignalSpy keeps signal arguments as QVariants, and value<part>() in notified() needs the enum
// known to the meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(document::part)

namespace {

using document::part;
using document::string_layout;
using document::well_document;
using document::well_parts;

// Compares every part that a step in these tests may change. The unit is left out: set_unit()
// changes it without a step, so undo and redo have no say in it.
bool same_well(const well_parts& a, const well_parts& b) {
    using document::same;
    return a.inputs == b.inputs && a.tables == b.tables && same(a.strings, b.strings) &&
           same(a.passport, b.passport) && same(a.cases_on, b.cases_on) &&
           same(a.case_inputs, b.case_inputs) && same(a.catalogue, b.catalogue) &&
           same(a.default_gradients, b.default_gradients) && same(a.place, b.place);
}

// The collapse is a fixed "20" whatever the pipe, so a section naming the 178 pipe differs from
// that pipe's listed "25". Re-choosing the pipe from a catalogue therefore shows in the section.
calc::pipe_section section(const char* top, std::optional<std::string> pipe) {
    calc::pipe_section s;
    s.top = top;
    s.pipe = std::move(pipe);
    s.collapse = "20";
    return s;
}

io::casing_entry pipe(const char* diameter, const char* collapse) {
    return io::make_casing_entry(diameter, "8,9", "Д", collapse, "30");
}

// A pointer to member names the table to change without tying it to one document. As a constant of
// the namespace it can be used in the lambdas below without a capture.
constexpr document::input_table gradients = &document::input_tables::gradients;

// A gradient table of three data rows numbered 1 to 3, every cell of row r past the number
// reading "r.c".
calc::grid_texts three_rows() {
    calc::grid_texts table;
    // Row 0 holds the headings, so the index of a data row equals its number and the table has
    // four rows in all.
    table.rows = {{"№", "от", "до"}};
    for (int r = 1; r <= 3; ++r)
        table.rows.push_back(
            {std::to_string(r), std::to_string(r) + ".1", std::to_string(r) + ".2"});
    return table;
}

// A well with something in every part, as loaded from a file.
well_parts loaded_well() {
    well_parts parts;
    // The texts that tests rely on: "3000" is what edit1 must return to, and choice 1 in combobox2
    // is the second catalogue entry, the 178 pipe.
    parts.inputs.of("edit1") = "3000";
    parts.inputs.of("combobox2") = "1";
    parts.tables.gradients = three_rows();
    parts.catalogue = {pipe("245", "20"), pipe("178", "25")};
    // The first section is the lowest one, whose pipe belongs to the inputs. The second is a
    // further section and names the 178 pipe by its label, so a new catalogue has something to
    // re-choose.
    parts.strings[1].sections = {section("1500", std::nullopt),
                                 section("0", parts.catalogue[1][io::casing_entry::label])};
    // An engaged design, even one of default values, gives the steps on strings and catalogue
    // something to forget.
    parts.strings[1].design = calc::design_choice{};
    parts.passport.well = "Южная-3";
    parts.cases_on = {"first"};
    parts.case_inputs.gas_density = "0,2";
    parts.place.file = QStringLiteral("/w/south.well.ini");
    return parts;
}

using change = std::function<bool(well_document&)>;

} // namespace

// The well being edited: its parts, the steps that change them and its history.
class WellDocumentTest : public QObject {
    Q_OBJECT

    well_document doc_;

    // Lists the reported parts in the order they were emitted, repeats included, so a part
    // notified twice by one step would fail the comparison.
    std::vector<part> notified(const QSignalSpy& spy) const {
        std::vector<part> parts;
        for (const QList<QVariant>& signal : spy)
            parts.push_back(signal.at(0).value<part>());
        return parts;
    }

private slots:
    // load() makes no step but leaves the old history standing, so stored() with opened true
    // follows to empty it and mark it clean. The place handed over is the one just loaded, which
    // leaves the parts as they are.
    void init() {
        doc_.load(loaded_well());
        doc_.stored(doc_.parts().place, true);
    }

    void eachStepIsDoneUndoneAndRedone_data() {
        // Each row pairs a step with the parts it must report. The same list, in the same order,
        // is expected again from its undo and its redo.
        QTest::addColumn<change>("step");
        QTest::addColumn<std::vector<part>>("parts");
        QTest::newRow("a field") << change([](well_document& d) {
            return d.set_input(document::input_index("edit1"), "3500");
        }) << std::vector{part::inputs};
        // Two cells in different rows change through one call, which must give one step and one
        // notification for the table.
        QTest::newRow("a block of cells") << change([](well_document& d) {
            calc::grid_texts pasted = d.parts().tables.gradients;
            pasted.rows[1][2] = "0,012";
            pasted.rows[3][1] = "";
            return d.set_table(gradients, pasted);
        }) << std::vector{part::gradient_table};
        // The table grows from four rows to six while a cell of an old row changes too, so one
        // step carries both kinds of change.
        QTest::newRow("rows added at the end") << change([](well_document& d) {
            calc::grid_texts grown = d.parts().tables.gradients;
            grown.rows.push_back({"4", "4.1", ""});
            grown.rows.push_back({"", "", "5.2"});
            grown.rows[2][1] = "changed";
            return d.set_table(gradients, grown);
        }) << std::vector{part::gradient_table};
        // Resizing to 2 keeps the headings and data row 1; data rows 2 and 3 go.
        QTest::newRow("rows taken from the end") << change([](well_document& d) {
            calc::grid_texts shrunk = d.parts().tables.gradients;
            shrunk.rows.resize(2);
            return d.set_table(gradients, shrunk);
        }) << std::vector{part::gradient_table};
        QTest::newRow("a row inserted")
            << change([](well_document& d) { return d.insert_row(gradients, 2); })
            << std::vector{part::gradient_table};
        QTest::newRow("a row removed")
            << change([](well_document& d) { return d.remove_row(gradients, 1); })
            << std::vector{part::gradient_table};
        QTest::newRow("sections") << change([](well_document& d) {
            std::array<string_layout, 2> strings = d.parts().strings;
            strings[0].sections = {section("2000", std::nullopt), section("0", "другая")};
            return d.set_strings(strings);
        }) << std::vector{part::strings};
        QTest::newRow("design forgotten") << change([](well_document& d) {
            std::array<string_layout, 2> strings = d.parts().strings;
            strings[1].design.reset();
            return d.set_strings(strings);
        }) << std::vector{part::strings};
        QTest::newRow("passport") << change([](well_document& d) {
            calc::well_passport passport = d.parts().passport;
            passport.author = "Иванов";
            return d.set_passport(passport);
        }) << std::vector{part::passport};
        QTest::newRow("cases") << change([](well_document& d) { return d.set_cases({}, {}); })
                               << std::vector{part::cases};
        // Swapping the pipes moves the 178 pipe from place 1 to place 0, so combobox2 changes from
        // 1 to 0 and the inputs are reported. The strings are reported because the design is
        // dropped and the further section takes the listed collapse "25" in place of "20".
        QTest::newRow("catalogue, with the designs forgotten and the lists following")
            << change([](well_document& d) {
                   return d.set_catalogue({pipe("178", "25"), pipe("245", "20")});
               })
            << std::vector{part::catalogue, part::inputs, part::strings};
        QTest::newRow("default gradients") << change([](well_document& d) {
            return d.set_default_gradients({0.01, 0.018, 0.023});
        }) << std::vector{part::default_gradients};
        // The catalogue is carried over, and the default gradients are the same in both wells, so
        // neither is reported. The switched-on cases and their inputs both differ, yet appear as a
        // single notification of cases.
        QTest::newRow("whole well") << change([](well_document& d) {
            well_parts cleared;
            cleared.catalogue = d.parts().catalogue;
            d.replace(cleared);
            return true;
        }) << std::vector{part::inputs,   part::gradient_table, part::strings,
                          part::passport, part::cases,          part::place};
    }
    void eachStepIsDoneUndoneAndRedone() {
        QFETCH(change, step);
        QFETCH(std::vector<part>, parts);
        // parts() returns a reference to the living well, so the state before and after the step
        // has to be copied to be compared later.
        const well_parts before = doc_.parts();
        QSignalSpy spy(&doc_, &well_document::changed);
        QVERIFY(step(doc_));
        const well_parts after = doc_.parts();
        QVERIFY(!same_well(after, before));
        QCOMPARE(notified(spy), parts);
        QCOMPARE(doc_.history().count(), 1);
        QVERIFY(doc_.unsaved());

        spy.clear();
        doc_.history().undo();
        QVERIFY(same_well(doc_.parts(), before));
        QCOMPARE(notified(spy), parts);
        // Undoing the only step returns the history to index 0, which init() marked clean, so the
        // well counts as saved again.
        QVERIFY(!doc_.unsaved());

        spy.clear();
        doc_.history().redo();
        QVERIFY(same_well(doc_.parts(), after));
        QCOMPARE(notified(spy), parts);
        QVERIFY(doc_.unsaved());
    }

    // A change to what the part holds already is no step, and the well stays saved. Of the
    // lowest section only the top is the string's: its pipe and values are the controls'.
    void aChangeToTheSameIsNoStep_data() {
        QTest::addColumn<change>("step");
        QTest::newRow("field") << change([](well_document& d) {
            return d.set_input(document::input_index("edit1"), d.parts().inputs.of("edit1"));
        });
        QTest::newRow("table") << change(
            [](well_document& d) { return d.set_table(gradients, d.parts().tables.gradients); });
        // Row 0 is the headings, and insert_row() refuses a row below 1.
        QTest::newRow("row inserted before the headings")
            << change([](well_document& d) { return d.insert_row(gradients, 0); });
        // The loaded table has rows 0 to 3, so 4 is the first index past its end and is refused.
        QTest::newRow("row removed below the last")
            << change([](well_document& d) { return d.remove_row(gradients, 4); });
        QTest::newRow("passport") << change(
            [](well_document& d) { return d.set_passport(d.parts().passport); });
        QTest::newRow("cases") << change([](well_document& d) {
            return d.set_cases(d.parts().cases_on, d.parts().case_inputs);
        });
        QTest::newRow("gradients") << change(
            [](well_document& d) { return d.set_default_gradients(d.parts().default_gradients); });
        QTest::newRow("lowest section's values") << change([](well_document& d) {
            std::array<string_layout, 2> strings = d.parts().strings;
            strings[1].sections[0].pipe = "другая";
            strings[1].sections[0].collapse = "99";
            return d.set_strings(strings);
        });
    }
    void aChangeToTheSameIsNoStep() {
        QFETCH(change, step);
        QSignalSpy spy(&doc_, &well_document::changed);
        // The false result, the empty history and the silent spy belong together: a step that
        // changes nothing is dropped before it is applied.
        QVERIFY(!step(doc_));
        QCOMPARE(doc_.history().count(), 0);
        QVERIFY(spy.isEmpty());
        QVERIFY(!doc_.unsaved());
    }

    void aReplacedWellIsAStepEvenWhenTheSame() {
        // A step is expected here although no part differs, unlike with the setters above.
        doc_.replace(doc_.parts());
        QCOMPARE(doc_.history().count(), 1);
    }

    // The rows below an inserted or removed one move and are numbered again; their texts stay.
    void rowsBelowMoveAndAreNumberedAgain() {
        // The new row takes index 2 and gets its number as well; the former row 2 keeps its texts
        // "2.1" and "2.2" and is now numbered 3.
        doc_.insert_row(gradients, 2);
        QCOMPARE(doc_.parts().tables.gradients.rows,
                 (std::vector<std::vector<std::string>>{{"№", "от", "до"},
                                                        {"1", "1.1", "1.2"},
                                                        {"2", "", ""},
                                                        {"3", "2.1", "2.2"},
                                                        {"4", "3.1", "3.2"}}));
        // This takes out the row reading "1.1", so the empty row put in before moves up and its
        // number falls from 2 to 1.
        doc_.remove_row(gradients, 1);
        QCOMPARE(doc_.parts().tables.gradients.rows,
                 (std::vector<std::vector<std::string>>{
                     {"№", "от", "до"}, {"1", "", ""}, {"2", "2.1", "2.2"}, {"3", "3.1", "3.2"}}));
    }

    // What is changed while a step is gathered, a row inserted and the cells recalculated after
    // it, say, is one step; undone, every text is as it was, and redone as it became.
    void changesGatheredAreOneStep() {
        const well_parts before = doc_.parts();
        {
            // The step is pushed when this object is destroyed, so the history can be counted only
            // after the block closes.
            const well_document::one_step step(doc_);
            doc_.insert_row(gradients, 1);
            calc::grid_texts recalculated = doc_.parts().tables.gradients;
            recalculated.rows[1] = {"1", "0", "0"};
            // Index 4 exists only since the row was inserted: it is the former row 3, so its last
            // cell read "3.2". Undo must therefore get both the cell and the row positions right.
            recalculated.rows[4][2] = "3.2 пересчитано";
            doc_.set_table(gradients, recalculated);
            doc_.set_input(document::input_index("edit9"), "1,2");
            doc_.set_passport(calc::well_passport{});
        }
        const well_parts after = doc_.parts();
        QCOMPARE(doc_.history().count(), 1);
        doc_.history().undo();
        QVERIFY(same_well(doc_.parts(), before));
        doc_.history().redo();
        QVERIFY(same_well(doc_.parts(), after));
    }

    // Changes that come to nothing make no step; those of a load are kept and make none.
    void gatheredNothingOrALoadIsNoStep() {
        {
            const well_document::one_step step(doc_);
            doc_.set_input(document::input_index("edit1"), "1");
            doc_.set_input(document::input_index("edit1"), "3000");
        }
        QCOMPARE(doc_.history().count(), 1);
        doc_.history().undo();
        QCOMPARE(doc_.parts().inputs.of("edit1"), std::string("3000"));
        // Empties the history so that the count checked after the load below comes from the load
        // alone.
        doc_.history().clear();
        {
            // Both changes reach the well while this object lives, a text and a fifth table row,
            // but neither is put on the history.
            const well_document::no_step load(doc_);
            doc_.set_input(document::input_index("edit1"), "1");
            doc_.insert_row(gradients, 1);
        }
        QCOMPARE(doc_.history().count(), 0);
        QCOMPARE(doc_.parts().inputs.of("edit1"), std::string("1"));
        QCOMPARE(doc_.parts().tables.gradients.row_count(), 5);
    }

    // A further section keeps its top and takes its pipe's new values by label, and a pipe
    // list keeps choosing its pipe where it now stands; a pipe that is gone leaves either
    // without one.
    void aNewCatalogueRechoosesThePipes() {
        doc_.set_catalogue({pipe("245", "20"), pipe("178", "31")});
        // This refers into the document's own strings, which the next set_catalogue() replaces, so
        // it is read only before that call.
        const calc::pipe_section& kept = doc_.parts().strings[1].sections[1];
        QCOMPARE(kept.top, std::string("0"));
        QCOMPARE(kept.collapse, std::string("31"));
        QVERIFY(!doc_.parts().strings[1].design);
        QCOMPARE(doc_.parts().inputs.choice("combobox2"), 1);

        // The label of the 178 pipe now stands first, so the choice follows it from 1 to 0.
        doc_.set_catalogue({pipe("178", "31"), pipe("245", "20")});
        QCOMPARE(doc_.parts().inputs.choice("combobox2"), 0);

        // With the 178 pipe gone, the further section loses its pipe and its collapse text, and
        // the list falls back to -1, no choice.
        doc_.set_catalogue({pipe("245", "20")});
        QVERIFY(!doc_.parts().strings[1].sections[1].pipe);
        QCOMPARE(doc_.parts().strings[1].sections[1].collapse, std::string());
        QCOMPARE(doc_.parts().inputs.choice("combobox2"), -1);
    }

    // Loads are no steps; a save makes the history clean where it stands, an open empties it.
    void loadsAndSavesSetTheCleanIndex() {
        QSignalSpy spy(&doc_, &well_document::changed);
        well_parts read = loaded_well();
        read.passport.well = "Прочитанная";
        doc_.load(read);
        // Only the passport differs from the well already held, and a load reports just the parts
        // that differ.
        QCOMPARE(notified(spy), std::vector{part::passport});
        QCOMPARE(doc_.history().count(), 0);
        QVERIFY(!doc_.unsaved());
        spy.clear();
        QVERIFY(doc_.set_unit(0));
        QCOMPARE(notified(spy), std::vector{part::unit});
        QCOMPARE(doc_.history().count(), 0);

        // Puts one step on the history, so the save below marks index 1 clean, not 0.
        doc_.set_cases({}, {});
        doc_.stored({QStringLiteral("/w/other.well.ini"), QString()}, false);
        QVERIFY(!doc_.unsaved());
        QCOMPARE(doc_.parts().place.file, QStringLiteral("/w/other.well.ini"));
        // Going back to index 0 leaves the clean index, so the well is unsaved although its cases
        // are again those first loaded.
        doc_.history().undo();
        QVERIFY(doc_.unsaved());
        QCOMPARE(doc_.parts().cases_on, std::vector<std::string>{"first"});

        // Opening, unlike the save above, also drops the steps made so far.
        doc_.stored({QString(), QStringLiteral("/w/folder")}, true);
        QCOMPARE(doc_.history().count(), 0);
        QVERIFY(!doc_.unsaved());
        QCOMPARE(doc_.parts().place.folder, QStringLiteral("/w/folder"));
    }
};

// Supplies main(). The .moc file is included after it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(WellDocumentTest)
#include "well_document_test.moc"
