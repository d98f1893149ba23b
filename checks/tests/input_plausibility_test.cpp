/*
 * Checks which findings check_plausibility gives for a well, where each one points and its exact
 * Russian text. The tests start from plausible_well, which gives no findings, and change a few
 * inputs, so whatever is reported comes from the change. Later tests add what the gradients and
 * pipes are held against: default gradients passed in a context, the values listed for the chosen
 * pipe, and the strengths computed from its dimensions. Because the tests share this base well, a
 * new value in it has to stay within every rule, and the numbers written into the expected texts
 * depend on it.
 */
#include "checks/input_plausibility.h"

#include "calc/base_profile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using w = calc::well_inputs;
using f = calc::input_field;
using checks::input_place;

// The place of an input outside the tables; the section is left at its default, which stands for
// the lowest one.
input_place field(calc::input_field member) {
    return {member, nullptr, 0, 0};
}
// Sections count from 0 at the lowest, so section 1 here is the one the texts call "секция 2".
input_place in_section(calc::input_field member, std::size_t section) {
    return {member, nullptr, 0, 0, section};
}
// The lower string as two sections, the upper one of the same pipe from 2000 m up.
void add_lower_section(w& in) {
    // The top is set before the copy is made, so both sections carry it.
    in.lower().lowest().top = "2000";
    // The copy takes the pipe, its strengths and its listed values as they are at this moment; a
    // case then changes only what it is about in sections[1].
    in.lower().sections.push_back(in.lower().lowest());
}
// Column first, then row, the reverse of indexing the table: cell(&w::gradient_table, 5, 1) is
// rows[1][5].
input_place cell(calc::grid_texts w::*table, int col, int row) {
    return {calc::input_field::none, table, col, row};
}

// A 3500 m well that makes physical sense, with two gradient rows and one gauge row.
w plausible_well() {
    w in;
    in.bottom_depth = "3500";
    in.upper().depth = "1500";
    in.lower().depth = "3500";
    in.upper().kzp = "100";
    in.lower().kzp = "90";
    in.upper().lowest().collapse = "30";
    in.upper().lowest().burst = "40";
    in.lower().lowest().collapse = "35";
    in.lower().lowest().burst = "45";
    for (calc::casing_string* string : {&in.upper(), &in.lower()}) {
        string->lowest().weight = "47,62";
        string->lowest().thread = 2;
        // The joint may be stronger than the body up to 1,2 × Qт: 4626 ÷ 4488 is about 1,03, so
        // this pair gives no finding.
        string->lowest().joint_strength = "4626";
        string->lowest().body_yield = "4488";
        string->lowest().yield_strength = "758,4";
        string->tension_factor = "1,15";
    }
    in.bop_test_pressure = "20";
    in.fluid_density = "1,2";
    in.level_drop_depth = "500";
    in.slurries[0].density = "1,8";
    in.slurries[0].top = "1000";
    in.slurries[0].length = "500";
    // The second slurry starts where the first ends, at 1000 + 500 = 1500 m, and its own bottom,
    // 1500 + 2000 = 3500 m, is exactly the bottomhole. Half a metre more is already a finding.
    in.slurries[1].density = "1,9";
    in.slurries[1].top = "1500";
    in.slurries[1].length = "2000";
    in.gradient_table.rows.resize(50);
    // Row 0 holds the headings, so data starts at row 1 and a row's index equals the number in its
    // first cell.
    in.gradient_table.rows[0] = {"№", "Zmin", "Zmax", "Pпл град", "Pпл МПа", "Pгрп град"};
    // The two rows meet at 2000 m without overlapping. The fracture pressure at the end of the
    // first is 0,018 × 2000 = 36 MPa, the figure the pressure cases below are compared with.
    in.gradient_table.rows[1] = {"1", "0", "2000", "0,01", "20", "0,018"};
    in.gradient_table.rows[2] = {"2", "2000", "3500", "0,0125", "43,75", "0,02"};
    in.gauge_table.rows.resize(10);
    // This row has no mark in its seventh cell and gauge_row is not set here; the cases that want
    // the gauge as the source of formation pressure set both.
    in.gauge_table.rows[1] = {"1", "0", "1000", "0,011"};
    return in;
}

