/*
 * Shows errors and notices as modal Qt boxes unless another presenter is installed; the choice is
 * made at each messages() call.
 */
#include "dialogs/message_box.h"

#include <QMessageBox>

namespace dialogs {
namespace {

class message_boxes : public message_presenter {
public:
    void error(QWidget* parent, const QString& text) override {
        QMessageBox::critical(parent, QStringLiteral("Ошибка"), text);
    }
    void information(QWidget* parent, const QString& text) override {
        QMessageBox::information(parent, QStringLiteral("Сообщение"), text);
    }
};

message_boxes default_presenter;
// Not owned: whoever installs a presenter must reset this before destroying it.
message_presenter* installed = nullptr;

} // namespace

message_presenter& messages() { return installed ? *installed : default_presenter; }

void set_messages(message_presenter* presenter) { installed = presenter; }

} // namespace dialogs
