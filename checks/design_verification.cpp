#include "checks/design_verification.h"

#include "calc/number_format.h"
#include "calc/string_sections.h"
#include "calc/triaxial.h"
#include "checks/load_case.h"
#include "checks/strength_check.h"
#include "checks/tab_run.h"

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

std::vector<governing_check> governing_checks(const calc::well_inputs& in,
                                              const design_loads& loads) {
    calc::calc_state state;
    no_chart sink;
    calculate_tab(tension_case().tab, in, state, sink);
    const std::vector<double>& force = state.axial_mas[loads.string];
    const calc::section_layout layout = calc::layout_of(in, loads.string);
    const std::vector<calc::pipe_section>& sections = in.strings[loads.string].sections;
    const double bore = calc::shoe_bore(in, loads.string);
    std::vector<governing_check> out(sections.size());
    // The largest share of its limit a load takes at a node: Кз ÷ the required factor is its
    // inverse, so the largest share is the smallest relative factor.
    std::vector<double> share(sections.size(), -std::numeric_limits<double>::infinity());
    // Each node counts for the sections it lies in: both of a boundary's.
    calc::for_each_node(layout, loads.z, [&](std::size_t i, std::size_t lower, std::size_t upper) {
        for (const std::size_t k : {lower, upper}) {
            double strength = 0; // of the plain comparison, which the reduced one follows
            for (const comparison& c : comparisons_at(loads, sections[k], i, force[i], bore, 1.0)) {
                if (!c.check.with_factor)
                    strength = c.limit;
                const double taken = c.load / c.limit;
                // Of a plain and a reduced check that take as much (КЗП 100 %), the reduced.
                const bool same_check_reduced = taken == share[k] && c.check.with_factor &&
                                                !out[k].with_factor && out[k].tab == c.check.tab &&
                                                out[k].depth == loads.z[i];
                if (!(c.limit > 0.0) || !std::isfinite(taken) ||
                    !(taken > share[k] || same_check_reduced))
                    continue;
                share[k] = taken;
                out[k] = {c.check.tab, c.check.kind,       c.check.with_factor,
                          loads.z[i],  strength / c.limit, strength,
                          c.load};
            }
        }
        return true;
    });
    return out;
}

} // namespace checks