// For changes that must give exactly one finding.
struct finding_case {
    const char* name;
    std::function<void(w&)> change;
    input_place where;
    std::string text;
};

// A change of the inputs and every finding it gives, in order.
struct findings_case {
    const char* name;
    std::function<void(w&)> change;
    std::vector<input_place> places;
    std::vector<std::string> texts;
};

// Splits the findings into two parallel lists and compares them whole, so an extra, missing or
// reordered finding fails as well as a wrong one.
void expect_findings(const findings_case& c, const std::vector<checks::input_finding>& found) {
    std::vector<input_place> places;
    std::vector<std::string> texts;
    for (const checks::input_finding& finding : found) {
        places.push_back(finding.where);
        texts.push_back(finding.text);
    }
    EXPECT_EQ(texts, c.texts) << c.name;
    EXPECT_TRUE(places == c.places) << c.name;
}

TEST(InputPlausibility, PlausibleWellHasNoFindings) {
    EXPECT_TRUE(checks::check_plausibility(plausible_well()).empty());
    w in = plausible_well();
    in.upper().depth = "abc"; // the run reports a text that is not a number
    in.fluid_density = "";
    // 2,6 is the upper end of the cement density range and belongs to it.
    in.slurries[0].density = "2,6";
    // A low КЗП is still a percentage; only figures such as 1,15 or 0,9 are taken for a factor
    // typed by mistake.
    in.upper().kzp = "50";
    EXPECT_TRUE(checks::check_plausibility(in).empty());
}

// A cell of white space alone is no value, for the check as for the calculation.
TEST(InputPlausibility, BlankCellsAreEmptyForTheCheckAndTheRun) {
    w in = plausible_well();
    in.gradient_table.rows[2][5] = "  "; // the default fracture gradient below 2000 m
    // Three kinds of blank in one row: a space, a non-breaking space and a tab.
    in.gradient_table.rows[3] = {"3", " ", "\u00A0", "\t"};
    in.gauge_table.rows[2] = {"2", " ", " ", " ", "", "", " "};
    // The chosen gauge row has nothing but blanks after its number, which must neither raise a
    // finding nor make the run throw.
    in.gauge_row = "2";
    EXPECT_TRUE(checks::check_plausibility(in).empty());
    calc::calc_state state;
    EXPECT_NO_THROW(calc::calc_base_profile(in, state));
    // The blank cell gives way to the default gradient of a fresh state: 0,017 × 3500 = 59,5 MPa
    // at the bottomhole, still above the formation pressure of 0,0125 × 3500 = 43,75 MPa.
    EXPECT_DOUBLE_EQ(state.base_mas[calc::base_fracture].back(), 0.017 * 3500);
}

