#include "widgets/equal_tab_bar.h"

namespace widgets {

QSize equal_tab_bar::tabSizeHint(int index) const {
    QSize size = QTabBar::tabSizeHint(index);
    if (count() > 0)
        size.setWidth(width() / count());
    return size;
}

QSize equal_tab_bar::minimumTabSizeHint(int index) const {
    return tabSizeHint(index);
}

} // namespace widgets
