#pragma once

#include "calc/calc_state.h"
#include "calc/chart_fill.h"
#include "report/well_document.h"

#include <string>
#include <vector>

namespace report {

// What one tab's "Расчет" gives: whether the profiles were calculated (the bottomhole depth
// is given) and the check lines of its memo.
struct tab_run {
    bool calculated = false;
    std::vector<std::string> check_lines;
};

// One tab's "Расчет" on state, as the window's button runs it: the calculation and drawing
// into sink, then the strength checks. Throws calc::calc_error.
tab_run run_tab(int mode, const well_document& doc, calc::calc_state& state,
                calc::series_sink& sink);

// A sink for runs that draw nothing.
class no_chart : public calc::series_sink {
public:
    void clear(int) override {}
    void add(int, double, double) override {}
    void set_active(int, bool) override {}
};

} // namespace report
