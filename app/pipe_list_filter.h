#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;

// Typing on a string's pipe list opens a small popup under it: a field holding what was typed
// and the list's items that match it. Choosing one selects that very item of the list, as a
// choice in the list itself does (the list's activated signals included), so everything that
// follows a choice follows this one too.
class pipe_list_filter : public QObject {
    Q_OBJECT
public:
    // The list's item indices that match a text, in list order.
    using matcher = std::function<std::vector<int>(const QString& typed)>;

    pipe_list_filter(QComboBox* list, matcher matching);

    // The popup, for tests: its field is named "filter_text", its list "filter_choices".
    QFrame* popup() const { return popup_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open_with(const QString& typed);
    void show_matches();
    void choose_current();

    QComboBox* list_;
    matcher matching_;
    QFrame* popup_;
    QLineEdit* text_;
    QListWidget* choices_;
};
