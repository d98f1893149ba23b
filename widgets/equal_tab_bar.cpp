/*
 * Makes each tab as wide as the bar's width divided by its visible tabs, rounded down: three in
 * 302 pixels get 100.
 */
#include "widgets/equal_tab_bar.h"

namespace widgets {

QSize equal_tab_bar::tabSizeHint(int index) const {
    QSize size = QTabBar::tabSizeHint(index);
    int shown = 0;
    for (int tab = 0; tab < count(); ++tab)
        shown += isTabVisible(tab) ? 1 : 0;
    if (shown > 0)
        size.setWidth(width() / shown);
    return size;
}

QSize equal_tab_bar::minimumTabSizeHint(int index) const {
    return tabSizeHint(index);
}

} // namespace widgets
