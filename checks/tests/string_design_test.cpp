#include "checks/string_design.h"

#include "calc/axial.h"
#include "calc/number_format.h"
#include "checks/load_case.h"
#include "checks/strength_check.h"
#include "checks/tab_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The 177,8 mm rows of the shipped catalogue: wall, group, collapse, burst, weight, σт, body
// yield and the joint strengths of the short round, long round and buttress thread.
struct catalogue_row {
    std::size_t row;
    const char* wall;
    const char* group;
    const char* collapse;
    const char* burst;
    const char* weight;
    const char* yield_strength;
    const char* body_yield;
    std::array<const char*, 3> joints;
};
const std::array<catalogue_row, 6> rows_177 = {{
    {15, "8,05", "J55", "22,55", "30,06", "34,23", "379,2", "1628", {"1263", "1392", "1922"}},
    {16, "9,19", "N80", "37,30", "49,92", "38,69", "551,6", "2687", {"", "2309", "2967"}},
    {17, "10,36", "L80", "48,40", "56,26", "43,16", "551,6", "3007", {"", "2611", "3194"}},
    {18, "10,36", "P110", "58,81", "77,36", "43,16", "758,4", "4132", {"", "3545", "4248"}},
    {19, "11,51", "T95", "67,22", "74,19", "47,62", "655,0", "3937", {"", "3416", "3963"}},
    {20, "12,65", "Q125", "98,66", "107,28", "52,09", "861,8", "5658", {"", "4920", "5262"}},
}};

checks::design_pipe pipe_of(const catalogue_row& r, int thread) {
    checks::design_pipe p;
    p.row = r.row;
    calc::pipe_section& s = p.section;
    s.pipe = std::string("Dк=177,80мм dст=") + r.wall + "мм груп.пр=" + r.group;
    s.diameter = "177,80";
    s.wall = r.wall;
    s.collapse = r.collapse;
    s.burst = r.burst;
    s.weight = r.weight;
    s.thread = thread;
    s.joint_strength = r.joints[static_cast<std::size_t>(thread)];
    s.body_yield = r.body_yield;
    s.yield_strength = r.yield_strength;
    return p;
}

// Every row with every thread it has a joint strength for, in catalogue order.
std::vector<checks::design_pipe> all_177() {
    std::vector<checks::design_pipe> pipes;
    for (const catalogue_row& r : rows_177) {
        for (int thread = 0; thread < 3; ++thread) {
            if (*r.joints[static_cast<std::size_t>(thread)])
                pipes.push_back(pipe_of(r, thread));
        }
    }
    return pipes;
}

// A lower string to the bottomhole in 1,2 g/cm3 fluid, КЗП 100 %, n3 1,15. The operation tab's
// load is the formation pressure, 0,01 MPa/m, above the lowered level; no cement is given, so the
// cementing tab only sees the fluid inside.
calc::well_inputs well(double depth, double level_drop) {
    calc::well_inputs in;
    in.gradient_table.rows.resize(50);
    in.gauge_table.rows.resize(10);
    in.bottom_depth = calc::format_general(depth);
    in.fluid_density = "1,2";
    in.level_drop_depth = calc::format_general(level_drop);
    in.upper().depth = "500";
    in.lower().depth = in.bottom_depth;
    in.lower().kzp = "100";
    in.lower().tension_factor = "1,15";
    return in;
}

checks::design_request request(std::vector<checks::design_pipe> pipes) {
    checks::design_request r;
    r.pipes = std::move(pipes);
    return r;
}

// The design's sections from the shoe up as "row/thread from top".
std::vector<std::string> layout(const checks::design_result& d) {
    std::vector<std::string> out;
    for (const checks::designed_section& s : d.sections)
        out.push_back(std::to_string(s.row) + "/" + std::to_string(*s.section.thread) + " " +
                      (s.section.top.empty() ? "0" : s.section.top));
    return out;
}

