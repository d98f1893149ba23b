#include "checks/strength_summary.h"

#include "calc/base_profile.h"
#include "calc/number_format.h"
#include "calc/strength_limit.h"
#include "calc/string_sections.h"
#include "checks/load_case.h"
#include "checks/strength_check.h"

#include <algorithm>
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

// The governing node's load, depth, strength and section into the row; the node, if any.
std::optional<std::size_t> put_governing(summary_row& row, const std::vector<double>& load,
                                         const calc::node_values& strength,
                                         const calc::calc_state& state) {
    const std::optional<std::size_t> g = governing_node(load, strength.value);
    row.has_load = g.has_value();
    if (!g)
        return g;
    row.largest_load = load[*g];
    row.load_depth = state.depth_mas[*g];
    row.limit = strength.value[*g];
    row.section = static_cast<int>(strength.section[*g]) + 1;
    return g;
}

// The depths of the first and last node over the allowed load into the row.
void put_exceedance(summary_row& row, std::optional<std::size_t> first,
                    std::optional<std::size_t> last, const calc::calc_state& state) {
    row.exceeded = first.has_value();
    if (first && last) {
        row.first_over_depth = state.depth_mas[*first];
        row.last_over_depth = state.depth_mas[*last];
    }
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

// "Смятие ОК низ": the check and the string, as a summary row names them.
std::string evaluation_name(check_kind check, casing string) {
    const char* what = check == check_kind::burst      ? "Разрыв "
                       : check == check_kind::collapse ? "Смятие "
                       : check == check_kind::tension  ? "Растяжение "
                                                       : "Трехосная проверка ";
    return what + std::string(calc::string_name(string == casing::lower ? calc::lower_string
                                                                        : calc::upper_string));
}

summary_row evaluate(result_tab tab, casing string, const calc::well_inputs& in,
                     const calc::calc_state& state) {
    summary_row row;
    row.tab = tab;
    row.kind = load_case_of(tab).check;
    row.string = string;
    row.evaluation = evaluation_name(row.kind, string);
    const evaluation_outcome outcome = evaluate_string(tab, string, in, state);
    if (outcome.missing) {
        row.missing = missing_reason(*outcome.missing);
        return row;
    }
    const strength_evaluation& e = outcome.evaluation;
    row.limit = e.strength;
    row.kzp = e.kzp;
    row.several_sections = e.several_sections;
    const std::optional<std::size_t> g =
        put_governing(row, checked_load(tab, string, state), e.by_node, state);
    if (g)
        row.allowed = e.allowed_at(*g);
    put_exceedance(row, e.over_allowed, e.last_over_allowed, state);
    return row;
}

// A row of a check against a strength divided by a design factor: the axial force against Q / n3,
// σэкв against σт / n4.
summary_row factor_row(result_tab tab, casing string, const calc::well_inputs& in,
                       const calc::calc_state& state) {
    summary_row row;
    row.tab = tab;
    row.kind = load_case_of(tab).check;
    row.string = string;
    row.evaluation = evaluation_name(row.kind, string);
    const factor_outcome outcome = evaluate_factor_check(row.kind, string, in, state);
    if (outcome.missing) {
        row.missing = missing_reason(*outcome.missing);
        return row;
    }
    const factor_evaluation& e = outcome.evaluation;
    // The row is the check against the allowed load, which needs the factor.
    if (!e.factor) {
        row.missing = "не выполнена: не указан запас n3";
        return row;
    }
    row.several_sections = e.several_sections;
    const std::optional<std::size_t> g =
        put_governing(row, factor_check_load(row.kind, string, state), e.strength, state);
    if (g)
        row.allowed = e.allowed_at(*g);
    row.kzp = *e.factor;
    put_exceedance(row, e.over_allowed, e.last_over_allowed, state);
    return row;
}

// The gauge reading of the row in use against 80 % of the BOP test pressure, as the general
// tab's check compares them: made only for a reading above 0 and a given test pressure.
summary_row gauge_row(result_tab tab, const calc::well_inputs& in) {
    summary_row row;
    row.tab = tab;
    row.kind = check_kind::gauge;
    row.evaluation = "Манометр и опрессовка ПВО";
    row.kzp = 80;
    if (!in.gauge_row_checked) {
        row.missing = "не выполнена: строка манометра не используется";
        return row;
    }
    if (in.gauge_row.empty()) {
        row.missing = "не выполнена: не указан номер строки манометра";
        return row;
    }
    const int r = calc::named_gauge_row(in);
    const std::string& reading = in.gauge_table.cell(calc::col_gauge_reading, r);
    if (r <= 0 || calc::is_blank_cell(reading)) {
        row.missing = "не выполнена: нет показания манометра в строке №" + calc::format_general(r);
        return row;
    }
    const double g = calc::read_cell(in.gauge_table, &calc::well_inputs::gauge_table,
                                     calc::col_gauge_reading, r);
    if (in.bop_test_pressure.empty()) {
        row.missing = "не выполнена: нет давления опрессовки ПВО";
        return row;
    }
    if (!(g > 0)) {
        row.missing = "не выполнена: показание манометра не больше 0";
        return row;
    }
    row.limit = calc::read_input(in, calc::input_field::bop_test_pressure);
    row.allowed = calc::gauge_limit(row.limit);
    row.has_load = true;
    row.largest_load = g;
    row.exceeded = g > row.allowed;
    return row;
}

bool positive(double value) {
    return value > 0.0 && std::isfinite(value);
}

} // namespace