TEST(InputPlausibility, EachRuleNamesItsFieldOrCell) {
    // Every case must give one finding and no more, so a change that would break two rules has to
    // disarm one of them. Some cases also fix which rule speaks: a cement top at 4000 m is
    // reported as the top, though the bottom at 4500 m is deeper still, and a fluid density of
    // -1,2 is reported as out of range, not as below zero. For overlapping rows the place is the
    // Zmin cell of the later row, while the text says that the earlier one takes effect.
    const finding_case cases[] = {
        {"string deeper than the well",
         [](w& in) {
             in.upper().depth = "99999";
             // With the lower string left at 3500 m, an upper one at 99999 m would also break the
             // rule that the lower string is the deeper.
             in.lower().depth.clear();
         },
         field(f::upper_depth), "Глуб. ОК верх 99999 м больше глубины забоя 3500 м"},
        {"negative string depth", [](w& in) { in.upper().depth = "-5"; }, field(f::upper_depth),
         "Глуб. ОК верх -5 м меньше нуля"},
        {"negative bottomhole", [](w& in) { in.bottom_depth = "-1"; }, field(f::bottom_depth),
         "Забой -1 м меньше нуля"},
        {"level drop below the bottomhole", [](w& in) { in.level_drop_depth = "3600"; },
         field(f::level_drop_depth), "Глубина снижения уровня 3600 м больше глубины забоя 3500 м"},
        {"cement top below the bottomhole", [](w& in) { in.slurries[0].top = "4000"; },
         field(f::cement1_top), "Верх цем. 1 4000 м больше глубины забоя 3500 м"},
        {"cement bottom below the bottomhole", [](w& in) { in.slurries[1].length = "2500,5"; },
         field(f::cement2_length), "Низ цем. 2 4000,5 м больше глубины забоя 3500 м"},
        {"packer below the bottomhole", [](w& in) { in.cases.packer_depth = "3600"; },
         field(f::packer_depth), "Глубина пакера 3600 м больше глубины забоя 3500 м"},
        {"heavy gas", [](w& in) { in.cases.gas_density = "0,9"; }, field(f::gas_density),
         "Плотность газа 0,9 г/см3 вне пределов от 0,05 до 0,5 г/см3"},
        {"string's test pressure out of range", [](w& in) { in.cases.test_pressure[1] = "200"; },
         field(f::lower_test_pressure), "P опрессовки ОК низ 200 МПа вне пределов от 0 до 150 МПа"},
        {"negative cement length", [](w& in) { in.slurries[0].length = "-10"; },
         field(f::cement1_length), "Длина цем. 1 -10 м меньше нуля"},
        {"light fluid", [](w& in) { in.fluid_density = "0,4"; }, field(f::fluid_density),
         "Плотность жидкости 0,4 г/см3 вне пределов от 0,5 до 3 г/см3"},
        {"negative fluid", [](w& in) { in.fluid_density = "-1,2"; }, field(f::fluid_density),
         "Плотность жидкости -1,2 г/см3 вне пределов от 0,5 до 3 г/см3"},
        {"heavy cement", [](w& in) { in.slurries[1].density = "2,7"; }, field(f::cement2_density),
         "Плотность цем. 2 2,7 г/см3 вне пределов от 1 до 2,6 г/см3"},
        {"negative test pressure", [](w& in) { in.bop_test_pressure = "-20"; },
         field(f::bop_test_pressure), "P опрессовки ПВО -20 МПа меньше нуля"},
        {"negative limit", [](w& in) { in.lower().lowest().burst = "-45"; }, field(f::lower_burst),
         "Разрыв ОК низ -45 МПа меньше нуля"},
        {"КЗП above 100", [](w& in) { in.upper().kzp = "120"; }, field(f::upper_kzp),
         "КЗП ОК верх 120 % вне пределов от 0 до 100 %"},
        {"lower string above the upper", [](w& in) { in.lower().depth = "1000"; },
         field(f::lower_depth), "Глуб. ОК низ 1000 м меньше глубины ОК верх 1500 м"},
        {"gradient row upside down", [](w& in) { in.gradient_table.rows[2][1] = "3600"; },
         cell(&w::gradient_table, 1, 2),
         "Таблица градиентов, строка 2: Zmin 3600 м больше Zmax 3500 м"},
        {"overlapping gradient rows", [](w& in) { in.gradient_table.rows[2][1] = "1800"; },
         cell(&w::gradient_table, 1, 2),
         "Таблица градиентов: строки 1 и 2 перекрываются (0–2000 м и 1800–3500 м), действует "
         "строка 1"},
        {"gradient out of range", [](w& in) { in.gradient_table.rows[1][5] = "0,3"; },
         cell(&w::gradient_table, 5, 1),
         "Таблица градиентов, строка 1: Pгрп град 0,3 МПа/м вне пределов от 0,005 до 0,03 МПа/м"},
        {"gauge row upside down", [](w& in) { in.gauge_table.rows[1][2] = "-1"; },
         cell(&w::gauge_table, 1, 1), "Таблица манометра, строка 1: Zmin 0 м больше Zmax -1 м"},
        {"light pipe", [](w& in) { in.upper().lowest().weight = "4,9"; }, field(f::upper_weight),
         "Вес 1 м ОК верх 4,9 кг/м вне пределов от 5 до 250 кг/м"},
        {"heavy pipe", [](w& in) { in.lower().lowest().weight = "251"; }, field(f::lower_weight),
         "Вес 1 м ОК низ 251 кг/м вне пределов от 5 до 250 кг/м"},
        {"soft steel", [](w& in) { in.upper().lowest().yield_strength = "199"; },
         field(f::upper_yield_strength), "σт ОК верх 199 МПа вне пределов от 200 до 1300 МПа"},
        {"hard steel", [](w& in) { in.lower().lowest().yield_strength = "1310"; },
         field(f::lower_yield_strength), "σт ОК низ 1310 МПа вне пределов от 200 до 1300 МПа"},
        {"n3 below 1", [](w& in) { in.lower().tension_factor = "0,9"; },
         field(f::lower_tension_factor), "n3 ОК низ 0,9 вне пределов от 1 до 3"},
        {"n3 above 3", [](w& in) { in.upper().tension_factor = "3,5"; },
         field(f::upper_tension_factor), "n3 ОК верх 3,5 вне пределов от 1 до 3"},
        {"joint stronger than the body", [](w& in) { in.upper().lowest().joint_strength = "5386"; },
         field(f::upper_joint_strength), "Qстр ОК верх 5386 кН больше 1,2 × Qт 4488 кН"},
        {"light pipe in a further section",
         [](w& in) {
             // The second section has to exist before sections[1] can be changed.
             add_lower_section(in);
             in.lower().sections[1].weight = "4,9";
         },
         in_section(f::lower_weight, 1),
         "Вес 1 м ОК низ, секция 2 4,9 кг/м вне пределов от 5 до 250 кг/м"},
        {"joint stronger than the body in a further section",
         [](w& in) {
             add_lower_section(in);
             // Just over the limit: 1,2 × 4488 = 5385,6 kN. The lowest section keeps 4626 kN and
             // stays silent.
             in.lower().sections[1].joint_strength = "5386";
         },
         in_section(f::lower_joint_strength, 1),
         "Qстр ОК низ, секция 2 5386 кН больше 1,2 × Qт 4488 кН"},
        {"negative limit in a further section",
         [](w& in) {
             add_lower_section(in);
             in.lower().sections[1].collapse = "-1";
         },
         in_section(f::lower_collapse, 1), "Смятие ОК низ, секция 2 -1 МПа меньше нуля"},
        {"КЗП 0", [](w& in) { in.lower().kzp = "0"; }, field(f::lower_kzp),
         "КЗП ОК низ 0 %: с учетом КЗП у колонны нет прочности"},
        {"КЗП typed as a factor", [](w& in) { in.upper().kzp = "1,15"; }, field(f::upper_kzp),
         "КЗП ОК верх 1,15 %: КЗП задается в процентах: 115, а не 1,15"},
        {"КЗП typed as a factor below 1", [](w& in) { in.lower().kzp = "0,9"; },
         field(f::lower_kzp), "КЗП ОК низ 0,9 %: КЗП задается в процентах: 90, а не 0,9"},
        {"gradient cell not a number", [](w& in) { in.gradient_table.rows[1][5] = "0,0l8"; },
         cell(&w::gradient_table, 5, 1),
         "Таблица градиентов, строка 1: Pгрп град «0,0l8» — не число"},
        {"gauge cell not a number, in a row the run does not read",
         [](w& in) {
             // The cell has two letters O in place of zeros. gauge_row does not choose this row,
             // yet its cells are still read as numbers by the check.
             in.gauge_table.rows[3] = {"3", "", "1OO"};
         },
         cell(&w::gauge_table, 2, 3), "Таблица манометра, строка 3: столбец 2 «1OO» — не число"},
        {"gauge gradient above the fracture gradient",
         [](w& in) {
             // The mark in the seventh cell and gauge_row together make this row the source of
             // formation pressure. At 2000 m it gives 0,0203 × 2000 = 40,6 MPa against 36. At 3500
             // m it is over as well, 71,05 against 70, but one finding is expected, at the depth
             // where the excess is larger.
             in.gauge_table.rows[1] = {"1", "0", "3500", "0,0203", "", "", "1"};
             in.gauge_row = "1";
         },
         cell(&w::gauge_table, 3, 1),
         "Пластовое давление 40,6 МПа больше давления ГРП 36 МПа на глубине 2000 м"},
        {"table formation gradient above the fracture gradient",
         [](w& in) { in.gradient_table.rows[1][3] = "0,019"; }, cell(&w::gradient_table, 3, 1),
         "Пластовое давление 38 МПа больше давления ГРП 36 МПа на глубине 2000 м"},
        {"an unticked gauge row is not the source",
         [](w& in) {
             in.gauge_table.rows[1] = {"1", "0", "3500", "0,0203", "", "", "1"};
             in.gauge_row = "1";
             // The row keeps its mark and its number; this flag alone takes it out of use.
             // Formation pressure then comes from the gradient table, 0,019 × 2000 = 38 MPa, and
             // the finding points to that table's cell instead of the gauge's.
             in.gauge_row_checked = false;
             in.gradient_table.rows[1][3] = "0,019";
         },
         cell(&w::gradient_table, 3, 1),
         "Пластовое давление 38 МПа больше давления ГРП 36 МПа на глубине 2000 м"},
    };
    for (const finding_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh well for each case, so that changes do not add up.
        w in = plausible_well();
        c.change(in);
        const std::vector<checks::input_finding> found = checks::check_plausibility(in);
        // found[0] is read below, so the count has to be asserted first. A failed ASSERT leaves
        // the whole test: the cases after it do not run, and the last finding is printed to show
        // what came unexpectedly.
        ASSERT_EQ(found.size(), 1u) << (found.empty() ? std::string() : found.back().text);
        EXPECT_TRUE(found[0].where == c.where);
        EXPECT_EQ(found[0].text, c.text);
    }
}

