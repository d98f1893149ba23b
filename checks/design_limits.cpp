/*
 * Turns a well's inputs into the loads one string must bear at its depth nodes, and a candidate
 * pipe's strengths into limits that can be queried for many bottom nodes and forces. loads_of runs
 * the pressure tabs once; pipe_limits then digests those loads for one pipe, separating failures
 * that no axial force can cure from caps and floors on that force. Its last_failure gives the
 * deepest failing node at or above a bottom node. comparisons_at makes the same checks directly at
 * one node and force, so its formulas and those of pipe_limits must change together. NaN marks a
 * node where a tab has no value.
 */
#include "checks/design_limits.h"

#include "calc/axial.h"
#include "calc/hydrostatics.h"
#include "calc/number_format.h"
#include "calc/strength_limit.h"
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

// As a cap +∞ means the force is not limited and −∞ that no force passes; as a floor −∞ means that
// nothing is required of the force.
constexpr double unlimited = std::numeric_limits<double>::infinity();

bool is_collapse(const design_loads::pressure_load& p) {
    return p.kind == check_kind::collapse;
}

// Any kind other than burst reads the collapse strength, so only the two pressure kinds belong
// here; tension goes through tension_strength.
double strength_of(const calc::pipe_section& pipe, check_kind kind) {
    return calc::input_number(kind == check_kind::burst ? pipe.burst : pipe.collapse);
}

// The smaller of the joint strength and the body yield load given, as the tension check takes.
double tension_strength(const calc::pipe_section& pipe) {
    // Q stays unset until a field is given, so an empty field does not enter the minimum as zero.
    // 1500 and 1800 give 1500, 1500 and an empty field give 1500, and two empty fields give 0,
    // which any positive force exceeds.
    std::optional<double> Q;
    for (const std::string* given : {&pipe.joint_strength, &pipe.body_yield}) {
        if (given->empty())
            continue;
        const double value = calc::input_number(*given);
        Q = Q ? std::min(*Q, value) : value;
    }
    return Q.value_or(0.0);
}

// σт·A, N, where tension reduces the pipe's collapse strength; 0 where it does not.
double reducing_yield_load(const design_loads& loads, const calc::pipe_section& pipe) {
    // Callers take 0 as the sign that there is no reduction and test for it before dividing by the
    // result.
    if (!loads.tension_reduces_collapse || pipe.yield_strength.empty())
        return 0.0;
    return calc::steel_area(calc::input_number(pipe.diameter), calc::input_number(pipe.wall)) *
           calc::input_number(pipe.yield_strength);
}

// The largest axial force, kN, at which a strength S reduced by tension still holds the load:
// k(r) ≥ load / S solved for r = F / (A·σт).
double force_allowed(double load, double S, double yield_load) {
    // Written as a negated comparison so that NaN ends here too: without a positive load there is
    // nothing for the force to spoil.
    if (!(load > 0.0))
        return unlimited;
    // A load above the full strength fails even without tension, so no force is acceptable.
    if (!(load <= S) || !(S > 0.0))
        return -unlimited;
    // The relation k² + k·r + r² = 1 is symmetric, so r follows from k by the same formula as k
    // from r. A load of 20 against S = 40 gives kept = 0.5 and r = (−0.5 + √3.25) / 2 ≈ 0.651, so
    // about 65 % of the yield load is allowed; a load equal to S gives r = 0.
    const double kept = load / S;
    const double r = (-kept + std::sqrt(4.0 - 3.0 * kept * kept)) / 2.0;
    return r * yield_load * calc::kn_per_n;
}

// The pipe's body where the triaxial check is made and the pipe gives its diameter, wall and σт;
// a pipe without them is left out of the check, as the real check leaves its section out.
std::optional<calc::pipe_body> triaxial_body(const design_loads& loads,
                                             const calc::pipe_section& pipe) {
    if (!loads.n4 || pipe.diameter.empty() || pipe.wall.empty() || pipe.yield_strength.empty())
        return std::nullopt;
    const double D = calc::input_number(pipe.diameter);
    // The wall comes off both sides to give the bore: 146 mm with an 8 mm wall leaves 130 mm.
    return calc::pipe_body{D, D - 2.0 * calc::input_number(pipe.wall),
                           calc::input_number(pipe.yield_strength)};
}