std::optional<std::size_t> governing_node(const std::vector<double>& load,
                                          const std::vector<double>& strength) {
    std::optional<std::size_t> g;
    for (std::size_t i = 0; i < load.size() && i < strength.size(); ++i) {
        // Only a load above 0 strains the pipe: where tension leaves no strength, a node
        // without load would otherwise outrank every node that has one.
        if (!(load[i] > 0.0))
            continue;
        if (!g || governs_over(load[i], strength[i], load[*g], strength[*g]))
            g = i;
    }
    return g;
}

std::optional<double> design_factor(double strength, double load) {
    if (!positive(load) || !positive(strength))
        return std::nullopt;
    return strength / load;
}

std::optional<double> design_factor(const summary_row& row) {
    if (!row.missing.empty() || !row.has_load)
        return std::nullopt;
    return design_factor(row.limit, row.largest_load);
}

std::optional<double> utilisation(const summary_row& row) {
    if (!row.missing.empty() || !row.has_load || !positive(row.allowed))
        return std::nullopt;
    return row.largest_load / row.allowed * 100.0;
}

const summary_row* governing_row(const std::vector<summary_row>& rows) {
    const bool any_exceeded =
        std::any_of(rows.begin(), rows.end(), [](const summary_row& r) { return r.exceeded; });
    // A load above 0 against a strength not above 0: no factor, and worse than any.
    const auto unbounded = [](const summary_row& r) {
        return r.exceeded && r.has_load && positive(r.largest_load) && !positive(r.limit);
    };
    const summary_row* governing = nullptr;
    for (const summary_row& row : rows) {
        if (any_exceeded != row.exceeded || !(design_factor(row) || unbounded(row)))
            continue;
        if (!governing || (!unbounded(*governing) &&
                           (unbounded(row) || *design_factor(row) < *design_factor(*governing))))
            governing = &row;
    }
    return governing;
}

const char* check_name(check_kind check) {
    return check == check_kind::burst      ? "разрыв"
           : check == check_kind::collapse ? "смятие"
           : check == check_kind::triaxial ? "трехосная проверка"
                                           : "растяжение";
}

const char* load_case_name(result_tab tab) {
    return load_case_of(tab).summary_name;
}

std::vector<summary_row> strength_summary(const calc::well_inputs& in,
                                          const calc::calc_state& state) {
    std::vector<summary_row> rows;
    for (const result_tab tab : cases_of(in)) {
        const load_case& c = load_case_of(tab);
        if (c.check == check_kind::gauge)
            rows.push_back(gauge_row(tab, in));
        for (const casing string : strings_checked(c, in)) {
            rows.push_back(is_pressure_case(c) ? evaluate(tab, string, in, state)
                                               : factor_row(tab, string, in, state));
        }
    }
    return rows;
}

} // namespace checks
