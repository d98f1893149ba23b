#pragma once

#include <QStyledItemDelegate>

namespace dialogs {

// The cell editor of a table of typed numbers, with the rules of the window's number fields:
// one line, and the first "." turned into "," while typing and when the text is taken.
class number_cells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

} // namespace dialogs
