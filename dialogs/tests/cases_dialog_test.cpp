#include "calc/string_sections.h"
#include "dialogs/cases_dialog.h"
#include "fake_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using dialog_test::find;

class CasesDialogTest : public QObject {
    Q_OBJECT
    dialog_test::fake_dialogs log_;

private slots:
    void init() {
        log_ = {};
        dialogs::set_dialogs(&log_);
    }
    void cleanup() { dialogs::set_dialogs(nullptr); }

    // The dialog shows the cases switched on and every input given, an input two cases share
    // once; OK takes the cases in table order and the texts without their blanks, and Отмена
    // takes nothing.
    void showsAndTakesTheCasesAndTheirInputs() {
        calc::case_inputs given;
        given.gas_density = "0,2";
        given.test_pressure[calc::lower_string] = "15";
        dialogs::cases_dialog dialog;
        dialog.edit({"tubing_leak", "evacuation"}, given);
        dialog.show();
        QVERIFY(find<QCheckBox>(&dialog, "case_evacuation")->isChecked());
        QVERIFY(!find<QCheckBox>(&dialog, "case_gas_filled")->isChecked());
        QCOMPARE(find<QLineEdit>(&dialog, "gas_density")->text(), QStringLiteral("0,2"));
        QCOMPARE(find<QLineEdit>(&dialog, "test_pressure_lower")->text(), QStringLiteral("15"));
        QCOMPARE(dialog.findChildren<QLineEdit*>(QStringLiteral("gas_density")).size(), 1);
        QCOMPARE(find<QLineEdit>(&dialog, "loss_depth")->placeholderText(),
                 QStringLiteral("забой"));

        find<QCheckBox>(&dialog, "case_gas_filled")->setChecked(true);
        find<QLineEdit>(&dialog, "packer_depth")->setText(QStringLiteral(" 2900 "));
        find<QPushButton>(&dialog, "cancel_button")->click();
        QCOMPARE(dialog.cases_on(), (std::vector<std::string>{"tubing_leak", "evacuation"}));
        QVERIFY(dialog.inputs() == given);

        dialog.show();
        find<QPushButton>(&dialog, "ok_button")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.cases_on(),
                 (std::vector<std::string>{"evacuation", "gas_filled", "tubing_leak"}));
        calc::case_inputs taken = given;
        taken.packer_depth = "2900";
        QVERIFY(dialog.inputs() == taken);
    }

    // A text that is not a number is refused, naming its field, and the dialog stays open with
    // the cases as they were.
    void refusesATextThatIsNotANumber() {
        dialogs::cases_dialog dialog;
        dialog.edit({}, {});
        dialog.show();
        find<QCheckBox>(&dialog, "case_pressure_test")->setChecked(true);
        find<QLineEdit>(&dialog, "test_pressure_upper")->setText(QStringLiteral("15 МПа"));
        find<QPushButton>(&dialog, "ok_button")->click();
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY2(log_.errors.front().contains(QStringLiteral("ОК верх: P опрессовки колонны")),
                 qPrintable(log_.errors.front()));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.cases_on().empty());
    }
};

QTEST_MAIN(CasesDialogTest)
#include "cases_dialog_test.moc"
