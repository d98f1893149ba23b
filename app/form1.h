#pragma once

#include "app/proportional_layout.h"
#include "calc/calc_state.h"
#include "calc/well_inputs.h"
#include "results/chart_set.h"

#include <QWidget>

#include <array>
#include <memory>

class QCPGraph;
class QPlainTextEdit;
class QTabBar;
namespace io {
class field_events;
}

namespace Ui {
class TForm1;
}

// The main window: the well's inputs on the left, the four result tabs on the right.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Reference size: every proportional layout computation divides by it.
    static constexpr int reference_width = 1372;
    static constexpr int reference_height = 831;

    void TabControl1Change();
    void run_tab(int mode);
    void RadioGroup1Click();
    void RadioButton1Click();
    void Memo5Click();

    // The input tables and the rules of the input fields.
    void recalc_tab_plast();
    void recalc_tab_manom();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn27Click();
    void BitBtn28Click();

    const calc::calc_state& arrays() const { return arrays_; }
    const results::chart_set& charts() const { return charts_; }
    QTabBar* tab_bar() const { return tab_bar_; }
    const std::array<QCPGraph*, 2>& marker_curv() const { return marker_curv_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    void setup_tab_bar();
    void setup_glyphs();
    void connect_handlers();
    void connect_input_rules();
    void Edit1Exit();
    void Edit9KeyPress(int key);
    void Edit9Exit();
    void Edit15KeyPress(int key);
    void Edit15Exit();
    void cement_rule();
    void strength_check(int mode);
    QPlainTextEdit* memo(int mode) const;
    calc::well_inputs gather_inputs() const;
    bool has_result(int mode) const;

    std::unique_ptr<Ui::TForm1> ui;
    QTabBar* tab_bar_ = nullptr;
    // Destroyed before the controls, so no exit handler runs while they go.
    std::unique_ptr<io::field_events> field_events_;
    calc::calc_state arrays_;
    results::chart_set charts_;
    std::array<QCPGraph*, 2> marker_curv_{};
    std::vector<ctrl_rect> ctrl_rects;
};
