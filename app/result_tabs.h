#pragma once

#include "app/chart_controller.h"
#include "calc/calc_state.h"
#include "calc/well_inputs.h"
#include "charts/chart_set.h"
#include "checks/check_record.h"
#include "checks/result_tab.h"

#include <QObject>
#include <QSize>

#include <array>
#include <functional>
#include <vector>

class QPlainTextEdit;
class QTabBar;
class QWidget;
class program_paths;
class result_page;
namespace document {
class well_document;
}

// The result tabs: the tab bar, the page of each load case with its chart, and what each tab
// shows of its last run (its messages, whether its result still matches the inputs, the
// exceedances marked on its chart), with the calculation state the runs share. F9 runs the
// shown tab, Ctrl+F9 every tab of the well.
class result_tabs : public QObject {
    Q_OBJECT
public:
    // The pages and the tab bar lie on tab_area, placed at the window's reference size; the
    // readout box is the window's. A run reads the well's inputs from `inputs`, and the tabs
    // shown are those of the cases the well checks.
    result_tabs(QWidget* tab_area, QPlainTextEdit* readout_box, const program_paths& paths,
                const document::well_document& well, std::function<calc::well_inputs()> inputs,
                QSize reference_size);

    // The axes, titles and lines of the charts; the titles take the window's font, so this
    // follows the window's setting it.
    void set_up_charts();

    // "Расчет" of a tab: its chart and messages from the well's inputs. Bad input stops the run
    // with an error naming the field or cell, the tab then out of date.
    void run(checks::result_tab tab);
    // Every calculated tab whose result is not out of date yet becomes so.
    void mark_out_of_date();
    // A calculated tab whose inputs changed since its last "Расчет".
    bool is_out_of_date(checks::result_tab tab) const;
    // The tabs of the cases the well checks are shown, the others hidden.
    void show_case_tabs();
    // The calculation takes the well's default gradients.
    void take_default_gradients();
    // The pages placed for the window's size and the current tab's page shown.
    void show_current_tab();
    // The charts and their exceedance marks rescaled to the unit.
    void show_unit(bool mpa, bool bop_line);

    result_page* page(checks::result_tab tab) const { return view(tab).page; }
    QTabBar* tab_bar() const { return tab_bar_; }
    const calc::calc_state& arrays() const { return arrays_; }
    const charts::chart_set& charts() const { return charts_; }
    chart_controller& chart_control() { return chart_control_; }

signals:
    // After each run, also one that bad input stopped.
    void ran();

private:
    // What the tabs hold of one result tab: its page and whether its result still matches the
    // inputs.
    struct result_view {
        result_page* page = nullptr;
        bool calculated = false;
        bool out_of_date = false;
        // The last run's exceedances at a node, marked on the chart in the unit shown.
        std::vector<checks::check_record> exceedances{};
    };
    using result_views = std::array<result_view, checks::result_tabs.size()>;
    static result_views make_pages(QWidget* tab_area);
    static charts::chart_set chart_set_of(const result_views& views);

    void set_up_tab_bar();
    void connect_commands();
    // The tabs of the cases the well checks, in tab order.
    std::vector<checks::result_tab> checked_tabs() const;
    void show_messages(checks::result_tab tab, const std::vector<checks::check_record>& records);
    void show_out_of_date(checks::result_tab tab, bool out_of_date);
    // The tab caption's mark and tooltip after a run; none while not run or out of date.
    void show_tab_status(checks::result_tab tab, const std::vector<checks::check_record>* records);
    // The tab's exceedances marked on its chart in the unit shown.
    void show_exceedance_marks(checks::result_tab tab);

    result_view& view(checks::result_tab tab) { return views_[checks::tab_index(tab)]; }
    const result_view& view(checks::result_tab tab) const { return views_[checks::tab_index(tab)]; }

    QWidget* tab_area_;
    const document::well_document& well_;
    std::function<calc::well_inputs()> inputs_;
    QSize reference_size_;
    result_views views_;
    charts::chart_set charts_;
    chart_controller chart_control_;
    QTabBar* tab_bar_ = nullptr;
    calc::calc_state arrays_;
    bool mpa_ = true;
};
