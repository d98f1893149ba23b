#include "checks/design_verification.h"

#include "calc/number_format.h"
#include "calc/string_sections.h"
#include "calc/triaxial.h"
#include "checks/load_case.h"
#include "checks/strength_check.h"
#include "checks/tab_run.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace checks {
namespace {

// The first node over a limit, as the record of that check would name it.
std::optional<std::string> exceedance(const design_check& check, std::optional<std::size_t> over,
                                      const calc::calc_state& state) {
    if (!over)
        return std::nullopt;
    return check_at_depth(check, state.depth_mas[*over]);
}

std::string not_made(result_tab tab) {
    return "проверка вкладки " + calc::format_general(tab_number(tab)) + " не выполнена";
}

} // namespace

calc::well_inputs with_sections(const calc::well_inputs& in, std::size_t string,
                                const std::vector<calc::pipe_section>& sections) {
    calc::well_inputs out = in;
    out.strings.at(string).sections = sections;
    return out;
}

std::optional<std::string> real_check_failure(const calc::well_inputs& in, std::size_t string) {
    calc::calc_state state;
    no_chart sink;
    for (const result_tab tab : pressure_tabs(in, string)) {
        calculate_tab(tab, in, state, sink);
        const evaluation_outcome outcome = evaluate_string(tab, casing_of(string), in, state);
        if (outcome.missing)
            return not_made(tab);
        const check_kind kind = load_case_of(tab).check;
        for (const bool reduced : {false, true}) {
            const auto over =
                reduced ? outcome.evaluation.over_allowed : outcome.evaluation.over_strength;
            if (auto found = exceedance({tab, kind, reduced}, over, state))
                return found;
        }
    }
    for (const result_tab tab : factor_tabs(in, string)) {
        calculate_tab(tab, in, state, sink);
        const check_kind kind = load_case_of(tab).check;
        const factor_outcome outcome = evaluate_factor_check(kind, casing_of(string), in, state);
        if (outcome.missing)
            return not_made(tab);
        for (const bool reduced : {false, true}) {
            const auto over =
                reduced ? outcome.evaluation.over_allowed : outcome.evaluation.over_strength;
            if (auto found = exceedance({tab, kind, reduced}, over, state))
                return found;
        }
    }
    return std::nullopt;
}

std::vector<section_checks> governing_checks(const calc::well_inputs& in,
                                             const design_loads& loads) {
    calc::calc_state state;
    no_chart sink;
    calculate_tab(tension_case().tab, in, state, sink);
    const std::vector<double>& force = state.axial_mas[loads.string];
    const calc::section_layout layout = calc::layout_of(in, loads.string);
    const std::vector<calc::pipe_section>& sections = in.strings[loads.string].sections;
    const double bore = calc::shoe_bore(in, loads.string);
    // Each check at a node as the design states it: the strength before its factor, the load,
    // and the factor it requires.
    struct stated_check {
        governing_check check;
        double limit;
    };
    const auto stated = [&](std::size_t k, std::size_t i) {
        std::vector<stated_check> out;
        double strength = 0; // of the plain comparison, which the reduced one follows
        for (const comparison& c : comparisons_at(loads, sections[k], i, force[i], bore, 1.0)) {
            if (!c.check.with_factor)
                strength = c.limit;
            out.push_back({{c.check.tab, c.check.kind, c.check.with_factor, loads.z[i],
                            strength / c.limit, strength, c.load},
                           c.limit});
        }
        return out;
    };
    std::vector<section_checks> out(sections.size());
    std::vector<std::optional<std::size_t>> node(sections.size());
    // The largest share of its limit a load takes at a node: Кз ÷ the required factor is its
    // inverse, so the largest share is the smallest relative factor.
    std::vector<double> share(sections.size(), -std::numeric_limits<double>::infinity());
    // Each node counts for the sections it lies in: both of a boundary's.
    calc::for_each_node(layout, loads.z, [&](std::size_t i, std::size_t lower, std::size_t upper) {
        for (const std::size_t k : {lower, upper}) {
            for (const auto& [check, limit] : stated(k, i)) {
                governing_check& g = out[k].governing;
                const double taken = check.load / limit;
                // Of a plain and a reduced check that take as much (КЗП 100 %), the reduced.
                const bool same_check_reduced = taken == share[k] && check.with_factor &&
                                                !g.with_factor && g.tab == check.tab &&
                                                g.depth == check.depth;
                if (!(limit > 0.0) || !std::isfinite(taken) ||
                    !(taken > share[k] || same_check_reduced))
                    continue;
                share[k] = taken;
                g = check;
                node[k] = i;
            }
        }
        return true;
    });
    for (std::size_t k = 0; k < sections.size(); ++k) {
        if (!node[k])
            continue;
        const governing_check& g = out[k].governing;
        std::vector<double> taken; // of each of the others, the share of its limit
        for (const stated_check& at_node : stated(k, *node[k])) {
            const governing_check& check = at_node.check;
            const double limit = at_node.limit;
            // The reduced comparison of each check with a load; tension without n3 has only
            // the plain one. The triaxial check, made once per case, is stated at its worst.
            const bool stated_one =
                check.with_factor || (check.kind == check_kind::tension && !loads.n3);
            const auto same = [&check](const governing_check& other) {
                return other.tab == check.tab && other.kind == check.kind &&
                       other.with_factor == check.with_factor;
            };
            if (!stated_one || same(g) || !(check.load > 0.0) || !(limit > 0.0))
                continue;
            std::vector<governing_check>& others = out[k].others;
            const auto known = std::find_if(others.begin(), others.end(), same);
            const double share_taken = check.load / limit;
            if (known == others.end()) {
                others.push_back(check);
                taken.push_back(share_taken);
            } else if (share_taken > taken[static_cast<std::size_t>(known - others.begin())]) {
                taken[static_cast<std::size_t>(known - others.begin())] = share_taken;
                *known = check;
            }
        }
    }
    return out;
}

} // namespace checks
