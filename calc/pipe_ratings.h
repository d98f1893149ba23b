#pragma once

#include <optional>
#include <string>

namespace calc {

// The collapse, burst and body-yield ratings of a casing pipe from its outside diameter D and
// wall t (mm) and the minimum yield strength of its steel (MPa). The formulas and their
// coefficients are defined in inches, psi and lbf, so the work is done in those units and
// rounded as the published tables are (collapse and burst to 10 psi, body yield to 1 000 lbf)
// before the ratings come back in MPa and kN: a computed rating then equals the published one.

// The ways a pipe collapses, from the thickest wall to the thinnest.
enum class collapse_regime { yield, plastic, transition, elastic };

// The coefficients of the collapse formulas at a yield strength Yp, psi (C is in psi, so they
// are defined in it), and the slenderness D/t at which each regime gives way to the next.
struct collapse_coefficients {
    double A = 0;
    double B = 0;
    double C = 0;
    double F = 0;
    double G = 0;
    double yield_plastic = 0;      // (D/t)yp
    double plastic_transition = 0; // (D/t)pt
    double transition_elastic = 0; // (D/t)te
};
collapse_coefficients collapse_coefficients_at(double yield_psi);

// The regime a pipe of slenderness D/t collapses in.
collapse_regime collapse_regime_of(double slenderness, const collapse_coefficients& k);

struct collapse_rating {
    double pressure = 0; // MPa
    collapse_regime regime = collapse_regime::yield;
};

// The collapse rating of a pipe D × t (mm) of the yield strength (MPa). The yield strength is a
// parameter of its own, apart from the pipe's grade, so that a yield reduced by axial tension
// gives the collapse rating under that tension. None when D, t and the yield strength are no
// pipe (see pipe_ratings_of) or the formulas give no finite pressure.
std::optional<collapse_rating> collapse_rating_of(double D, double t, double yield_strength);

// The three ratings a catalogue row lists.
enum class rating { collapse, burst, body_yield };

struct pipe_ratings {
    double collapse = 0;   // MPa
    double burst = 0;      // MPa, the internal yield of 87,5 % of the wall
    double body_yield = 0; // kN, the pipe-body yield load
    collapse_regime regime = collapse_regime::yield;

    double of(rating r) const;
};

// The ratings of a pipe D × t (mm) of the minimum yield strength (MPa); none unless every value
// is positive and finite and the wall leaves a bore (2t < D).
std::optional<pipe_ratings> pipe_ratings_of(double D, double t, double yield_strength);

// The same for the texts of a diameter, wall and yield strength as typed; none also when one of
// them is not given or is not a number.
std::optional<pipe_ratings> typed_pipe_ratings(const std::string& D, const std::string& t,
                                               const std::string& yield_strength);

// A rating as the catalogue writes it: MPa with two decimals, kN whole.
std::string rating_text(rating r, double value);

// A given rating that departs from the computed one by more than this share of it is not the
// pipe's: the published tables round to a few tenths of a per cent.
constexpr double rating_tolerance = 0.01;
bool departs_from_rating(double given, double computed);

} // namespace calc
