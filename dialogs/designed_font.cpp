/*
 * Copies the given font, replaces its families by a list tried in order, and fixes its height at
 * 11 pixels.
 */
#include "dialogs/designed_font.h"

#include <QStringList>

namespace dialogs {

QFont designed_font(const QFont& base) {
    QFont designed = base;
    designed.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
    designed.setPixelSize(11);
    return designed;
}

} // namespace dialogs