// With buoyancy, 750 m of N80 under J55 at 2 250 m: the force in N80 peaks at 112,7 kN, but on
// the boundary node N80 carries the force in J55 above it, 15,2 kN more for J55's smaller area.
// A joint allowing 138 / 1,15 = 120 kN fails there.
calc::well_inputs floating_collapse_well() {
    calc::well_inputs in = well(3000, 3000);
    in.buoyancy = true;
    return in;
}
std::vector<checks::design_pipe> weak_joint_n80() {
    checks::design_pipe weak = pipe_of(rows_177[1], 1);
    weak.section.joint_strength = "138";
    return {pipe_of(rows_177[0], 0), weak, pipe_of(rows_177[1], 2)};
}

TEST(StringDesign, HandCases) {
    const struct {
        const char* name;
        calc::well_inputs in;
        std::vector<checks::design_pipe> pipes;
        double min_section;
        std::vector<std::string> expected;
    } cases[] = {
        // 20 MPa at the shoe and 672 kN at the wellhead: the lightest row, the first thread.
        {"one pipe suffices", well(2000, 2000), all_177(), 200, {"15/0 0"}},
        // J55 holds 22,55 MPa down to 2 255 m: N80 below the deepest top on the grid above it.
        {"collapse needs a heavier shoe",
         well(3000, 3000),
         all_177(),
         200,
         {"16/1 2250", "15/0 0"}},
        {"the shortest section moves the top",
         well(3000, 3000),
         all_177(),
         800,
         {"16/1 2200", "15/0 0"}},
        // 1 679 kN of J55 against its best thread's 1 628 / 1,15 kN: N80 from 784 m up, the
        // strongest J55 thread below in one section rather than three threads of equal weight.
        {"tension needs a stronger top", well(5000, 0), all_177(), 200, {"15/2 790", "16/1 0"}},
        // The weak joint comes first among equal weights, but only the buttress thread holds.
        {"the boundary carries the force above it",
         floating_collapse_well(),
         weak_joint_n80(),
         200,
         {"16/2 2250", "15/0 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        checks::design_request r = request(c.pipes);
        r.min_section = c.min_section;
        const checks::design_result d = checks::design_string(c.in, r);
        EXPECT_EQ(d.failure, "");
        EXPECT_EQ(layout(d), c.expected);
        // Each section weighs its length of pipe in air; the total is their sum.
        double total = 0;
        double bottom = calc::input_number(c.in.lower().depth);
        for (const checks::designed_section& s : d.sections) {
            const double top = calc::input_number(s.section.top);
            EXPECT_NEAR(s.weight,
                        calc::weight_in_air(calc::input_number(s.section.weight), bottom - top),
                        1e-9);
            total += s.weight;
            bottom = top;
        }
        EXPECT_NEAR(d.total_weight, total, 1e-9);
    }
}

TEST(StringDesign, GoverningCheckOfEachSection) {
    // J55 is stopped by collapse, 22,5 MPa against 22,55 at its bottom; N80 by collapse at the
    // shoe, 30 MPa against 37,3; tension is far off in both (1 040 kN against 1 098 at the top).
    const checks::design_result d = checks::design_string(well(3000, 3000), request(all_177()));
    ASSERT_EQ(d.sections.size(), 2u);
    const struct {
        double depth;
        double load;
    } expected[] = {{3000, 30}, {2250, 22.5}};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const checks::governing_check& g = d.sections[k].governing;
        EXPECT_EQ(g.tab, checks::result_tab::operation);
        EXPECT_EQ(g.kind, checks::check_kind::collapse);
        EXPECT_TRUE(g.with_factor);
        EXPECT_EQ(g.depth, expected[k].depth);
        EXPECT_NEAR(g.load, expected[k].load, 1e-9);
        EXPECT_EQ(g.required, 1.0); // КЗП 100 %
        // The other checks there say why the section is what it is: none is closer to failing.
        const auto relative = [](const checks::governing_check& c) {
            return c.strength / c.load / c.required;
        };
        // At the shoe nothing else carries load; 750 m above it the pipe hangs in tension.
        EXPECT_EQ(d.sections[k].others.empty(), k == 0);
        for (const checks::governing_check& other : d.sections[k].others) {
            EXPECT_EQ(other.depth, g.depth);
            EXPECT_GT(other.load, 0.0);
            EXPECT_GE(relative(other), relative(g));
            EXPECT_FALSE(other.tab == g.tab && other.kind == g.kind);
        }
    }
}

TEST(StringDesign, NoDesignSaysWhy) {
    // 0,04 MPa/m of formation pressure: 88,79 MPa, Q125's 98,66 at КЗП 90 %, is passed at 2 220 m.
    calc::well_inputs deep = well(3000, 3000);
    deep.gradient_table.set_cell(1, 1, "0");
    deep.gradient_table.set_cell(2, 1, "3000");
    deep.gradient_table.set_cell(3, 1, "0,04");
    deep.lower().kzp = "90";
    std::vector<checks::design_pipe> j55 = all_177();
    j55.resize(3);
    calc::well_inputs no_bottom = well(2000, 0);
    no_bottom.bottom_depth.clear();
    calc::well_inputs above_the_grid = well(0.9, 0);
    above_the_grid.lower().depth = "0,3";
    std::vector<checks::design_pipe> weightless = j55;
    for (checks::design_pipe& p : weightless)
        p.section.weight.clear();
    const struct {
        const char* name;
        calc::well_inputs in;
        std::vector<checks::design_pipe> pipes;
        std::string expected;
    } cases[] = {
        {"no pipe",
         well(2000, 0),
         {},
         "ОК низ: в каталоге нет труб подбора этого диаметра с выбранными резьбами"},
        {"no bottomhole", no_bottom, j55,
         "ОК низ: колонну не подобрать — не введена глубина забоя"},
        // The grid of a 0,9 m well is its one node at 0,9 m.
        {"string above the grid", above_the_grid, j55,
         "ОК низ: колонну не подобрать — выше глубины ОК низ нет ни одного узла расчета"},
        // Without a weight the tension check would not be made at all.
        {"pipes the checks cannot judge", well(2000, 0), weightless,
         "ОК низ: у труб подбора не хватает данных для проверок (прочности, веса 1 м или "
         "прочности на растяжение)"},
        {"collapse beyond every pipe", deep, all_177(),
         "ОК низ: ни одна труба подбора не выдерживает смятие с учетом КЗП на гл.z=2220 м "
         "(вкладка 4)"},
        // J55 in 5 000 m carries at most 1 628 / 1,15 kN: 4 216 m of it, so not the node at 784 m.
        {"tension beyond every string", well(5000, 0), j55,
         "ОК низ: ни одна колонна из труб подбора (не более 4 секций, каждая не короче 200 м) не "
         "выдерживает растяжение с учетом n3 на гл.z=784 м (вкладка 5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const checks::design_result d = checks::design_string(c.in, request(c.pipes));
        EXPECT_TRUE(d.sections.empty());
        EXPECT_EQ(d.failure, c.expected);
    }
}

// Whether the real checks of the well's cases pass the string with these sections.
bool passes(const calc::well_inputs& in, std::size_t string) {
    const checks::casing which =
        string == calc::upper_string ? checks::casing::upper : checks::casing::lower;
    calc::calc_state state;
    checks::no_chart sink;
    for (const checks::result_tab tab : checks::pressure_tabs(in, string)) {
        checks::calculate_tab(tab, in, state, sink);
        const checks::evaluation_outcome e = checks::evaluate_string(tab, which, in, state);
        if (e.missing || e.evaluation.over_strength || e.evaluation.over_allowed)
            return false;
    }
    for (const checks::result_tab tab : checks::factor_tabs(in, string)) {
        checks::calculate_tab(tab, in, state, sink);
        const checks::factor_outcome t =
            checks::evaluate_factor_check(checks::load_case_of(tab).check, which, in, state);
        if (t.missing || t.evaluation.over_strength || t.evaluation.over_allowed)
            return false;
    }
    return true;
}

// A small random well with three pipes whose strengths are scaled down so that collapse and
// tension both bite on a short string.
struct random_case {
    calc::well_inputs in;
    checks::design_request request;
};

random_case random_well(unsigned seed) {
    std::mt19937 rng(seed);
    const auto uniform = [&rng](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const double H = 1000 + 250 * pick(5);
    random_case c{well(H, uniform(0, H)), {}};
    calc::well_inputs& in = c.in;
    in.gradient_table.set_cell(1, 1, "0");
    in.gradient_table.set_cell(2, 1, calc::format_general(H));
    in.gradient_table.set_cell(3, 1, calc::format_general(uniform(0.008, 0.03), 4));
    in.slurries[0] = {calc::format_general(uniform(1.5, 2.0), 3),
                      calc::format_general(std::floor(uniform(0, H / 2))),
                      calc::format_general(std::floor(uniform(100, H / 2)))};
    in.buoyancy = seed % 3 != 0;
    in.tension_reduces_collapse = seed % 2 == 0;
    c.request.string = seed % 4 == 3 ? calc::upper_string : calc::lower_string;
    calc::casing_string& string = in.strings[c.request.string];
    string.depth = calc::format_general(H);
    string.kzp = calc::format_general(std::floor(uniform(80, 100)));
    string.tension_factor = seed % 5 == 0 ? "" : calc::format_general(uniform(1.0, 1.5), 3);
    std::vector<std::size_t> rows = {0, 1, 2, 3, 4, 5};
    std::shuffle(rows.begin(), rows.end(), rng);
    rows.resize(3);
    std::sort(rows.begin(), rows.end());
    for (const std::size_t r : rows) {
        checks::design_pipe p = pipe_of(rows_177[r], r == 0 ? pick(3) : 1 + pick(2));
        const double tension_scale = uniform(0.3, 1.0);
        for (std::string* value : {&p.section.joint_strength, &p.section.body_yield})
            *value = calc::format_general(calc::input_number(*value) * tension_scale, 5);
        p.section.collapse =
            calc::format_general(calc::input_number(p.section.collapse) * uniform(0.3, 1.0), 4);
        c.request.pipes.push_back(p);
    }
    // Half the wells check the pipes' stress too, some under a test plug, with the yield
    // strengths scaled down as the other strengths are.
    if (seed % 2 == 1) {
        in.cases_on = {"pressure_test", "gas_filled", "triaxial"};
        in.cases.test_pressure[c.request.string] =
            seed % 4 == 1 ? calc::format_general(std::floor(uniform(5, 40))) : "";
        in.cases.gas_density = "0,2";
        in.cases.triaxial_factor = calc::format_general(uniform(1.0, 1.5), 3);
        for (checks::design_pipe& p : c.request.pipes)
            p.section.yield_strength = calc::format_general(
                calc::input_number(p.section.yield_strength) * uniform(0.4, 1.0), 4);
    }
    // The office's rules: returns allowed in some wells, a crossover cost in some, a margin in
    // some of those whose collapse tension does not reduce (the exhaustive search takes the
    // margin off every strength, which would also weaken that reduction).
    c.request.no_returns = seed % 5 != 2;
    c.request.crossover_cost = seed % 3 == 2 ? std::floor(uniform(0, 80)) : 0.0;
    c.request.margin =
        !in.tension_reduces_collapse && seed % 4 != 1 ? std::floor(uniform(0, 15)) : 0.0;
    c.request.step = 250;
    c.request.max_sections = 3;
    c.request.min_section = pick(2) == 0 ? 250 : 500;
    return c;
}

// The cheapest passing design by trying every one: up to three sections, tops on the grid, its
// weight and the cost of its crossovers.
std::optional<double> lightest_by_search(const random_case& c) {
    const double H = calc::input_number(c.in.strings[c.request.string].depth);
    const double step = c.request.step;
    const double min = c.request.min_section;
    std::optional<double> lightest;
    // Tops from the shoe up, each at least the shortest section above the one below.
    std::vector<std::vector<double>> top_sets = {{}};
    for (double t1 = step; t1 < H; t1 += step) {
        if (H - t1 < min || t1 < min)
            continue;
        top_sets.push_back({t1});
        for (double t2 = step; t2 < t1; t2 += step) {
            if (t1 - t2 >= min && t2 >= min)
                top_sets.push_back({t1, t2});
        }
    }
    const std::size_t n = c.request.pipes.size();
    for (const std::vector<double>& tops : top_sets) {
        const std::size_t k = tops.size() + 1;
        std::size_t combos = 1;
        for (std::size_t i = 0; i < k; ++i)
            combos *= n;
        for (std::size_t code = 0; code < combos; ++code) {
            std::vector<calc::pipe_section> sections;
            std::vector<std::size_t> rows;
            double weight = c.request.crossover_cost * static_cast<double>(k - 1);
            double bottom = H;
            for (std::size_t i = 0, rest = code; i < k; ++i, rest /= n) {
                const checks::design_pipe& pipe = c.request.pipes[rest % n];
                rows.push_back(pipe.row);
                calc::pipe_section s = pipe.section;
                // The margin is the strengths' share the design may take.
                for (std::string* strength :
                     {&s.collapse, &s.burst, &s.joint_strength, &s.body_yield, &s.yield_strength})
                    *strength = calc::format_general(
                        calc::input_number(*strength) / (1 + c.request.margin / 100), 15);
                const double top = i < tops.size() ? tops[i] : 0.0;
                s.top = i < tops.size() ? calc::format_general(top) : "";
                weight += calc::weight_in_air(calc::input_number(s.weight), bottom - top);
                bottom = top;
                sections.push_back(s);
            }
            if (lightest && *lightest <= weight)
                continue;
            std::sort(rows.begin(), rows.end());
            if (c.request.no_returns && std::adjacent_find(rows.begin(), rows.end()) != rows.end())
                continue;
            calc::well_inputs in = c.in;
            in.strings[c.request.string].sections = sections;
            if (passes(in, c.request.string))
                lightest = weight;
        }
    }
    return lightest;
}

TEST(StringDesign, AgreesWithExhaustiveSearch) {
    int designed = 0;
    for (unsigned seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const random_case c = random_well(seed);
        const checks::design_result d = checks::design_string(c.in, c.request);
        const std::optional<double> lightest = lightest_by_search(c);
        ASSERT_EQ(d.sections.empty(), !lightest) << d.failure;
        if (!lightest)
            continue;
        ++designed;
        const double cost =
            d.total_weight + c.request.crossover_cost * static_cast<double>(d.sections.size() - 1);
        EXPECT_NEAR(cost, *lightest, 1e-6 * *lightest);
        std::vector<calc::pipe_section> sections;
        for (const checks::designed_section& s : d.sections)
            sections.push_back(s.section);
        calc::well_inputs in = c.in;
        in.strings[c.request.string].sections = sections;
        EXPECT_TRUE(passes(in, c.request.string));
    }
    // The cases must mostly have designs, or the agreement says little.
    EXPECT_GE(designed, 40);
}

// The search tells its progress without changing what it finds; seeds 1 and 5 test a plug, so
// each shoe bore has a search of its own.
TEST(StringDesign, ProgressLeavesTheDesignAsItIs) {
    for (const unsigned seed : {0u, 1u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const random_case c = random_well(seed);
        std::vector<double> shares;
        const checks::design_result told =
            checks::design_string(c.in, c.request, [&shares](double share) {
                shares.push_back(share);
                return true;
            });
        const checks::design_result plain = checks::design_string(c.in, c.request);
        EXPECT_EQ(layout(told), layout(plain));
        EXPECT_EQ(told.total_weight, plain.total_weight);
        EXPECT_EQ(told.failure, plain.failure);
        ASSERT_FALSE(shares.empty());
        EXPECT_GE(shares.front(), 0.0);
        EXPECT_EQ(std::adjacent_find(shares.begin(), shares.end(), std::greater_equal<>()),
                  shares.end());
        EXPECT_NEAR(shares.back(), 1.0, 1e-12);
    }
}

// A false answer stops the search where it stands: at once, or past half of it.
TEST(StringDesign, ProgressStopsTheSearch) {
    const random_case plugged = random_well(1);
    for (const double stop_at : {0.0, 0.5}) {
        SCOPED_TRACE(stop_at);
        std::vector<double> shares;
        const checks::design_result d =
            checks::design_string(plugged.in, plugged.request, [&](double share) {
                shares.push_back(share);
                return share < stop_at;
            });
        EXPECT_TRUE(d.sections.empty());
        EXPECT_EQ(d.total_weight, 0.0);
        EXPECT_EQ(d.failure, "ОК низ: подбор отменен");
        ASSERT_FALSE(shares.empty());
        // No share after the one answered false.
        EXPECT_GE(shares.back(), stop_at);
        EXPECT_EQ(std::count_if(shares.begin(), shares.end(),
                                [stop_at](double share) { return share >= stop_at; }),
                  1);
    }
}

} // namespace
