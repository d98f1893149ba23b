// The message of a text that is not a number names where the user typed it, and the gauge row
// the report names is the one the calculation took.
#include "calc/rows_in_use.h"
#include "checks/tab_run.h"
#include "io/input_messages.h"
#include "io/startup_well.h"
#include "report/input_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const std::string not_decimal = " — не число. Дробную часть отделяйте запятой, например 12,5.";

// A 100 m well of an empty window with one spoiled input; the first tab's run stops on it.
std::string message_of_run(void (*spoil)(calc::well_inputs&)) {
    calc::well doc;
    doc.inputs = io::startup_inputs();
    doc.inputs.bottom_depth = "100";
    doc.inputs.fluid_density = "1";
    spoil(doc.inputs);
    calc::calc_state state;
    checks::no_chart sink;
    try {
        checks::run_tab(checks::result_tab::general, doc.inputs, state, sink);
    } catch (const calc::conversion_error& e) {
        return io::conversion_message(e);
    }
    return "no error";
}

TEST(ConversionMessage, NamesTheFieldOrCellTheRunReadTheTextFrom) {
    const struct {
        const char* name;
        void (*spoil)(calc::well_inputs&);
        std::string message;
    } cases[] = {
        {"field", [](calc::well_inputs& in) { in.fluid_density = "1.2"; },
         "поле «Плотность жидкости в скважине»: \"1.2\"" + not_decimal},
        {"row number", [](calc::well_inputs& in) { in.gauge_row = "x"; },
         "поле «Номер строки манометра»: \"x\" — не целое число."},
        {"gradient cell",
         [](calc::well_inputs& in) {
             in.gradient_table.set_cell(1, 3, "0");
             in.gradient_table.set_cell(2, 3, "5O");
             in.gradient_table.set_cell(5, 3, "0,02");
         },
         "таблица градиентов, строка 3, столбец «Zmax»: \"5O\"" + not_decimal},
        // The same text in a gradient row the run skips, for want of its Zmax, and in the
        // gauge row it reads: the gauge cell is the one to mend.
        {"gauge cell",
         [](calc::well_inputs& in) {
             for (calc::grid_texts* table : {&in.gradient_table, &in.gauge_table}) {
                 table->set_cell(1, 1, "1O");
                 table->set_cell(3, 1, "0,01");
             }
             in.gauge_table.set_cell(2, 1, "50");
             in.gauge_table.set_cell(6, 1, "1");
         },
         "таблица манометра, строка 1, столбец «Zmin»: \"1O\"" + not_decimal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(message_of_run(c.spoil), c.message) << c.name;
}

// A pipe field of a section above the lowest, and any section's top, is named by its string,
// its section (1 the lowest) and its column; the lowest section's fields stay the window's.
TEST(ConversionMessage, NamesTheSectionOfAString) {
    calc::well doc;
    doc.inputs = io::startup_inputs();
    const struct {
        calc::input_field field;
        std::size_t section;
        std::string place;
    } cases[] = {
        {calc::input_field::lower_collapse, 1, "ОК низ, секция 2: смятие"},
        {calc::input_field::upper_weight, 2, "ОК верх, секция 3: вес 1 м"},
        {calc::input_field::lower_joint_strength, 1, "ОК низ, секция 2: Qстр"},
        {calc::input_field::lower_section_top, 0, "ОК низ, секция 1: глубина верха"},
        {calc::input_field::lower_collapse, 0, "поле «ОК низ: смятие»"},
    };
    for (const auto& c : cases) {
        calc::conversion_error e("1.5", calc::conversion_error::expected::decimal);
        calc::input_place place;
        place.field = c.field;
        place.section = c.section;
        e.set_place(place);
        EXPECT_EQ(io::conversion_message(e), c.place + ": \"1.5\"" + not_decimal);
    }
}

// A text read from none of the inputs is not matched to an input that holds the same text.
TEST(ConversionMessage, ATextFromNoInputStandsAlone) {
    calc::well doc;
    doc.inputs = io::startup_inputs();
    doc.inputs.slurries[0].top = "abc";
    const calc::conversion_error e("abc", calc::conversion_error::expected::decimal);
    EXPECT_EQ(io::conversion_message(e), e.what());
}

// The cement's fluid option, then the tension panel follow the cement: each string's inputs with
// their units, then the two options; a text that is not a number in one of them names its field.
TEST(InputFields, ListTheTensionInputsAfterTheCement) {
    calc::well doc;
    doc.inputs = io::startup_inputs();
    calc::pipe_section& upper = doc.inputs.upper().lowest();
    upper.weight = "47,62";
    upper.thread = 2;
    upper.joint_strength = "4626";
    doc.inputs.lower().lowest().yield_strength = "758,4";
    doc.inputs.buoyancy = true;
    const std::vector<report::input_field> fields = report::input_fields(doc, calc::calc_state{});
    std::vector<std::string> lines;
    bool after_cement = false;
    for (const report::input_field& field : fields) {
        if (after_cement && lines.size() < 15)
            lines.push_back(field.label + " = " + field.value + " " + field.unit);
        after_cement = after_cement || field.label == "Цемент 2: длина";
    }
    const std::vector<std::string> expected = {
        "Учитывать жидкость над цементом = нет ",
        "ОК верх: вес 1 м = 47,62 кг/м",
        "ОК верх: резьба = трапецеидальная ",
        "ОК верх: Qстр = 4626 кН",
        "ОК верх: Qт = — кН",
        "ОК верх: σт = — МПа",
        "ОК верх: n3 = 1,15 ",
        "ОК низ: вес 1 м = — кг/м",
        "ОК низ: резьба = не выбрана ",
        "ОК низ: Qстр = — кН",
        "ОК низ: Qт = — кН",
        "ОК низ: σт = 758,4 МПа",
        "ОК низ: n3 = 1,15 ",
        "Учитывать плавучесть = да ",
        "Снижение прочности на смятие от растяжения = нет ",
    };
    EXPECT_EQ(lines, expected);

    const calc::conversion_error e("1.15", calc::conversion_error::expected::decimal);
    calc::conversion_error named = e;
    named.set_place({calc::input_field::lower_tension_factor, nullptr, 0, 0});
    EXPECT_EQ(io::conversion_message(named), std::string("поле «ОК низ: n3»: ") + e.what());
}

TEST(InputFields, NameTheChartsPressureUnitAsTheUnitSwitchDoes) {
    for (const auto& [mpa, unit] : {std::pair{true, "МПа"}, std::pair{false, "кгс/см²"}}) {
        calc::well doc;
        doc.inputs = io::startup_inputs();
        doc.mpa = mpa;
        std::string shown = "no line";
        for (const report::input_field& field : report::input_fields(doc, calc::calc_state{}))
            if (field.label == "Единица давления на графиках")
                shown = field.value;
        EXPECT_EQ(shown, unit);
    }
}

// The row is the last of the table (9), and rows 8 and 9 are alike, so a statement made
// from the wrong row or the wrong table size shows.
TEST(GaugeRowUsed, IsTheRowTheCalculationTook) {
    const struct {
        const char* row;
        bool ticked;
        std::string said;
    } cases[] = {
        {"9", true, "строка 9"},
        {"8", true, "строка 8"},
        {"7", true, "не используется"}, // an empty row
        {"10", true, "не используется"},
        {"9", false, "не используется: флажок «Учитывать в расчете строку №» снят"},
    };
    for (const auto& c : cases) {
        calc::well doc;
        doc.inputs = io::startup_inputs();
        doc.inputs.bottom_depth = "3000";
        doc.inputs.fluid_density = "1,2";
        for (int row : {8, 9}) {
            for (const auto& [col, text] :
                 {std::pair<int, const char*>{1, "2400"}, {2, "3000"}, {3, "0,0125"}, {6, "5"}})
                doc.inputs.gauge_table.set_cell(col, row, text);
        }
        doc.inputs.gauge_row = c.row;
        doc.inputs.gauge_row_checked = c.ticked;
        calc::calc_state state;
        checks::no_chart sink;
        checks::run_tab(checks::result_tab::upper, doc.inputs, state, sink);
        EXPECT_EQ(calc::gauge_row_used(doc.inputs, state), c.said) << c.row;
        // The burst load carries the gauge pressure exactly when a row is said to be used.
        const bool used = c.said.rfind("строка", 0) == 0;
        EXPECT_EQ(state.base_mas[calc::base_fluid_gauge][0], used ? 5.0 : 0.0) << c.row;
    }
}

} // namespace

namespace {

std::string value_of(const std::vector<report::input_field>& fields, const std::string& label) {
    for (const report::input_field& field : fields) {
        if (field.label == label)
            return field.value;
    }
    return "no such field";
}

} // namespace

// Whether the default gradients stood in for the table, and where, on the calculation's grid.
TEST(InputFields, SayWhereTheDefaultGradientsApply) {
    calc::well doc;
    doc.inputs = io::startup_inputs();
    doc.inputs.bottom_depth = "100";
    doc.inputs.gradient_table.set_cell(calc::col_zmin, 1, "0");
    doc.inputs.gradient_table.set_cell(calc::col_zmax, 1, "50");
    doc.inputs.gradient_table.set_cell(calc::col_formation_grad, 1, "0,011");
    doc.inputs.gradient_table.set_cell(calc::col_fracture_grad, 1, "0,018");
    doc.inputs.gradient_table.set_cell(calc::col_zmax, 2, "100");
    doc.inputs.gradient_table.set_cell(calc::col_zmin, 2, "50");
    doc.inputs.gradient_table.set_cell(calc::col_fracture_grad, 2, "0,018");
    const std::string formation = "Градиент пластового давления по умолчанию применен";
    const std::string fracture = "Градиент ГРП по умолчанию применен";
    EXPECT_EQ(value_of(report::input_fields(doc, calc::calc_state{}), formation), "—");
    calc::calc_state state;
    checks::no_chart sink;
    checks::run_tab(checks::result_tab::general, doc.inputs, state, sink);
    const std::vector<report::input_field> fields = report::input_fields(doc, state);
    EXPECT_EQ(value_of(fields, formation), "51–100 м");
    EXPECT_EQ(value_of(fields, fracture), "нет: таблица задает все глубины");
}
