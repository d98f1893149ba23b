/*
 * Checks the default gradients window TForm3 through its fields and buttons. A form is built on an
 * array of three gradients that it shows on construction and in FormCreate and writes when Button1
 * accepts the fields. The tests type texts, press a button and compare the dialog's result, the
 * array and the field texts, which change in steps as a value is confirmed and shown again. Error
 * messages land in the shared fake, whose error list is emptied before each test.
 */
#include "dialogs/form3.h"
#include "fake_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>

using dialog_test::find;

namespace {

using gradients = std::array<double, 3>;
constexpr gradients start_up{0.01, 0.017, 0.023};

QStringList field_texts(const TForm3& form) {
    return {find<QLineEdit>(&form, "Edit1")->text(), find<QLineEdit>(&form, "Edit2")->text(),
            find<QLineEdit>(&form, "Edit3")->text()};
}

// texts has to hold at least three entries, one for each field in the order Edit1 to Edit3.
void type_fields(TForm3& form, const QStringList& texts) {
    const char* names[] = {"Edit1", "Edit2", "Edit3"};
    for (int i = 0; i < 3; ++i)
        find<QLineEdit>(&form, names[i])->setText(texts[i]);
}

} // namespace

class form3_test : public QObject {
    Q_OBJECT

    dialog_test::fake_dialogs fake;

private slots:
    void initTestCase() { dialogs::set_dialogs(&fake); }
    void cleanupTestCase() { dialogs::set_dialogs(nullptr); }
    // Qt Test calls init() before every test function and data row, so each count of errors starts
    // at zero.
    void init() { fake.errors.clear(); }

    void window_layout() {
        gradients grad = start_up;
        TForm3 form(grad);
        QCOMPARE(form.windowTitle(), QStringLiteral("Настройки по умолчанию"));
        QCOMPARE(form.size(), QSize(529, 174));
        QCOMPARE(form.backgroundRole(), QPalette::Light);
        QCOMPARE(find<QLabel>(&form, "Label4")->text(),
                 QStringLiteral("Эти настройки будут использованы при расчете давлений в "
                                "интервалах не указанных в таблице."));
        QCOMPARE(find<QLabel>(&form, "Label4")->pos(), QPoint(8, 8));
        const struct {
            const char* label;
            const char* field;
            QString text;
            int top;
        } lines[] = {
            {"Label1", "Edit1", QStringLiteral("Градиент пластового давления"), 32},
            {"Label2", "Edit2", QStringLiteral("Градиент ГРП"), 56},
            {"Label3", "Edit3", QStringLiteral("Градиент горного давления"), 80},
        };
        for (const auto& line : lines) {
            QCOMPARE(find<QLabel>(&form, line.label)->text(), line.text);
            QCOMPARE(find<QLabel>(&form, line.label)->pos(), QPoint(112, line.top));
            const QRect field = find<QLineEdit>(&form, line.field)->geometry();
            QCOMPARE(field.topLeft(), QPoint(288, line.top));
            QCOMPARE(field.width(), 97);
        }
        auto* ok = find<QPushButton>(&form, "Button1");
        auto* cancel = find<QPushButton>(&form, "Button2");
        QCOMPARE(ok->text(), QStringLiteral("Ок"));
        QCOMPARE(ok->geometry(), QRect(112, 104, 129, 25));
        QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
        QCOMPARE(cancel->geometry(), QRect(256, 104, 129, 25));
    }

    void first_opening_shows_start_up_values() {
        gradients grad = start_up;
        TForm3 form(grad);
        QCOMPARE(field_texts(form), QStringList({"0,0100", "0,0170", "0,0230"}));
    }

    void ok_stores_fields_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<double>>("stored");
        // Ok changes the fields only from dot to comma; the four decimals come when FormCreate
        // formats the stored values, so this column and the next differ.
        QTest::addColumn<QStringList>("shown"); // right after "Ok"
        QTest::addColumn<QStringList>("reopened");

