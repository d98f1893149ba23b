#pragma once

#include <optional>

namespace checks {

enum class check_kind {
    missing_input, // an input the check needs is not there; the check could not be made
    warning,       // an input that is probably forgotten; the checks still ran
    burst,         // a string's burst strength against the internal excess pressure
    collapse,      // a string's collapse strength against the external excess pressure
    gauge,         // the gauge reading against 80 % of the BOP test pressure
    tension,       // a string's tension strength against its axial force
    // a string's yield strength against the von Mises stress of the case worst off at a node
    triaxial,
};

// The casing string a record is about.
enum class casing { none, upper, lower };

enum class severity { critical, warning };

// What a missing-input or warning record is about.
enum class notice {
    none,
    bottom_depth,
    upper_string,
    lower_string,
    upper_burst,
    upper_collapse,
    lower_collapse,
    upper_depth,
    lower_depth,
    cement1,
    cement2,
    upper_kzp,
    lower_kzp,
    fluid_density,
    level_drop,
    negative_gauge,
    bop_pressure,
    // The gauge row is ticked, but no row gives the pressure the profile starts from: no row
    // number, a row the table does not have, a row with an empty cell the profile reads.
    gauge_row_number,
    gauge_row_absent,
    gauge_row_incomplete,
    gauge_bop_pressure, // a gauge reading to check, but no BOP test pressure to check it against
    upper_weight,
    lower_weight,
    upper_tension_strength,
    lower_tension_strength,
    upper_tension_factor,
    lower_tension_factor,
    upper_yield_strength,
    lower_yield_strength,
    // A section without weight where tension reduces collapse: the reduction is too small.
    upper_weight_collapse,
    lower_weight_collapse,
    // Lost returns: no fluid density to find the level by, or a level above the wellhead.
    loss_fluid_density,
    no_loss,
    // The pressure test: no string has a test pressure, or one string has none.
    test_pressure,
    upper_not_tested,
    lower_not_tested,
    // The gas-filled string and the tubing leak.
    gas_density,
    packer_depth,
    packer_fluid_density,
    // The triaxial check: a section without its pipe's diameter and wall or its yield strength.
    upper_triaxial_body,
    lower_triaxial_body,
};

// One finding of the checks of a result tab. The memo line, its colour, the report's
// emphasis, the summary and the exit code are all read from these fields.
struct check_record {
    check_kind kind = check_kind::missing_input;
    notice about = notice::none;
    casing string = casing::none;
    // Compared with the strength reduced by the string's safety factor: КЗП, or n3 in tension.
    bool with_kzp = false;
    std::optional<double> limit; // MPa (kN in tension): what the load was compared with
    std::optional<double> depth; // m: the first node over the limit
    std::optional<double> value; // MPa (kN in tension): the load there, or the gauge reading
    bool exceeded = false;
    // The string's section (1 the lowest) of the first node over the limit, else of the node
    // the limit was taken at, or the section a warning is about; none for records about no
    // string's strength.
    std::optional<int> section;
    // The string has more than one section, so the text names the section.
    bool several_sections = false;
    std::optional<int> gauge_row; // the row a gauge row notice names
    // The triaxial check: the number of the tab of the case whose stress decides the record.
    std::optional<int> load_tab;
    // The memo line names the string; the burst lines of the case that checks the upper string
    // alone never have.
    bool names_string = true;

    severity level() const {
        return kind == check_kind::warning ? severity::warning : severity::critical;
    }
    // A limit was compared with, whichever way it went.
    bool is_evaluation() const {
        return kind == check_kind::burst || kind == check_kind::collapse ||
               kind == check_kind::gauge || kind == check_kind::tension ||
               kind == check_kind::triaxial;
    }
};

} // namespace checks
