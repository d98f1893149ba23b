#pragma once

#include <QWidget>

class QToolButton;

// Two stacked arrow buttons stepping a whole number within a range. A click only reports
// the step; the owner decides the new position and sets it, so it can keep the shown
// number and whatever depends on it in one place.
class up_down : public QWidget {
    Q_OBJECT
public:
    explicit up_down(QWidget* parent = nullptr);

    void set_range(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    int position() const { return position_; }
    // Kept within the range; emits nothing.
    void set_position(int position);

    QToolButton* up_button() const { return up_; }
    QToolButton* down_button() const { return down_; }

signals:
    // +1 for the up arrow, -1 for the down arrow; also at a limit.
    void changing(int step);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};
