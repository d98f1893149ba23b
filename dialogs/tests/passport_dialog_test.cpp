/*
 * Checks the passport dialog through its widgets: edit() loads a well_passport into the fields, a
 * button is clicked, and passport() and result() show what was taken. The form's rows are compared
 * with well_passport::entries, so the expected labels, field names and order come from that table.
 * Error messages land in log_, which is installed as the global dialogs before each test and
 * removed afterwards.
 */
#include "dialogs/passport_dialog.h"
#include "fake_dialogs.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using dialog_test::find;

class PassportDialogTest : public QObject {
    Q_OBJECT
    dialog_test::fake_dialogs log_;

private slots:
    void init() {
        // Starts each test with no recorded errors, so a count of 1 means one message from that
        // test.
        log_ = {};
        dialogs::set_dialogs(&log_);
    }
    // Leaves no global pointer to log_, a member that dies with the test object.
    void cleanup() { dialogs::set_dialogs(nullptr); }

    // One row per entry in the entries' order: the entry's label, a field named by its key that
    // shows the passport given.
    void listsEveryEntryInOrder() {
        // Only two entries are filled; the others must show empty fields, which the loop also
        // compares.
        calc::well_passport shown;
        shown.well = "1234-бис";
        shown.date = "17.12.2026";
        dialogs::passport_dialog dialog;
        dialog.edit(shown);
        const auto* rows = dialog.findChild<QFormLayout*>(QStringLiteral("entries"));
        QVERIFY(rows);
        QCOMPARE(rows->rowCount(), static_cast<int>(calc::well_passport::entries.size()));
        for (int row = 0; row < rows->rowCount(); ++row) {
            const auto& entry = calc::well_passport::entries[static_cast<std::size_t>(row)];
            const auto* label =
                qobject_cast<QLabel*>(rows->itemAt(row, QFormLayout::LabelRole)->widget());
            const auto* field =
                qobject_cast<QLineEdit*>(rows->itemAt(row, QFormLayout::FieldRole)->widget());
            QVERIFY(label && field);
            QCOMPARE(label->text(), QString::fromUtf8(entry.label));
            QCOMPARE(field->objectName(), QString::fromLatin1(entry.key));
            // entry.member is a pointer to member, so one loop reads every passport field without
            // naming it.
            QCOMPARE(field->text(), QString::fromStdString(shown.*entry.member));
        }
    }

    // OK takes the texts without surrounding blanks, as the file gives them back; a character
    // the file cannot hold is refused, naming the entry, and the dialog stays open with the
    // passport as it was; Отмена takes nothing.
    void okTakesWhatTheFileKeepsAndRefusesWhatItCannot() {
        dialogs::passport_dialog dialog;
        calc::well_passport before;
        before.customer = "ООО «Нефть»";
        dialog.edit(before);
        dialog.show();
        // The quotes and Cyrillic in the earlier name are not what gets refused; "ü" is the
        // character the message must name.
        find<QLineEdit>(&dialog, "customer")->setText(QStringLiteral("Müller"));
        QTest::mouseClick(find<QPushButton>(&dialog, "ok_button"), Qt::LeftButton);
        QCOMPARE(log_.errors.size(), 1);
        QVERIFY(log_.errors.front().contains(QStringLiteral("«Заказчик»")));
        QVERIFY(log_.errors.front().contains(QStringLiteral("«ü»")));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.passport().customer, before.customer);

        find<QLineEdit>(&dialog, "customer")->setText(QStringLiteral("  АО «Недра» "));
        // A text of blanks alone is taken as an empty entry, not refused.
        find<QLineEdit>(&dialog, "revision")->setText(QStringLiteral("   "));
        find<QLineEdit>(&dialog, "well")->setText(QStringLiteral("Южная-3"));
        QTest::mouseClick(find<QPushButton>(&dialog, "ok_button"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.passport().customer, std::string("АО «Недра»"));
        QCOMPARE(dialog.passport().revision, std::string());
        QCOMPARE(dialog.passport().well, std::string("Южная-3"));

        // A copy taken before the dialog is reopened, to compare with after the cancel.
        const calc::well_passport accepted = dialog.passport();
        dialog.edit(accepted);
        dialog.show();
        find<QLineEdit>(&dialog, "well")->setText(QStringLiteral("другая"));
        QTest::mouseClick(find<QPushButton>(&dialog, "cancel_button"), Qt::LeftButton);
        // The dialog last ended as Accepted, so this also shows that cancelling replaces the
        // earlier result.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.passport().well, accepted.well);
    }
};

QTEST_MAIN(PassportDialogTest)
#include "passport_dialog_test.moc"
