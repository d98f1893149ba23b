#include "dialogs/up_down.h"

#include <QToolButton>

#include <algorithm>

namespace {

QToolButton* arrow_button(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The stepped value lives elsewhere; the arrows must not take the focus from it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

up_down::up_down(QWidget* parent)
    : QWidget(parent), up_(arrow_button(this, Qt::UpArrow, "up")),
      down_(arrow_button(this, Qt::DownArrow, "down")) {
    connect(up_, &QToolButton::clicked, this, [this] { emit changing(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit changing(-1); });
}

void up_down::set_range(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
}

void up_down::set_position(int position) {
    position_ = std::clamp(position, minimum_, maximum_);
}

void up_down::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The arrows share the height; the lower one takes an odd pixel.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}
