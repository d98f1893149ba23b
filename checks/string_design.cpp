#include "checks/string_design.h"

#include "calc/axial.h"
#include "calc/number_format.h"
#include "checks/design_limits.h"
#include "checks/design_verification.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace checks {
namespace {

constexpr double unlimited = std::numeric_limits<double>::infinity();
constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
// Relative rounding allowance: weights this close are equal, force limits are lowered by this
// share of the string's largest force.
constexpr double rounding = 1e-9;

bool same_weight(double a, double b) {
    return std::abs(a - b) <= rounding * (1.0 + std::max(std::abs(a), std::abs(b)));
}

bool lighter(double a, double b) {
    return a < b && !same_weight(a, b);
}

// A feasible part of the string from the shoe up to a top on the grid.
struct part {
    double weight = 0; // kN in air
    // The force just below the top plus Pж(top)·A of the part's highest pipe, kN: the force in a
    // pipe p just above the top is G − Pж(top)·A_p.
    double G = 0;
    // The largest and the least force the highest pipe's checks allow at the node on the top, kN.
    double cap = unlimited;
    double floor = -unlimited;
    std::uint32_t parent = none;
    std::uint32_t pipe = none; // candidate index; none for the shoe
    std::uint32_t top = 0;     // grid position
    std::uint32_t sections = 0;
    // The catalogue rows of the part's sections, one bit per row (rows beyond 64 share bits).
    std::uint64_t rows = 0;
};

// Where the best attempt to go up the string failed: the highest node any section reached.
struct attempt_failure {
    std::size_t node = 0;
    std::uint32_t pipe = 0;
    double force = 0;
};

class designer {
public:
    // With a shoe bore, the lowest section is of a pipe of that bore: the force a test plug adds
    // in the triaxial check is then known.
    designer(const design_loads& loads, const design_request& request,
             const std::vector<const design_pipe*>& pipes, std::optional<double> shoe_bore);

    // The best complete design, none when there is no design or keep_going stopped the search
    // (stopped() then says so). keep_going is told the share of the grid's tops done, each
    // top's parts counting as equal parts of it.
    std::optional<std::uint32_t> run(const design_progress& keep_going);
    bool stopped() const { return stopped_; }

    // Whether complete design id goes before the other designer's: lighter, then fewer
    // sections, then the lower rows and longer sections from the shoe up.
    bool goes_before(std::uint32_t id, const designer& other, std::uint32_t other_id) const;

    // The sections of a complete design, lowest first, with their tops and weights.
    std::vector<designed_section> sections_of(std::uint32_t id) const;
    std::string failure() const;

private:
    void lay_grid();
    void extend(std::uint32_t id);
    // False when the part is beaten by the best design found.
    bool add(const part& from, std::uint32_t from_id, std::uint32_t pipe, double F_b,
             std::uint32_t top);
    void insert(const part& candidate);
    bool dominates(const part& a, const part& b) const;
    // Whether design a goes before b among equal weights and section counts: the lower rows
    // from the shoe up, then the longer lower section.
    bool before(const part& a, const part& b) const;
    // Each section's candidate and top, from the shoe up.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> path(std::uint32_t id) const;
    // -1, 0 or 1 as design a goes before, with or after b section by section from the shoe; both
    // have as many sections.
    int order(const part& a, const part& b) const;
    // What a design is judged by: its weight and the cost of its sections beyond the first.
    double cost(double weight, std::uint32_t sections) const {
        return weight + crossover_cost_ * (sections > 1 ? sections - 1 : 0);
    }
    // Whether a part of this weight and sections up to the top cannot beat the best design
    // found: the lightest pipe passing each node at full strength above the top still has to
    // follow.
    bool beaten(double weight, std::uint32_t sections, std::uint32_t top) const;
    // Whether the part's string already has a section of the candidate's catalogue row.
    bool uses_row(const part& p, std::size_t row) const;
    // Whether every row of a's string stands in b's.
    bool rows_within(const part& a, const part& b) const;
    void lay_lower_bounds();
    std::size_t bottom_node(std::uint32_t top) const;
    bool long_enough(double length) const {
        return length >= min_length_ - rounding * (1.0 + min_length_);
    }
    bool has_node(std::uint32_t top) const { return first_node_[top] < end_node_[top]; }
    std::vector<std::uint32_t>& front(std::uint32_t top, std::uint32_t sections) {
        return fronts_[top * (max_sections_ + 1) + sections];
    }
    void note_failure(std::size_t node, std::uint32_t pipe, double force);

