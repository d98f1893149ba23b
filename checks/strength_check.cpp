#include "checks/strength_check.h"

#include "calc/axial.h"
#include "calc/base_profile.h"
#include "calc/input_number.h"
#include "calc/section_strength.h"
#include "calc/strength_limit.h"

namespace checks {
namespace {

check_record record_of(check_kind kind, notice about = notice::none) {
    check_record r;
    r.kind = kind;
    r.about = about;
    return r;
}

struct record_lists {
    std::vector<check_record> critical;
    std::vector<check_record> warnings;

    void missing_if(bool condition, notice about) {
        if (condition)
            critical.push_back(record_of(check_kind::missing_input, about));
    }
    void warning_if(bool condition, notice about) {
        if (condition)
            warnings.push_back(record_of(check_kind::warning, about));
    }
};

// The fields holding a string's strength, КЗП and depth: burst of the upper string on the
// upper tab, collapse of either string on the cementing and operation tabs.
struct string_limits {
    calc::input_field strength;
    calc::input_field kzp;
    calc::input_field depth;
};

string_limits limits_of(result_tab tab, casing string) {
    using f = calc::input_field;
    if (string == casing::lower)
        return {f::lower_collapse, f::lower_kzp, f::lower_depth};
    return {tab == result_tab::upper ? f::upper_burst : f::upper_collapse, f::upper_kzp,
            f::upper_depth};
}

std::size_t index_of(casing string) {
    return string == casing::lower ? calc::lower_string : calc::upper_string;
}

// The fields a string's tension check reads.
struct tension_fields {
    calc::input_field depth;
    calc::input_field weight;
    calc::input_field tension_factor;
    notice no_weight;
    notice no_strength;
    notice no_tension_factor;
};

tension_fields tension_fields_of(casing string) {
    using f = calc::input_field;
    if (string == casing::lower)
        return {f::lower_depth,
                f::lower_weight,
                f::lower_tension_factor,
                notice::lower_weight,
                notice::lower_tension_strength,
                notice::lower_tension_factor};
    return {f::upper_depth,
            f::upper_weight,
            f::upper_tension_factor,
            notice::upper_weight,
            notice::upper_tension_strength,
            notice::upper_tension_factor};
}

// The string ends above the first node of the grid laid by the run, so it has no node to
// check, and its force no value, as the pressure tabs find no node down to it.
bool above_the_grid(const calc::well_inputs& in, calc::input_field depth,
                    const calc::calc_state& state) {
    return !state.depth_mas.empty() && calc::read_input(in, depth) < state.depth_mas.front();
}

bool has_tension_strength(const calc::well_inputs& in, casing string) {
    return calc::has_tension_strength(in, index_of(string));
}

// Some section of the string leaves the given pipe field empty.
bool any_section_without(const calc::well_inputs& in, casing string, calc::input_field field) {
    for (std::size_t k = 0; k < in.strings[index_of(string)].sections.size(); ++k) {
        if (calc::text_of(in, field, k).empty())
            return true;
    }
    return false;
}

// The axial force against the tension strength Q, then against Q / n3 when n3 is given.
void check_tension(casing string, const calc::well_inputs& in, const calc::calc_state& state,
                   record_lists& lists) {
    const tension_outcome outcome = evaluate_tension(string, in, state);
    if (outcome.missing)
        return;
    const tension_evaluation& e = outcome.evaluation;
    const std::vector<double>& force = state.axial_mas[index_of(string)];
    const auto record = [&](bool with_n3, std::optional<std::size_t> over) {
        // Decided at the first node over the limit, else at the largest force; a string above
        // the first node of the grid has neither and is not exceeded.
        const std::optional<std::size_t> node = over ? over : e.largest;
        check_record r = record_of(check_kind::tension);
        r.string = string;
        r.with_kzp = with_n3;
        r.several_sections = e.several_sections;
        r.section = 1;
        if (node) {
            r.limit = with_n3 ? e.allowed_at(*node) : e.strength.value[*node];
            r.section = static_cast<int>(e.strength.section[*node]) + 1;
        }
        r.exceeded = over.has_value();
        if (over) {
            r.depth = state.depth_mas[*over];
            r.value = force[*over];
        }
        lists.critical.push_back(r);
    };
    record(false, e.over_strength);
    if (e.n3)
        record(true, e.over_allowed);
}

void check_tension_tab(const calc::well_inputs& in, const calc::calc_state& state,
                       record_lists& lists) {
    const tension_fields upper = tension_fields_of(casing::upper);
    const tension_fields lower = tension_fields_of(casing::lower);
    lists.missing_if(!in.upper().lowest().pipe, notice::upper_string);
    lists.missing_if(!in.lower().lowest().pipe, notice::lower_string);
    lists.missing_if(in.upper().depth.empty(), notice::upper_depth);
    lists.missing_if(in.lower().depth.empty(), notice::lower_depth);
    lists.missing_if(any_section_without(in, casing::upper, upper.weight), upper.no_weight);
    lists.missing_if(any_section_without(in, casing::lower, lower.weight), lower.no_weight);
    lists.missing_if(!has_tension_strength(in, casing::upper), upper.no_strength);
    lists.missing_if(!has_tension_strength(in, casing::lower), lower.no_strength);
    // Without n3 the check against Q / n3 is not made: a missing input, not a warning.
    lists.missing_if(in.upper().tension_factor.empty(), upper.no_tension_factor);
    lists.missing_if(in.lower().tension_factor.empty(), lower.no_tension_factor);
    check_tension(casing::upper, in, state, lists);
    check_tension(casing::lower, in, state, lists);
    lists.warning_if(in.buoyancy && in.fluid_density.empty(), notice::fluid_density);
}

// A ticked gauge row the calculation cannot take would be left out of the profile without a
// word, and every check would run on a profile the user did not mean.
void check_gauge_row(const calc::well_inputs& in, record_lists& lists) {
    if (!in.gauge_row_checked)
        return;
    if (in.gauge_row.empty()) {
        lists.missing_if(true, notice::gauge_row_number);
        return;
    }
    const int r = calc::named_gauge_row(in);
    if (r > 0 && calc::gauge_row_in_use(in) == r)
        return;
    const bool in_table = r > 0 && r < in.gauge_table.row_count();
    check_record missing =
        record_of(check_kind::missing_input,
                  in_table ? notice::gauge_row_incomplete : notice::gauge_row_absent);
    missing.gauge_row = r;
    lists.critical.push_back(missing);
}

void check_gauge(const calc::well_inputs& in, record_lists& lists) {
    check_gauge_row(in, lists);
    const int r = calc::named_gauge_row(in);
    const std::string& gauge_text = in.gauge_table.cell(calc::col_gauge_reading, r);
    if (r <= 0 || calc::is_blank_cell(gauge_text))
        return;
    const double g = calc::read_cell(in.gauge_table, &calc::well_inputs::gauge_table,
                                     calc::col_gauge_reading, r);
    lists.warning_if(g < 0, notice::negative_gauge);
    lists.warning_if(in.bop_test_pressure.empty() && in.bop_line_checked, notice::bop_pressure);
    lists.missing_if(in.bop_test_pressure.empty() && g > 0, notice::gauge_bop_pressure);
    if (!in.bop_test_pressure.empty() && g > 0) {
        const double L =
            calc::gauge_limit(calc::read_input(in, calc::input_field::bop_test_pressure));
        check_record gauge = record_of(check_kind::gauge);
        gauge.limit = L;
        gauge.value = g;
        gauge.exceeded = g > L;
        lists.critical.push_back(gauge);
    }
}

// A warning about each section of the string that leaves the field empty, naming the section
// when the string has several.
void warn_of_sections_without(const calc::well_inputs& in, casing string, calc::input_field field,
                              notice about, record_lists& lists) {
    const std::size_t count = in.strings[index_of(string)].sections.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (!calc::text_of(in, field, k).empty())
            continue;
        check_record r = record_of(check_kind::warning, about);
        r.string = string;
        r.section = static_cast<int>(k) + 1;
        r.several_sections = count > 1;
        lists.warnings.push_back(r);
    }
}

// Where tension reduces collapse: a section without σт is not reduced, and one without weight
// leaves its weight out of the force that reduces every section above its bottom.
void warn_of_collapse_reduction(const calc::well_inputs& in, record_lists& lists) {
    using f = calc::input_field;
    warn_of_sections_without(in, casing::upper, f::upper_yield_strength,
                             notice::upper_yield_strength, lists);
    warn_of_sections_without(in, casing::lower, f::lower_yield_strength,
                             notice::lower_yield_strength, lists);
    if (calc::collapse_reduced_by_tension(in, calc::upper_string))
        warn_of_sections_without(in, casing::upper, f::upper_weight, notice::upper_weight_collapse,
                                 lists);
    if (calc::collapse_reduced_by_tension(in, calc::lower_string))
        warn_of_sections_without(in, casing::lower, f::lower_weight, notice::lower_weight_collapse,
                                 lists);
}

// Two records for one string: against S, then against S reduced by КЗП.
void check_string(result_tab tab, casing string, const calc::well_inputs& in,
                  const calc::calc_state& state, record_lists& lists) {
    const evaluation_outcome outcome = evaluate_string(tab, string, in, state);
    if (outcome.missing)
        return;
    const strength_evaluation& e = outcome.evaluation;
    const std::vector<double>& load = checked_load(tab, state);
    const auto record = [&](bool with_kzp, std::optional<std::size_t> node) {
        const double strength = e.strength_deciding(node);
        check_record r =
            record_of(tab == result_tab::upper ? check_kind::burst : check_kind::collapse);
        r.string = string;
        r.with_kzp = with_kzp;
        r.limit = with_kzp ? calc::reduced_strength(strength, e.kzp) : strength;
        r.exceeded = node.has_value();
        r.section = e.section_deciding(node);
        r.several_sections = e.several_sections;
        if (node) {
            r.depth = state.depth_mas[*node];
            r.value = load[*node];
        }
        return r;
    };
    const check_record plain = record(false, e.over_strength);
    const check_record reduced = record(true, e.over_allowed);
    // Exceedances first, as the memo has always listed them.
    for (const check_record* r : {&plain, &reduced}) {
        if (r->exceeded)
            lists.critical.push_back(*r);
    }
    for (const check_record* r : {&plain, &reduced}) {
        if (!r->exceeded)
            lists.critical.push_back(*r);
    }
}

} // namespace

