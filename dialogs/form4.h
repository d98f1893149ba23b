#pragma once

#include <QDialog>

// The line editor of the charts.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
};
