#pragma once

#include <QDialog>

// The casing catalogue editor.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};
