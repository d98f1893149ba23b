#pragma once

#include <QFont>

namespace dialogs {

// The font the windows were designed with, or a metric-compatible one: the designed font is
// rarely installed outside Windows, and a wider substitute would cut the captions.
QFont designed_font(const QFont& base);

} // namespace dialogs