// The stress both triaxial comparisons allow: σт, and σт / n4, of the share the design takes.
double triaxial_limit(const design_loads& loads, const calc::pipe_body& body) {
    // The lower of the two limits decides. With σт = 400 and a share of 1, n4 = 1.25 gives 320,
    // while n4 = 0.8 leaves 400, because the plain comparison with σт still applies.
    return body.yield_strength * loads.limit_share / std::max(1.0, *loads.n4);
}

// Minima (or maxima) over runs of 2^k nodes of level, for the searches of the last failing node.
std::vector<std::vector<double>> run_extremes(std::vector<double> level, bool minima) {
    // Table k holds at index i the extreme of nodes i to i + 2^k − 1, made from two adjacent runs
    // of half that length in the table before. Five nodes give tables of 5, 4 and 2 entries.
    std::vector<std::vector<double>> out;
    const std::size_t n = level.size();
    out.push_back(std::move(level));
    for (std::size_t span = 1; 2 * span <= n; span *= 2) {
        const std::vector<double>& below = out.back();
        std::vector<double> next(n - 2 * span + 1);
        for (std::size_t i = 0; i < next.size(); ++i)
            next[i] =
                minima ? std::min(below[i], below[i + span]) : std::max(below[i], below[i + span]);
        // The push may move the tables and leave the reference below dangling, so it is taken anew
        // in each pass.
        out.push_back(std::move(next));
    }
    return out;
}

// The last node at or above bottom_node whose level fails against the given one: below it for
// minima, above it for maxima. Skips upward over runs whose extreme holds, the longest first.
std::optional<std::size_t> last_failing(const std::vector<std::vector<double>>& extremes,
                                        bool minima, std::size_t bottom_node, double level) {
    if (extremes.empty())
        return std::nullopt;
    // Counts the nodes from bottom_node upward that are known to hold. One try per length is
    // enough, as the part still in doubt is always shorter than the last run that failed or did
    // not fit. With bottom_node 5, nodes 2–5 are tested first; if they hold and the run 0–1 does
    // not, node 1 is tested, and if it holds the answer is node 0.
    std::size_t skipped = 0;
    for (std::size_t k = extremes.size(); k-- > 0;) {
        const std::size_t span = std::size_t{1} << k;
        if (skipped + span > bottom_node + 1)
            continue;
        const double extreme = extremes[k][bottom_node - skipped - span + 1];
        // Equality holds, matching the strict "load > limit" of comparison::exceeded.
        if (minima ? extreme >= level : extreme <= level)
            skipped += span;
    }
    if (skipped == bottom_node + 1)
        return std::nullopt;
    return bottom_node - skipped;
}

} // namespace

std::string check_at_depth(const design_check& check, double depth) {
    // Every kind but burst, collapse and tension reads as the triaxial check, so gauge or
    // missing-input kinds must not be passed in.
    const char* what = check.kind == check_kind::burst      ? "разрыв"
                       : check.kind == check_kind::collapse ? "смятие"
                       : check.kind == check_kind::tension  ? "растяжение"
                                                            : "трехосная проверка";
    const char* factor = !check.with_factor                   ? ""
                         : check.kind == check_kind::tension  ? " с учетом n3"
                         : check.kind == check_kind::triaxial ? " с учетом n4"
                                                              : " с учетом КЗП";
    return std::string(what) + factor + " на гл.z=" + calc::format_general(depth) + " м (вкладка " +
           calc::format_general(tab_number(check.tab)) + ")";
}

double design_loads::fluid_pressure(double depth_m) const {
    return fluid_density * calc::fluid_column_gravity * calc::mpa_per_kpa * depth_m;
}

std::string loads_missing(const calc::well_inputs& in, std::size_t string) {
    const std::string name = calc::string_name(string);
    const calc::string_fields& f = calc::fields_of(string);
    if (in.bottom_depth.empty())
        return name + ": колонну не подобрать — не введена глубина забоя";
    // The negated comparison refuses NaN together with zero and negative depths.
    if (calc::text_of(in, f.depth).empty() || !(calc::read_input(in, f.depth) > 0.0))
        return name + ": колонну не подобрать — не указана глубина " + name;
    return std::string();
}