double strength_evaluation::strength_at(std::size_t node) const {
    return node < by_node.value.size() ? by_node.value[node] : strength;
}

double strength_evaluation::allowed_at(std::size_t node) const {
    return calc::reduced_strength(strength_at(node), kzp);
}

std::optional<std::size_t> strength_evaluation::deciding(std::optional<std::size_t> over) const {
    return over ? over : largest;
}

double strength_evaluation::strength_deciding(std::optional<std::size_t> over) const {
    const std::optional<std::size_t> node = deciding(over);
    return node ? strength_at(*node) : strength;
}

int strength_evaluation::section_deciding(std::optional<std::size_t> over) const {
    const std::optional<std::size_t> node = deciding(over);
    const bool on_string = node && *node < by_node.section.size();
    return on_string ? static_cast<int>(by_node.section[*node]) + 1 : 1;
}

double tension_evaluation::allowed_at(std::size_t node) const {
    return n3 ? strength.value[node] / *n3 : strength.value[node];
}

tension_outcome evaluate_tension(casing string, const calc::well_inputs& in,
                                 const calc::calc_state& state) {
    const tension_fields f = tension_fields_of(string);
    const std::vector<double>& force = state.axial_mas[index_of(string)];
    tension_outcome outcome;
    if (calc::text_of(in, f.depth).empty())
        outcome.missing = not_evaluated::no_depth;
    else if (force.empty() && !above_the_grid(in, f.depth, state))
        outcome.missing = not_evaluated::no_result;
    else if (!has_tension_strength(in, string))
        outcome.missing = not_evaluated::no_strength;
    else if (any_section_without(in, string, f.weight))
        outcome.missing = not_evaluated::no_weight;
    if (outcome.missing)
        return outcome;
    tension_evaluation& e = outcome.evaluation;
    const std::size_t index = index_of(string);
    e.strength = calc::strength_at_nodes(in, index, calc::strength_kind::tension, state);
    if (!calc::text_of(in, f.tension_factor).empty())
        e.n3 = calc::read_input(in, f.tension_factor);
    e.several_sections = in.strings[index].sections.size() > 1;
    for (std::size_t i = 0; i < force.size() && i < e.strength.value.size(); ++i) {
        if (!e.largest || force[i] > force[*e.largest])
            e.largest = i;
        if (!e.over_strength && force[i] > e.strength.value[i])
            e.over_strength = i;
        if (force[i] > e.allowed_at(i)) {
            e.last_over_allowed = i;
            if (!e.over_allowed)
                e.over_allowed = i;
        }
    }
    return outcome;
}

