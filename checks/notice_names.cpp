/*
 * Gives notices fixed identifiers for scripts and works out which string a record concerns.
 * string_named reads the string from the spelling of the identifier, so the two functions have to
 * be changed together.
 */
#include "checks/notice_names.h"

#include <string_view>

namespace checks {

// The "upper_" and "lower_" prefixes carry meaning: an identifier respelled without its prefix
// would lose its string in string_named.
const char* notice_id(notice about) {
    switch (about) {
    case notice::bottom_depth:
        return "bottom_depth";
    case notice::upper_string:
        return "upper_string";
    case notice::lower_string:
        return "lower_string";
    case notice::upper_burst:
        return "upper_burst";
    case notice::upper_collapse:
        return "upper_collapse";
    case notice::lower_collapse:
        return "lower_collapse";
    case notice::upper_depth:
        return "upper_depth";
    case notice::lower_depth:
        return "lower_depth";
    case notice::cement1:
        return "cement1";
    case notice::cement2:
        return "cement2";
    case notice::upper_kzp:
        return "upper_kzp";
    case notice::lower_kzp:
        return "lower_kzp";
    case notice::fluid_density:
        return "fluid_density";
    case notice::level_drop:
        return "level_drop";
    case notice::negative_gauge:
        return "negative_gauge";
    case notice::bop_pressure:
        return "bop_pressure";
    case notice::gauge_row_number:
        return "gauge_row_number";
    case notice::gauge_row_absent:
        return "gauge_row_absent";
    case notice::gauge_row_incomplete:
        return "gauge_row_incomplete";
    case notice::gauge_bop_pressure:
        return "gauge_bop_pressure";
    case notice::upper_weight:
        return "upper_weight";
    case notice::lower_weight:
        return "lower_weight";
    case notice::upper_tension_strength:
        return "upper_tension_strength";
    case notice::lower_tension_strength:
        return "lower_tension_strength";
    case notice::upper_tension_factor:
        return "upper_tension_factor";
    case notice::lower_tension_factor:
        return "lower_tension_factor";
    case notice::upper_yield_strength:
        return "upper_yield_strength";
    case notice::lower_yield_strength:
        return "lower_yield_strength";
    case notice::upper_weight_collapse:
        return "upper_weight_collapse";
    case notice::lower_weight_collapse:
        return "lower_weight_collapse";
    case notice::loss_fluid_density:
        return "loss_fluid_density";
    case notice::no_loss:
        return "no_loss";
    case notice::test_pressure:
        return "test_pressure";
    case notice::upper_not_tested:
        return "upper_not_tested";
    case notice::lower_not_tested:
        return "lower_not_tested";
    case notice::gas_density:
        return "gas_density";
    case notice::packer_depth:
        return "packer_depth";
    case notice::packer_fluid_density:
        return "packer_fluid_density";
    case notice::upper_triaxial_body:
        return "upper_triaxial_body";
    case notice::lower_triaxial_body:
        return "lower_triaxial_body";
    case notice::none:
        break;
    }
    // notice::none ends here, and so would a value that has no case above.
    return "none";
}

casing string_named(const check_record& record) {
    // The record's own string goes first because the records of a strength check carry a string
    // but no notice to read it from.
    if (record.string != casing::none)
        return record.string;
    // The view refers to a string literal, so it stays valid after notice_id has returned.
    const std::string_view id = notice_id(record.about);
    // rfind from position 0 can match just at the start, which makes it a prefix test.
    // "upper_depth" gives the upper string, while "cement1" fails both tests and ends as
    // casing::none.
    if (id.rfind("upper_", 0) == 0)
        return casing::upper;
    if (id.rfind("lower_", 0) == 0)
        return casing::lower;
    return casing::none;
}

} // namespace checks
