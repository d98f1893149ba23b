#include "dialogs/form2.h"

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Редактирование БД колонн"));
}
