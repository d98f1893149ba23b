#include "dialogs/design_dialog.h"
#include "dialogs/sections_dialog.h"
#include "fake_dialogs.h"
#include "pipes_177.h"

#include "calc/string_sections.h"
#include "io/chosen_pipe.h"
#include "io/pipe_candidates.h"
#include "io/startup_well.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using dialog_test::find;

namespace {

// The 177,8 mm pipes and, first, one pipe of another diameter.
io::casing_catalogue catalogue() {
    io::casing_catalogue rows = dialog_test::pipes_177();
    rows.insert(rows.begin(), io::make_casing_entry(io::casing_texts{
                                  "244,48", "8,94", "J55", "13,93", "24,27", "53,57", "379,2",
                                  "2509", "1753", "2015", "2842"}));
    return rows;
}

// A 3 000 m well whose lower string of J55 to the bottom is too weak for collapse at the shoe.
calc::well_inputs well(const io::casing_catalogue& rows) {
    calc::well_inputs in = io::startup_inputs();
    in.bottom_depth = "3000";
    in.fluid_density = "1,2";
    in.level_drop_depth = "1000";
    in.bop_test_pressure = "25";
    in.slurries = {{"1,85", "800", "1400"}, {"1,9", "2200", "800"}};
    in.gradient_table.set_cell(calc::col_zmin, 1, "0");
    in.gradient_table.set_cell(calc::col_zmax, 1, "3000");
    in.gradient_table.set_cell(calc::col_formation_grad, 1, "0,0105");
    in.gradient_table.set_cell(calc::col_fracture_grad, 1, "0,0175");
    in.upper().lowest() = io::pipe_from_row(&rows[0]);
    in.upper().depth = "1200";
    in.upper().kzp = "90";
    in.lower().lowest() = io::pipe_from_row(&rows[1]);
    in.lower().depth = "3000";
    in.lower().kzp = "90";
    return in;
}

// Long enough for a search under the sanitizers; a search that ends sooner is not waited for.
constexpr int search_wait_ms = 120000;

// Runs the search with the parameters as set; false when it has not ended in time.
bool design_to_end(dialogs::design_dialog& dialog) {
    QSignalSpy ended(&dialog, &dialogs::design_dialog::design_ended);
    dialog.run_design();
    return ended.wait(search_wait_ms);
}

// A search of hours: the well 5 000 m deep with the string floating, the heavier 177,8 mm rows of
// the shipped catalogue too, tops every metre, ten sections of at least 10 m.
void propose_long_search(dialogs::design_dialog& dialog) {
    io::casing_catalogue rows = catalogue();
    for (const io::casing_texts& row :
         {io::casing_texts{"177,80", "10,36", "L80", "48,40", "56,26", "43,16", "551,6", "3007", "",
                           "2611", "3194"},
          io::casing_texts{"177,80", "11,51", "T95", "67,22", "74,19", "47,62", "655,0", "3937", "",
                           "3416", "3963"},
          io::casing_texts{"177,80", "12,65", "Q125", "98,66", "107,28", "52,09", "861,8", "5658",
                           "", "4920", "5262"}})
        rows.push_back(io::make_casing_entry(row));
    calc::well_inputs deep = well(rows);
    deep.bottom_depth = "5000";
    deep.gradient_table.set_cell(calc::col_zmax, 1, "5000");
    deep.lower().depth = "5000";
    deep.buoyancy = true;
    deep.tension_reduces_collapse = true;
    dialog.propose(deep, calc::lower_string, rows);
    find<QLineEdit>(&dialog, "step")->setText(QStringLiteral("1"));
    find<QLineEdit>(&dialog, "min_section")->setText(QStringLiteral("10"));
    find<QSpinBox>(&dialog, "max_sections")->setValue(10);
}

// The dialog waits for a search: parameters open, nothing to accept, no progress.
void verify_idle(const dialogs::design_dialog& dialog) {
    QVERIFY(!dialog.searching());
    QCOMPARE(find<QPushButton>(&dialog, "run_button")->text(), QStringLiteral("Подобрать"));
    QVERIFY(find<QWidget>(&dialog, "parameters_box")->isEnabled());
    QVERIFY(find<QProgressBar>(&dialog, "progress")->isHidden());
    QVERIFY(!find<QPushButton>(&dialog, "ok_button")->isEnabled());
}

} // namespace

