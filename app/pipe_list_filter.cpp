/*
 * Catches text typed on a combo box and offers the matching items in a popup. The event filter
 * passes the first character to open_with, later typing refreshes the matches through textChanged,
 * and Enter or a click ends in choose_current. Each choice carries the index of its item in the
 * combo box, so the selection is made there by index and not by label.
 */
#include "app/pipe_list_filter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The item's index in the combo box, which differs from its place among the matches.
constexpr int row_role = Qt::UserRole;

// A key that types text into a list, rather than moving in it or commanding the window.
bool types_text(const QKeyEvent& key) {
    // Shift is left out of the test, so capital letters count as typing.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace();
}

// Keys that move in the choices while the field has the focus.
bool moves_in_list(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown;
}

} // namespace

// The field and the choices are children of popup_, which must therefore stay declared before
// them. The popup belongs to the combo box and goes with it.
pipe_list_filter::pipe_list_filter(QComboBox* list, matcher matching)
    : QObject(list), list_(list), matching_(std::move(matching)),
      popup_(new QFrame(list, Qt::Popup)), text_(new QLineEdit(popup_)),
      choices_(new QListWidget(popup_)) {
    popup_->setObjectName(QStringLiteral("pipe_filter"));
    popup_->setFrameShape(QFrame::Box);
    text_->setObjectName(QStringLiteral("filter_text"));
    text_->setPlaceholderText(QStringLiteral("диаметр, группа прочности…"));
    choices_->setObjectName(QStringLiteral("filter_choices"));
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(text_);
    layout->addWidget(choices_);

    connect(text_, &QLineEdit::textChanged, this, &pipe_list_filter::show_matches);
    connect(text_, &QLineEdit::returnPressed, this, &pipe_list_filter::choose_current);
    connect(choices_, &QListWidget::itemActivated, this, &pipe_list_filter::choose_current);
    connect(choices_, &QListWidget::itemClicked, this, &pipe_list_filter::choose_current);
    text_->installEventFilter(this);
    list_->installEventFilter(this);
    // While the list is open its view gets the keys, so the view is watched as well as the closed
    // box.
    list_->view()->installEventFilter(this);
}

bool pipe_list_filter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == text_) {
        if (!moves_in_list(key->key()))
            return false;
        // The field keeps the focus, so the key is sent on to the choices as a new event.
        // Returning true keeps the field from handling it too.
        QKeyEvent moved(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(choices_, &moved);
        return true;
    }
    if (!types_text(*key))
        return false;
    // An open list is closed first, then the character that was typed becomes the start of the
    // search text.
    list_->hidePopup();
    open_with(key->text());
    return true;
}

void pipe_list_filter::open_with(const QString& typed) {
    text_->setText(typed);
    // setText signals nothing when the text is unchanged. Typing "7" again after an earlier "7"
    // would otherwise show the old matches, even if the list had been refilled since.
    show_matches();
    popup_->resize(std::max(list_->width(), list_->view()->minimumWidth()), 220);
    popup_->move(list_->mapToGlobal(QPoint(0, list_->height())));
    popup_->show();
    text_->setFocus();
}

void pipe_list_filter::show_matches() {
    choices_->clear();
    for (int row : matching_(text_->text())) {
        if (row >= list_->count())
            continue;
        auto* item = new QListWidgetItem(list_->itemText(row), choices_);
        item->setData(row_role, row);
    }
    // The first match is made current so that Enter takes it at once. With no match there is no
    // current item, and choose_current leaves the popup open.
    choices_->setCurrentRow(choices_->count() > 0 ? 0 : -1);
}

void pipe_list_filter::choose_current() {
    // A click may also activate the item: the first of the two chooses.
    const QListWidgetItem* item = choices_->currentItem();
    if (!item || !popup_->isVisible())
        return;
    const int row = item->data(row_role).toInt();
    // Hiding comes before the signals: a second call for the same click then finds the popup
    // hidden and returns.
    popup_->hide();
    list_->setFocus();
    list_->setCurrentIndex(row);
    // setCurrentIndex does not emit these signals, which Qt keeps for a user's choice, so they are
    // emitted here for the handlers that follow one.
    emit list_->activated(row);
    emit list_->textActivated(list_->itemText(row));
}