// The limits of the tension inputs belong to their ranges; an empty text is not checked.
TEST(InputPlausibility, TensionInputsAtTheirLimitsAreInRange) {
    w in = plausible_well();
    in.upper().lowest().weight = "5";
    in.lower().lowest().weight = "250";
    in.upper().lowest().yield_strength = "200";
    in.lower().lowest().yield_strength = "1300";
    in.upper().tension_factor = "1";
    in.lower().tension_factor = "3";
    // Equal to the limit is still allowed, and rounding in the product must not turn it into a
    // finding; the case above with 5386 kN is the nearest one that fails.
    in.upper().lowest().joint_strength = "5385,6"; // 1,2 × 4488
    // Without Qт the joint rule has nothing to compare with, so even 99999 kN passes.
    in.lower().lowest().body_yield.clear();
    in.lower().lowest().joint_strength = "99999";
    EXPECT_TRUE(checks::check_plausibility(in).empty());
}

// The default gradients and the chosen pipes come from outside the inputs.
TEST(InputPlausibility, ChecksAgainstTheDefaultGradientsAndTheChosenPipes) {
    w in = plausible_well();
    // Only the headings remain, so both gradients have to come from the defaults.
    in.gradient_table.rows.resize(1);
    checks::plausibility_context context;
    EXPECT_TRUE(checks::check_plausibility(in, context).empty());
    // The first value is the formation gradient and the second the fracture gradient: 0,02 × 3500
    // = 70 MPa against 0,017 × 3500 = 59,5 MPa.
    context.default_grad = {0.02, 0.017, 0.023};
    auto found = checks::check_plausibility(in, context);
    ASSERT_EQ(found.size(), 1u);
    // No table cell supplied either gradient, so the finding points to the bottomhole depth at
    // which the pressures were compared.
    EXPECT_TRUE(found[0].where == field(f::bottom_depth));
    EXPECT_EQ(found[0].text,
              "Пластовое давление 70 МПа больше давления ГРП 59,5 МПа на глубине 3500 м");

    in.upper().lowest().pipe = "Dк=245мм dст=10мм груп.пр=Д";
    // The listed values are collapse, burst and yield strength, in that order. These two equal
    // what plausible_well has typed for the upper string, so only the lower string's burst, 45
    // against 45,5, differs.
    in.upper().lowest().listed = {{"30", "40", ""}};
    in.lower().lowest().pipe = "Dк=168мм dст=8мм груп.пр=Е";
    in.lower().lowest().listed = {{"35", "45,5", ""}};
    // Called without the context, so the default gradients set above do not add their pressure
    // finding to this one.
    found = checks::check_plausibility(in);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].where == field(f::lower_burst));
    EXPECT_EQ(found[0].text, "Разрыв ОК низ 45 МПа не совпадает со значением 45,5 МПа "
                             "выбранной трубы Dк=168мм dст=8мм груп.пр=Е");
}

