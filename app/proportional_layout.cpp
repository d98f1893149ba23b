#include "app/proportional_layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>

#include <cmath>

int round_half_even(double value) {
    return static_cast<int>(std::nearbyint(value));
}

namespace {

bool holds_caption(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QCheckBox*>(control) ||
           qobject_cast<const QRadioButton*>(control);
}

int scaled(int designed, double k, bool at_least_designed) {
    const int size = round_half_even(designed * k);
    return at_least_designed ? std::max(size, designed) : size;
}

} // namespace

std::vector<ctrl_rect> capture_layout(const QWidget* window) {
    static const QRegularExpression designed(QStringLiteral(
        "^(Edit|Label|BitBtn|GroupBox|RadioButton|ComboBox|CheckBox|StringGrid|RadioGroup|"
        "TabControl|Chart|Memo|Panel)\\d+$"));
    std::vector<ctrl_rect> rects;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!designed.match(control->objectName()).hasMatch())
            continue;
        const QRect r = control->geometry();
        rects.push_back({control, r.left(), r.width(), r.top(), r.height(), holds_caption(control)});
    }
    return rects;
}

void scale_layout(const std::vector<ctrl_rect>& rects, double kx, double ky) {
    for (const ctrl_rect& r : rects) {
        r.control->setGeometry(round_half_even(r.left * kx), round_half_even(r.top * ky),
                               scaled(r.width, kx, r.holds_caption),
                               scaled(r.height, ky, r.holds_caption));
    }
}
