// Designing a 5 000 m lower string from the shipped catalogue's 177,8 mm rows, every thread with a
// joint strength, tops every 10 m, up to four sections: in air, and with buoyancy and
// tension-reduced collapse.
#include "calc/number_format.h"
#include "checks/string_design.h"
#include "io/chosen_pipe.h"
#include "io/ini_file.h"
#include "io/settings_groups.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<checks::design_pipe> shipped_177() {
    const io::casing_catalogue catalogue = io::catalogue_from_ini(
        io::ini_file::read(QStringLiteral(SHIPPED_DATA_DIR "/base_cols_default.ini")));
    std::vector<checks::design_pipe> pipes;
    for (std::size_t row = 0; row < catalogue.size(); ++row) {
        if (catalogue[row][io::casing_entry::diameter] != "177,80")
            continue;
        for (int thread = 0; thread < io::thread_count; ++thread) {
            if (io::has_joint_strength(catalogue[row], thread))
                pipes.push_back({row, io::pipe_from_row(&catalogue[row], thread)});
        }
    }
    return pipes;
}

// A 5 000 m well: formation pressure 0,012 MPa/m, the level lowered to 2 500 m, two slurries
// over the lower 2 000 m, КЗП 90 % and n3 1,15.
calc::well_inputs deep_well(bool buoyancy) {
    calc::well_inputs in;
    in.gradient_table.rows.resize(50);
    in.gauge_table.rows.resize(10);
    in.gradient_table.set_cell(1, 1, "0");
    in.gradient_table.set_cell(2, 1, "5000");
    in.gradient_table.set_cell(3, 1, "0,012");
    in.bottom_depth = "5000";
    in.fluid_density = "1,2";
    in.level_drop_depth = "2500";
    in.slurries[0] = {"1,6", "3000", "1000"};
    in.slurries[1] = {"1,9", "4000", "1000"};
    in.upper().depth = "1000";
    in.lower().depth = "5000";
    in.lower().kzp = "90";
    in.lower().tension_factor = "1,15";
    in.buoyancy = buoyancy;
    in.tension_reduces_collapse = buoyancy;
    return in;
}

void BM_design_string(benchmark::State& state) {
    const calc::well_inputs in = deep_well(state.range(0) != 0);
    checks::design_request request;
    request.pipes = shipped_177();
    request.step = 10;
    request.max_sections = 4;
    for (auto _ : state) {
        const checks::design_result design = checks::design_string(in, request);
        if (design.sections.empty())
            state.SkipWithError(design.failure.c_str());
        benchmark::DoNotOptimize(design.total_weight);
    }
}
BENCHMARK(BM_design_string)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