class DesignDialogTest : public QObject {
    Q_OBJECT
    dialog_test::fake_dialogs log_;

private slots:
    void init() {
        log_ = {};
        dialogs::set_dialogs(&log_);
    }
    void cleanup() { dialogs::set_dialogs(nullptr); }

    // The diameter starts at the string's pipe; a parameter that is not a positive number is
    // said and runs nothing; a design found can be accepted, and a parameter changed after it
    // takes that back.
    void runsWithTheParametersAsSet() {
        const io::casing_catalogue rows = catalogue();
        dialogs::design_dialog dialog;
        dialog.propose(well(rows), calc::lower_string, rows);
        QCOMPARE(find<QComboBox>(&dialog, "diameter")->currentText(), QStringLiteral("177,80"));
        QCOMPARE(find<QComboBox>(&dialog, "diameter")->count(), 2);
        auto* ok = find<QPushButton>(&dialog, "ok_button");

        find<QLineEdit>(&dialog, "step")->setText(QStringLiteral("0"));
        dialog.run_design();
        QCOMPARE(log_.errors,
                 QStringList{QStringLiteral(
                     "«0» — не положительное число в поле «Шаг глубины верха секций, м».")});
        QVERIFY(!ok->isEnabled());

        find<QLineEdit>(&dialog, "step")->setText(QStringLiteral("50"));
        QVERIFY(design_to_end(dialog));
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(ok->isEnabled());
        const checks::design_result& design = dialog.design();
        QVERIFY(!design.sections.empty());
        const QString shown = find<QPlainTextEdit>(&dialog, "result")->toPlainText();
        QVERIFY2(shown.startsWith(QStringLiteral("ОК низ: ")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("секция 1: ")), qPrintable(shown));
        for (const checks::designed_section& s : design.sections)
            QCOMPARE(s.section.diameter, std::string("177,80"));
        // The search on its own thread finds what it finds in the caller's.
        checks::design_request direct;
        static_cast<calc::design_choice&>(direct) = dialog.choice();
        direct.pipes = io::pipe_candidates(rows, direct.diameter, direct.threads);
        const checks::design_result expected = checks::design_string(well(rows), direct);
        QCOMPARE(design.total_weight, expected.total_weight);
        QCOMPARE(design.sections.size(), expected.sections.size());
        for (std::size_t k = 0; k < design.sections.size(); ++k) {
            QCOMPARE(design.sections[k].section.pipe, expected.sections[k].section.pipe);
            QCOMPARE(design.sections[k].section.top, expected.sections[k].section.top);
        }

        find<QLineEdit>(&dialog, "min_section")->setText(QStringLiteral("300"));
        QVERIFY(!ok->isEnabled());
    }

    // "Подобрать…" of the sections dialog: the design accepted replaces the table, which OK
    // then takes; a design cancelled leaves the table as it was.
    void anAcceptedDesignReplacesTheSections() {
        const io::casing_catalogue rows = catalogue();
        dialogs::sections_dialog sections;
        sections.edit(well(rows), calc::lower_string, rows);
        std::vector<calc::pipe_section> designed;
        log_.on_exec = [&designed](QDialog* dialog) {
            auto* design = dynamic_cast<dialogs::design_dialog*>(dialog);
            find<QLineEdit>(design, "step")->setText(QStringLiteral("50"));
            if (!design_to_end(*design))
                return int(QDialog::Rejected);
            for (const checks::designed_section& s : design->design().sections)
                designed.push_back(s.section);
            return int(QDialog::Accepted);
        };
        find<QPushButton>(&sections, "design_button")->click();
        QVERIFY(!designed.empty());
        find<QPushButton>(&sections, "ok_button")->click();
        QCOMPARE(log_.errors, QStringList());
        const std::vector<calc::pipe_section> taken = sections.sections();
        QCOMPARE(taken.size(), designed.size());
        for (std::size_t k = 0; k < taken.size(); ++k) {
            QCOMPARE(taken[k].pipe, designed[k].pipe);
            QCOMPARE(taken[k].top, designed[k].top);
        }
        QVERIFY(sections.designed());
        QCOMPARE(sections.designed()->step, 50.0);

        // A change by hand after the design: the sections are no longer the design's.
        calc::well_inputs chosen = well(rows);
        chosen.lower().sections = taken;
        chosen.lower().designed = sections.designed();
        sections.edit(chosen, calc::lower_string, rows);
        find<QPushButton>(&sections, "ok_button")->click();
        QVERIFY(sections.designed());
        sections.edit(chosen, calc::lower_string, rows);
        find<QPushButton>(&sections, "add_button")->click();
        find<QPushButton>(&sections, "delete_button")->click();
        find<QPushButton>(&sections, "ok_button")->click();
        QVERIFY(!sections.designed());

        sections.edit(well(rows), calc::lower_string, rows);
        log_.on_exec = [](QDialog*) { return 0; };
        find<QPushButton>(&sections, "design_button")->click();
        find<QPushButton>(&sections, "ok_button")->click();
        QCOMPARE(sections.sections().size(), std::size_t{1});

        // Closed while it searches: the search stops and the table stays as it was.
        sections.edit(well(rows), calc::lower_string, rows);
        bool stopped = false;
        log_.on_exec = [&stopped](QDialog* dialog) {
            auto* design = dynamic_cast<dialogs::design_dialog*>(dialog);
            propose_long_search(*design);
            design->run_design();
            design->reject();
            stopped = !design->searching();
            return design->result();
        };
        find<QPushButton>(&sections, "design_button")->click();
        QVERIFY(stopped);
        find<QPushButton>(&sections, "ok_button")->click();
        QCOMPARE(sections.sections().size(), std::size_t{1});
        QVERIFY(!sections.designed());
    }

