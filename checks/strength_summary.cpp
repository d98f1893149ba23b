#include "checks/strength_summary.h"

#include "calc/string_sections.h"
#include "checks/strength_check.h"

#include <cmath>

namespace checks {
namespace {

bool without_strength(double strength) {
    return !(strength > 0.0 && std::isfinite(strength));
}

// Whether node i, met after node g, takes over as the governing node. Equal strengths compare
// the loads themselves: no rounding of the ratios can then move the node off the largest load.
bool governs_over(double load_i, double strength_i, double load_g, double strength_g) {
    if (strength_i == strength_g)
        return load_i > load_g;
    if (without_strength(strength_g))
        return false;
    if (without_strength(strength_i))
        return true;
    return load_i / strength_i > load_g / strength_g;
}

// The governing node of a load against the strength at the nodes down to the string's depth; a
// node whose load is not a number does not count.
std::optional<std::size_t> governing_node(const std::vector<double>& load,
                                          const std::vector<double>& strength) {
    std::optional<std::size_t> g;
    for (std::size_t i = 0; i < load.size() && i < strength.size(); ++i) {
        if (std::isnan(load[i]))
            continue;
        if (!g || governs_over(load[i], strength[i], load[*g], strength[*g]))
            g = i;
    }
    return g;
}

// The governing node's load, depth, strength and section into the row.
void put_governing(summary_row& row, const std::vector<double>& load,
                   const calc::node_values& strength, const calc::calc_state& state) {
    const std::optional<std::size_t> g = governing_node(load, strength.value);
    row.has_load = g.has_value();
    if (!g)
        return;
    row.largest_load = load[*g];
    row.load_depth = state.depth_mas[*g];
    row.limit = strength.value[*g];
    row.section = static_cast<int>(strength.section[*g]) + 1;
}

const char* missing_reason(not_evaluated why) {
    switch (why) {
    case not_evaluated::no_result:
        return "не выполнена: нет расчета";
    case not_evaluated::no_strength:
        return "не выполнена: нет предела прочности";
    case not_evaluated::no_weight:
        return "не выполнена: нет веса 1 м";
    case not_evaluated::no_depth:
        break;
    }
    return "не выполнена: нет глубины колонны";
}

summary_row evaluate(result_tab tab, casing string, const char* evaluation,
                     const calc::well_inputs& in, const calc::calc_state& state) {
    summary_row row;
    row.tab = tab;
    row.evaluation = evaluation;
    const evaluation_outcome outcome = evaluate_string(tab, string, in, state);
    if (outcome.missing) {
        row.missing = missing_reason(*outcome.missing);
        return row;
    }
    const strength_evaluation& e = outcome.evaluation;
    row.limit = e.strength;
    row.kzp = e.kzp;
    row.several_sections = e.several_sections;
    put_governing(row, checked_load(tab, state), e.by_node, state);
    row.exceeded = e.over_allowed.has_value();
    return row;
}

summary_row tension_row(casing string, const char* evaluation, const calc::well_inputs& in,
                        const calc::calc_state& state) {
    summary_row row;
    row.tab = result_tab::tension;
    row.evaluation = evaluation;
    const tension_outcome outcome = evaluate_tension(string, in, state);
    if (outcome.missing) {
        row.missing = missing_reason(*outcome.missing);
        return row;
    }
    const tension_evaluation& e = outcome.evaluation;
    row.several_sections = e.several_sections;
    put_governing(
        row, state.axial_mas[string == casing::lower ? calc::lower_string : calc::upper_string],
        e.strength, state);
    row.kzp = e.n3.value_or(0.0);
    row.exceeded = e.over_allowed.has_value();
    return row;
}

} // namespace

std::vector<summary_row> strength_summary(const calc::well_inputs& in,
                                          const calc::calc_state& state) {
    return {
        evaluate(result_tab::upper, casing::upper, "Разрыв ОК верх", in, state),
        evaluate(result_tab::cementing, casing::upper, "Смятие ОК верх", in, state),
        evaluate(result_tab::cementing, casing::lower, "Смятие ОК низ", in, state),
        evaluate(result_tab::operation, casing::upper, "Смятие ОК верх", in, state),
        evaluate(result_tab::operation, casing::lower, "Смятие ОК низ", in, state),
        tension_row(casing::upper, "Растяжение ОК верх", in, state),
        tension_row(casing::lower, "Растяжение ОК низ", in, state),
    };
}

} // namespace checks
