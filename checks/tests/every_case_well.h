#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"
#include "checks/load_case.h"
#include "checks/tab_run.h"

#include <vector>

// A 3 000 m well cased by two strings of 177,8 × 9,19 mm N80 (38,69 kg/m, σт 551,6 MPa), the
// upper one to 1 500 m, with every case switched on: the lower string tested to 15 MPa with
// the well's fluid, gas of 0,2 g/cm3, a packer at 2 900 m over 1,10 g/cm3.
inline calc::well_inputs every_case_well() {
    calc::well_inputs in;
    in.gradient_table.rows.resize(50);
    in.gauge_table.rows.resize(10);
    in.bottom_depth = "3000";
    in.fluid_density = "1,2";
    in.level_drop_depth = "500";
    in.slurries[0] = {"1,8", "2000", "1000"};
    in.upper().depth = "1500";
    in.lower().depth = "3000";
    for (calc::casing_string* s : {&in.upper(), &in.lower()}) {
        s->kzp = "100";
        s->tension_factor = "1,5";
        calc::pipe_section& pipe = s->lowest();
        pipe.pipe = "N80";
        pipe.diameter = "177,8";
        pipe.wall = "9,19";
        pipe.collapse = "37,3";
        pipe.burst = "49,9";
        pipe.weight = "38,69";
        pipe.yield_strength = "551,6";
        pipe.body_yield = "2685";
    }
    in.cases_on = checks::optional_case_ids();
    in.cases.test_pressure[calc::lower_string] = "15";
    in.cases.gas_density = "0,2";
    in.cases.packer_depth = "2900";
    in.cases.packer_fluid_density = "1,10";
    return in;
}

struct ran_well {
    calc::well_inputs in = every_case_well();
    calc::calc_state state;

    ran_well() { state.default_grad[0] = 0.0105; }

    std::vector<checks::check_record> run(checks::result_tab tab) {
        checks::no_chart sink;
        return checks::run_tab(tab, in, state, sink).records;
    }
};
