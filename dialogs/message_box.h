#pragma once

#include <QString>

class QWidget;

namespace dialogs {

// Every message box of the program goes through here, so tests can take the messages
// instead of a modal box that would block them.
class message_presenter {
public:
    virtual ~message_presenter() = default;
    virtual void error(QWidget* parent, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& text) = 0;
};

// The presenter in use: modal message boxes unless a test installed its own.
message_presenter& messages();

// Installs a presenter (not owned); nullptr restores the message boxes.
void set_messages(message_presenter* presenter);

} // namespace dialogs
