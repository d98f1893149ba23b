#pragma once

#include "calc/calc_state.h"
#include "calc/triaxial.h"
#include "calc/well_inputs.h"
#include "checks/check_record.h"
#include "checks/result_tab.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace checks {

// Every case the well checks run into state, as each tab's "Расчет" computes it, so that the
// margins below read all of them. Throws what the cases throw.
void calculate_every_case(const calc::well_inputs& in, calc::calc_state& state);

// One check of one case on a string: its design factor at each node from the wellhead down
// (burst and collapse: strength ÷ load; tension: Q ÷ F; triaxial: σт ÷ σэкв of the case worst
// off there), none where the node carries no load above 0.
struct margin_line {
    result_tab tab = result_tab::upper;
    check_kind check = check_kind::burst;
    std::vector<std::optional<double>> factor;
};

// The factor a check requires: 100 ÷ КЗП for burst and collapse, n3 in tension, n4 in the
// triaxial check; the checks requiring the same factor, as shown, share it.
struct required_factor {
    double factor = 0;
    std::vector<check_kind> checks; // in the order of the lines
};

// The smallest factor of a chart and where it is.
struct lowest_margin {
    std::size_t line = 0; // of margin_chart::lines
    std::size_t node = 0;
    double factor = 0;
    double depth = 0; // m
    // The case it is found under: the line's, or in the triaxial check the case worst off there.
    result_tab load_case = result_tab::upper;
};

// "Запас прочности по глубине" of one string.
struct margin_chart {
    std::size_t string = 0;         // calc::upper_string or calc::lower_string
    std::vector<double> depth;      // m, at the nodes the lines are given at
    std::vector<margin_line> lines; // in tab order
    std::vector<required_factor> required;
    std::optional<lowest_margin> lowest;
    // Where the factor axis ends: factors grow without bound where the load tends to 0, so the
    // axis shows twice the largest required factor, and at least 3.
    double axis_end = 3;
};

// The limits of the burst, collapse and tension checks divided by their factors: ΔP from
// −collapse ÷ 100 × КЗП to burst ÷ 100 × КЗП (MPa), F from −Q ÷ n3 to Q ÷ n3 (kN).
struct limit_box {
    double collapse = 0;
    double burst = 0;
    double tension = 0;
};

// One section's limits on the ellipse chart.
struct section_limits {
    std::size_t section = 0; // 0 the lowest
    // The triaxial design limit σт ÷ n4 of its pipe body; empty without the body.
    std::vector<calc::ellipse_point> ellipse;
    // None where the section, КЗП or n3 lack a strength or factor it needs.
    std::optional<limit_box> box;
};

// A pressure case's loads on the string node by node: F and ΔP = Pi − Pe.
struct case_points {
    result_tab tab = result_tab::upper;
    std::vector<calc::ellipse_point> points;
};

// "Эллипс пластичности" of one string.
struct ellipse_chart {
    std::size_t string = 0;
    double n4 = calc::default_triaxial_factor;
    std::vector<section_limits> sections; // lowest first
    std::vector<case_points> loads;       // in tab order
};

// The charts of both strings, upper first; ellipses only where the well checks the triaxial
// case.
struct margin_charts {
    std::vector<margin_chart> margins;
    std::vector<ellipse_chart> ellipses;
};

// From a state every case of the well was run into (calculate_every_case). Throws
// calc::conversion_error naming the field of a text that is not a number.
margin_charts margin_charts_of(const calc::well_inputs& in, const calc::calc_state& state);

} // namespace checks
