#include "dialogs/design_dialog.h"
#include "dialogs/sections_dialog.h"
#include "fake_dialogs.h"
#include "pipes_177.h"

#include "calc/string_sections.h"
#include "io/chosen_pipe.h"
#include "io/startup_well.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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
        dialog.run_design();
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(ok->isEnabled());
        const checks::design_result& design = dialog.design();
        QVERIFY(!design.sections.empty());
        const QString shown = find<QPlainTextEdit>(&dialog, "result")->toPlainText();
        QVERIFY2(shown.startsWith(QStringLiteral("ОК низ: ")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("секция 1: ")), qPrintable(shown));
        for (const checks::designed_section& s : design.sections)
            QCOMPARE(s.section.diameter, std::string("177,80"));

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
            design->run_design();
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
    }
};

QTEST_MAIN(DesignDialogTest)
#include "design_dialog_test.moc"
