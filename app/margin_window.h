#pragma once

#include "calc/well.h"

#include <QWidget>

#include <array>

class QCustomPlot;
class QTabWidget;

// "Запас прочности…": the design factors of both strings over the depth and, where the well
// checks the triaxial case, their yield ellipses, in a window of its own beside the main one.
// It shows the well as it stood when it was last asked to, on a calculation of its own.
class margin_window : public QWidget {
    Q_OBJECT
public:
    explicit margin_window(QWidget* parent);

    // Runs every case of the well and draws the charts. A text that is not a number throws
    // calc::calc_error naming the field or cell, and the charts stay as they were.
    void show_well(const calc::well& well);

private:
    QTabWidget* pages_;
    std::array<QCustomPlot*, 2> margins_{};  // upper string, lower string
    std::array<QCustomPlot*, 2> ellipses_{}; // the same
};
