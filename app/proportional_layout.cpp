#include "app/proportional_layout.h"

#include <QRegularExpression>

#include <cmath>

int round_half_even(double value) {
    return static_cast<int>(std::nearbyint(value));
}

std::vector<ctrl_rect> capture_layout(const QWidget* window) {
    static const QRegularExpression designed(QStringLiteral(
        "^(Edit|Label|BitBtn|GroupBox|RadioButton|ComboBox|CheckBox|StringGrid|RadioGroup|"
        "TabControl|Chart|Memo|Panel)\\d+$"));
    std::vector<ctrl_rect> rects;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!designed.match(control->objectName()).hasMatch())
            continue;
        const QRect r = control->geometry();
        rects.push_back({control, r.left(), r.width(), r.top(), r.height()});
    }
    return rects;
}

void scale_layout(const std::vector<ctrl_rect>& rects, double kx, double ky) {
    for (const ctrl_rect& r : rects) {
        r.control->setGeometry(round_half_even(r.left * kx), round_half_even(r.top * ky),
                               round_half_even(r.width * kx), round_half_even(r.height * ky));
    }
}