namespace {

// A case's Pi and Pe at the design's nodes, NaN where it has none, from its last run.
design_loads::wall_load wall_load_of(const load_case& c, const calc::well_inputs& in,
                                     const calc::calc_state& state, const design_loads& loads) {
    // The state must still hold this case's own calculation, so this has to be called before
    // another tab is calculated into it.
    const calc::wall_pressures p = calc::wall_pressures_of(c.side, c.check == check_kind::burst,
                                                           c.load(state, loads.string), state);
    design_loads::wall_load w;
    w.tab = c.tab;
    // The vectors take the length of loads.z whatever the case returned, so one node index fits
    // them all. The copy below is bounded by the length of p.inside alone and relies on p.outside
    // being as long.
    w.inside.assign(loads.z.size(), std::numeric_limits<double>::quiet_NaN());
    w.outside = w.inside;
    for (std::size_t i = 0; i < loads.z.size() && i < p.inside.size(); ++i) {
        w.inside[i] = p.inside[i];
        w.outside[i] = p.outside[i];
    }
    w.shoe_pressure = c.shoe_pressure ? c.shoe_pressure(in, loads.string) : 0.0;
    return w;
}

} // namespace

design_loads loads_of(const calc::well_inputs& in, std::size_t string) {
    const calc::string_fields& f = calc::fields_of(string);
    design_loads loads;
    loads.string = string;
    loads.depth = calc::read_input(in, f.depth);
    loads.kzp = calc::read_input(in, f.kzp);
    // An empty field leaves n3 unset, which drops the comparison with n3 instead of dividing by
    // zero.
    if (!calc::text_of(in, f.tension_factor).empty())
        loads.n3 = calc::read_input(in, f.tension_factor);
    if (in.buoyancy)
        loads.fluid_density = calc::read_input(in, calc::input_field::fluid_density);
    loads.tension_reduces_collapse = in.tension_reduces_collapse;

    const std::vector<result_tab> factors = factor_tabs(in, string);
    const bool triaxial =
        std::find(factors.begin(), factors.end(), result_tab::triaxial) != factors.end();
    // A set n4 is the switch the other functions read: without it triaxial_body returns nothing
    // and no wall loads are collected.
    if (triaxial)
        loads.n4 = calc::triaxial_design_factor(in);

    // One state serves all the tabs in turn, so each tab's load and wall pressures are copied out
    // before the next one is calculated.
    calc::calc_state state;
    no_chart sink;
    for (const result_tab tab : pressure_tabs(in, string)) {
        calculate_tab(tab, in, state, sink);
        // The nodes are taken from the first tab alone. Later loads are matched to them by index,
        // which relies on all the tabs using the same depths.
        if (loads.z.empty()) {
            calc::section_layout layout;
            layout.depth = loads.depth;
            const std::size_t n = calc::nodes_down_to(layout, state.depth_mas);
            loads.z.assign(state.depth_mas.begin(),
                           state.depth_mas.begin() + static_cast<std::ptrdiff_t>(n));
        }
        const std::vector<double>& load = checked_load(tab, casing_of(string), state);
        design_loads::pressure_load p;
        p.tab = tab;
        p.kind = load_case_of(tab).check;
        p.load.assign(loads.z.size(), std::numeric_limits<double>::quiet_NaN());
        for (std::size_t i = 0; i < loads.z.size() && i < load.size(); ++i)
            p.load[i] = load[i];
        loads.pressures.push_back(std::move(p));
        if (triaxial)
            loads.walls.push_back(wall_load_of(load_case_of(tab), in, state, loads));
    }
    // limit_share is still 1 here; a design with a margin has to set it before building
    // pipe_limits, whose constructor bakes it into the limits.
    return loads;
}

bool checkable(const calc::pipe_section& pipe, std::size_t string) {
    // Burst strength is demanded of the upper string only, so a lower-string candidate passes
    // without one.
    const bool strength =
        !pipe.collapse.empty() && (string != calc::upper_string || !pipe.burst.empty());
    const bool tension = !pipe.joint_strength.empty() || !pipe.body_yield.empty();
    return strength && tension && !pipe.weight.empty() && calc::input_number(pipe.weight) > 0.0;
}