// Every section's strengths are held against its own pipe, whoever checks the well: the window,
// the report and the command line all pass the well itself.
TEST(InputPlausibility, EverySectionsStrengthsAreItsChosenPipes) {
    // Typed and listed values are compared as numbers, not as texts: "45,0" agrees with a listed
    // "45".
    const findings_case cases[] = {
        {"as listed", [](w&) {}, {}, {}},
        {"lowest collapse typed over",
         [](w& in) { in.upper().lowest().collapse = "31"; },
         {field(f::upper_collapse)},
         {"Смятие ОК верх 31 МПа не совпадает со значением 30 МПа выбранной трубы Д"}},
        {"further section's burst",
         [](w& in) { in.lower().sections[1].burst = "50"; },
         {in_section(f::lower_burst, 1)},
         {"Разрыв ОК низ, секция 2 50 МПа не совпадает со значением 45 МПа выбранной трубы Е"}},
        {"no pipe listed",
         [](w& in) {
             // With no listed values there is nothing to hold the typed strength against, so the
             // changed collapse goes unreported.
             in.upper().lowest().listed.reset();
             in.upper().lowest().collapse = "31";
         },
         {},
         {}},
        {"a number as the catalogue writes it",
         [](w& in) { in.lower().lowest().burst = "45,0"; },
         {},
         {}},
    };
    for (const auto& c : cases) {
        calc::well well;
        w& in = well.inputs;
        in = plausible_well();
        in.upper().lowest().pipe = "Д";
        in.upper().lowest().listed = {{"30", "40", ""}};
        in.lower().lowest().pipe = "Е";
        in.lower().lowest().listed = {{"35", "45", ""}};
        // Copied once the pipe and its listed values are in place, so the second section is held
        // against pipe Е too, and before the case's change, which may reach into sections[1].
        add_lower_section(in);
        c.change(in);
        expect_findings(c, checks::check_plausibility(well));
    }
}