const std::vector<double>& checked_load(result_tab tab, const calc::calc_state& state) {
    switch (tab) {
    case result_tab::upper:
        return state.upper_mas[calc::upper_difference];
    case result_tab::cementing:
        return state.cement_mas[0];
    case result_tab::operation:
        return state.exploit_mas[0];
    case result_tab::general:
    case result_tab::tension:
        break;
    }
    static const std::vector<double> no_string_load;
    return no_string_load;
}

evaluation_outcome evaluate_string(result_tab tab, casing string, const calc::well_inputs& in,
                                   const calc::calc_state& state) {
    const std::vector<double>& load = checked_load(tab, state);
    const string_limits f = limits_of(tab, string);
    evaluation_outcome outcome;
    if (load.empty())
        outcome.missing = not_evaluated::no_result;
    else if (any_section_without(in, string, f.strength))
        outcome.missing = not_evaluated::no_strength;
    else if (calc::text_of(in, f.depth).empty())
        outcome.missing = not_evaluated::no_depth;
    if (outcome.missing)
        return outcome;
    strength_evaluation& e = outcome.evaluation;
    e.strength = calc::read_input(in, f.strength);
    e.kzp = calc::read_input(in, f.kzp);
    const double H = calc::read_input(in, f.depth);
    e.by_node = calc::strength_at_nodes(in, index_of(string),
                                        tab == result_tab::upper ? calc::strength_kind::burst
                                                                 : calc::strength_kind::collapse,
                                        state);
    e.several_sections = in.strings[index_of(string)].sections.size() > 1;
    const std::vector<double>& depth = state.depth_mas;
    for (std::size_t i = 0; i < load.size() && i < depth.size(); ++i) {
        // Nodes below the string do not count; the scan goes on past them all the same.
        if (depth[i] > H || load[i] != load[i])
            continue;
        if (!e.largest || load[i] > load[*e.largest])
            e.largest = i;
        if (!e.over_strength && load[i] > e.strength_at(i))
            e.over_strength = i;
        if (load[i] > e.allowed_at(i)) {
            e.last_over_allowed = i;
            if (!e.over_allowed)
                e.over_allowed = i;
        }
    }
    return outcome;
}

