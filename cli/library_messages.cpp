/*
 * Installs a Qt message handler that forwards the program's own log categories and critical or
 * fatal messages to the handler it replaced, and drops everything else.
 */
#include "cli/library_messages.h"

#include <QtGlobal>

#include <cstring>

namespace {

QtMessageHandler previous_handler = nullptr;

void own_and_serious_only(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    // 13 is the length of the prefix; the category may be null.
    const bool own = context.category && std::strncmp(context.category, "casing_check.", 13) == 0;
    if (own || type == QtCriticalMsg || type == QtFatalMsg)
        previous_handler(type, context, message);
}

} // namespace

void drop_library_notes() {
    previous_handler = qInstallMessageHandler(own_and_serious_only);
}