// A strength more than 1 % off what the chosen pipe's diameter, wall and yield strength give
// was typed for another pipe or grade. The lower string's pipe is 177,8 × 9,19 mm of σт
// 551,6 MPa, which gives 37,23 MPa in collapse and 49,92 MPa in burst; its catalogue row lists
// limits of its own, which are held against those as well.
TEST(InputPlausibility, StrengthsAreHeldAgainstThoseThePipeGives) {
    // The tails of the expected texts, shared by the cases: one for a strength off the computed
    // value, the other for one off the listed value.
    const std::string by_pipe = " по D 177,8 мм, t 9,19 мм и σт 551,6 МПа";
    const std::string not_listed = " не совпадает со значением 37,23 МПа выбранной трубы N80";
    // The tolerance is relative to the computed value: 37,5 is 0,7 % above 37,23 and passes, 40 is
    // 7,4 % above and does not, and a burst of 45 is 9,9 % below 49,92. A typed-over strength can
    // break both comparisons at the same field, and then the listed one is reported first.
    const findings_case cases[] = {
        {"as computed", [](w&) {}, {}, {}},
        {"within 1 %",
         [](w& in) {
             // Typed and listed are changed together, so the comparison between them stays silent
             // and only the 1 % rule is put to the test.
             in.lower().lowest().listed->collapse = in.lower().lowest().collapse = "37,5";
         },
         {},
         {}},
        {"lowest collapse typed over",
         [](w& in) { in.lower().lowest().collapse = "40"; },
         {field(f::lower_collapse), field(f::lower_collapse)},
         {"Смятие ОК низ 40 МПа" + not_listed,
          "Смятие ОК низ 40 МПа отличается более чем на 1 % от расчетного 37,23 МПа" + by_pipe}},
        {"a catalogue row off the pipe's ratings",
         [](w& in) { in.lower().sections[1].listed->burst = in.lower().sections[1].burst = "45"; },
         {in_section(f::lower_burst, 1)},
         {"Разрыв ОК низ, секция 2 45 МПа отличается более чем на 1 % от расчетного 49,92 МПа" +
          by_pipe}},
        {"a lowered yield strength for the tension check",
         [](w& in) { in.lower().sections[1].yield_strength = "400"; },
         {},
         {}},
        {"no yield strength in the catalogue row",
         [](w& in) {
             // The computed strength rests on the listed yield strength, not on the typed one:
             // clearing it here switches the comparison off although the section still has 551,6,
             // and the case above that types 400 over the section's own value gives no finding.
             in.lower().lowest().listed->yield_strength.clear();
             in.lower().lowest().listed->collapse = in.lower().lowest().collapse = "40";
         },
         {},
         {}},
        {"no pipe listed",
         [](w& in) {
             // Without listed values neither comparison is made, even though the diameter, wall
             // and yield strength are still given.
             in.lower().lowest().listed.reset();
             in.lower().lowest().collapse = "40";
         },
         {},
         {}},
    };
    for (const auto& c : cases) {
        w in = plausible_well();
        calc::pipe_section& lowest = in.lower().lowest();
        lowest.pipe = "N80";
        lowest.diameter = "177,8";
        lowest.wall = "9,19";
        lowest.yield_strength = "551,6";
        lowest.collapse = "37,23";
        lowest.burst = "49,92";
        lowest.listed = {{"37,23", "49,92", "551,6"}};
        // The push_back inside may move the sections, so the reference lowest must not be used
        // after this call.
        add_lower_section(in);
        c.change(in);
        expect_findings(c, checks::check_plausibility(in));
    }
}

