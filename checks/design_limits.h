#pragma once

#include "calc/well_inputs.h"
#include "checks/check_record.h"
#include "checks/result_tab.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace checks {

// What the design of one string is checked against, and how a candidate pipe meets it node by
// node, computed once per design: the pressure loads do not depend on the pipes.

// One comparison the checks make: a tab's load against a strength, plain or reduced by КЗП / n3.
struct design_check {
    result_tab tab = result_tab::tension;
    check_kind kind = check_kind::tension;
    bool with_factor = false;
};

// "смятие с учетом КЗП на гл.z=2950 м (вкладка 4)": the check and where it fails, for messages.
std::string check_at_depth(const design_check& check, double depth);

// The loads of a string at its nodes from the wellhead down to its depth.
struct design_loads {
    struct pressure_load {
        result_tab tab = result_tab::cementing;
        check_kind kind = check_kind::collapse;
        std::vector<double> load; // MPa at each node; NaN where the tab has no value
    };
    std::size_t string = 0;
    double depth = 0;                     // H, m
    std::vector<double> z;                // m, the nodes down to H
    std::vector<pressure_load> pressures; // in tab order
    double kzp = 0;                       // %
    std::optional<double> n3;             // none: no tension check with n3
    double fluid_density = 0;             // g/cm3 where buoyancy counts, else 0
    bool tension_reduces_collapse = false;
    // The triaxial check, where the well makes it on the string: n4, and each pressure case's
    // Pi and Pe at the nodes (NaN where the case has none) with the pressure it holds over the
    // shoe's bore.
    struct wall_load {
        result_tab tab = result_tab::cementing;
        std::vector<double> inside;
        std::vector<double> outside;
        double shoe_pressure = 0; // MPa
    };
    std::optional<double> n4;
    std::vector<wall_load> walls;
    // The share of every limit the design takes: 1 / (1 + margin/100).
    double limit_share = 1.0;

    // The fluid pressure on the pipe's steel at depth z, MPa, as the axial force counts it.
    double fluid_pressure(double z) const;
};

// Why the loads cannot be calculated (no bottomhole or string depth), in Russian; empty when
// they can.
std::string loads_missing(const calc::well_inputs& in, std::size_t string);

// The loads of the inputs as they stand. Throws what the calculation throws.
design_loads loads_of(const calc::well_inputs& in, std::size_t string);

// A candidate pipe's limits at the nodes of the string.
class pipe_limits {
public:
    // Force tolerance, kN: force limits are lowered by it so that rounding never lets the design
    // pass what the real check rejects.
    // The shoe's bore (mm) sets the force a test plug adds in the triaxial check. A force
    // below which the triaxial check fails is kept only where it is above lowest_force, the
    // least force any string of the design can have: below that it binds nowhere.
    pipe_limits(const design_loads& loads, const calc::pipe_section& pipe, double tolerance,
                double shoe_bore, double lowest_force);

    double weight_per_metre() const { return q_; } // kg/m
    double area() const { return area_; }          // mm²
    // The largest axial force both tension checks allow, kN.
    double tension_limit() const { return tension_; }
    // The largest axial force the pipe's checks allow at a node, given that it passes there
    // at full strength: its tension limit and, where tension reduces collapse or the triaxial
    // check is made, those.
    double force_cap(std::size_t node) const;
    // The least axial force the triaxial check allows at a node (−∞ where it binds nowhere).
    double force_floor(std::size_t node) const;
    // Whether some node has a least force.
    bool has_floor() const { return !floor_maxima_.empty(); }

    // The last node at or above `node` (the highest index ≤ node) that fails a check at full
    // strength, whatever the force; none when there is none.
    std::optional<std::size_t> last_pressure_failure(std::size_t node) const;
    // The last node at or above `bottom_node` failing any check when the force at depth b is
    // F_b and grows upward by the pipe's weight.
    std::optional<std::size_t> last_failure(std::size_t bottom_node, double b, double F_b) const;

private:
    std::optional<std::size_t> last_tension_failure(std::size_t bottom_node, double b,
                                                    double F_b) const;
    // The last node at or above bottom_node whose cap the force exceeds, or whose floor it does
    // not reach.
    std::optional<std::size_t> last_cap_failure(std::size_t bottom_node, double b,
                                                double F_b) const;
    std::optional<std::size_t> last_floor_failure(std::size_t bottom_node, double b,
                                                  double F_b) const;

    const design_loads& loads_;
    double q_ = 0;
    double area_ = 0;
    double tension_ = 0;
    std::vector<long> last_pressure_failure_; // −1 for none
    // Where tension reduces collapse or the triaxial check is made: the largest force they allow
    // at each node, and the minima over runs of 2^k nodes of that cap plus the pipe's weight down
    // to the node; where the triaxial check has a least force, the same of it as maxima.
    std::vector<double> force_cap_;
    std::vector<std::vector<double>> cap_minima_;
    std::vector<double> force_floor_;
    std::vector<std::vector<double>> floor_maxima_;
};

// One comparison at a node: the load against the limit, computed as the real checks do.
struct comparison {
    design_check check;
    double limit = 0;
    double load = 0;

    bool exceeded() const { return load > limit; }
};

// The comparisons of the pipe at the node under the axial force F, kN: tab order, plain before
// reduced, tension, then the triaxial check of each pressure case; a node a tab has no load at
// makes none there. The shoe's bore (mm) sets the force a test plug adds; every limit is taken
// times share (the design's, or 1 for the real checks').
std::vector<comparison> comparisons_at(const design_loads& loads, const calc::pipe_section& pipe,
                                       std::size_t node, double F, double shoe_bore, double share);

// Whether a candidate holds every value the checks need (strengths, weight, tension strength).
bool checkable(const calc::pipe_section& pipe, std::size_t string);

} // namespace checks
