/*
 * Checks which controls capture_layout picks out of a window and how scale_layout moves and
 * resizes them. Both tests share one set of widgets, whose geometry initTestCase sets once before
 * them, so a test that scales the window has to put it back.
 */
#include "app/proportional_layout.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

// The controls the layout scales are found by their place in the window, not by name.
class ProportionalLayoutTest : public QObject {
    Q_OBJECT

    QWidget window_;
    // window_ owns this and the widgets below, directly or through a parent, so none is deleted by
    // hand. Each parent is declared before its children because initialisers run in declaration
    // order.
    QGroupBox* box_ = new QGroupBox(&window_);
    QLineEdit* depth_ = new QLineEdit(box_); // not named like a designed control
    QTableWidget* table_ = new QTableWidget(3, 2, &window_);
    QGroupBox* choice_ = new QGroupBox(&window_); // lays out its buttons itself
    QRadioButton* option_ = new QRadioButton(choice_);
    QDialog* dialog_ = new QDialog(&window_); // a window of its own
    QLineEdit* dialog_field_ = new QLineEdit(dialog_);

    bool captured(const std::vector<ctrl_rect>& rects, const QWidget* widget) const {
        return std::any_of(rects.begin(), rects.end(),
                           [widget](const ctrl_rect& r) { return r.control == widget; });
    }

private slots:
    void initTestCase() {
        box_->setGeometry(10, 10, 100, 60);
        depth_->setGeometry(5, 20, 60, 20);
        table_->setGeometry(10, 80, 100, 80);
        choice_->setGeometry(120, 10, 60, 40);
        (new QVBoxLayout(choice_))->addWidget(option_);
        dialog_field_->setGeometry(4, 4, 50, 20);
    }

    void controlsAreFoundByTheirPlace() {
        const std::vector<ctrl_rect> rects = capture_layout(&window_);
        const struct {
            const char* what;
            const QWidget* widget;
            bool scaled;
        } cases[] = {
            {"control on the window", table_, true},
            {"container on the window", box_, true},
            {"control in a container, named otherwise", depth_, true},
            {"box with a layout", choice_, true},
            {"button under the box's layout", option_, false},
            {"part of a control", table_->viewport(), false},
            {"dialog the window owns", dialog_, false},
            {"control of that dialog", dialog_field_, false},
        };
        // The first mismatch ends the test with that row's text, so later rows go unchecked.
        for (const auto& c : cases)
            QVERIFY2(captured(rects, c.widget) == c.scaled, c.what);
    }

    void capturedControlsScaleWithTheWindow() {
        const std::vector<ctrl_rect> rects = capture_layout(&window_);
        // Widths and x double, heights and y grow by half: depth_ goes from (5, 20, 60, 20) to
        // (10, 30, 120, 30). Its position is relative to box_, so the box's own move is not added.
        scale_layout(rects, 2, 1.5);
        QCOMPARE(depth_->geometry(), QRect(10, 30, 120, 30));
        QCOMPARE(box_->geometry(), QRect(20, 15, 200, 90));
        QCOMPARE(dialog_field_->geometry(), QRect(4, 4, 50, 20));
        // Factors apply to the captured rectangles, not the current ones: multiplying the current
        // geometry by 1 would leave depth_ at its doubled width of 120.
        scale_layout(rects, 1, 1);
        QCOMPARE(depth_->geometry(), QRect(5, 20, 60, 20));
    }
};

// Creates the QApplication before the test object, whose QWidget members need one.
QTEST_MAIN(ProportionalLayoutTest)
#include "proportional_layout_test.moc"
