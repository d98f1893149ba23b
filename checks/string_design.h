#pragma once

#include "calc/string_sections.h"
#include "calc/well_inputs.h"
#include "checks/check_record.h"
#include "checks/result_tab.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace checks {

// The lightest string of catalogue pipes that passes every check the program runs for it: burst
// of the upper string (tab 2), collapse (tabs 3 and 4) and tension (tab 5), each with and
// without КЗП / n3, as evaluate_string and evaluate_tension judge them.
//
// Method: dynamic programming from the shoe up over (top of the highest section placed, on the
// step grid; sections used), each state keeping the lightest feasible parts of the string below
// that top. The pressure loads do not depend on the pipes; what a part below does to everything
// above it is the axial force it hangs there. In air that force is its weight, so the lightest
// part below dominates (more weight only adds tension above, and with tension-reduced collapse
// only lowers collapse strength above). With buoyancy the force in a pipe p just above the top b
// is F_below(b) + Pж(b)·(A_lower − A_p) = G − Pж(b)·A_p with G = F_below(b) + Pж(b)·A_lower, so
// G, not the weight, is what the part below passes up: a state keeps the Pareto set of
// (weight, G), both smaller being better. One more thing is passed up: at the boundary node b
// the lower pipe is checked against the force in the pipe above it, which with buoyancy is not
// its own; the largest force its checks there allow (its cap) is kept too, larger being better.
// A part is dropped only when another is no heavier, has no larger G and no smaller cap: every
// completion of the dropped one then passes on the other at no more weight, so the result is
// exact for the grid. A part that cannot beat the best design found even if the lightest pipe
// passing each node above it followed is not extended. Every design found is verified with the
// real evaluations before it is returned.

// A pipe the design may use: its values as choosing its catalogue row with one thread gives them
// (pipe label, diameter, wall, collapse, burst, weight, thread, joint strength, body yield, σт;
// top empty), and the row's position in the catalogue, which breaks ties.
using design_pipe = calc::catalogue_pipe;

// The diameter and threads the candidates were taken by, and the limits of the design.
struct design_request : calc::design_choice {
    std::size_t string = calc::lower_string;
    std::vector<design_pipe> pipes; // the candidates, in catalogue order (one per row and thread)
};

// The check a section is closest to failing: of every comparison at every node of the section,
// plain and reduced alike, the smallest design factor Кз = strength ÷ load relative to the
// factor the check requires (1 against the plain strength; 100 ÷ КЗП, n3 or n4 against the
// reduced one). A boundary node counts for both its sections, under the force in the section
// above it.
struct governing_check {
    result_tab tab = result_tab::tension;
    check_kind kind = check_kind::tension;
    bool with_factor = true; // against the limit reduced by КЗП (n3, n4)
    double depth = 0;        // m
    double required = 1;     // the factor the check requires
    // At that node: the strength before КЗП (n3, n4) and the load, MPa (kN in tension), whose
    // ratio is the design factor the report states.
    double strength = 0;
    double load = 0;
};

struct designed_section {
    calc::pipe_section section; // with its top (empty for the highest)
    std::size_t row = 0;
    double weight = 0; // kN in air
    governing_check governing;
    // Every other check at the governing node, against its reduced limit (tension without n3
    // against Q), in the order the checks are made: why the section is what it is.
    std::vector<governing_check> others;
};

struct design_result {
    std::vector<designed_section> sections; // lowest first; empty when no design passes
    double total_weight = 0;                // kN in air
    std::string failure; // when empty-handed: which depth and check no pipe can meet, in Russian
};

// Told the share of the search done, rising to 1, after each top of the grid and each part of the
// string extended from it; false stops the search.
using design_progress = std::function<bool(double share_done)>;

// The lightest design: no design of at most max_sections sections, each at least min_section
// long (a string shorter than that is one section), with tops on multiples of step strictly
// between 0 and the string depth, is lighter. Equal weights go to fewer sections, then to the
// lower catalogue rows from the shoe up. Force limits are lowered by a billionth of the string's
// largest force so that rounding never lets through what the real check rejects. Candidates lacking
// a value a check needs (strength, weight, tension strength) are not used. The loads are those of
// the inputs as they stand (the string's depth, КЗП, n3, the fluid and cement data, both options).
// Throws calc::conversion_error / calc_error as the checks do on bad input. When progress
// answers false the result has no sections and the failure "<string>: подбор отменен".
design_result design_string(const calc::well_inputs& in, const design_request& request,
                            const design_progress& progress = {});

} // namespace checks
