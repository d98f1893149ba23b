/*
 * Compares the largest load of each stored pressure profile with the allowed share of a string's
 * typed strength, one summary row per check. strength_summary pairs a profile with a string's
 * fields, and evaluate either records why the check can't run or scans the profile down to the
 * string's depth. The profiles come from the calculation state, so the tabs have to be run first
 * for a row to hold a load.
 */
#include "report/strength_summary.h"

#include "calc/input_number.h"

namespace report {
namespace {

// Holds references into the well inputs, so it must not outlive them.
struct string_fields {
    const std::string& limit;
    const std::string& kzp;
    const std::string& depth;
};

// The checks run only when the profile, the limit and the string depth are there; the
// reason names the first one missing.
std::string missing_reason(const std::vector<double>& profile, const string_fields& f) {
    if (profile.empty())
        return "не выполнена: нет расчета";
    if (f.limit.empty())
        return "не выполнена: нет предела прочности";
    if (f.depth.empty())
        return "не выполнена: нет глубины колонны";
    return {};
}

summary_row evaluate(int mode, const char* evaluation, const std::vector<double>& profile,
                     const std::vector<double>& depth, const string_fields& f) {
    summary_row row;
    row.mode = mode;
    row.evaluation = evaluation;
    row.missing = missing_reason(profile, f);
    // Returns before any conversion, so a blank limit or depth is reported as a reason and is not
    // parsed.
    if (!row.missing.empty())
        return row;
    row.limit = calc::input_number(f.limit);
    row.kzp = calc::input_number(f.kzp);
    const double H = calc::input_number(f.depth);
    // The factor is a percentage: a limit of 40 with 90 allows 36.
    const double allowed = row.limit * row.kzp * 0.01;
    for (std::size_t i = 0; i < profile.size() && i < depth.size(); ++i) {
        // A node exactly at the string's depth still counts. Only NaN differs from itself; taken
        // as the first load it would stay, since no later value compares greater than it.
        if (depth[i] > H || profile[i] != profile[i])
            continue;
        // The first usable node is taken whatever its sign, so an all-negative profile still
        // yields a load. Of equal loads the earliest node keeps its depth.
        if (!row.has_load || profile[i] > row.largest_load) {
            row.has_load = true;
            row.largest_load = profile[i];
            row.load_depth = depth[i];
        }
    }
    // A load equal to the allowed one passes.
    row.exceeded = row.has_load && row.largest_load > allowed;
    return row;
}

} // namespace

std::vector<summary_row> strength_summary(const calc::well_inputs& in,
                                          const calc::calc_state& state) {
    const string_fields upper_burst{in.upper_burst, in.upper_kzp, in.upper_depth};
    const string_fields upper_collapse{in.upper_collapse, in.upper_kzp, in.upper_depth};
    const string_fields lower_collapse{in.lower_collapse, in.lower_kzp, in.lower_depth};
    const std::vector<double>& depth = state.depth_mas;
    return {
        evaluate(2, "Разрыв ОК верх", state.upper_mas[calc::upper_difference], depth, upper_burst),
        evaluate(3, "Смятие ОК верх", state.cement_mas[0], depth, upper_collapse),
        evaluate(3, "Смятие ОК низ", state.cement_mas[0], depth, lower_collapse),
        evaluate(4, "Смятие ОК верх", state.exploit_mas[0], depth, upper_collapse),
        evaluate(4, "Смятие ОК низ", state.exploit_mas[0], depth, lower_collapse),
    };
}

} // namespace report