// A well read without its catalogue took rows of another one: said before the strengths that
// then are not the pipes'.
TEST(InputPlausibility, SaysTheCatalogueIsNotTheWells) {
    calc::well well;
    well.inputs = plausible_well();
    well.inputs.upper().lowest().pipe = "Dк=114,30мм dст=5,69мм груп.пр=J55";
    well.inputs.upper().lowest().listed = {{"27,65", "33,03", ""}};
    EXPECT_EQ(checks::plausibility_lines(well).size(), 2u); // collapse and burst
    // The two strength findings stay as they were; the remark about the catalogue is added in
    // front of them.
    well.own_catalogue = false;
    const std::vector<std::string> lines = checks::plausibility_lines(well);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Каталог труб не сохранен со скважиной: трубы выбраны по сохраненным "
                        "номерам строк из каталога программы и могут быть не теми, с которыми "
                        "скважина сохранялась");
    EXPECT_EQ(lines[1], "Смятие ОК верх 30 МПа не совпадает со значением 27,65 МПа выбранной "
                        "трубы Dк=114,30мм dст=5,69мм груп.пр=J55");
    // The remark concerns the whole well and not one input, so its place is the default one.
    EXPECT_TRUE(checks::check_plausibility(well)[0].where == input_place{});
}

TEST(InputPlausibility, RowsThatOnlyTouchDoNotOverlap) {
    w in = plausible_well();
    // Starts at 3500 m, exactly where row 2 ends; the well is deepened to 4000 m so that the new
    // row lies within it.
    in.gradient_table.rows[3] = {"3", "3500", "4000", "0,012"};
    in.bottom_depth = "4000";
    EXPECT_TRUE(checks::check_plausibility(in).empty());
    // An overlap is judged by the depths alone: this row has no gradients at all and is still
    // reported, at its own Zmin cell.
    in.gradient_table.rows[4] = {"4", "100", "200"}; // inside row 1, lying under it
    const auto found = checks::check_plausibility(in);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].where == cell(&w::gradient_table, 1, 4));
}

} // namespace
