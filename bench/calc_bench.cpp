// All four compute steps on a 12 000 m well, and each alone, against writing the same number of
// doubles, the tension step beside them, and the tension step with its checks for a lower
// string of one section and of ten.
#include "calc/well_calc.h"
#include "checks/strength_check.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

constexpr double bottom_depth = 12000.0;

// A gradient table of `rows` intervals covering the well, plus one gauge row.
calc::well_inputs well_with_rows(int rows) {
    calc::well_inputs in;
    in.bottom_depth = "12000";
    in.fluid_density = "1,2";
    in.upper().depth = "3000";
    in.lower().depth = "12000";
    in.level_drop_depth = "800";
    in.slurries[0].density = "1,8";
    in.slurries[0].top = "2000";
    in.slurries[0].length = "4000";
    in.slurries[1].density = "1,9";
    in.slurries[1].top = "6000";
    in.slurries[1].length = "6000";
    in.gauge_row = "1";
    in.buoyancy = true;
    for (calc::casing_string* string : {&in.upper(), &in.lower()}) {
        calc::pipe_section& pipe = string->lowest();
        pipe.diameter = "244,48";
        pipe.wall = "11,99";
        pipe.weight = "69,94";
        pipe.yield_strength = "551,6";
    }
    const double step = bottom_depth / rows;
    for (int r = 1; r <= rows; ++r) {
        const double top = (r - 1) * step;
        in.gradient_table.set_cell(1, r, calc::format_general(top));
        in.gradient_table.set_cell(2, r, calc::format_general(top + step));
        in.gradient_table.set_cell(3, r, calc::format_general(0.0100 + 0.00001 * (r % 7)));
        in.gradient_table.set_cell(5, r, calc::format_general(0.0170 + 0.00001 * (r % 5)));
    }
    in.gradient_table.set_cell(0, rows + 1, ""); // the empty last row of the window
    in.gauge_table.set_cell(1, 1, "100");
    in.gauge_table.set_cell(2, 1, "900");
    in.gauge_table.set_cell(3, 1, "0,0105");
    in.gauge_table.set_cell(6, 1, "2,5");
    in.gauge_table.set_cell(0, 9, "");
    return in;
}

void BM_four_steps(benchmark::State& bench_state) {
    const calc::well_inputs in = well_with_rows(static_cast<int>(bench_state.range(0)));
    calc::calc_state state;
    for (auto _ : bench_state) {
        calc::calc_base_profile(in, state);
        calc::calc_upper(in, state);
        calc::calc_cement(in, state);
        calc::calc_exploit(in, state);
        benchmark::DoNotOptimize(state.exploit_mas[0].data());
    }
}
BENCHMARK(BM_four_steps)->Arg(49)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Each of the four steps alone (range(0): base profile, upper string, cementing, operation) on
// the same well, the steps before it done once: to see which one the four steps' time is in.
void BM_one_step(benchmark::State& bench_state) {
    using step = void (*)(const calc::well_inputs&, calc::calc_state&);
    const std::array<std::pair<step, const char*>, 4> steps = {
        std::pair<step, const char*>{&calc::calc_base_profile, "base profile"},
        {&calc::calc_upper, "upper string"},
        {&calc::calc_cement, "cementing"},
        {&calc::calc_exploit, "operation"}};
    const auto measured = static_cast<std::size_t>(bench_state.range(0));
    const calc::well_inputs in = well_with_rows(49);
    calc::calc_state state;
    for (std::size_t k = 0; k < measured; ++k)
        steps[k].first(in, state);
    for (auto _ : bench_state) {
        steps[measured].first(in, state);
        benchmark::ClobberMemory();
    }
    bench_state.SetLabel(steps[measured].second);
}
BENCHMARK(BM_one_step)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The tension step on the same well, with buoyancy: to be set against the four steps above.
void BM_axial_step(benchmark::State& bench_state) {
    const calc::well_inputs in = well_with_rows(49);
    calc::calc_state state;
    calc::calc_base_profile(in, state);
    for (auto _ : bench_state) {
        calc::calc_tension(in, state);
        benchmark::DoNotOptimize(state.axial_mas[1].data());
    }
}
BENCHMARK(BM_axial_step)->Unit(benchmark::kMicrosecond);

// The tension step and the tension checks, the lower string cut into `range(0)` sections of
// equal length, each with its own pipe. The strings hold, so the checks scan every node.
void BM_tension_and_checks(benchmark::State& bench_state) {
    calc::well_inputs in = well_with_rows(49);
    const auto sections = static_cast<std::size_t>(bench_state.range(0));
    for (calc::casing_string* string : {&in.upper(), &in.lower()}) {
        string->tension_factor = "1,5";
        calc::pipe_section& pipe = string->lowest();
        pipe.pipe = "chosen";
        pipe.joint_strength = "12000";
        pipe.body_yield = "13000";
    }
    in.lower().sections.resize(sections, in.lower().lowest());
    for (std::size_t k = 0; k + 1 < sections; ++k) {
        calc::pipe_section& pipe = in.lower().sections[k];
        pipe.top = calc::format_general(bottom_depth * static_cast<double>(sections - 1 - k) /
                                        static_cast<double>(sections));
        pipe.weight = calc::format_general(69.94 - static_cast<double>(k));
    }
    calc::calc_state state;
    calc::calc_base_profile(in, state);
    for (auto _ : bench_state) {
        calc::calc_tension(in, state);
        const auto records = checks::strength_check(checks::result_tab::tension, in, state);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_tension_and_checks)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// The memory baseline: every sequence the four steps write (the grid and the MPa profiles),
// filled with std::fill.
void BM_fill_baseline(benchmark::State& bench_state) {
    calc::calc_state state;
    const auto N = static_cast<std::size_t>(calc::node_count(bottom_depth));
    const auto fill_all = [N](auto& sequences, double v) {
        for (auto& s : sequences) {
            s.resize(N);
            std::fill(s.begin(), s.end(), v);
        }
    };
    for (auto _ : bench_state) {
        state.depth_mas.resize(N);
        std::fill(state.depth_mas.begin(), state.depth_mas.end(), 1.0);
        fill_all(state.base_mas, 1.0);
        fill_all(state.upper_mas, 1.0);
        fill_all(state.cement_mas, 1.0);
        fill_all(state.exploit_mas, 1.0);
        benchmark::DoNotOptimize(state.exploit_mas[0].data());
    }
}
BENCHMARK(BM_fill_baseline)->Unit(benchmark::kMicrosecond);

} // namespace