std::vector<comparison> comparisons_at(const design_loads& loads, const calc::pipe_section& pipe,
                                       std::size_t node, double F, double shoe_bore, double share) {
    std::vector<comparison> out;
    const double yield_load = reducing_yield_load(loads, pipe);
    for (const design_loads::pressure_load& p : loads.pressures) {
        const double load = p.load[node];
        if (load != load)
            continue;
        double S = strength_of(pipe, p.kind) * share;
        // F goes from kN to N and over σт·A to give r. The plain comparison takes the reduced
        // strength too, and КЗП is applied after it.
        if (is_collapse(p) && yield_load > 0.0)
            S *= calc::collapse_factor(F / calc::kn_per_n / yield_load);
        out.push_back({{p.tab, p.kind, false}, S, load});
        out.push_back({{p.tab, p.kind, true}, calc::reduced_strength(S, loads.kzp), load});
    }
    const double Q = tension_strength(pipe) * share;
    const result_tab tension_tab = tension_case().tab;
    // Tension is compared with the string's own force; the plug's force enters only the triaxial
    // stress below.
    out.push_back({{tension_tab, check_kind::tension, false}, Q, F});
    if (loads.n3)
        out.push_back({{tension_tab, check_kind::tension, true}, Q / *loads.n3, F});
    if (const std::optional<calc::pipe_body> body = triaxial_body(loads, pipe)) {
        for (const design_loads::wall_load& w : loads.walls) {
            const double Pi = w.inside[node];
            const double Pe = w.outside[node];
            if (Pi != Pi || Pe != Pe)
                continue;
            const double stress = calc::equivalent_stress(calc::inner_wall_stresses(
                *body, Pi, Pe, F + calc::bore_force(w.shoe_pressure, shoe_bore)));
            const double yield = body->yield_strength * share;
            out.push_back({{result_tab::triaxial, check_kind::triaxial, false}, yield, stress});
            out.push_back(
                {{result_tab::triaxial, check_kind::triaxial, true}, yield / *loads.n4, stress});
        }
    }
    return out;
}

// Goes over the nodes once, from the wellhead down, so later queries need not look at the loads
// again. The object keeps a reference to loads, whose nodes last_tension_failure reads, so loads
// must outlive it.
pipe_limits::pipe_limits(const design_loads& loads, const calc::pipe_section& pipe,
                         double tolerance, double shoe_bore, double lowest_force)
    : loads_(loads), q_(calc::input_number(pipe.weight)),
      area_(calc::steel_area(calc::input_number(pipe.diameter), calc::input_number(pipe.wall))) {
    const double Q = tension_strength(pipe) * loads.limit_share;
    // fmin ignores a NaN operand, so a zero strength over a zero n3 still leaves the limit at zero
    // before the tolerance.
    tension_ = std::fmin(Q, loads.n3 ? Q / *loads.n3 : unlimited) - tolerance;

    const std::size_t n = loads.z.size();
    const double yield_load = reducing_yield_load(loads, pipe);
    const bool reduced = yield_load > 0.0;
    const std::optional<calc::pipe_body> body = triaxial_body(loads, pipe);
    // The caps exist only where some check besides tension depends on the force; when they are
    // empty, force_cap falls back to the tension limit and last_cap_failure finds nothing.
    if (reduced || body)
        force_cap_.assign(n, unlimited);
    std::vector<double> floor(body ? n : 0, -unlimited);
    last_pressure_failure_.assign(n, -1);
    long last = -1;
    for (std::size_t i = 0; i < n; ++i) {
        for (const design_loads::pressure_load& p : loads.pressures) {
            const double load = p.load[i];
            if (load != load)
                continue;
            const double S = strength_of(pipe, p.kind) * loads.limit_share;
            const double allowed = calc::reduced_strength(S, loads.kzp);
            if (load > S || load > allowed)
                last = static_cast<long>(i);
            // Here КЗП is applied before the tension reduction, in comparisons_at after it. The
            // two agree as long as calc::reduced_strength is proportional to the strength.
            if (reduced && is_collapse(p))
                force_cap_[i] = std::min({force_cap_[i], force_allowed(load, S, yield_load),
                                          force_allowed(load, allowed, yield_load)});
        }
        for (const design_loads::wall_load& w : loads.walls) {
            if (!body)
                break;
            const double Pi = w.inside[i];
            const double Pe = w.outside[i];
            if (Pi != Pi || Pe != Pe)
                continue;
            const std::optional<calc::force_range> range =
                calc::axial_force_range(*body, Pi, Pe, triaxial_limit(loads, *body));
            // No axial force keeps the stress within the limit at this node, so it counts as a
            // failure whatever the force.
            if (!range) {
                last = static_cast<long>(i);
                continue;
            }
            // The plug's force is added to the string's own.
            const double plug = calc::bore_force(w.shoe_pressure, shoe_bore);
            // The range is for the total force, so the plug's share comes off both ends: a range
            // of 100 to 900 kN with a plug of 150 kN leaves −50 to 750 for the string itself.
            force_cap_[i] = std::min(force_cap_[i], range->high - plug);
            floor[i] = std::max(floor[i], range->low - plug);
        }
        // Holds the deepest failure so far, not just this node's: failures at nodes 3 and 7 give
        // −1 up to node 2, 3 at nodes 3–6 and 7 from there on.
        last_pressure_failure_[i] = last;
    }
    const double w = calc::weight_in_air(q_, 1.0);
    if (!force_cap_.empty()) {
        std::vector<double> level(n);
        for (std::size_t i = 0; i < n; ++i) {
            force_cap_[i] -= tolerance;
            // Adding the pipe's weight down to the node moves everything that depends on the node
            // to one side, so a single number, F_b + w·b, can be tested against a whole run of
            // nodes.
            level[i] = force_cap_[i] + w * loads.z[i];
        }
        cap_minima_ = run_extremes(std::move(level), true);
    }
    // Without a triaxial body floor is empty, none_of is true and the constructor also ends here,
    // leaving has_floor false.
    if (std::none_of(floor.begin(), floor.end(), [&](double f) { return f > lowest_force; }))
        return;
    force_floor_ = std::move(floor);
    std::vector<double> level(n);
    for (std::size_t i = 0; i < n; ++i) {
        force_floor_[i] += tolerance;
        level[i] = force_floor_[i] + w * loads.z[i];
    }
    floor_maxima_ = run_extremes(std::move(level), false);
}

