#include "report/input_fields.h"

#include "calc/base_profile.h"
#include "calc/calc_state.h"
#include "calc/input_number.h"
#include "calc/number_format.h"
#include "calc/rows_in_use.h"
#include "calc/string_sections.h"
#include "io/chosen_pipe.h"
#include "io/table_headings.h"

#include <iterator>
#include <utility>

namespace report {
namespace {

const char* none = "—";

input_field typed(const std::string& label, const std::string& text, const char* unit) {
    return {label, text.empty() ? none : text, unit, &text};
}

input_field flag(const char* label, bool on) {
    return {label, on ? "да" : "нет", "", nullptr};
}

input_field shown(const std::string& label, const std::string& value, const char* unit) {
    return {label, value.empty() ? none : value, unit, nullptr};
}

template <std::size_t n>
std::string cell_place(const char* table, const std::array<const char*, n>& headings, int col,
                       int row) {
    const auto c = static_cast<std::size_t>(col);
    const std::string heading = c < n ? headings[c] : calc::format_general(col);
    return std::string(table) + ", строка " + calc::format_general(row) + ", столбец «" + heading +
           "»";
}

// The tension inputs of one string, labelled after it, as the panel under the cement lists them.
std::vector<input_field> tension_fields(const std::string& string, const calc::casing_string& in) {
    const calc::pipe_section& pipe = in.lowest();
    const auto label = [&string](const char* name) { return string + ": " + name; };
    return {
        typed(label("вес 1 м"), pipe.weight, "кг/м"),
        shown(label("резьба"),
              pipe.thread ? io::thread_names[static_cast<std::size_t>(*pipe.thread)] : "не выбрана",
              ""),
        typed(label("Qстр"), pipe.joint_strength, "кН"),
        typed(label("Qт"), pipe.body_yield, "кН"),
        typed(label("σт"), pipe.yield_strength, "МПа"),
        typed(label("n3"), in.tension_factor, ""),
    };
}

// Where the default gradient stood in for the table on the grid of the calculation: "нет", or
// the depth runs; empty before a calculation.
std::string default_gradient_depths(const std::vector<calc::depth_range>& runs,
                                    const calc::calc_state& state) {
    if (state.depth_mas.empty())
        return {};
    if (runs.empty())
        return "нет: таблица задает все глубины";
    std::string text;
    for (const calc::depth_range& run : runs) {
        text += (text.empty() ? "" : ", ") + calc::format_general(run.from) + "–" +
                calc::format_general(run.to);
    }
    return text + " м";
}

std::string field_place(const input_field& field) {
    return "поле «" + field.label + "»";
}

} // namespace

std::vector<input_field> input_fields(const calc::well& doc, const calc::calc_state& state) {
    const calc::well_inputs& in = doc.inputs;
    const auto& grad = doc.default_grad;
    std::vector<input_field> fields = {
        typed("Забой", in.bottom_depth, "м"),
        shown("ОК верх", in.upper().lowest().pipe.value_or("не выбрана"), ""),
        typed("ОК верх: смятие", in.upper().lowest().collapse, "МПа"),
        typed("ОК верх: разрыв", in.upper().lowest().burst, "МПа"),
        typed("ОК верх: глубина", in.upper().depth, "м"),
        typed("ОК верх: КЗП", in.upper().kzp, "%"),
        shown("ОК низ", in.lower().lowest().pipe.value_or("не выбрана"), ""),
        typed("ОК низ: смятие", in.lower().lowest().collapse, "МПа"),
        typed("ОК низ: разрыв", in.lower().lowest().burst, "МПа"),
        typed("ОК низ: глубина", in.lower().depth, "м"),
        typed("ОК низ: КЗП", in.lower().kzp, "%"),
        typed("P опрессовки ПВО", in.bop_test_pressure, "МПа"),
        flag("P опрессовки ПВО: учитывать в расчете", doc.inputs.bop_line_checked),
        typed("P опрессовки ЦК", doc.cementing_head_pressure, "МПа"),
        flag("P опрессовки ЦК: учитывать в расчете", doc.cementing_head_checked),
        shown("Файл таблиц", doc.table_file, ""),
        flag("Показать раствор глушения", doc.kill_fluid_shown),
        flag("Учитывать в расчете строку манометра", in.gauge_row_checked),
        typed("Номер строки манометра", in.gauge_row, ""),
        shown("Строка манометра в расчете", gauge_row_used(doc, state), ""),
        typed("Плотность жидкости в скважине", in.fluid_density, "г/см3"),
        typed("Глубина снижения уровня", in.level_drop_depth, "м"),
        typed("Плотность цем. 1", in.slurries[0].density, "г/см3"),
        typed("Цемент 1: верх", in.slurries[0].top, "м"),
        typed("Цемент 1: длина", in.slurries[0].length, "м"),
        typed("Плотность цем. 2", in.slurries[1].density, "г/см3"),
        typed("Цемент 2: верх", in.slurries[1].top, "м"),
        typed("Цемент 2: длина", in.slurries[1].length, "м"),
        flag("Учитывать жидкость над цементом", in.fluid_above_cement),
    };
    for (const auto& [label, string] :
         {std::pair<const char*, const calc::casing_string&>{"ОК верх", in.upper()},
          {"ОК низ", in.lower()}}) {
        const std::vector<input_field> tension = tension_fields(label, string);
        fields.insert(fields.end(), tension.begin(), tension.end());
    }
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
    return fields;
}

std::string gauge_row_used(const calc::well& doc, const calc::calc_state& state) {
    if (!doc.inputs.gauge_row_checked)
        return "не используется: флажок «Учитывать в расчете строку №» снят";
    return state.gauge_row == 0 ? "не используется"
                                : "строка " + calc::format_general(state.gauge_row);
}

namespace {

bool is_section_top(calc::input_field field) {
    return field == calc::input_field::upper_section_top ||
           field == calc::input_field::lower_section_top;
}

// A pipe field of a section: its string, the section (1 the lowest) and the column, named as the
// window labels the string's own field "<string>: <column>"; the top has no field there.
std::string section_place(const calc::well& doc, const calc::input_place& place) {
    for (const std::size_t string : {calc::upper_string, calc::lower_string}) {
        const std::string name = calc::string_name(string);
        const std::string where = name + ", секция " +
                                  calc::format_general(static_cast<double>(place.section + 1)) +
                                  ": ";
        if (place.field == calc::fields_of(string).top)
            return where + "глубина верха";
        const std::string* text = &calc::text_of(doc.inputs, place.field);
        for (const input_field& field : input_fields(doc, calc::calc_state{})) {
            if (field.text == text && field.label.rfind(name + ": ", 0) == 0)
                return where + field.label.substr(name.size() + 2);
        }
    }
    return {};
}

std::string place_of(const calc::well& doc, const calc::input_place& place) {
    if (place.section > 0 || is_section_top(place.field))
        return section_place(doc, place);
    if (place.field != calc::input_field::none) {
        const std::string* text = &calc::text_of(doc.inputs, place.field);
        for (const input_field& field : input_fields(doc, calc::calc_state{})) {
            if (field.text == text)
                return field_place(field);
        }
    }
    if (place.table == &calc::well_inputs::gradient_table)
        return cell_place("таблица градиентов", io::gradient_headings, place.col, place.row);
    if (place.table == &calc::well_inputs::gauge_table)
        return cell_place("таблица манометра", io::gauge_headings, place.col, place.row);
    return {};
}

} // namespace

std::string conversion_message(const calc::well& doc, const calc::conversion_error& e) {
    const std::string place = place_of(doc, e.place());
    return place.empty() ? e.what() : place + ": " + e.what();
}

} // namespace report
