#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace widgets {

// A titled group of radio buttons addressed by item index, like a unit selector.
// Setting the index from code emits nothing; a user's click that chooses another item
// emits clicked().
class radio_group : public QGroupBox {
    Q_OBJECT
public:
    explicit radio_group(QWidget* parent = nullptr);

    void set_items(const QStringList& items);
    int item_index() const { return buttons_.checkedId(); }
    // An index without an item (-1) leaves no button checked.
    void set_item_index(int index);
    QAbstractButton* item(int index) const { return buttons_.button(index); }

signals:
    void clicked();

private:
    QButtonGroup buttons_;
};

} // namespace widgets
