#pragma once

#include "calc/calc_state.h"
#include "calc/chart_fill.h"
#include "calc/wall_pressures.h"
#include "calc/well_inputs.h"
#include "checks/check_record.h"
#include "checks/result_tab.h"

#include <cstddef>
#include <string>
#include <vector>

namespace checks {

// The lines a case's chart draws, as calc/chart_fill.h numbers them for each kind of chart.
enum class line_set {
    profiles,         // the base profile and the BOP test line
    burst,            // one pressure difference and one string's burst limits
    burst_per_string, // a pressure difference and burst limits for each string
    collapse,         // one pressure difference and both strings' collapse limits
    tension,          // each string's axial force and tension limits
    triaxial,         // each string's von Mises stress, yield strength and its share by n4
};

// One load case of the program: one result tab with its chart and memo, and the rows of the
// report's summary. Every place that runs, checks, summarises or shows load cases loops over
// load_cases() and reads these fields; a new case is a new row.
struct load_case {
    result_tab tab;
    // Stable across versions: the command line's JSON and the scripts that read it use it.
    const char* id;
    const char* caption;      // the tab's caption
    const char* summary_name; // the case as the report's summary and verdict name it
    // What it compares: the gauge reading with the BOP test pressure, a pressure with a
    // string's burst or collapse strength, a string's axial force with its tension strength.
    check_kind check;
    std::vector<casing> strings; // the strings it checks, in the order of its records
    // The inputs of its own a well gives for the case, as the cases' dialog lists them.
    std::vector<calc::input_field> inputs;
    // Inputs of the case beyond those every check of its kind needs, in memo order: without
    // one of `needs` the case is not checked, one of `wants` is probably forgotten.
    std::vector<notice> needs;
    std::vector<notice> wants;
    // Writes the case's arrays from the base profile; none where the base profile is the case.
    void (*compute)(const calc::well_inputs&, calc::calc_state&);
    void (*draw)(const calc::well_inputs&, const calc::calc_state&, calc::series_sink&);
    line_set lines;
    // The pressure a string (calc::upper_string or calc::lower_string) is checked against;
    // none for the gauge and tension checks.
    const std::vector<double>& (*load)(const calc::calc_state&, std::size_t string);
    // For a pressure case, the side of the wall its profiles give outright; the triaxial check
    // finds the other from the load.
    calc::known_side side;
    // Off unless the well switches it on (calc::well_inputs::cases_on); every well checks the
    // others.
    bool optional;
    // How a case a well switches on is computed, as the report's model text states it where
    // the case is on; the model text of the others is written out with the rest of the model.
    const char* model = nullptr;
    // A warning the case's own result gives (notice::none for none), after its inputs' notices.
    notice (*result_warning)(const calc::calc_state&) = nullptr;
    // Whether a well leaves one of the strings out of the case (none: it checks them all).
    bool (*string_left_out)(const calc::well_inputs&, std::size_t string) = nullptr;
    // A pressure the case holds over the bore at a string's shoe (a test plug), MPa, whose force
    // adds to the string's axial force in the triaxial check; none for none.
    double (*shoe_pressure)(const calc::well_inputs&, std::size_t string) = nullptr;
};

// Every case, in tab order.
const std::vector<load_case>& load_cases();

const load_case& load_case_of(result_tab tab);

// The cases the well checks, in tab order.
std::vector<result_tab> cases_of(const calc::well_inputs& in);

// The identifiers of the cases a well may switch on, in tab order.
std::vector<std::string> optional_case_ids();

// The case that checks the strings' tension.
const load_case& tension_case();

// A string as the records name it, and its index in the inputs (calc::upper_string,
// calc::lower_string).
casing casing_of(std::size_t string);
std::size_t index_of(casing string);

// Whether the case checks the string (calc::upper_string or calc::lower_string) of the well.
bool checks_string(const load_case& c, const calc::well_inputs& in, std::size_t string);
// The strings the case checks on the well, in the order of its records.
std::vector<casing> strings_checked(const load_case& c, const calc::well_inputs& in);

// Whether the case compares a pressure with a burst or collapse strength.
bool is_pressure_case(const load_case& c);

// The pressure cases of the well that check a string, in tab order: the ones a design of the
// string must meet.
std::vector<result_tab> pressure_tabs(const calc::well_inputs& in, std::size_t string);
// The cases of the well that hold a load of a string against a strength divided by a design
// factor (tension, and the triaxial check where it is on), in tab order: the others a design
// of the string must meet.
std::vector<result_tab> factor_tabs(const calc::well_inputs& in, std::size_t string);

} // namespace checks
