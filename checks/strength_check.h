#pragma once

#include "calc/calc_state.h"
#include "calc/string_sections.h"
#include "calc/well_inputs.h"
#include "checks/check_record.h"
#include "checks/result_tab.h"

#include <optional>
#include <vector>

namespace checks {

// The findings of one "Расчет" of a tab, in memo order: every critical record, then every
// warning. Missing inputs become records; a text that is not a number throws
// calc::conversion_error and no record is produced.
std::vector<check_record> strength_check(result_tab tab, const calc::well_inputs& in,
                                         const calc::calc_state& state);

// Why a string's load could not be compared with its strength.
enum class not_evaluated { no_result, no_strength, no_depth, no_weight };

// A load profile against a string's strength S(z) and S(z) reduced by КЗП, over the nodes from
// depth 0 to the string depth H.
struct strength_evaluation {
    double strength = 0; // S of the lowest section, MPa
    double kzp = 0;      // %, empty reads as 0
    // S(z) at the nodes down to the string and the section it comes from: the section's
    // strength, times the collapse strength factor k(z) where tension reduces it.
    calc::node_values by_node;
    bool several_sections = false;
    std::optional<std::size_t> largest;       // the first node holding the largest load
    std::optional<std::size_t> over_strength; // the first node whose load exceeds S
    std::optional<std::size_t> over_allowed;  // the first node whose load exceeds the allowed
    // The last node whose load exceeds the allowed.
    std::optional<std::size_t> last_over_allowed;

    // The strength and the allowed load at a node.
    double strength_at(std::size_t node) const;
    double allowed_at(std::size_t node) const;
    // The node where the evaluation is decided: the first node over the limit given, else the
    // largest load.
    std::optional<std::size_t> deciding(std::optional<std::size_t> over) const;
    // The strength there, and its section (1 the lowest).
    double strength_deciding(std::optional<std::size_t> over) const;
    int section_deciding(std::optional<std::size_t> over) const;
};

// The load profile a tab checks the string against; empty before its run and for a string the
// case does not load.
const std::vector<double>& checked_load(result_tab tab, casing string,
                                        const calc::calc_state& state);

// The comparison, or why it cannot be made. Throws calc::conversion_error.
struct evaluation_outcome {
    std::optional<not_evaluated> missing;
    strength_evaluation evaluation;
};
evaluation_outcome evaluate_string(result_tab tab, casing string, const calc::well_inputs& in,
                                   const calc::calc_state& state);

// A string's load against a strength given node by node and that strength divided by a design
// factor: the axial force against Q(z) and Q(z) / n3, or the triaxial check's von Mises stress
// against σт(z) and σт(z) / n4; over the nodes from the wellhead to the string depth.
struct factor_evaluation {
    calc::node_values strength;               // at each node, and its section
    std::optional<double> factor;             // none when not given: no check with it
    std::optional<std::size_t> largest;       // the first node holding the largest load
    std::optional<std::size_t> over_strength; // the first node whose load exceeds the strength
    std::optional<std::size_t> over_allowed;  // the first node whose load exceeds the allowed
    // The last node whose load exceeds the allowed.
    std::optional<std::size_t> last_over_allowed;
    bool several_sections = false;

    double allowed_at(std::size_t node) const; // the strength / factor, or without it as it is
};
struct factor_outcome {
    std::optional<not_evaluated> missing;
    factor_evaluation evaluation;
};
// The comparison on the force of the last tension run, or why it cannot be made. Throws
// calc::conversion_error.
factor_outcome evaluate_tension(casing string, const calc::well_inputs& in,
                                const calc::calc_state& state);
// The comparison on the von Mises stress of the last triaxial run, against σт and σт / n4, or
// why it cannot be made. Throws calc::conversion_error.
factor_outcome evaluate_triaxial(casing string, const calc::well_inputs& in,
                                 const calc::calc_state& state);
// Whichever of the two the check is (tension or triaxial), and the load it compares.
factor_outcome evaluate_factor_check(check_kind check, casing string, const calc::well_inputs& in,
                                     const calc::calc_state& state);
const std::vector<double>& factor_check_load(check_kind check, casing string,
                                             const calc::calc_state& state);

} // namespace checks