std::vector<check_record> strength_check(result_tab tab, const calc::well_inputs& in,
                                         const calc::calc_state& state) {
    record_lists lists;
    lists.missing_if(in.bottom_depth.empty(), notice::bottom_depth);
    switch (tab) {
    case result_tab::general:
        lists.warning_if(in.fluid_density.empty(), notice::fluid_density);
        check_gauge(in, lists);
        break;
    case result_tab::upper:
        lists.missing_if(!in.upper().lowest().pipe, notice::upper_string);
        lists.missing_if(any_section_without(in, casing::upper, calc::input_field::upper_burst),
                         notice::upper_burst);
        lists.missing_if(in.upper().depth.empty(), notice::upper_depth);
        lists.warning_if(in.upper().kzp.empty(), notice::upper_kzp);
        lists.warning_if(in.fluid_density.empty(), notice::fluid_density);
        check_string(tab, casing::upper, in, state, lists);
        break;
    case result_tab::cementing:
    case result_tab::operation:
        lists.missing_if(!in.upper().lowest().pipe, notice::upper_string);
        lists.missing_if(!in.lower().lowest().pipe, notice::lower_string);
        lists.missing_if(any_section_without(in, casing::upper, calc::input_field::upper_collapse),
                         notice::upper_collapse);
        lists.missing_if(any_section_without(in, casing::lower, calc::input_field::lower_collapse),
                         notice::lower_collapse);
        lists.missing_if(in.upper().depth.empty(), notice::upper_depth);
        lists.missing_if(in.lower().depth.empty(), notice::lower_depth);
        lists.warning_if(in.upper().kzp.empty(), notice::upper_kzp);
        lists.warning_if(in.lower().kzp.empty(), notice::lower_kzp);
        lists.warning_if(in.fluid_density.empty(), notice::fluid_density);
        if (tab == result_tab::cementing) {
            lists.missing_if(in.slurries[0].density.empty() || in.slurries[0].top.empty() ||
                                 in.slurries[0].length.empty(),
                             notice::cement1);
            lists.warning_if(in.slurries[1].density.empty() || in.slurries[1].top.empty() ||
                                 in.slurries[1].length.empty(),
                             notice::cement2);
        } else {
            lists.warning_if(in.level_drop_depth.empty(), notice::level_drop);
        }
        check_string(tab, casing::upper, in, state, lists);
        check_string(tab, casing::lower, in, state, lists);
        if (in.tension_reduces_collapse)
            warn_of_collapse_reduction(in, lists);
        break;
    case result_tab::tension:
        check_tension_tab(in, state, lists);
        break;
    }
    std::vector<check_record> records = std::move(lists.critical);
    records.insert(records.end(), lists.warnings.begin(), lists.warnings.end());
    return records;
}

} // namespace checks
