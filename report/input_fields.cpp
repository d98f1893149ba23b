/*
 * Builds the flat list of inputs that the report prints, as label, value and unit. The list grows
 * in printing order: the fixed window fields, the tension inputs of both strings, the settings and
 * default gradients, then the load cases switched on. Values pass through shown(), directly or by
 * way of typed(), which puts a dash for an empty one; check boxes go through flag(). The
 * calculation state serves only to tell which gauge row and which default gradients were really
 * used.
 */
#include "report/input_fields.h"

#include "calc/base_profile.h"
#include "calc/calc_state.h"
#include "calc/input_fields.h"
#include "calc/number_format.h"
#include "calc/rows_in_use.h"
#include "calc/string_sections.h"
#include "checks/load_case.h"
#include "io/chosen_pipe.h"

#include <algorithm>
#include <iterator>

namespace report {
namespace {

const char* none = "—";

// Empty text becomes the dash here, and case_input later recognises an empty field by that dash.
// Text of spaces alone is not empty and is listed as it stands.
input_field shown(const std::string& label, const std::string& value, const char* unit) {
    return {label, value.empty() ? none : value, unit};
}

// A text field of the inputs, named and measured as the dictionary of fields says.
input_field typed(const calc::well_inputs& in, calc::input_field field) {
    return shown(calc::field_label(field), calc::text_of(in, field), calc::entry_of(field).unit);
}

// An input of a load case, with what its empty text stands for.
input_field case_input(const calc::well_inputs& in, calc::input_field field) {
    input_field listed = typed(in, field);
    // The comparison is by content, since value is a std::string. A field left empty then reads as
    // the dash followed by its when_empty text in brackets; one without such a text keeps the bare
    // dash.
    if (const char* when_empty = calc::entry_of(field).when_empty;
        listed.value == none && when_empty)
        listed.value = std::string(none) + " (" + when_empty + ")";
    return listed;
}

// The inputs of the cases the well switches on, each once, after the cases' names.
std::vector<input_field> case_fields(const calc::well_inputs& in) {
    std::vector<input_field> fields;
    // Shared by the whole loop, so an input that two cases need appears under the first of them
    // only. The second case still gets its name line, even if no input is left to follow it.
    std::vector<calc::input_field> listed;
    for (const checks::result_tab tab : checks::cases_of(in)) {
        const checks::load_case& c = checks::load_case_of(tab);
        // Only optional cases are listed; the others returned by cases_of add neither a name nor
        // inputs.
        if (!c.optional)
            continue;
        fields.push_back({"Расчетный случай", c.caption, ""});
        for (const calc::input_field field : c.inputs) {
            if (std::find(listed.begin(), listed.end(), field) != listed.end())
                continue;
            listed.push_back(field);
            fields.push_back(case_input(in, field));
        }
    }
    return fields;
}

input_field flag(const char* label, bool on) {
    return {label, on ? "да" : "нет", ""};
}

// The tension inputs of one string, as the panel under the cement lists them.
std::vector<input_field> tension_fields(const calc::well_inputs& in, std::size_t string) {
    const calc::string_fields& f = calc::fields_of(string);
    // The thread comes from the lowest section of the string, the same one whose pipe input_fields
    // names for the upper and lower strings.
    const calc::pipe_section& pipe = in.strings.at(string).lowest();
    // The thread's value is used directly as an index into io::thread_names, so the names must
    // stay in the order of the enumerators and cover each of them.
    return {
        typed(in, f.weight),
        shown(std::string(calc::string_name(string)) + ": резьба",
              pipe.thread ? io::thread_names[static_cast<std::size_t>(*pipe.thread)] : "не выбрана",
              ""),
        typed(in, f.joint_strength),
        typed(in, f.body_yield),
        typed(in, f.yield_strength),
        typed(in, f.tension_factor),
    };
}

// Where the default gradient stood in for the table on the grid of the calculation: "нет", or
// the depth runs; empty before a calculation.
std::string default_gradient_depths(const std::vector<calc::depth_range>& runs,
                                    const calc::calc_state& state) {
    // Tested before runs: without a calculated grid an empty list of runs would read as the table
    // setting every depth. The empty text returned here is printed as a dash.
    if (state.depth_mas.empty())
        return {};
    if (runs.empty())
        return "нет: таблица задает все глубины";
    std::string text;
    // Runs of 100 to 250 and 400 to 500 give "100–250, 400–500 м". The unit is part of the text,
    // so the callers pass an empty one.
    for (const calc::depth_range& run : runs) {
        text += (text.empty() ? "" : ", ") + calc::format_general(run.from) + "–" +
                calc::format_general(run.to);
    }
    return text + " м";
}

} // namespace

std::vector<input_field> input_fields(const calc::well& doc, const calc::calc_state& state) {
    using f = calc::input_field;
    const calc::well_inputs& in = doc.inputs;
    const auto& grad = doc.default_grad;
    // The order here is the printed order, and nothing gathers fields by itself: a new field of
    // the window has to be added by hand at its place.
    std::vector<input_field> fields = {
        typed(in, f::bottom_depth),
        shown("ОК верх", in.upper().lowest().pipe.value_or("не выбрана"), ""),
        typed(in, f::upper_collapse),
        typed(in, f::upper_burst),
        typed(in, f::upper_depth),
        typed(in, f::upper_kzp),
        shown("ОК низ", in.lower().lowest().pipe.value_or("не выбрана"), ""),
        typed(in, f::lower_collapse),
        typed(in, f::lower_burst),
        typed(in, f::lower_depth),
        typed(in, f::lower_kzp),
        typed(in, f::bop_test_pressure),
        flag("P опрессовки ПВО: учитывать в расчете", doc.inputs.bop_line_checked),
        shown("P опрессовки ЦК", doc.cementing_head_pressure, "МПа"),
        flag("P опрессовки ЦК: учитывать в расчете", doc.cementing_head_checked),
        shown("Файл таблиц", doc.table_file, ""),
        flag("Показать раствор глушения", doc.kill_fluid_shown),
        flag("Учитывать в расчете строку манометра", in.gauge_row_checked),
        typed(in, f::gauge_row),
        shown("Строка манометра в расчете", calc::gauge_row_used(in, state), ""),
        typed(in, f::fluid_density),
        typed(in, f::level_drop_depth),
        typed(in, f::cement1_density),
        typed(in, f::cement1_top),
        typed(in, f::cement1_length),
        typed(in, f::cement2_density),
        typed(in, f::cement2_top),
        typed(in, f::cement2_length),
        flag("Учитывать жидкость над цементом", in.fluid_above_cement),
    };
    for (const std::size_t string : {calc::upper_string, calc::lower_string}) {
        const std::vector<input_field> tension = tension_fields(in, string);
        fields.insert(fields.end(), tension.begin(), tension.end());
    }
    // Only the default gradient runs are used from this result. Their index 0 is the formation
    // pressure gradient and 1 the fracturing one, matching grad[0] and grad[1] below; grad[2], the
    // overburden gradient, is listed without depths.
    const calc::rows_in_use used = calc::table_rows_in_use(in.gradient_table, state);
    const input_field rest[] = {
        flag("Учитывать плавучесть", in.buoyancy),
        flag("Снижение прочности на смятие от растяжения", in.tension_reduces_collapse),
        shown("Градиент пластового давления по умолчанию", calc::format_general(grad[0]), "МПа/м"),
        shown("Градиент пластового давления по умолчанию применен",
              default_gradient_depths(used.default_gradient[0], state), ""),
        shown("Градиент ГРП по умолчанию", calc::format_general(grad[1]), "МПа/м"),
        shown("Градиент ГРП по умолчанию применен",
              default_gradient_depths(used.default_gradient[1], state), ""),
        shown("Градиент горного давления по умолчанию", calc::format_general(grad[2]), "МПа/м"),
        shown("Единица давления на графиках", doc.mpa ? "МПа" : calc::atm_unit_name, ""),
    };
    fields.insert(fields.end(), std::begin(rest), std::end(rest));
    const std::vector<input_field> cases = case_fields(in);
    fields.insert(fields.end(), cases.begin(), cases.end());
    return fields;
}

} // namespace report
