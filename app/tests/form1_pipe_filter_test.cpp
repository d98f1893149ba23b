/*
 * Drives the pipe list of the running program through key presses and checks what the popup offers
 * and what a choice does. A key on ComboBox1 opens the popup, text typed there narrows its rows,
 * and Return or Escape ends it. Expected rows come from the combo box's own labels, so no row
 * number is fixed in the tests. The program is started before each test and closed after it, and a
 * saved input.ini serves as the record of what was chosen.
 */
#include "app/form1.h"
#include "program_fixture.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QtTest>

// Typing on a string's pipe list finds the pipe; the choice is the list's own.
class Form1PipeFilterTest : public QObject, window_test::program_fixture {
    Q_OBJECT

    QComboBox* upper_list() { return find<QComboBox>("ComboBox1"); }
    QFrame* popup() { return window_test::find<QFrame>(upper_list(), "pipe_filter"); }
    QLineEdit* filter_text() { return window_test::find<QLineEdit>(popup(), "filter_text"); }
    // Texts come in display order, so a comparison with them checks the order too.
    QStringList choices() {
        auto* list = window_test::find<QListWidget>(popup(), "filter_choices");
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // The list's items whose label holds every one of the texts.
    QList<int> rows_holding(const QStringList& parts) {
        QList<int> rows;
        for (int row = 0; row < upper_list()->count(); ++row) {
            const QString label = upper_list()->itemText(row);
            if (std::all_of(parts.begin(), parts.end(),
                            [&label](const QString& part) { return label.contains(part); }))
                rows << row;
        }
        return rows;
    }
    // An unreadable file gives an empty array. Two failed saves would therefore compare equal,
    // which the check for [combobox1] on the first save rules out.
    QByteArray saved_inputs(const QString& folder) {
        QDir().mkpath(folder);
        log_.next_folder = folder;
        press("save_wellhead");
        QFile file(folder + QStringLiteral("/input.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() {
        answer_dialogs();
        start_active_with_shipped_catalogue();
    }
    void cleanup() { close_program(); }

    void typingFiltersAndTheChoiceIsTheListsOwn() {
        const QList<int> pipes_178 = rows_holding({QStringLiteral("177,8")});
        const QList<int> walls_178 =
            rows_holding({QStringLiteral("177,8"), QStringLiteral("10,36")});
        QVERIFY(pipes_178.size() > walls_178.size());
        // Two matches are needed because the test takes the second one, at index 1, which a single
        // Key_Down must reach.
        QVERIFY(walls_178.size() >= 2);
        const int wanted = walls_178[1];

        upper_list()->setFocus();
        QTest::keyClick(upper_list(), Qt::Key_1);
        QVERIFY(popup()->isVisible());
        // The first key goes to the combo box and the others to the popup's field; 1 and 78
        // together must find the rows labelled 177,8.
        QTest::keyClicks(filter_text(), QStringLiteral("78"));
        QStringList expected;
        for (int row : pipes_178)
            expected << upper_list()->itemText(row);
        QCOMPARE(choices(), expected);
        // The space starts a second text, and a row has to match both.
        QTest::keyClicks(filter_text(), QStringLiteral(" 10,36"));
        QCOMPARE(choices().size(), walls_178.size());

        QSignalSpy activated(upper_list(), &QComboBox::activated);
        QTest::keyClick(filter_text(), Qt::Key_Down);
        QTest::keyClick(filter_text(), Qt::Key_Return);
        QVERIFY(!popup()->isVisible());
        QCOMPARE(upper_list()->currentIndex(), wanted);
        QCOMPARE(activated.size(), 1);
        // A combo box row and the catalogue entry behind it share one index.
        const io::casing_entry& row =
            form().document().parts().catalogue[static_cast<std::size_t>(wanted)];
        QCOMPARE(field("Edit21")->text().toStdString(), row[io::casing_entry::collapse]);
        QCOMPARE(field("Edit22")->text().toStdString(), row[io::casing_entry::burst]);
        const QByteArray chosen_by_typing = saved_inputs(in_work("typed"));
        QVERIFY(
            chosen_by_typing.contains("[combobox1]\r\n1=" + QByteArray::number(wanted) + "\r\n"));

        // The same pipe chosen in the full list: the same file.
        upper_list()->setCurrentIndex(0);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits
        // it. Going through row 0 makes the next choice a real change.
        emit upper_list()->activated(0);
        upper_list()->setCurrentIndex(wanted);
        emit upper_list()->activated(wanted);
        QCOMPARE(saved_inputs(in_work("listed")), chosen_by_typing);
    }

    void escapeOrNoMatchChoosesNothing() {
        const int before = upper_list()->currentIndex();
        upper_list()->setFocus();
        QTest::keyClick(upper_list(), Qt::Key_X);
        QVERIFY(popup()->isVisible());
        QTest::keyClicks(filter_text(), QStringLiteral("yz"));
        QVERIFY(choices().isEmpty());
        // With no row left Return has nothing to take, so the index must stay as it was.
        QTest::keyClick(filter_text(), Qt::Key_Return);
        QTest::keyClick(filter_text(), Qt::Key_Escape);
        QVERIFY(!popup()->isVisible());
        QCOMPARE(upper_list()->currentIndex(), before);
    }
};

QTEST_MAIN(Form1PipeFilterTest)
#include "form1_pipe_filter_test.moc"
