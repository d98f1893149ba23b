#pragma once

#include <QTabBar>

namespace widgets {

// A tab bar whose shown tabs share its width equally, so a short caption beside long ones is not
// the one squeezed to its first letter; a caption longer than its share is shortened.
class equal_tab_bar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
};

} // namespace widgets
