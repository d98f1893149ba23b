#include "checks/strength_summary.h"

#include "calc/axial.h"
#include "calc/section_strength.h"
#include "checks/strength_check.h"

#include <algorithm>

namespace checks {
namespace {

const char* missing_reason(not_evaluated why) {
    switch (why) {
    case not_evaluated::no_result:
        return "не выполнена: нет расчета";
    case not_evaluated::no_strength:
        return "не выполнена: нет предела прочности";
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
    row.limit = e.strength_deciding(std::nullopt);
    row.kzp = e.kzp;
    row.has_load = e.largest.has_value();
    if (e.largest) {
        row.largest_load = checked_load(tab, state)[*e.largest];
        row.load_depth = state.depth_mas[*e.largest];
    }
    row.exceeded = e.over_allowed.has_value();
    return row;
}

summary_row tension_row(casing string, const char* evaluation, const calc::well_inputs& in,
                        const calc::calc_state& state) {
    summary_row row;
    row.tab = result_tab::tension;
    row.evaluation = evaluation;
    const std::size_t index = string == casing::lower ? calc::lower_string : calc::upper_string;
    const calc::casing_string& s = in.strings[index];
    const std::vector<double>& force = state.axial_mas[index];
    if (force.empty() && !s.depth.empty())
        row.missing = missing_reason(not_evaluated::no_result);
    else if (!calc::has_tension_strength(in, index))
        row.missing = missing_reason(not_evaluated::no_strength);
    else if (s.depth.empty())
        row.missing = missing_reason(not_evaluated::no_depth);
    else if (std::any_of(s.sections.begin(), s.sections.end(),
                         [](const calc::pipe_section& pipe) { return pipe.weight.empty(); }))
        row.missing = "не выполнена: нет веса 1 м";
    if (!row.missing.empty())
        return row;
    const calc::node_values Q =
        calc::strength_at_nodes(in, index, calc::strength_kind::tension, state);
    const calc::input_field n3_field = calc::fields_of(index).tension_factor;
    const bool has_n3 = !s.tension_factor.empty();
    row.kzp = has_n3 ? calc::read_input(in, n3_field) : 0.0;
    row.limit = Q.value.empty() ? 0.0 : Q.value.front();
    for (std::size_t i = 0; i < force.size() && i < Q.value.size(); ++i) {
        if (!row.has_load || force[i] > row.largest_load) {
            row.has_load = true;
            row.largest_load = force[i];
            row.load_depth = state.depth_mas[i];
            row.limit = Q.value[i];
        }
        row.exceeded |= force[i] > (has_n3 ? Q.value[i] / row.kzp : Q.value[i]);
    }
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
