#pragma once

#include <QObject>

#include <functional>
#include <map>

class QLineEdit;

namespace widgets {

// Routes the key presses and the focus loss of input fields to handlers. A key handler runs
// for keys that type a character and for Enter, before the key reaches the field, so it sees
// the text typed so far; it never changes or swallows the key.
class field_events : public QObject {
public:
    using key_handler = std::function<void(int key)>;
    using exit_handler = std::function<void()>;

    explicit field_events(QObject* parent = nullptr) : QObject(parent) {}
    void watch(QLineEdit* field, key_handler on_key, exit_handler on_exit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct handlers {
        key_handler on_key;
        exit_handler on_exit;
    };
    std::map<QObject*, handlers> fields_;
};

// Replaces the first "." of the field's text by "," and puts the text back only when it
// changed, keeping the caret and selection where they were.
void dot_to_comma(QLineEdit* field);

bool is_enter(int key);

} // namespace widgets