    const design_loads& loads_;
    const std::vector<const design_pipe*>& pipes_;
    std::vector<pipe_limits> limits_;
    // Per candidate, the first candidate of its row and thread.
    std::vector<std::uint32_t> same_pipe_;
    // Per candidate, the bit of its catalogue row; exact while the candidates span at most 64
    // rows, else a first test before the sections are walked.
    std::vector<std::uint64_t> row_bit_;
    bool row_bits_exact_ = true;
    std::string string_name_;
    double min_length_ = 0;
    std::uint32_t max_sections_ = 0;
    double step_ = 0;
    bool no_returns_ = true;
    double crossover_cost_ = 0; // kN of weight per section beyond the first
    // Pressure steps at the boundaries: buoyancy with a fluid.
    bool steps_ = false;
    std::optional<double> shoe_bore_;
    // Some pipe has a least force somewhere: a part hanging less force above is then no better.
    bool floors_ = false;
    // Grid positions: 0 the wellhead, then the allowed tops, the last the string depth.
    std::vector<double> tops_;
    std::vector<std::size_t> first_node_;
    std::vector<std::size_t> end_node_;
    // Per grid position: the least any string weighs from the wellhead down to it, kN.
    std::vector<double> lightest_above_;
    double best_cost_ = unlimited;
    std::vector<part> parts_;
    // Slots of parts dropped before they were extended, for new parts to take.
    std::vector<std::uint32_t> free_;
    std::vector<std::vector<std::uint32_t>> fronts_; // per (top, sections used)
    std::optional<attempt_failure> highest_failure_;
    bool stopped_ = false;
};

double area_of(const design_pipe& p) {
    return calc::steel_area(calc::input_number(p.section.diameter),
                            calc::input_number(p.section.wall));
}

double bore_of(const design_pipe& p) {
    return calc::input_number(p.section.diameter) - 2.0 * calc::input_number(p.section.wall);
}

double force_tolerance(const design_loads& loads, const std::vector<const design_pipe*>& pipes) {
    double largest = 0.0;
    for (const design_pipe* p : pipes) {
        largest = std::max(largest,
                           calc::weight_in_air(calc::input_number(p->section.weight), loads.depth) +
                               std::abs(loads.fluid_pressure(loads.depth)) * area_of(*p) *
                                   calc::kn_per_n);
    }
    return rounding * (1.0 + largest);
}

// The least axial force any string of the pipes can have: none below 0 in air; with buoyancy
// the pressure on the shoe and on each boundary's step can each take at most Pж(H)·A away.
double lowest_force(const design_loads& loads, const std::vector<const design_pipe*>& pipes,
                    std::size_t max_sections) {
    double largest_area = 0.0;
    for (const design_pipe* p : pipes)
        largest_area = std::max(largest_area, area_of(*p));
    return -std::abs(loads.fluid_pressure(loads.depth)) * largest_area * calc::kn_per_n *
           static_cast<double>(max_sections);
}

designer::designer(const design_loads& loads, const design_request& request,
                   const std::vector<const design_pipe*>& pipes, std::optional<double> shoe_bore)
    : loads_(loads), pipes_(pipes), string_name_(calc::string_name(loads.string)),
      // A string shorter than the shortest section is one section.
      min_length_(std::min(request.min_section, loads.depth)),
      max_sections_(static_cast<std::uint32_t>(request.max_sections)), step_(request.step),
      no_returns_(request.no_returns), crossover_cost_(request.crossover_cost),
      steps_(loads.fluid_density != 0.0), shoe_bore_(shoe_bore) {
    const double tolerance = force_tolerance(loads, pipes);
    const double least = lowest_force(loads, pipes, request.max_sections) - tolerance;
    for (const design_pipe* p : pipes) {
        limits_.emplace_back(loads, p->section, tolerance, shoe_bore.value_or(0.0), least);
        floors_ = floors_ || limits_.back().has_floor();
        const auto first = std::find_if(pipes.begin(), pipes.end(), [p](const design_pipe* q) {
            return q->row == p->row && q->section.thread == p->section.thread;
        });
        same_pipe_.push_back(static_cast<std::uint32_t>(first - pipes.begin()));
        const auto same_row = std::find_if(pipes.begin(), pipes.end(),
                                           [p](const design_pipe* q) { return q->row == p->row; });
        std::size_t slot = 0; // rows before this one's first candidate
        for (auto q = pipes.begin(); q != same_row; ++q)
            slot += std::find_if(pipes.begin(), q,
                                 [q](const design_pipe* r) { return r->row == (*q)->row; }) == q;
        row_bit_.push_back(std::uint64_t{1} << (slot % 64));
        row_bits_exact_ = row_bits_exact_ && slot < 64;
    }
    lay_grid();
    lay_lower_bounds();
}

void designer::lay_lower_bounds() {
    const std::vector<double>& z = loads_.z;
    std::vector<double> lightest(z.size(), 0.0);
    double heaviest = 0.0;
    for (const pipe_limits& p : limits_)
        heaviest = std::max(heaviest, calc::weight_in_air(p.weight_per_metre(), 1.0));
    for (std::size_t i = 0; i < z.size(); ++i) {
        lightest[i] = heaviest;
        for (const pipe_limits& p : limits_) {
            const std::optional<std::size_t> failing = p.last_pressure_failure(i);
            if (!failing || *failing < i)
                lightest[i] = std::min(lightest[i], calc::weight_in_air(p.weight_per_metre(), 1.0));
        }
    }
    // Between two nodes lies pipe passing one of them, as no section is shorter than a metre;
    // a string of shorter sections is only bounded by its lightest pipe.
    double overall = heaviest;
    for (const double w : lightest)
        overall = std::min(overall, w);
    std::vector<double> above(z.size(), 0.0);
    for (std::size_t i = 1; i < z.size(); ++i) {
        const double w = min_length_ >= 1.0 ? std::min(lightest[i - 1], lightest[i]) : overall;
        above[i] = above[i - 1] + w * (z[i] - z[i - 1]);
    }
    for (std::uint32_t top = 0; top < tops_.size(); ++top)
        lightest_above_.push_back(top == 0 ? 0.0 : above[bottom_node(top)]);
}

bool designer::beaten(double weight, std::uint32_t sections, std::uint32_t top) const {
    return lighter(best_cost_, cost(weight + lightest_above_[top], sections));
}

bool designer::uses_row(const part& p, std::size_t row) const {
    for (const part* at = &p; at->parent != none; at = &parts_[at->parent]) {
        if (pipes_[at->pipe]->row == row)
            return true;
    }
    return false;
}

bool designer::rows_within(const part& a, const part& b) const {
    if ((a.rows & ~b.rows) != 0)
        return false;
    if (row_bits_exact_)
        return true;
    for (const part* at = &a; at->parent != none; at = &parts_[at->parent]) {
        if (!uses_row(b, pipes_[at->pipe]->row))
            return false;
    }
    return true;
}

void designer::lay_grid() {
    const double H = loads_.depth;
    tops_ = {0.0};
    for (double j = 1; step_ > 0.0 && j * step_ < H; ++j) {
        // A top is what its text reads back as, so the string checked is the string designed.
        const double top = calc::input_number(calc::format_general(j * step_));
        if (top > 0.0 && top < H && long_enough(top) && long_enough(H - top))
            tops_.push_back(top);
    }
    tops_.push_back(H);
    const std::vector<double>& z = loads_.z;
    for (const double top : tops_) {
        first_node_.push_back(
            static_cast<std::size_t>(std::lower_bound(z.begin(), z.end(), top) - z.begin()));
        end_node_.push_back(
            static_cast<std::size_t>(std::upper_bound(z.begin(), z.end(), top) - z.begin()));
    }
    fronts_.assign(tops_.size() * (max_sections_ + 1), {});
}

std::size_t designer::bottom_node(std::uint32_t top) const {
    return top + 1 == tops_.size() ? loads_.z.size() - 1 : end_node_[top] - 1;
}

std::optional<std::uint32_t> designer::run(const design_progress& keep_going) {
    if (loads_.z.empty() || max_sections_ == 0)
        return std::nullopt;
    part shoe;
    shoe.top = static_cast<std::uint32_t>(tops_.size() - 1);
    parts_.push_back(shoe);
    front(shoe.top, 0).push_back(0);
    const auto stop = [&](double tops_done) {
        stopped_ = !keep_going(tops_done / shoe.top);
        return stopped_;
    };
    // Parts only grow upward, so every part is final before it is extended.
    for (std::uint32_t top = shoe.top; top > 0; --top) {
        std::vector<std::uint32_t> ids;
        for (std::uint32_t used = 0; used < max_sections_; ++used)
            ids.insert(ids.end(), front(top, used).begin(), front(top, used).end());
        // A top can take long: the search may also stop after each part, the last one's share
        // being told with the top's.
        const double done = shoe.top - top;
        for (std::size_t k = 0; k < ids.size(); ++k) {
            extend(ids[k]);
            if (k + 1 < ids.size() &&
                stop(done + static_cast<double>(k + 1) / static_cast<double>(ids.size())))
                return std::nullopt;
        }
        if (stop(done + 1))
            return std::nullopt;
    }
    std::optional<std::uint32_t> best;
    for (std::uint32_t used = 1; used <= max_sections_; ++used) {
        for (const std::uint32_t id : front(0, used)) {
            if (!best || goes_before(id, *this, *best))
                best = id;
        }
    }
    return best;
}

void designer::extend(std::uint32_t id) {
    const part from = parts_[id];
    if (beaten(from.weight, from.sections, from.top))
        return;
    const double b = tops_[from.top];
    const std::size_t bottom = bottom_node(from.top);
    const bool checks_below = steps_ && from.pipe != none && has_node(from.top);
    for (std::uint32_t p = 0; p < limits_.size(); ++p) {
        // Two sections of the same pipe and thread are one longer section, tried on its own.
        if (from.pipe != none && same_pipe_[p] == same_pipe_[from.pipe])
            continue;
        if (from.pipe == none && shoe_bore_ && bore_of(*pipes_[p]) != *shoe_bore_)
            continue;
        if (no_returns_ && (from.rows & row_bit_[p]) != 0 &&
            (row_bits_exact_ || uses_row(from, pipes_[p]->row)))
            continue;
        const pipe_limits& pipe = limits_[p];
        const double F_b = from.G - loads_.fluid_pressure(b) * pipe.area() * calc::kn_per_n;
        // The pipe below is checked on the boundary node against the force in this one.
        if (checks_below && (F_b > from.cap || F_b < from.floor)) {
            note_failure(first_node_[from.top], from.pipe, F_b);
            continue;
        }
        const std::optional<std::size_t> failing = pipe.last_failure(bottom, b, F_b);
        if (failing)
            note_failure(*failing, p,
                         F_b +
                             calc::weight_in_air(pipe.weight_per_metre(), b - loads_.z[*failing]));
        if (!failing && long_enough(b))
            add(from, id, p, F_b, 0);
        if (from.sections + 2 > max_sections_)
            continue;
        // The tops above which the pipe holds: its top node is checked against the force in
        // the pipe above it, so with boundary steps a node failing only by force may be the top.
        std::uint32_t lowest = 1;
        if (failing) {
            const double z_fail = loads_.z[*failing];
            const std::optional<std::size_t> pressure = pipe.last_pressure_failure(bottom);
            const auto below_allowed = [&](double t) {
                if (!steps_)
                    return t <= z_fail;
                return t < z_fail || (pressure && t <= loads_.z[*pressure]);
            };
            lowest = static_cast<std::uint32_t>(
                std::partition_point(tops_.begin() + 1, tops_.begin() + from.top, below_allowed) -
                tops_.begin());
        }
        // Deepest top first: a longer section of the pipe only weighs more than the lightest
        // pipes it replaces, so once a part is beaten every longer one is too.
        const auto end = std::partition_point(tops_.begin() + lowest, tops_.begin() + from.top,
                                              [&](double t) { return long_enough(b - t); });
        for (auto top = static_cast<std::uint32_t>(end - tops_.begin()); top-- > lowest;) {
            if (!add(from, id, p, F_b, top))
                break;
        }
    }
}

bool designer::add(const part& from, std::uint32_t from_id, std::uint32_t pipe, double F_b,
                   std::uint32_t top) {
    const pipe_limits& limits = limits_[pipe];
    const double t = tops_[top];
    const double w = calc::weight_in_air(limits.weight_per_metre(), tops_[from.top] - t);
    part next;
    next.weight = from.weight + w;
    if (beaten(next.weight, from.sections + 1, top))
        return false;
    next.parent = from_id;
    next.pipe = pipe;
    next.top = top;
    next.sections = from.sections + 1;
    next.rows = from.rows | row_bit_[pipe];
    if (top > 0) {
        next.G = F_b + w + loads_.fluid_pressure(t) * limits.area() * calc::kn_per_n;
        if (steps_ && has_node(top)) {
            next.cap = limits.force_cap(first_node_[top]);
            next.floor = limits.force_floor(first_node_[top]);
        }
    } else {
        best_cost_ = std::min(best_cost_, cost(next.weight, next.sections));
    }
    insert(next);
    return true;
}

void designer::insert(const part& candidate) {
    std::vector<std::uint32_t>& parts = front(candidate.top, candidate.sections);
    for (const std::uint32_t id : parts) {
        if (dominates(parts_[id], candidate))
            return;
    }
    // Parts in a front not yet extended have no parts above them: their slots can be taken.
    const auto dropped = std::partition(parts.begin(), parts.end(), [&](std::uint32_t id) {
        return !dominates(candidate, parts_[id]);
    });
    free_.insert(free_.end(), dropped, parts.end());
    parts.erase(dropped, parts.end());
    if (free_.empty()) {
        free_.push_back(static_cast<std::uint32_t>(parts_.size()));
        parts_.emplace_back();
    }
    parts.push_back(free_.back());
    parts_[free_.back()] = candidate;
    free_.pop_back();
}

bool designer::dominates(const part& a, const part& b) const {
    if (!(a.G <= b.G && a.cap >= b.cap && a.floor <= b.floor))
        return false;
    // Less force above may fail a least force that more passes.
    if (floors_ && a.G < b.G)
        return false;
    // A row a's string has that b's has not may be one b's completion needs.
    if (no_returns_ && !rows_within(a, b))
        return false;
    return lighter(a.weight, b.weight) || (same_weight(a.weight, b.weight) && !before(b, a));
}

int designer::order(const part& a, const part& b) const {
    if (a.parent != b.parent) {
        if (const int below = order(parts_[a.parent], parts_[b.parent]))
            return below;
    }
    // Candidates are in catalogue order, so the lower index is the lower row; then the higher
    // top, the longer section.
    const auto key = [](const part& p) { return std::pair(p.pipe, p.top); };
    return key(a) < key(b) ? -1 : key(b) < key(a) ? 1 : 0;
}

bool designer::before(const part& a, const part& b) const {
    return order(a, b) < 0;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> designer::path(std::uint32_t id) const {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    for (const part* at = &parts_[id]; at->parent != none; at = &parts_[at->parent])
        out.emplace_back(at->pipe, at->top);
    std::reverse(out.begin(), out.end());
    return out;
}

bool designer::goes_before(std::uint32_t id, const designer& other, std::uint32_t other_id) const {
    const part& a = parts_[id];
    const part& b = other.parts_[other_id];
    const double cost_a = cost(a.weight, a.sections);
    const double cost_b = other.cost(b.weight, b.sections);
    if (!same_weight(cost_a, cost_b))
        return lighter(cost_a, cost_b);
    if (a.sections != b.sections)
        return a.sections < b.sections;
    return path(id) < other.path(other_id);
}

void designer::note_failure(std::size_t node, std::uint32_t pipe, double force) {
    if (!highest_failure_ || node < highest_failure_->node)
        highest_failure_ = attempt_failure{node, pipe, force};
}

std::vector<designed_section> designer::sections_of(std::uint32_t id) const {
    std::vector<designed_section> out;
    for (const part* at = &parts_[id]; at->parent != none; at = &parts_[at->parent]) {
        const design_pipe& pipe = *pipes_[at->pipe];
        designed_section s;
        s.section = pipe.section;
        s.section.top = at->top == 0 ? std::string() : calc::format_general(tops_[at->top]);
        s.row = pipe.row;
        s.weight = calc::weight_in_air(calc::input_number(pipe.section.weight),
                                       tops_[parts_[at->parent].top] - tops_[at->top]);
        out.push_back(std::move(s));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::string designer::failure() const {
    const std::string name = string_name_ + ": ";
    if (highest_failure_) {
        const attempt_failure& f = *highest_failure_;
        const std::vector<comparison> found =
            comparisons_at(loads_, pipes_[f.pipe]->section, f.node, f.force,
                           shoe_bore_.value_or(0.0), loads_.limit_share);
        const auto exceeded = std::find_if(found.begin(), found.end(),
                                           [](const comparison& c) { return c.exceeded(); });
        if (exceeded != found.end())
            return name + "ни одна колонна из труб подбора (не более " +
                   calc::format_general(max_sections_) + " секций, каждая не короче " +
                   calc::format_general(min_length_) + " м) не выдерживает " +
                   check_at_depth(exceeded->check, loads_.z[f.node]);
    }
    return name + "из труб подбора не составить колонну не более чем из " +
           calc::format_general(max_sections_) + " секций длиной не менее " +
           calc::format_general(min_length_) + " м";
}

// The shallowest node where some check at full strength, whatever the force, fails for every
// candidate: the message names that check.
std::optional<std::string> unmet_pressure(const design_loads& loads,
                                          const std::vector<const design_pipe*>& pipes) {
    for (std::size_t i = 0; i < loads.z.size(); ++i) {
        // The checks the force does not enter: the pressure checks.
        std::vector<comparison> all = comparisons_at(loads, pipes.front()->section, i, 0.0,
                                                     bore_of(*pipes.front()), loads.limit_share);
        std::vector<bool> failed_by_all;
        for (const comparison& c : all)
            failed_by_all.push_back(
                (c.check.kind == check_kind::burst || c.check.kind == check_kind::collapse) &&
                c.exceeded());
        for (const design_pipe* p : pipes) {
            const std::vector<comparison> found =
                comparisons_at(loads, p->section, i, 0.0, bore_of(*p), loads.limit_share);
            for (std::size_t j = 0; j < found.size(); ++j)
                failed_by_all[j] = failed_by_all[j] && found[j].exceeded();
        }
        const auto first = std::find(failed_by_all.begin(), failed_by_all.end(), true);
        if (first != failed_by_all.end())
            return std::string(calc::string_name(loads.string)) +
                   ": ни одна труба подбора не выдерживает " +
                   check_at_depth(
                       all[static_cast<std::size_t>(first - failed_by_all.begin())].check,
                       loads.z[i]);
    }
    return std::nullopt;
}

} // namespace

design_result design_string(const calc::well_inputs& in, const design_request& request,
                            const design_progress& progress) {
    design_result result;
    const std::string name = calc::string_name(request.string);
    if (request.pipes.empty()) {
        result.failure =
            name + ": в каталоге нет труб подбора этого диаметра с выбранными резьбами";
        return result;
    }
    result.failure = loads_missing(in, request.string);
    if (!result.failure.empty())
        return result;
    std::vector<const design_pipe*> usable;
    for (const design_pipe& p : request.pipes) {
        if (checkable(p.section, request.string))
            usable.push_back(&p);
    }
    if (usable.empty()) {
        result.failure = name + ": у труб подбора не хватает данных для проверок (прочности, "
                                "веса 1 м или прочности на растяжение)";
        return result;
    }
    design_loads loads = loads_of(in, request.string);
    loads.limit_share = 1.0 / (1.0 + request.margin / 100.0);
    // A string shallower than a bottomhole under a metre ends above the grid's only node.
    if (loads.z.empty()) {
        result.failure = name + ": колонну не подобрать — выше глубины " + name +
                         " нет ни одного узла расчета";
        return result;
    }
    // Where a test plug adds its force, each bore at the shoe is a design of its own.
    std::vector<std::optional<double>> shoe_bores = {std::nullopt};
    if (std::any_of(loads.walls.begin(), loads.walls.end(),
                    [](const design_loads::wall_load& w) { return w.shoe_pressure != 0.0; })) {
        shoe_bores.clear();
        for (const design_pipe* p : usable) {
            if (std::find(shoe_bores.begin(), shoe_bores.end(), bore_of(*p)) == shoe_bores.end())
                shoe_bores.emplace_back(bore_of(*p));
        }
    }
    std::optional<designer> chosen;
    std::optional<std::uint32_t> best;
    std::string failure;
    for (std::size_t k = 0; k < shoe_bores.size(); ++k) {
        designer design(loads, request, usable, shoe_bores[k]);
        // Each shoe bore's search is an equal share of the whole.
        const std::optional<std::uint32_t> found = design.run([&](double share) {
            return !progress || progress((static_cast<double>(k) + share) /
                                         static_cast<double>(shoe_bores.size()));
        });
        if (design.stopped()) {
            result.failure = name + ": подбор отменен";
            return result;
        }
        if (!found) {
            if (failure.empty())
                failure = design.failure();
            continue;
        }
        if (!best || design.goes_before(*found, *chosen, *best)) {
            chosen.emplace(std::move(design));
            best = found;
        }
    }
    if (!best) {
        result.failure = unmet_pressure(loads, usable).value_or(failure);
        return result;
    }
    std::vector<designed_section> sections = chosen->sections_of(*best);
    std::vector<calc::pipe_section> pipes;
    for (const designed_section& s : sections)
        pipes.push_back(s.section);
    const calc::well_inputs designed = with_sections(in, request.string, pipes);
    if (const std::optional<std::string> rejected = real_check_failure(designed, request.string)) {
        result.failure = name + ": подобранная колонна не проходит проверку: " + *rejected;
        return result;
    }
    const std::vector<section_checks> governing = governing_checks(designed, loads);
    for (std::size_t k = 0; k < sections.size(); ++k) {
        sections[k].governing = governing[k].governing;
        sections[k].others = governing[k].others;
        result.total_weight += sections[k].weight;
    }
    result.sections = std::move(sections);
    result.failure.clear();
    return result;
}

} // namespace checks
