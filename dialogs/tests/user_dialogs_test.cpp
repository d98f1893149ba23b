// The real message boxes: what they show of a text the user or someone else's file supplied.
#include "dialogs/user_dialogs.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

// Each test starts a modal box and answers it from a zero-delay timer. The call under test blocks
// in the box's own event loop, so the lambda queued beforehand runs there and finds the box as the
// active modal widget. No replacement is installed, so dialogs::ask() gives the real windows.
class UserDialogsTest : public QObject {
    Q_OBJECT

    // Shows the message box through the seam and returns it as it stood, closing it.
    struct shown_box {
        // Differs from the Qt::PlainText the test expects, so a result the timer never filled
        // fails the comparison.
        Qt::TextFormat format = Qt::AutoText;
        QString text;
    };
    static shown_box shown(const std::function<void(const QString&)>& show, const QString& text) {
        shown_box seen;
        // Queued before show(), which returns only once the box has closed. The reference to seen
        // stays valid for the same reason.
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Read before accept(): the box is a local of the function that shows it and is gone
            // once show() returns.
            seen = {box->textFormat(), box->text()};
            box->accept();
        });
        show(text);
        return seen;
    }

private slots:
    void messagesShowTheTextAsItIs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("markup") << QStringLiteral("\"<h1>BIG</h1>\" — не число.")
                                << QStringLiteral("\"<h1>BIG</h1>\" — не число.");
        QTest::newRow("a spoofed line")
            << QStringLiteral("<b>Сохранено</b><br>") << QStringLiteral("<b>Сохранено</b><br>");
        // The NUL is joined in as a QChar because "\02" inside one literal would be read as a
        // single octal escape. In the expected text "\\02" is a backslash, a 0 and the 2 that
        // followed the NUL.
        QTest::newRow("NUL") << QStringLiteral("\"1") + QChar(u'\0') +
                                    QStringLiteral("2\" — не число.")
                             << QStringLiteral("\"1\\02\" — не число.");
    }
    void messagesShowTheTextAsItIs() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::function<void(const QString&)> kinds[] = {
            [](const QString& t) { dialogs::ask().error(nullptr, t); },
            [](const QString& t) { dialogs::ask().information(nullptr, t); }};
        for (const auto& show : kinds) {
            const shown_box box = shown(show, text);
            // The text comparison alone would not notice obeyed markup: QMessageBox::text()
            // returns the string with its tags whatever the format is.
            QCOMPARE(box.format, Qt::PlainText);
            QCOMPARE(box.text, expected);
        }
    }

    // The question before unsaved changes would be lost names the well, and each of its three
    // buttons (Esc too) gives its answer.
    void saveChangesGivesTheAnswerOfTheButton_data() {
        QTest::addColumn<QString>("button"); // empty: Esc
        QTest::addColumn<int>("answer");
        QTest::newRow("save") << QStringLiteral("Сохранить")
                              << static_cast<int>(dialogs::save_answer::save);
        QTest::newRow("discard") << QStringLiteral("Не сохранять")
                                 << static_cast<int>(dialogs::save_answer::discard);
        QTest::newRow("cancel") << QStringLiteral("Отмена")
                                << static_cast<int>(dialogs::save_answer::cancel);
        QTest::newRow("Esc") << QString() << static_cast<int>(dialogs::save_answer::cancel);
    }
    void saveChangesGivesTheAnswerOfTheButton() {
        QFETCH(QString, button);
        QFETCH(int, answer);
        QString text;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            // Esc is sent to the box itself, which turns it into a click on its escape button; no
            // button is looked up by caption for this row.
            if (button.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button)
                    b->click();
        });
        // The default here is save, so the cancel expected for Esc cannot come from the default
        // button.
        const dialogs::save_answer got = dialogs::ask().save_changes(
            nullptr, QStringLiteral("скв. 12"), dialogs::save_answer::save);
        QCOMPARE(text, QStringLiteral("Сохранить изменения в скв. 12?"));
        // The platform's style decides the order of the buttons, so both lists are compared in
        // sorted order.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Не сохранять"), QStringLiteral("Отмена"),
                                       QStringLiteral("Сохранить")}));
        QCOMPARE(static_cast<int>(got), answer);
    }

    // Enter gives the answer the caller names: opening another well stops on Enter, closing
    // the window saves.
    void enterGivesTheDefaultAnswer() {
        using a = dialogs::save_answer;
        // Two different defaults in turn, so a box that ignored the argument could not pass both.
        for (const a answer : {a::cancel, a::save}) {
            QTimer::singleShot(0, [] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(box);
                // QDialog answers Return by clicking its default button, so this checks what
                // setDefaultButton received.
                QTest::keyClick(box, Qt::Key_Return);
            });
            const a got = dialogs::ask().save_changes(nullptr, QStringLiteral("скв. 12"), answer);
            QCOMPARE(static_cast<int>(got), static_cast<int>(answer));
        }
    }
};

QTEST_MAIN(UserDialogsTest)
#include "user_dialogs_test.moc"
