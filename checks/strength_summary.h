#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"
#include "checks/check_record.h"
#include "checks/result_tab.h"

#include <optional>
#include <string>
#include <vector>

namespace checks {

// One evaluation of a load profile against a string's strength, over the nodes from depth 0 to
// the string's depth, told at its governing node: among the nodes that carry load (above 0), the
// node with the largest ratio of the load to the strength at that node, the first such from the
// wellhead. As КЗП (n3) is the same over the whole string, that is also the node of the smallest
// margin against the allowed load.
// - Nodes of equal strength are compared by their loads, so a string whose strength is the same
//   at every node (one section, no collapse reduction by tension) is governed by the first node
//   of its largest load.
// - A node whose strength is not above 0 or not finite outranks every node with a strength (the
//   ratio there has no bound); among such nodes the first governs, or a later one of the same
//   strength with a larger load.
struct summary_row {
    result_tab tab = result_tab::upper;
    check_kind kind = check_kind::burst; // burst, collapse, tension, triaxial or gauge
    casing string = casing::none;        // none for the gauge
    std::string evaluation;              // e.g. "Разрыв ОК верх"
    std::string missing;                 // why it could not run; empty when it ran
    bool has_load = false; // some node between depth 0 and the string's depth carries load
    // The load at the governing node, the largest where the strength is the same throughout:
    // MPa, kN in tension.
    double largest_load = 0;
    double load_depth = 0; // m, the governing node's depth
    double limit = 0;      // the strength at the governing node: MPa, kN in tension
    double kzp = 0;        // %, or n3 in tension, n4 in the triaxial check
    // The load allowed at the governing node: the strength × КЗП ÷ 100, the strength ÷ n3 in
    // tension (not made without n3), σт ÷ n4 in the triaxial check, 80 % of the BOP test
    // pressure for the gauge.
    double allowed = 0;
    std::optional<int> section;    // of the governing node, 1 the lowest; none without one
    bool several_sections = false; // the string has more than one section
    // The same comparison as the records of the check with КЗП (with n3 in tension).
    bool exceeded = false;
    // The first and the last node whose load exceeds the allowed load, m: the first is the one
    // the check's record and the tab's chart mark; none without an exceedance or a depth.
    std::optional<double> first_over_depth;
    std::optional<double> last_over_depth;
};

// The evaluations of the well's load cases in tab order, one per string a case checks: the
// wellhead gauge reading against the BOP test pressure (its strength is the BOP test pressure,
// its load the reading), burst of the upper string, collapse of the upper and of the lower
// string when cementing and in operation, tension of each string — eight rows for every well. Reads the fields as the checks do; a
// text that is not a number throws calc::conversion_error.
std::vector<summary_row> strength_summary(const calc::well_inputs& in,
                                          const calc::calc_state& state);

// The governing node of a load profile against the strength at the same nodes, as a summary row
// is told at (see summary_row); none when no node carries load.
std::optional<std::size_t> governing_node(const std::vector<double>& load,
                                          const std::vector<double>& strength);

// The margins a reviewer reads: the design factor, strength ÷ load, and the utilisation of the
// allowed load, load ÷ allowed in per cent. None where the row has no load above 0, or no
// strength (allowed load) above 0.
std::optional<double> design_factor(const summary_row& row);
// The same of a strength and a load wherever a design factor is stated.
std::optional<double> design_factor(double strength, double load);
std::optional<double> utilisation(const summary_row& row);

// The row the verdict names: of the exceeded rows if any, else of all rows, the one with the
// smallest design factor (the first of equal ones); an exceeded row without a factor (its
// strength not above 0) outranks any factor. None when no row qualifies.
const summary_row* governing_row(const std::vector<summary_row>& rows);

// A strength check as a line of text names it: "разрыв", "смятие", "растяжение" or "трехосная
// проверка".
const char* check_name(check_kind check);

// The load case a tab computes, as the report names it.
const char* load_case_name(result_tab tab);

} // namespace checks
