#include "widgets/radio_group.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace widgets {

radio_group::radio_group(QWidget* parent) : QGroupBox(parent), buttons_(this) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(0);
    // Toggled, not clicked: a click on the item already chosen changes nothing.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit clicked();
    });
}

void radio_group::set_items(const QStringList& items) {
    for (QAbstractButton* old : buttons_.buttons()) {
        buttons_.removeButton(old);
        delete old;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        layout()->addWidget(button);
    }
}

void radio_group::set_item_index(int index) {
    const QSignalBlocker blocker(&buttons_);
    if (QAbstractButton* button = buttons_.button(index)) {
        button->setChecked(true);
        return;
    }
    // No item: an exclusive group never lets its checked button go by itself.
    buttons_.setExclusive(false);
    for (QAbstractButton* button : buttons_.buttons())
        button->setChecked(false);
    buttons_.setExclusive(true);
}

} // namespace widgets