        QTest::newRow("dot typed")
            << QStringList{"0.015", "0,0170", "0,0230"} << QList<double>{0.015, 0.017, 0.023}
            << QStringList{"0,015", "0,0170", "0,0230"}
            << QStringList{"0,0150", "0,0170", "0,0230"};
        // An emptied field counts as 0 and is no error, and it reads 0,0000 on reopening.
        QTest::newRow("emptied field")
            << QStringList{"0,0100", "", "0,0230"} << QList<double>{0.01, 0.0, 0.023}
            << QStringList{"0,0100", "", "0,0230"} << QStringList{"0,0100", "0,0000", "0,0230"};
        QTest::newRow("no range check")
            << QStringList{"-0.5", "1234.5", "0"} << QList<double>{-0.5, 1234.5, 0.0}
            << QStringList{"-0,5", "1234,5", "0"} << QStringList{"-0,5000", "1234,5000", "0,0000"};
    }

    void ok_stores_fields() {
        QFETCH(QStringList, typed);
        QFETCH(QList<double>, stored);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, reopened);
        // A fresh copy for each data row, since Ok writes into the array.
        gradients grad = start_up;
        TForm3 form(grad);
        // Shown first, or the check that Ok hides the window would pass without it.
        form.show();
        type_fields(form, typed);

        find<QPushButton>(&form, "Button1")->click();

        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.isVisible());
        QVERIFY(fake.errors.isEmpty());
        for (std::size_t i = 0; i < 3; ++i)
            QCOMPARE(grad[i], stored[static_cast<qsizetype>(i)]);
        QCOMPARE(field_texts(form), shown);
        form.FormCreate();
        QCOMPARE(field_texts(form), reopened);
    }

    void cancel_keeps_values() {
        gradients grad = start_up;
        TForm3 form(grad);
        form.show();
        // The first two texts would be valid, so if they were stored the comparison with start_up
        // would fail.
        type_fields(form, {"0.5", "", "x"});

        find<QPushButton>(&form, "Button2")->click();

        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(grad == start_up);
        form.FormCreate();
        QCOMPARE(field_texts(form), QStringList({"0,0100", "0,0170", "0,0230"}));
    }

    void bad_field_keeps_dialog_open() {
        gradients grad = start_up;
        TForm3 form(grad);
        form.show();
        // The bad text stands between two good ones, so storing field by field would leave 0.02 in
        // the array.
        type_fields(form, {"0.02", "abc", "0.5"});

        find<QPushButton>(&form, "Button1")->click();

        QVERIFY(form.isVisible());
        // Rejected is 0, the result of a dialog that has not finished; it does not mean a cancel
        // here.
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(fake.errors.size(), 1);
        QVERIFY(fake.errors[0].contains(QStringLiteral("abc")));
        QVERIFY(grad == start_up); // the good field before it is not stored either
        // Dots became commas in the fields on both sides of the bad one, so the replacement does
        // not stop at the error.
        QCOMPARE(field_texts(form), QStringList({"0,02", "abc", "0,5"}));

        // The user corrects the field and confirms again.
        find<QLineEdit>(&form, "Edit2")->setText(QStringLiteral("0,03"));
        find<QPushButton>(&form, "Button1")->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.isVisible());
        QVERIFY(grad == (gradients{0.02, 0.03, 0.5}));
        // Still the one message of the first attempt; the second caused none.
        QCOMPARE(fake.errors.size(), 1);
    }

    void bad_field_then_cancel_stores_nothing() {
        // The bad text comes first and then last; the last one, 0,5 0, is a number with more after
        // a blank and has to be refused whole, not read as 0,5.
        for (const QStringList& typed :
             {QStringList{"x", "0,03", "0,5"}, QStringList{"0,02", "0,03", "0,5 0"}}) {
            gradients grad = start_up;
            TForm3 form(grad);
            form.show();
            type_fields(form, typed);
            find<QPushButton>(&form, "Button1")->click();
            find<QPushButton>(&form, "Button2")->click();
            QCOMPARE(form.result(), int(QDialog::Rejected));
            QVERIFY2(grad == start_up, qPrintable(typed.join(' ')));
        }
    }
};

QTEST_MAIN(form3_test)
#include "form3_test.moc"
