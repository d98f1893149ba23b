#pragma once

#include "calc/calc_state.h"
#include "calc/chart_fill.h"
#include "calc/well_inputs.h"
#include "checks/check_record.h"
#include "checks/result_tab.h"
#include "checks/strength_check.h"

#include <vector>

namespace checks {

// The calculating part of one "Расчет" of a tab: when the bottomhole depth is given, the
// base profile, the tab's load case and its drawing step into sink. Returns false when
// nothing was calculated. Throws what the calculation throws.
bool calculate_tab(result_tab tab, const calc::well_inputs& in, calc::calc_state& state,
                   calc::series_sink& sink);

// Whether a tab has a calculated profile to scale its chart to.
bool has_result(result_tab tab, const calc::calc_state& state);

// What one tab's "Расчет" gives: whether the profiles were calculated and the records of
// its memo.
struct tab_run {
    result_tab tab = result_tab::general;
    bool calculated = false;
    std::vector<check_record> records;
};

// One tab's "Расчет" as the window's button runs it: the calculation and drawing into sink,
// then the strength checks. Throws calc::calc_error.
tab_run run_tab(result_tab tab, const calc::well_inputs& in, calc::calc_state& state,
                calc::series_sink& sink);

// A sink for runs that draw nothing.
class no_chart : public calc::series_sink {
public:
    void clear(int) override {}
    void add(int, double, double) override {}
    void set_active(int, bool) override {}
};

} // namespace checks
