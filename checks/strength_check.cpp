/*
 * Checks one load case of a well against the strengths of its strings and returns the records the
 * memo is made of. strength_check looks up the tab's load_case, reports blank inputs through
 * needs_of and wants_of, then hands over by kind: check_gauge, check_string for burst and
 * collapse, or check_against_factor for tension and triaxial. The evaluations scan loads already
 * held in calc_state, so the case has to be run first; otherwise they return a not_evaluated
 * reason and no verdict is written. Critical records and warnings are gathered apart in
 * record_lists and joined at the end.
 */
#include "checks/strength_check.h"

#include "calc/axial.h"
#include "calc/base_profile.h"
#include "calc/input_number.h"
#include "calc/section_strength.h"
#include "calc/strength_limit.h"
#include "calc/triaxial.h"
#include "checks/load_case.h"

#include <algorithm>
#include <array>

namespace checks {
namespace {

// Leaves the other fields at their defaults; the caller fills in the string, section, limit and
// value it knows.
check_record record_of(check_kind kind, notice about = notice::none) {
    check_record r;
    r.kind = kind;
    r.about = about;
    return r;
}

// Keeps the two severities apart while the checks run, so that a warning found early still ends up
// after the critical records found later.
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

// The fields holding a string's strength, КЗП and depth for a burst or a collapse check.
struct string_limits {
    calc::input_field strength;
    calc::input_field kzp;
    calc::input_field depth;
};

// A check other than burst reads the collapse strength, so this is meant for the two pressure
// checks. КЗП and depth are the same fields for both.
string_limits limits_of(check_kind check, casing string) {
    const calc::string_fields& f = calc::fields_of(index_of(string));
    return {check == check_kind::burst ? f.burst : f.collapse, f.kzp, f.depth};
}

calc::strength_kind strength_of(check_kind check) {
    return check == check_kind::burst ? calc::strength_kind::burst : calc::strength_kind::collapse;
}

// The inputs of a string the checks read, and the notice naming each where it is missing.
enum class string_input { pipe, burst, collapse, depth, kzp, weight, tension_strength, tension_factor };
// Lists the enumerators so that is_missing can go through them to find the input a notice belongs
// to. A new input has to be added here as well as to the arrays of notice_of.
constexpr std::array<string_input, 8> string_inputs = {
    string_input::pipe,   string_input::burst,  string_input::collapse,
    string_input::depth,  string_input::kzp,    string_input::weight,
    string_input::tension_strength, string_input::tension_factor};

// Both arrays are indexed by the enumerator's value, so they must keep the order of string_input.
// For the weight, k is 5, which gives upper_weight or lower_weight.
notice notice_of(casing string, string_input input) {
    using n = notice;
    constexpr std::array<notice, 8> upper = {n::upper_string,          n::upper_burst,
                                             n::upper_collapse,        n::upper_depth,
                                             n::upper_kzp,             n::upper_weight,
                                             n::upper_tension_strength, n::upper_tension_factor};
    constexpr std::array<notice, 8> lower = {n::lower_string,          n::none,
                                             n::lower_collapse,        n::lower_depth,
                                             n::lower_kzp,             n::lower_weight,
                                             n::lower_tension_strength, n::lower_tension_factor};
    const auto k = static_cast<std::size_t>(input);
    return string == casing::lower ? lower[k] : upper[k];
}

// The string ends above the first node of the grid laid by the run, so it has no node to
// check, and its force no value, as the pressure tabs find no node down to it.
bool above_the_grid(const calc::well_inputs& in, calc::input_field depth,
                    const calc::calc_state& state) {
    // The comparison is strict: with the first node at 10 m, a string to 5 m is above the grid and
    // one to 10 m has a node. Before a run the grid is empty and the answer is false, so that a
    // missing run is not taken for a short string.
    return !state.depth_mas.empty() && calc::read_input(in, depth) < state.depth_mas.front();
}

bool has_tension_strength(const calc::well_inputs& in, casing string) {
    return calc::has_tension_strength(in, index_of(string));
}

// Some section of the string leaves the given pipe field empty.
bool any_section_without(const calc::well_inputs& in, casing string, calc::input_field field) {
    // One blank section is enough, since the checks need the value along the whole string.
    for (std::size_t k = 0; k < in.strings[index_of(string)].sections.size(); ++k) {
        if (calc::text_of(in, field, k).empty())
            return true;
    }
    return false;
}

// The load against the strength, then against the strength divided by the design factor when
// that is given: the axial force against Q and Q / n3, σэкв against σт and σт / n4.
void check_against_factor(check_kind kind, casing string, const factor_outcome& outcome,
                          const std::vector<double>& load, const calc::calc_state& state,
                          record_lists& lists) {
    // No record is written without an evaluation. The blank inputs behind it are reported by
    // strength_check and warn_of_sections_without_body.
    if (outcome.missing)
        return;
    const factor_evaluation& e = outcome.evaluation;
    // Called once for the plain strength and once for the strength divided by the factor. The two
    // calls differ in the limit they record and in the node that was first over it.
    const auto record = [&](bool with_factor, std::optional<std::size_t> over) {
        // Decided at the first node over the limit, else at the largest load; a string above
        // the first node of the grid has neither and is not exceeded.
        const std::optional<std::size_t> node = over ? over : e.largest;
        check_record r = record_of(kind);
        r.string = string;
        r.with_kzp = with_factor;
        r.several_sections = e.several_sections;
        // Sections are counted from 1 in records and from 0 in the node profile, hence the + 1
        // below. Without a node the record keeps section 1 and no limit.
        r.section = 1;
        if (node) {
            r.limit = with_factor ? e.allowed_at(*node) : e.strength.value[*node];
            r.section = static_cast<int>(e.strength.section[*node]) + 1;
        }
        // Depth and value are given for an exceedance alone, and memo_text relies on finding them
        // there.
        r.exceeded = over.has_value();
        if (over) {
            r.depth = state.depth_mas[*over];
            r.value = load[*over];
        }
        // The stress at a node comes from the case worst off there, so the case is read at the
        // same node that decided the record.
        if (node && kind == check_kind::triaxial)
            r.load_tab = state.triaxial_mas[index_of(string)].tab[*node];
        lists.critical.push_back(r);
    };
    // The plain strength is recorded first whatever the outcome, unlike check_string, which puts
    // exceedances in front.
    record(false, e.over_strength);
    // Tension without n3 leaves the factor empty and so gives one record instead of two.
    if (e.factor)
        record(true, e.over_allowed);
}

// The largest load and the nodes over the limits, down to where the strength is known.
void scan(const std::vector<double>& load, factor_evaluation& e) {
    // For loads 500, 400, 300 with strength 450 and factor 1.25 the allowed load is 360: largest,
    // over_strength and over_allowed are node 0, and last_over_allowed is node 1. An empty load
    // leaves them all unset.
    for (std::size_t i = 0; i < load.size() && i < e.strength.value.size(); ++i) {
        // The comparison is strict, so of equal loads the node nearest the wellhead stays the
        // largest.
        if (!e.largest || load[i] > load[*e.largest])
            e.largest = i;
        if (!e.over_strength && load[i] > e.strength.value[i])
            e.over_strength = i;
        // The last node over the limit moves on with each hit, while the first one is kept;
        // together they bound the stretch that exceeds the limit.
        if (load[i] > e.allowed_at(i)) {
            e.last_over_allowed = i;
            if (!e.over_allowed)
                e.over_allowed = i;
        }
    }
}

// A ticked gauge row the calculation cannot take would be left out of the profile without a
// word, and every check would run on a profile the user did not mean.
void check_gauge_row(const calc::well_inputs& in, record_lists& lists) {
    if (!in.gauge_row_checked)
        return;
    // A blank number is told apart from a number that is not in the table, because the latter's
    // notice has a row to name.
    if (in.gauge_row.empty()) {
        lists.missing_if(true, notice::gauge_row_number);
        return;
    }
    const int r = calc::named_gauge_row(in);
    // The row is fine if the calculation takes the very row that was named.
    if (r > 0 && calc::gauge_row_in_use(in) == r)
        return;
    // Row 0 is not accepted, so the rows run from 1 to row_count() − 1. With a row_count() of 5,
    // row 3 is reported as incomplete and row 5 as absent.
    const bool in_table = r > 0 && r < in.gauge_table.row_count();
    check_record missing =
        record_of(check_kind::missing_input,
                  in_table ? notice::gauge_row_incomplete : notice::gauge_row_absent);
    // notice_line prints this number in the memo.
    missing.gauge_row = r;
    lists.critical.push_back(missing);
}

// Reports on the named row first and then on its reading. The second part does not depend on the
// tick that check_gauge_row looks at.
void check_gauge(const calc::well_inputs& in, record_lists& lists) {
    check_gauge_row(in, lists);
    const int r = calc::named_gauge_row(in);
    const std::string& gauge_text = in.gauge_table.cell(calc::col_gauge_reading, r);
    if (r <= 0 || calc::is_blank_cell(gauge_text))
        return;
    const double g = calc::read_cell(in.gauge_table, &calc::well_inputs::gauge_table,
                                     calc::col_gauge_reading, r);
    // A negative reading is warned of but not held against the limit, as the gauge record below
    // needs a reading above 0.
    lists.warning_if(g < 0, notice::negative_gauge);
    lists.warning_if(in.bop_test_pressure.empty() && in.bop_line_checked, notice::bop_pressure);
    // A blank test pressure is critical just where there is a positive reading to compare; with a
    // reading of 0 or less the check would not be made anyway.
    lists.missing_if(in.bop_test_pressure.empty() && g > 0, notice::gauge_bop_pressure);
    if (!in.bop_test_pressure.empty() && g > 0) {
        const double L =
            calc::gauge_limit(calc::read_input(in, calc::input_field::bop_test_pressure));
        check_record gauge = record_of(check_kind::gauge);
        gauge.limit = L;
        gauge.value = g;
        // A reading equal to the limit is not an exceedance.
        gauge.exceeded = g > L;
        lists.critical.push_back(gauge);
    }
}

// A warning about each section of the string that leaves the field empty, naming the section
// when the string has several.
void warn_of_sections_without(const calc::well_inputs& in, casing string, calc::input_field field,
                              notice about, record_lists& lists) {
    // The count is taken over the whole string, so the section is named even if a single one of
    // several is blank.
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

// Decides whether the triaxial check can be made at all: one section with a body is enough for the
// evaluation, and the others are left to warn_of_sections_without_body.
bool any_section_with_body(const calc::well_inputs& in, casing string) {
    const std::vector<std::optional<calc::pipe_body>> bodies =
        calc::section_bodies(in, index_of(string));
    return std::any_of(bodies.begin(), bodies.end(),
                       [](const std::optional<calc::pipe_body>& body) { return body.has_value(); });
}

// The triaxial check leaves out a section without its pipe's diameter and wall or its σт.
void warn_of_sections_without_body(const calc::well_inputs& in, casing string,
                                   record_lists& lists) {
    const std::vector<std::optional<calc::pipe_body>> bodies =
        calc::section_bodies(in, index_of(string));
    // Gives one warning per section without a body. If none has one, evaluate_triaxial reports
    // no_strength and these warnings are what tells the user why there is no verdict.
    for (std::size_t k = 0; k < bodies.size(); ++k) {
        if (bodies[k])
            continue;
        check_record r =
            record_of(check_kind::warning, string == casing::lower ? notice::lower_triaxial_body
                                                                   : notice::upper_triaxial_body);
        r.string = string;
        r.section = static_cast<int>(k) + 1;
        r.several_sections = bodies.size() > 1;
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
    // A blank weight matters just where the force reduces this string's collapse strength, so the
    // warning waits for that test; the one about σт above does not.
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
    // An evaluation with a reason for its absence writes nothing here, since blank strengths and
    // depths have been reported from needs_of.
    const evaluation_outcome outcome = evaluate_string(tab, string, in, state);
    if (outcome.missing)
        return;
    const strength_evaluation& e = outcome.evaluation;
    const std::vector<double>& load = checked_load(tab, string, state);
    const load_case& c = load_case_of(tab);
    const auto record = [&](bool with_kzp, std::optional<std::size_t> node) {
        // Taken at the first node over the limit, or at the largest load if none is over, so that
        // the recorded limit belongs to the section that decided the verdict.
        const double strength = e.strength_deciding(node);
        check_record r = record_of(c.check);
        r.string = string;
        r.with_kzp = with_kzp;
        r.limit = with_kzp ? calc::reduced_strength(strength, e.kzp) : strength;
        r.exceeded = node.has_value();
        r.section = e.section_deciding(node);
        r.several_sections = e.several_sections;
        // The string goes unnamed just where the case checks the upper string alone; memo_text
        // then picks the burst texts without a string.
        r.names_string = !(c.strings.size() == 1 && c.strings.front() == casing::upper);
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
    // If the load passes the plain strength but not the reduced one, the КЗП record thus stands
    // before the plain record; if both agree, the plain one stays first.
    for (const check_record* r : {&plain, &reduced}) {
        if (!r->exceeded)
            lists.critical.push_back(*r);
    }
}

// A slurry counts as given when density, top and length are all filled in; one blank field is
// reported like a blank slurry.
bool slurry_given(const calc::slurry& s) {
    return !s.density.empty() && !s.top.empty() && !s.length.empty();
}

// Whether a string lacks one of its inputs.
bool is_missing(casing string, string_input input, const calc::well_inputs& in) {
    const calc::string_fields& f = calc::fields_of(index_of(string));
    const calc::casing_string& s = in.strings[index_of(string)];
    switch (input) {
    case string_input::pipe:
        // The pipe is looked for in the lowest section, whereas strengths and weights are required
        // of each section.
        return !s.lowest().pipe;
    case string_input::burst:
        return any_section_without(in, string, f.burst);
    case string_input::collapse:
        return any_section_without(in, string, f.collapse);
    case string_input::depth:
        return s.depth.empty();
    case string_input::kzp:
        return s.kzp.empty();
    case string_input::weight:
        return any_section_without(in, string, f.weight);
    case string_input::tension_strength:
        return !has_tension_strength(in, string);
    case string_input::tension_factor:
        break;
    }
    // The tension factor leaves the switch with break and is tested here, so that the function
    // returns on each path.
    return s.tension_factor.empty();
}

// Whether the well lacks the input a notice names.
bool is_missing(notice about, const calc::well_inputs& in) {
    // Goes back from a notice to the string and input that notice_of gives it for, so the string
    // inputs are tested by the overload above. Notices about the well as a whole are not found
    // here and go on to the switch.
    for (const casing string : {casing::upper, casing::lower}) {
        for (const string_input input : string_inputs) {
            if (notice_of(string, input) == about)
                return is_missing(string, input, in);
        }
    }
    switch (about) {
    case notice::fluid_density:
        return in.fluid_density.empty();
    case notice::cement1:
        return !slurry_given(in.slurries[0]);
    case notice::cement2:
        return !slurry_given(in.slurries[1]);
    case notice::level_drop:
        return in.level_drop_depth.empty();
    case notice::loss_fluid_density:
        return in.fluid_density.empty();
    // Missing when neither string has a test pressure. With just one of them blank, the matching
    // not_tested notice below applies instead.
    case notice::test_pressure:
        return in.cases.test_pressure[calc::upper_string].empty() &&
               in.cases.test_pressure[calc::lower_string].empty();
    case notice::upper_not_tested:
    case notice::lower_not_tested: {
        // Said only of the string left out where the other one is tested.
        const std::size_t string =
            about == notice::upper_not_tested ? calc::upper_string : calc::lower_string;
        // 1 − string turns one string's index into the other's, so the two must stay 0 and 1. With
        // both pressures blank this is false for both strings, and test_pressure reports it once.
        return in.cases.test_pressure[string].empty() &&
               !in.cases.test_pressure[1 - string].empty();
    }
    case notice::gas_density:
        return in.cases.gas_density.empty();
    case notice::packer_depth:
        return in.cases.packer_depth.empty();
    case notice::packer_fluid_density:
        return in.cases.packer_fluid_density.empty();
    default:
        // A notice with no input to look up, such as one that comes from a result, is not reported
        // as missing.
        return false;
    }
}

bool is_pressure_check(check_kind check) {
    return check == check_kind::burst || check == check_kind::collapse;
}

// The inputs of each string a check of the kind cannot be made without.
std::vector<string_input> needed_by(check_kind check) {
    // The order of each list is the order in which the memo names the missing inputs.
    if (is_pressure_check(check))
        return {string_input::pipe,
                check == check_kind::burst ? string_input::burst : string_input::collapse,
                string_input::depth};
    if (check == check_kind::tension)
        // Without n3 the check against Q / n3 is not made: a missing input, not a warning.
        return {string_input::pipe, string_input::depth, string_input::weight,
                string_input::tension_strength, string_input::tension_factor};
    if (check == check_kind::triaxial)
        // The axial force is read from the weights.
        return {string_input::pipe, string_input::depth, string_input::weight};
    // The gauge check reads no string input, so its needs are those of the load case itself.
    return {};
}

// What a case cannot be checked without: what every check of its kind reads of each string it
// checks (all strings' pipes, then their strengths, then their depths...), then its own needs.
std::vector<notice> needs_of(const load_case& c, const calc::well_inputs& in) {
    // The input is the outer loop, so a collapse case on both strings asks for the upper and lower
    // pipe, the upper and lower collapse strength, then the upper and lower depth.
    std::vector<notice> needs;
    for (const string_input input : needed_by(c.check)) {
        for (const casing string : strings_checked(c, in))
            needs.push_back(notice_of(string, input));
    }
    needs.insert(needs.end(), c.needs.begin(), c.needs.end());
    return needs;
}

// What a case's checks run without but is probably forgotten: the КЗП of each string a
// pressure check reads, then the case's own.
std::vector<notice> wants_of(const load_case& c, const calc::well_inputs& in) {
    std::vector<notice> wants;
    // Tension is left out because n3 is already one of its needs, which makes its absence critical
    // instead of a warning.
    if (is_pressure_check(c.check)) {
        for (const casing string : strings_checked(c, in))
            wants.push_back(notice_of(string, string_input::kzp));
    }
    wants.insert(wants.end(), c.wants.begin(), c.wants.end());
    return wants;
}

} // namespace

double strength_evaluation::strength_at(std::size_t node) const {
    // Nodes past the end of the per-node strengths fall back to the single strength read for the
    // string.
    return node < by_node.value.size() ? by_node.value[node] : strength;
}

double strength_evaluation::allowed_at(std::size_t node) const {
    return calc::reduced_strength(strength_at(node), kzp);
}

std::optional<std::size_t> strength_evaluation::deciding(std::optional<std::size_t> over) const {
    // Gives nothing if no node counted at all, for instance when each load in reach of the string
    // was NaN.
    return over ? over : largest;
}

double strength_evaluation::strength_deciding(std::optional<std::size_t> over) const {
    const std::optional<std::size_t> node = deciding(over);
    // With no deciding node there is still a strength to show as the limit, the string's own.
    return node ? strength_at(*node) : strength;
}

int strength_evaluation::section_deciding(std::optional<std::size_t> over) const {
    const std::optional<std::size_t> node = deciding(over);
    // The fallback node of strength_at may have no section, so the index is tested before it is
    // used; section 1 is given in its place.
    const bool on_string = node && *node < by_node.section.size();
    return on_string ? static_cast<int>(by_node.section[*node]) + 1 : 1;
}

double factor_evaluation::allowed_at(std::size_t node) const {
    // The node must lie within strength.value, which scan ensures by its loop bound. A strength of
    // 900 with factor 1.5 allows 600; without a factor the allowed load is the strength itself.
    return factor ? strength.value[node] / *factor : strength.value[node];
}

factor_outcome evaluate_tension(casing string, const calc::well_inputs& in,
                                const calc::calc_state& state) {
    const calc::string_fields& f = calc::fields_of(index_of(string));
    const std::vector<double>& force = state.axial_mas[index_of(string)];
    factor_outcome outcome;
    // The reasons are tried in order and the first that applies is returned. An empty force counts
    // as no result unless the string ends above the grid: then the scan finds no node and the
    // string is recorded as not exceeded.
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
    factor_evaluation& e = outcome.evaluation;
    const std::size_t index = index_of(string);
    e.strength = calc::strength_at_nodes(in, index, calc::strength_kind::tension, state);
    // Left empty if n3 is blank, so the check against Q still goes ahead without the one against Q
    // ÷ n3.
    if (!calc::text_of(in, f.tension_factor).empty())
        e.factor = calc::read_input(in, f.tension_factor);
    e.several_sections = in.strings[index].sections.size() > 1;
    scan(force, e);
    return outcome;
}

factor_outcome evaluate_triaxial(casing string, const calc::well_inputs& in,
                                 const calc::calc_state& state) {
    const std::size_t index = index_of(string);
    const calc::calc_state::triaxial_profile& profile = state.triaxial_mas[index];
    factor_outcome outcome;
    // Unlike tension, an empty profile is no result here even for a string above the grid. Weights
    // are required of each section, but a body of just one.
    if (calc::text_of(in, calc::fields_of(index).depth).empty())
        outcome.missing = not_evaluated::no_depth;
    else if (profile.stress.empty())
        outcome.missing = not_evaluated::no_result;
    else if (any_section_without(in, string, calc::fields_of(index).weight))
        outcome.missing = not_evaluated::no_weight;
    else if (!any_section_with_body(in, string))
        outcome.missing = not_evaluated::no_strength;
    if (outcome.missing)
        return outcome;
    factor_evaluation& e = outcome.evaluation;
    // Yield strength and section come from the same profile as the stress, so the three share
    // their node numbers.
    e.strength = {profile.yield, profile.section};
    e.factor = calc::triaxial_design_factor(in);
    e.several_sections = in.strings[index].sections.size() > 1;
    scan(profile.stress, e);
    return outcome;
}

factor_outcome evaluate_factor_check(check_kind check, casing string, const calc::well_inputs& in,
                                     const calc::calc_state& state) {
    // A kind other than tension is evaluated as triaxial, so callers must pass one of these two.
    return check == check_kind::tension ? evaluate_tension(string, in, state)
                                        : evaluate_triaxial(string, in, state);
}

// Returns the very array the evaluation has scanned, so the nodes in a factor_evaluation can be
// used to index it. The reference points into the state and is valid as long as the state is
// unchanged.
const std::vector<double>& factor_check_load(check_kind check, casing string,
                                             const calc::calc_state& state) {
    const std::size_t index = index_of(string);
    return check == check_kind::tension ? state.axial_mas[index] : state.triaxial_mas[index].stress;
}

const std::vector<double>& checked_load(result_tab tab, casing string,
                                        const calc::calc_state& state) {
    const load_case& c = load_case_of(tab);
    if (c.load)
        return c.load(state, index_of(string));
    // Static, so that the reference returned for a case without a string load stays valid after
    // the call.
    static const std::vector<double> no_string_load;
    return no_string_load;
}

evaluation_outcome evaluate_string(result_tab tab, casing string, const calc::well_inputs& in,
                                   const calc::calc_state& state) {
    const std::vector<double>& load = checked_load(tab, string, state);
    const check_kind check = load_case_of(tab).check;
    const string_limits f = limits_of(check, string);
    evaluation_outcome outcome;
    // Tested before the inputs are read. A result left empty, whatever its cause, is reported as
    // such even if strength or depth is blank too.
    if (load.empty())
        outcome.missing = not_evaluated::no_result;
    else if (any_section_without(in, string, f.strength))
        outcome.missing = not_evaluated::no_strength;
    else if (calc::text_of(in, f.depth).empty())
        outcome.missing = not_evaluated::no_depth;
    if (outcome.missing)
        return outcome;
    strength_evaluation& e = outcome.evaluation;
    // The value strength_at falls back on where the per-node strengths do not reach.
    e.strength = calc::read_input(in, f.strength);
    e.kzp = calc::read_input(in, f.kzp);
    const double H = calc::read_input(in, f.depth);
    e.by_node = calc::strength_at_nodes(in, index_of(string), strength_of(check), state);
    e.several_sections = in.strings[index_of(string)].sections.size() > 1;
    const std::vector<double>& depth = state.depth_mas;
    // A load that differs from itself is NaN and is skipped. For depths 0, 500, 1000, 1500, a
    // string to 1000, loads 20, 45, 50, 60, strength 48 and reduced strength 40, the last node is
    // left out: largest and over_strength are node 2, over_allowed is node 1 and last_over_allowed
    // node 2.
    for (std::size_t i = 0; i < load.size() && i < depth.size(); ++i) {
        // Nodes below the string do not count; the scan goes on past them all the same.
        if (depth[i] > H || load[i] != load[i])
            continue;
        if (!e.largest || load[i] > load[*e.largest])
            e.largest = i;
        // A load equal to the strength still holds; the same goes for the reduced strength below.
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

// Missing inputs come first in the result, then the verdicts, then the warnings. The state is read
// and not changed, so the check can be repeated on it.
std::vector<check_record> strength_check(result_tab tab, const calc::well_inputs& in,
                                         const calc::calc_state& state) {
    const load_case& c = load_case_of(tab);
    record_lists lists;
    // Asked for in each load case, whatever its kind, and therefore not part of needs_of.
    lists.missing_if(in.bottom_depth.empty(), notice::bottom_depth);
    // A missing input does not stop the checks. The evaluations test what they need string by
    // string, so one string can be judged while the other lacks an input.
    for (const notice about : needs_of(c, in))
        lists.missing_if(is_missing(about, in), about);
    for (const notice about : wants_of(c, in))
        lists.warning_if(is_missing(about, in), about);
    // Some cases have a warning that depends on the computed result instead of a blank field;
    // notice::none means there is nothing to say.
    const notice result_notice = c.result_warning ? c.result_warning(state) : notice::none;
    lists.warning_if(result_notice != notice::none, result_notice);
    switch (c.check) {
    case check_kind::gauge:
        check_gauge(in, lists);
        break;
    case check_kind::burst:
    case check_kind::collapse:
        for (const casing string : strings_checked(c, in))
            check_string(tab, string, in, state, lists);
        // The warnings about σт and weight matter just where tension lowers the collapse strength,
        // so they wait for that option.
        if (c.check == check_kind::collapse && in.tension_reduces_collapse)
            warn_of_collapse_reduction(in, lists);
        break;
    case check_kind::tension:
    case check_kind::triaxial:
        // Evaluation and load are fetched with the same kind and string, because the node numbers
        // of the one index the other.
        for (const casing string : strings_checked(c, in))
            check_against_factor(c.check, string, evaluate_factor_check(c.check, string, in, state),
                                 factor_check_load(c.check, string, state), state, lists);
        if (c.check == check_kind::triaxial) {
            for (const casing string : strings_checked(c, in))
                warn_of_sections_without_body(in, string, lists);
        }
        // The buoyancy of the string is read from the fluid's density.
        lists.warning_if(in.buoyancy && in.fluid_density.empty(), notice::fluid_density);
        break;
    case check_kind::missing_input:
    case check_kind::warning:
        break;
    }
    // Critical records go in front and the warnings follow, each list in the order it was filled.
    std::vector<check_record> records = std::move(lists.critical);
    records.insert(records.end(), lists.warnings.begin(), lists.warnings.end());
    return records;
}

} // namespace checks