double pipe_limits::force_cap(std::size_t node) const {
    return force_cap_.empty() ? tension_ : std::min(tension_, force_cap_[node]);
}

double pipe_limits::force_floor(std::size_t node) const {
    return force_floor_.empty() ? -unlimited : force_floor_[node];
}

std::optional<std::size_t> pipe_limits::last_pressure_failure(std::size_t node) const {
    const long last = last_pressure_failure_[node];
    return last < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(last));
}

std::optional<std::size_t> pipe_limits::last_failure(std::size_t bottom_node, double b,
                                                     double F_b) const {
    std::optional<std::size_t> last = last_pressure_failure(bottom_node);
    for (const std::optional<std::size_t> other :
         {last_tension_failure(bottom_node, b, F_b), last_cap_failure(bottom_node, b, F_b),
          last_floor_failure(bottom_node, b, F_b)}) {
        // Indices grow downward, so the largest one is the failure nearest the bottom node.
        if (other && (!last || *other > *last))
            last = other;
    }
    return last;
}

std::optional<std::size_t> pipe_limits::last_tension_failure(std::size_t bottom_node, double b,
                                                             double F_b) const {
    // The force grows upward, so the failing nodes are those from the wellhead down to some node.
    const auto fails = [&](std::size_t i) {
        return F_b + calc::weight_in_air(q_, b - loads_.z[i]) > tension_;
    };
    // The wellhead node carries the largest force; if it passes, every node below passes.
    if (!fails(0))
        return std::nullopt;
    // The search keeps lo failing and hi passing or just past bottom_node, so the node at hi =
    // bottom_node + 1 is never evaluated. It relies on depths growing with the index.
    std::size_t lo = 0;
    std::size_t hi = bottom_node + 1;
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        (fails(mid) ? lo : hi) = mid;
    }
    return lo;
}

// The force at node i is F_b + w·(b − z_i): it fails where cap_i + w·z_i < F_b + w·b, or where
// floor_i + w·z_i > F_b + w·b.
std::optional<std::size_t> pipe_limits::last_cap_failure(std::size_t bottom_node, double b,
                                                         double F_b) const {
    // b need not be a node's depth: it enters only through the sum, while bottom_node bounds the
    // nodes searched.
    return last_failing(cap_minima_, true, bottom_node, F_b + calc::weight_in_air(q_, 1.0) * b);
}

std::optional<std::size_t> pipe_limits::last_floor_failure(std::size_t bottom_node, double b,
                                                           double F_b) const {
    return last_failing(floor_maxima_, false, bottom_node, F_b + calc::weight_in_air(q_, 1.0) * b);
}

} // namespace checks
