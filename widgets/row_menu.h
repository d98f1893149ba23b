#pragma once

#include <QPoint>

#include <functional>

namespace widgets {

class string_grid;

// The context menu of a table's row numbers (column 0, the row header): "Вставить строку"
// runs insert, "Удалить строку" runs remove, each with the data row clicked. Elsewhere in the
// table nothing opens. position is in the table's viewport.
void popup_row_menu(string_grid* grid, const QPoint& position,
                    const std::function<void(int row)>& insert,
                    const std::function<void(int row)>& remove);

} // namespace widgets
