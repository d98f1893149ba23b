// The whole calculation on inputs built from the bytes: the base profile, the four load
// cases, the drawing steps into a sink that keeps nothing, the strength checks of every
// tab and the recalculation of both tables.
#include "calc/well_calc.h"
#include "calc_steps.h"
#include "checks/memo_text.h"
#include "checks/strength_check.h"
#include "checks/tab_run.h"
#include "fuzz_input.h"
#include "fuzz_well_inputs.h"
#include "io/table_recalc.h"

#include <array>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_input input(data, size);
    const auto choices = input.take<std::uint8_t>();
    calc::well_inputs in = inputs_from(input);
    calc::calc_state state;

    run_step([&] { calc::calc_base_profile(in, state); });
    run_step([&] { calc::calc_upper(in, state); });
    run_step([&] { calc::calc_cement(in, state); });
    run_step([&] { calc::calc_exploit(in, state); });
    run_step([&] { calc::calc_tension(in, state); });

    checks::no_chart sink;
    run_step([&] { calc::draw_general(in, state, sink); });
    run_step([&] { calc::draw_upper(in, state, sink); });
    run_step([&] { calc::draw_cement(in, state, sink); });
    run_step([&] { calc::draw_exploit(in, state, sink); });
    run_step([&] { calc::draw_tension(in, state, sink); });

    in.bop_line_checked = (choices & 1) != 0;
    in.buoyancy = (choices & 8) != 0;
    in.tension_reduces_collapse = (choices & 16) != 0;
    if ((choices & 2) == 0)
        in.upper().lowest().pipe.reset();
    if ((choices & 4) == 0)
        in.lower().lowest().pipe.reset();
    for (const checks::result_tab tab : checks::result_tabs)
        run_step([&] { checks::memo_lines(checks::strength_check(tab, in, state)); });

    run_step([&] { io::recalc_tab_plast(in.gradient_table); });
    run_step([&] { io::recalc_tab_manom(in.gauge_table, in.fluid_density); });
    return 0;
}
