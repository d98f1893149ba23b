#include "widgets/field_events.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <utility>
#include <vector>

using widgets::field_events;

class FieldEventsTest : public QObject {
    Q_OBJECT

    QLineEdit field_;
    QLineEdit other_;
    field_events events_;
    std::vector<int> keys_;
    int exits_ = 0;

private slots:
    void initTestCase() {
        events_.watch(
            &field_, [this](int key) { keys_.push_back(key); }, [this] { ++exits_; });
    }
    void init() {
        keys_.clear();
        exits_ = 0;
    }

    // Only typing keys and Enter run the key rule; the keys that move the caret or edit
    // without typing leave the text to the user.
    void keyRuleRunsForTypingKeysAndEnter() {
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_A, Qt::NoModifier},         {Qt::Key_Period, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Enter, Qt::KeypadModifier},
            {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Home, Qt::NoModifier},
            {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Shift, Qt::ShiftModifier},
        };
        for (const auto& [key, modifiers] : keys)
            QTest::keyClick(&field_, key, modifiers);
        QTest::keyClick(&other_, Qt::Key_A);
        QCOMPARE(keys_, std::vector<int>({Qt::Key_A, Qt::Key_Period, Qt::Key_Return,
                                          Qt::Key_Enter}));
        QCOMPARE(exits_, 0);
    }

    // The exit rule runs when the user moves on inside the window, not when another window
    // or a popup takes the focus: the message box of a failed exit rule would otherwise run
    // it again.
    void exitRuleRunsWhenTheUserMovesOn() {
        const std::pair<Qt::FocusReason, int> reasons[] = {
            {Qt::TabFocusReason, 1},          {Qt::BacktabFocusReason, 1},
            {Qt::MouseFocusReason, 1},        {Qt::ShortcutFocusReason, 1},
            {Qt::OtherFocusReason, 1},        {Qt::ActiveWindowFocusReason, 0},
            {Qt::PopupFocusReason, 0},
        };
        for (const auto& [reason, runs] : reasons) {
            exits_ = 0;
            QFocusEvent leave(QEvent::FocusOut, reason);
            QApplication::sendEvent(&field_, &leave);
            QCOMPARE(exits_, runs);
        }
        QFocusEvent leave_other(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&other_, &leave_other);
        QCOMPARE(exits_, 0);
        QVERIFY(keys_.empty());
    }

    // The dot is replaced in place: the caret and a selection made either way stay.
    void dotToCommaKeepsCaretAndSelection() {
        const std::pair<int, int> selections[] = {{1, 0}, {0, 2}, {2, -2}}; // start, length
        for (const auto& [start, length] : selections) {
            QLineEdit field(QStringLiteral("2.5"));
            field.setCursorPosition(start);
            field.setSelection(start, length);
            const int caret = field.cursorPosition();
            const int selection_start = field.selectionStart();
            widgets::dot_to_comma(&field);
            QCOMPARE(field.text(), QStringLiteral("2,5"));
            QCOMPARE(field.cursorPosition(), caret);
            QCOMPARE(field.selectionStart(), selection_start);
            QCOMPARE(field.selectionLength(), std::abs(length));
        }
    }

    // A text without a dot is not set again, which would end the field's undo history.
    void textWithoutDotStaysUntouched() {
        QLineEdit field;
        QTest::keyClicks(&field, "2,5");
        widgets::dot_to_comma(&field);
        QVERIFY(field.isUndoAvailable());
    }
};

QTEST_MAIN(FieldEventsTest)
#include "field_events_test.moc"
