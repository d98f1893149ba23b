#include "app/proportional_layout.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

// Controls are placed by hand on the window and on the plain containers inside it (bare
// widgets, frames, group boxes) that have no layout. Any other widget is a control, and
// what it holds (a table's scroll bars, a radio group's buttons under its own layout) is
// its own business.
bool places_controls_by_hand(const QWidget* widget) {
    const QMetaObject* kind = widget->metaObject();
    return !widget->layout() &&
           (kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
            kind == &QGroupBox::staticMetaObject);
}

bool holds_caption(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QCheckBox*>(control) ||
           qobject_cast<const QRadioButton*>(control);
}

void capture_children(const QWidget* container, std::vector<ctrl_rect>& rects) {
    for (QObject* child : container->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow()) // the dialogs and menus the window owns
            continue;
        const QRect r = control->geometry();
        rects.push_back(
            {control, r.left(), r.width(), r.top(), r.height(), holds_caption(control)});
        if (places_controls_by_hand(control))
            capture_children(control, rects);
    }
}

int scaled(int designed, double k, bool at_least_designed) {
    const int size = round_half_even(designed * k);
    return at_least_designed ? std::max(size, designed) : size;
}

} // namespace

int round_half_even(double value) {
    return static_cast<int>(std::nearbyint(value));
}

std::vector<ctrl_rect> capture_layout(const QWidget* window) {
    std::vector<ctrl_rect> rects;
    capture_children(window, rects);
    return rects;
}

void scale_layout(const std::vector<ctrl_rect>& rects, double kx, double ky) {
    for (const ctrl_rect& r : rects) {
        r.control->setGeometry(round_half_even(r.left * kx), round_half_even(r.top * ky),
                               scaled(r.width, kx, r.holds_caption),
                               scaled(r.height, ky, r.holds_caption));
    }
}
