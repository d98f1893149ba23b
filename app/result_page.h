#pragma once

#include "checks/load_case.h"

#include <QFrame>

#include <array>

class QCustomPlot;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The page of one load case's result tab, made from its row of the table: the chart, the
// memo, "Расчет", the report, the save and load buttons and the chart's range fields, placed
// at the window's reference size. Each control is named by its role and the case's
// identifier ("run_cementing").
class result_page : public QFrame {
public:
    result_page(const checks::load_case& c, QWidget* parent);

    QCustomPlot* chart;
    QPlainTextEdit* memo;
    QPushButton* run;
    QPushButton* report;
    QPushButton* save;
    QPushButton* load;
    // Pressure from, pressure to, depth from, depth to.
    std::array<QLineEdit*, 4> range_fields;
};
