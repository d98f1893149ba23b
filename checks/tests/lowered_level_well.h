#pragma once

#include "calc/well_inputs.h"

#include <string>

// A 2000 m well with default gradients and a lowered level: tab 4's load is
// 0,01·z − (z − 500)·1,2·0,00980665 below 500 m and 0,01·z above, largest at 500 m (5 MPa)
// for an upper string set to 1000 m. The inputs of the cases a well may switch on are given,
// so each of them is checked once switched on.
inline calc::well_inputs lowered_level_well(const std::string& collapse, const std::string& kzp) {
    calc::well_inputs in;
    in.upper().lowest().pipe = in.lower().lowest().pipe = "chosen";
    in.gradient_table.rows.resize(50);
    in.gauge_table.rows.resize(10);
    in.bottom_depth = "2000";
    in.fluid_density = "1,2";
    in.level_drop_depth = "500";
    in.upper().depth = "1000";
    in.upper().lowest().collapse = collapse;
    in.upper().kzp = kzp;
    in.upper().lowest().burst = "40";
    in.lower().depth = "2000";
    in.lower().lowest().collapse = "30";
    in.lower().kzp = "100";
    in.lower().lowest().burst = "60";
    in.cases.test_pressure = {"20", "25"};
    in.cases.gas_density = "0,2";
    in.cases.packer_depth = "1900";
    in.cases.packer_fluid_density = "1,1";
    in.slurries[0].density = "1,8";
    in.slurries[0].top = "1000";
    in.slurries[0].length = "1000";
    return in;
}
