#include "dialogs/form3.h"

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Настройки по умолчанию"));
}
