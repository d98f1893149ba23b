#include "dialogs/number_cells.h"

#include "calc/number_format.h"
#include "widgets/field_events.h"
#include "widgets/single_line.h"

#include <QLineEdit>

namespace dialogs {

QWidget* number_cells::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* field = qobject_cast<QLineEdit*>(editor)) {
        widgets::keep_single_line(field);
        // Owned by the editor: gone with it when the cell is left.
        auto* events = new widgets::field_events(field);
        events->watch(
            field, [field](int) { widgets::dot_to_comma(field); },
            [field] { widgets::dot_to_comma(field); });
    }
    return editor;
}

void number_cells::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    auto* field = qobject_cast<QLineEdit*>(editor);
    if (!field) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // A "." typed last reached no key handler after it.
    model->setData(index, QString::fromStdString(calc::dot_to_comma(field->text().toStdString())));
}

} // namespace dialogs