    // While the search runs the window stays live, the parameters are locked and the run button
    // cancels it; cancelled, the dialog is as before the search.
    void aSearchCanBeCancelled() {
        dialogs::design_dialog dialog;
        propose_long_search(dialog);
        auto* run = find<QPushButton>(&dialog, "run_button");
        auto* progress = find<QProgressBar>(&dialog, "progress");
        run->click();
        QVERIFY(dialog.searching());
        QCOMPARE(run->text(), QStringLiteral("Отменить подбор"));
        QVERIFY(!find<QWidget>(&dialog, "parameters_box")->isEnabled());
        QVERIFY(!progress->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, search_wait_ms);
        QVERIFY2(progress->text().startsWith(QStringLiteral("ОК низ: подбор, ")),
                 qPrintable(progress->text()));

        run->click();
        // What the search posted before it stopped comes too late to count.
        QCoreApplication::processEvents();
        verify_idle(dialog);
        QVERIFY(dialog.design().sections.empty());
        QVERIFY(find<QPlainTextEdit>(&dialog, "result")->toPlainText().isEmpty());
        QCOMPARE(find<QLineEdit>(&dialog, "step")->text(), QStringLiteral("1"));
        QCOMPARE(log_.errors, QStringList());

        // A search started at once after a cancel is not taken for the cancelled one, whose
        // word is still on its way: it runs on (taken for it, it would be waited for).
        run->click();
        run->click();
        run->click();
        QCoreApplication::processEvents();
        QVERIFY(dialog.searching());
        run->click();

        // A search after a cancel runs to its end.
        find<QLineEdit>(&dialog, "step")->setText(QStringLiteral("50"));
        find<QLineEdit>(&dialog, "min_section")->setText(QStringLiteral("200"));
        find<QSpinBox>(&dialog, "max_sections")->setValue(4);
        QVERIFY(design_to_end(dialog));
        QVERIFY(!dialog.design().sections.empty());
        QVERIFY(find<QPushButton>(&dialog, "ok_button")->isEnabled());
    }

    // A dialog that goes while it searches stops the search first.
    void aDialogGoneStopsItsSearch() {
        auto* dialog = new dialogs::design_dialog;
        propose_long_search(*dialog);
        dialog->run_design();
        QVERIFY(dialog->searching());
        delete dialog;
        QCoreApplication::processEvents();
    }

    // A value the search cannot read is said through the message boxes, as the checks say it.
    void anInputErrorIsSaid() {
        const io::casing_catalogue rows = catalogue();
        calc::well_inputs in = well(rows);
        in.lower().kzp = "девяносто";
        dialogs::design_dialog dialog;
        dialog.propose(in, calc::lower_string, rows);
        QVERIFY(design_to_end(dialog));
        verify_idle(dialog);
        QCOMPARE(log_.errors.size(), 1);
        // The field it was read from in front, as the message of a conversion names it.
        QVERIFY2(log_.errors.front().startsWith(
                     QStringLiteral("поле «ОК низ: КЗП»: \"девяносто\" — не число.")),
                 qPrintable(log_.errors.front()));
    }
};

QTEST_MAIN(DesignDialogTest)
#include "design_dialog_test.moc"
