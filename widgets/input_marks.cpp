#include "widgets/input_marks.h"

#include <QWidget>

namespace widgets {

QColor implausible_colour() {
    return {255, 200, 200};
}

void mark_field(QWidget* field, const QString& note) {
    QPalette marked; // an empty palette inherits the window's again
    if (!note.isEmpty()) {
        marked.setColor(QPalette::Base, implausible_colour());
        marked.setColor(QPalette::Button, implausible_colour());
    }
    field->setPalette(marked);
    field->setToolTip(note);
}

} // namespace widgets
