#include "checks/strength_summary.h"

#include "calc/string_sections.h"
#include "checks/strength_check.h"

namespace checks {
namespace {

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
    const tension_outcome outcome = evaluate_tension(string, in, state);
    if (outcome.missing) {
        row.missing = missing_reason(*outcome.missing);
        return row;
    }
    const tension_evaluation& e = outcome.evaluation;
    const std::size_t largest = *e.largest;
    row.has_load = true;
    row.largest_load =
        state.axial_mas[string == casing::lower ? calc::lower_string : calc::upper_string][largest];
    row.load_depth = state.depth_mas[largest];
    row.limit = e.strength.value[largest];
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
