#pragma once

#include <QColor>
#include <QString>

class QLineEdit;

namespace widgets {

// The background of an input that makes no physical sense.
QColor implausible_colour();

// Marks a field with that background and the note as its tooltip; an empty note takes the
// mark away.
void mark_field(QLineEdit* field, const QString& note);

} // namespace widgets
