#pragma once

#include "calc/calc_state.h"
#include "calc/chart_lines.h"
#include "calc/input_number.h"
#include "calc/well_inputs.h"

namespace calc {

// Receives the points of one chart's lines, addressed by line index. The window puts them
// on a chart; tests collect them. Points keep the order in which they are added.
class series_sink {
public:
    virtual ~series_sink() = default;
    virtual void clear(int series) = 0;
    virtual void add(int series, double x, double y) = 0;
    virtual void set_active(int series, bool active) = 0;
};

// Each drawing step clears its chart's lines and refills them: the profiles first, then the
// limit lines read from the fields, then the two zero lines. A conversion_error leaves the
// profiles drawn and the limit and zero lines empty. Lines are numbered as chart_lines.h
// says; pressures are added in MPa, for the sink to show in the unit chosen.

// Chart 1: the base profile (0-3), 80 % of the BOP test pressure (bop_line) down to 2 m
// below the upper string.
void draw_general(const well_inputs& in, const calc_state& state, series_sink& sink);

// Chart 2: the upper-string pressure difference (0), burst limit with КЗП (1) and without (2).
void draw_upper(const well_inputs& in, const calc_state& state, series_sink& sink);

// Charts 3 and 4: the pressure difference (0), collapse limits of the upper (1) and lower (2)
// strings, the same with КЗП (3 and 4).
void draw_cement(const well_inputs& in, const calc_state& state, series_sink& sink);
// Any chart of a collapse case: its pressure difference and the strings' collapse limits as
// charts 3 and 4 draw them.
void draw_collapse_chart(int chart, const well_inputs& in, const calc_state& state,
                         const std::vector<double>& difference, series_sink& sink);
// Any chart of a burst case that loads each string its own way: the pressure difference of the
// upper (0) and the lower (1) string, their burst limits (2 and 3) and the same with КЗП (4
// and 5); a string the case does not load has none of its lines.
void draw_burst_chart(int chart, const well_inputs& in, const calc_state& state,
                      const std::array<std::vector<double>, 2>& differences, series_sink& sink);
// The triaxial check's chart (11) in the same lines: each string's von Mises stress σэкв, its
// yield strength σт and σт / n4.
void draw_triaxial(const well_inputs& in, const calc_state& state, series_sink& sink);
void draw_exploit(const well_inputs& in, const calc_state& state, series_sink& sink);

// Chart 5, in kN: the axial force of the upper (0) and the lower (1) string, the tension
// strength Q of the upper string (2) and Q / n3 (3), the same of the lower string (4 and 5),
// each down to its string's depth. A string without a strength or n3 has no such line.
void draw_tension(const well_inputs& in, const calc_state& state, series_sink& sink);

} // namespace calc
