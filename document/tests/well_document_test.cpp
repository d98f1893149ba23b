#include "document/well_document.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(document::part)

namespace {

using document::part;
using document::string_layout;
using document::well_document;
using document::well_parts;

bool same_well(const well_parts& a, const well_parts& b) {
    using document::same;
    return same(a.strings, b.strings) && same(a.passport, b.passport) &&
           same(a.cases_on, b.cases_on) && same(a.case_inputs, b.case_inputs) &&
           same(a.catalogue, b.catalogue) && same(a.default_gradients, b.default_gradients) &&
           same(a.place, b.place);
}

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

// A well with something in every part, as loaded from a file.
well_parts loaded_well() {
    well_parts parts;
    parts.catalogue = {pipe("245", "20"), pipe("178", "25")};
    parts.strings[1].sections = {section("1500", std::nullopt),
                                 section("0", parts.catalogue[1][io::casing_entry::label])};
    parts.strings[1].design = calc::design_choice{};
    parts.passport.well = "Южная-3";
    parts.cases_on = {"first"};
    parts.case_inputs.gas_density = "0,2";
    parts.place.file = QStringLiteral("/w/south.well.ini");
    return parts;
}

using change = std::function<QUndoCommand*(well_document&)>;

} // namespace

// The well being edited: its parts, the steps that change them and its history.
class WellDocumentTest : public QObject {
    Q_OBJECT

    well_document doc_;

    std::vector<part> notified(const QSignalSpy& spy) const {
        std::vector<part> parts;
        for (const QList<QVariant>& signal : spy)
            parts.push_back(signal.at(0).value<part>());
        return parts;
    }

private slots:
    void init() {
        doc_.load(loaded_well());
        doc_.stored(doc_.parts().place, true);
    }

    void eachStepIsDoneUndoneAndRedone_data() {
        QTest::addColumn<change>("step");
        QTest::addColumn<std::vector<part>>("parts");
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
        QTest::newRow("catalogue, with the designs forgotten") << change([](well_document& d) {
            return d.set_catalogue({pipe("178", "25"), pipe("245", "20")});
        }) << std::vector{part::catalogue, part::strings};
        QTest::newRow("default gradients") << change([](well_document& d) {
            return d.set_default_gradients({0.01, 0.018, 0.023});
        }) << std::vector{part::default_gradients};
        QTest::newRow("whole well") << change([](well_document& d) {
            well_parts cleared;
            cleared.catalogue = d.parts().catalogue;
            return d.replace(cleared);
        }) << std::vector{part::strings, part::passport, part::cases, part::place};
    }
    void eachStepIsDoneUndoneAndRedone() {
        QFETCH(change, step);
        QFETCH(std::vector<part>, parts);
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
        QVERIFY(!step(doc_));
        QCOMPARE(doc_.history().count(), 0);
        QVERIFY(spy.isEmpty());
        QVERIFY(!doc_.unsaved());
    }

    void aReplacedWellIsAStepEvenWhenTheSame() {
        QVERIFY(doc_.replace(doc_.parts()));
        QCOMPARE(doc_.history().count(), 1);
    }

    // A further section keeps its top and takes its pipe's new values by label; a pipe that is
    // gone leaves it without one.
    void aNewCatalogueRechoosesTheFurtherSections() {
        doc_.set_catalogue({pipe("245", "20"), pipe("178", "31")});
        const calc::pipe_section& kept = doc_.parts().strings[1].sections[1];
        QCOMPARE(kept.top, std::string("0"));
        QCOMPARE(kept.collapse, std::string("31"));
        QVERIFY(!doc_.parts().strings[1].design);

        doc_.set_catalogue({pipe("245", "20")});
        QVERIFY(!doc_.parts().strings[1].sections[1].pipe);
        QCOMPARE(doc_.parts().strings[1].sections[1].collapse, std::string());
    }

    // The states added to a step follow it: on undo they find the parts as before the step,
    // on redo as after it.
    void addedStatesFollowTheStep() {
        calc::well_passport named = doc_.parts().passport;
        named.well = "Северная-1";
        QUndoCommand* step = doc_.set_passport(named);
        QVERIFY(step);
        QStringList seen;
        struct seen_by_child : QUndoCommand {
            seen_by_child(QUndoCommand* parent, const well_document& watched, QStringList& log)
                : QUndoCommand(parent), doc(watched), seen(log) {}
            void undo() override { seen << QString::fromStdString(doc.parts().passport.well); }
            void redo() override { seen << QString::fromStdString(doc.parts().passport.well); }
            const well_document& doc;
            QStringList& seen;
        };
        new seen_by_child(step, doc_, seen);
        doc_.history().undo();
        doc_.history().redo();
        QCOMPARE(seen, (QStringList{QStringLiteral("Южная-3"), QStringLiteral("Северная-1")}));
    }

    // Loads are no steps; a save makes the history clean where it stands, an open empties it.
    void loadsAndSavesSetTheCleanIndex() {
        QSignalSpy spy(&doc_, &well_document::changed);
        well_parts read = loaded_well();
        read.passport.well = "Прочитанная";
        doc_.load(read);
        QCOMPARE(notified(spy), std::vector{part::passport});
        QCOMPARE(doc_.history().count(), 0);
        QVERIFY(!doc_.unsaved());

        doc_.set_cases({}, {});
        doc_.stored({QStringLiteral("/w/other.well.ini"), QString()}, false);
        QVERIFY(!doc_.unsaved());
        QCOMPARE(doc_.parts().place.file, QStringLiteral("/w/other.well.ini"));
        doc_.history().undo();
        QVERIFY(doc_.unsaved());
        QCOMPARE(doc_.parts().cases_on, std::vector<std::string>{"first"});

        doc_.stored({QString(), QStringLiteral("/w/folder")}, true);
        QCOMPARE(doc_.history().count(), 0);
        QVERIFY(!doc_.unsaved());
        QCOMPARE(doc_.parts().place.folder, QStringLiteral("/w/folder"));
    }
};

QTEST_MAIN(WellDocumentTest)
#include "well_document_test.moc"
