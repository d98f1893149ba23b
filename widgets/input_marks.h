#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace widgets {

// The background of an input that makes no physical sense.
QColor implausible_colour();

// Marks a field (or a button standing for fields elsewhere) with that background and the note
// as its tooltip; an empty note takes the mark away.
void mark_field(QWidget* field, const QString& note);

} // namespace widgets
