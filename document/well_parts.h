#pragma once

#include "calc/calc_state.h"
#include "calc/well_inputs.h"
#include "calc/well_passport.h"
#include "document/input_texts.h"
#include "io/casing_catalogue.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace document {

// A casing string's sections, lowest first, and the design that chose them until they are
// changed by hand. The lowest section's pipe and values are inputs of their own (input_texts),
// so only its top belongs to the string here.
struct string_layout {
    std::vector<calc::pipe_section> sections = std::vector<calc::pipe_section>(1);
    std::optional<calc::design_choice> design;
};

// Where the well is stored: its file, else the folder it was loaded from or saved to; neither
// for a new well, whose save asks for a name.
struct well_place {
    QString file;
    QString folder;
};

// The parts of a well.
struct well_parts {
    // The text, choice or check of every input of the inputs file, and the two tables.
    input_texts inputs;
    input_tables tables;
    // The unit the well's pressures are shown in: 0 кгс/см², 1 MPa, -1 none chosen (shown as
    // MPa). A switch of it is no step.
    int unit = 1;
    // 0 the upper string, 1 the lower one.
    std::array<string_layout, 2> strings;
    calc::well_passport passport;
    // The load cases the well switches on besides those of every well, and the inputs of the
    // cases a well may switch on.
    std::vector<std::string> cases_on;
    calc::case_inputs case_inputs;
    io::casing_catalogue catalogue;
    // Formation, fracture and overburden gradients (MPa/m) below the gradient table.
    std::array<double, 3> default_gradients = calc::calc_state::start_grad;
    well_place place;
};

// Whether a part would stay the same: every text, choice and number alike.
bool same(const std::array<string_layout, 2>& a, const std::array<string_layout, 2>& b);
bool same(const calc::well_passport& a, const calc::well_passport& b);
bool same(const io::casing_catalogue& a, const io::casing_catalogue& b);
bool same(const well_place& a, const well_place& b);
template <typename T> bool same(const T& a, const T& b) {
    return a == b;
}

// Each part a step may change, as a change notification names it.
enum class part {
    inputs,
    unit,
    gradient_table,
    gauge_table,
    strings,
    passport,
    cases,
    catalogue,
    default_gradients,
    place
};

// The part a table is.
inline part part_of(input_table table) {
    return table == &input_tables::gradients ? part::gradient_table : part::gauge_table;
}

} // namespace document
