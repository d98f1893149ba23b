/*
 * Opens a menu to insert or remove a row when the point lies on a cell of column 0.
 */
#include "widgets/row_menu.h"

#include "widgets/string_grid.h"

#include <QMenu>

namespace widgets {

void popup_row_menu(string_grid* grid, const QPoint& position,
                    const std::function<void(int row)>& insert,
                    const std::function<void(int row)>& remove) {
    const QModelIndex at = grid->indexAt(position);
    if (!at.isValid() || at.column() != 0)
        return;
    const int row = at.row() + 1;
    auto* menu = new QMenu(grid);
    // popup returns at once, so the menu must outlive this call and deletes itself on closing; its
    // actions hold copies of the handlers.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Вставить строку"), grid, [insert, row] { insert(row); });
    menu->addAction(QStringLiteral("Удалить строку"), grid, [remove, row] { remove(row); });
    menu->popup(grid->viewport()->mapToGlobal(position));
}

} // namespace widgets
