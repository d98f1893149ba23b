/*
 * Holds the table of load cases and answers questions about it: which cases a well runs, which
 * strings a case checks, and which tabs a string's design has to meet. Each row ties a tab to the
 * functions that compute, draw and read its load, so callers work through the row without knowing
 * the case. The table is built once, and the lists drawn from it keep its row order. cases_of
 * applies the well's switches, checks_string then narrows a case to the strings it applies to, and
 * pressure_tabs and factor_tabs combine the two.
 */
#include "checks/load_case.h"

#include "calc/axial.h"
#include "calc/load_cases.h"
#include "calc/triaxial.h"
#include "checks/triaxial_check.h"

#include <algorithm>
#include <stdexcept>

namespace checks {
namespace {

// The load of a case that loads every string it checks alike.
template <auto profile>
const std::vector<double>& same_for_each(const calc::calc_state& state, std::size_t) {
    // The member is a template argument, so each instance is an ordinary function whose address
    // fits load_case::load. The reference points into the state and lasts only as long as the
    // state does.
    return state.*profile;
}

// The load of a case that loads each string its own way.
template <std::array<std::vector<double>, 2> calc::calc_state::*profiles>
const std::vector<double>& own_for_each(const calc::calc_state& state, std::size_t string) {
    // The string is used as an array index without a range check, so it must be calc::upper_string
    // or calc::lower_string.
    return (state.*profiles)[string];
}

// The string is ignored because the row that uses this reader checks the upper string alone.
const std::vector<double>& upper_difference(const calc::calc_state& state, std::size_t) {
    return state.upper_mas[calc::upper_difference];
}

// The first of a case's profiles, as the cases with one profile in an array keep it.
template <std::array<std::vector<double>, 1> calc::calc_state::*profiles>
const std::vector<double>& first_profile(const calc::calc_state& state, std::size_t) {
    // Both strings get the same profile here; what differs between them is the strength it is held
    // against.
    return (state.*profiles)[0];
}

// A string without a test pressure is not tested.
bool untested(const calc::well_inputs& in, std::size_t string) {
    // Only an empty entry leaves the string out: a test pressure entered as 0 still counts as
    // given.
    return in.cases.test_pressure[string].empty();
}

const std::vector<double>& triaxial_stress(const calc::calc_state& state, std::size_t string) {
    // The same element also records, node by node, the tab of the governing case, which the margin
    // chart reads next to this stress.
    return state.triaxial_mas[string].stress;
}

// The level means something only once the case has filled its array, so an empty array gives no
// warning. By the formula in the case's model text, a zone at 2000 m with 22 MPa and a fluid
// density of 1.1 gives L = 2000 − 22 / 0.010791, about −39 m, which is reported as no loss.
notice lost_returns_warning(const calc::calc_state& state) {
    const bool level_found = !state.lost_returns_mas.empty();
    return level_found && state.lost_returns_level <= 0.0 ? notice::no_loss : notice::none;
}

// The rows are filled by position, in the order of load_case's members, so a member added or moved
// there must be matched in every row. Members left off the end of a row take their defaults, which
// is how most rows go without a warning, a left-out rule or a shoe pressure. The row order is the
// tab order that the lists below hand out.
std::vector<load_case> make_cases() {
    using n = notice;
    using f = calc::input_field;
    // The general row checks no string, so checks_string is false for it and it appears in neither
    // pressure_tabs nor factor_tabs. Its compute and load are null, and the tension row's load is
    // null too, so a caller looping over the rows has to test these pointers before calling them.
    // The rows marked optional are the ones that carry a model text.
    return {
        {result_tab::general,
         "wellhead",
         "Общее распределение давления",
         "Давление на устье",
         check_kind::gauge,
         {},
         {},
         {},
         {n::fluid_density},
         nullptr,
         calc::draw_general,
         line_set::profiles,
         nullptr,
         calc::known_side::backup_outside,
         false},
        {result_tab::upper,
         "upper_burst",
         "Избыточные давления на верхнюю колонну",
         "Внутреннее давление в ОК верх",
         check_kind::burst,
         {casing::upper},
         {},
         {},
         {n::fluid_density},
         calc::calc_upper,
         calc::draw_upper,
         line_set::burst,
         upper_difference,
         calc::known_side::backup_outside,
         false},
        {result_tab::cementing,
         "cementing",
         "Избыточные давления Цементаж в момент стоп",
         "Цементирование, момент «стоп»",
         check_kind::collapse,
         {casing::upper, casing::lower},
         {},
         {n::cement1},
         {n::fluid_density, n::cement2},
         calc::calc_cement,
         calc::draw_cement,
         line_set::collapse,
         first_profile<&calc::calc_state::cement_mas>,
         calc::known_side::fluid_inside,
         false},
        {result_tab::operation,
         "operation",
         "Избыточные давления при эксплуатации",
         "Эксплуатация, снижение уровня",
         check_kind::collapse,
         {casing::upper, casing::lower},
         {},
         {},
         {n::fluid_density, n::level_drop},
         calc::calc_exploit,
         calc::draw_exploit,
         line_set::collapse,
         first_profile<&calc::calc_state::exploit_mas>,
         calc::known_side::formation_outside,
         false},
        {result_tab::tension,
         "tension",
         "Растяжение",
         "Растяжение от веса колонны",
         check_kind::tension,
         {casing::upper, casing::lower},
         {},
         {},
         {},
         calc::calc_tension,
         calc::draw_tension,
         line_set::tension,
         nullptr,
         calc::known_side::backup_outside,
         false},
        {result_tab::evacuation,
         "evacuation",
         "Полное опорожнение",
         "Полное опорожнение колонны",
         check_kind::collapse,
         {casing::upper, casing::lower},
         {},
         {},
         {},
         calc::calc_evacuation,
         calc::draw_evacuation,
         line_set::collapse,
         same_for_each<&calc::calc_state::evacuation_mas>,
         calc::known_side::formation_outside,
         true,
         "Колонна пуста: уровень жидкости опущен до забоя. Наружное давление — пластовое, "
         "внутреннее — 0, нагрузка — Pпл(z); с пределом прочности на смятие сравниваются обе "
         "колонны (вкладка 6)."},
        {result_tab::lost_returns,
         "lost_returns",
         "Поглощение, уровень до равновесия",
         "Поглощение, уровень до равновесия",
         check_kind::collapse,
         {casing::upper, casing::lower},
         {f::loss_depth, f::loss_pressure},
         {n::loss_fluid_density},
         {},
         calc::calc_lost_returns,
         calc::draw_lost_returns,
         line_set::collapse,
         same_for_each<&calc::calc_state::lost_returns_mas>,
         calc::known_side::formation_outside,
         true,
         "Поглощение в зоне на глубине Zп (если не задана — на забое): уровень в колонне падает, "
         "пока столб жидкости не уравновесит давление в зоне Pп (если не задано — пластовое на "
         "этой глубине), L = Zп − Pп / (ρж · 9,81 · 0,001). Нагрузка — как при эксплуатации со "
         "сниженным уровнем, с уровнем L; при L ≤ 0 поглощения нет, колонна заполнена (уровень "
         "на устье). С пределом прочности на смятие сравниваются обе колонны (вкладка 7).",
         lost_returns_warning},
        {result_tab::pressure_test,
         "pressure_test",
         "Опрессовка колонны",
         "Опрессовка колонны",
         check_kind::burst,
         {casing::upper, casing::lower},
         {f::upper_test_pressure, f::upper_test_fluid_density, f::lower_test_pressure,
          f::lower_test_fluid_density},
         {n::test_pressure},
         {n::upper_not_tested, n::lower_not_tested},
         calc::calc_pressure_test,
         calc::draw_pressure_test,
         line_set::burst_per_string,
         own_for_each<&calc::calc_state::pressure_test_mas>,
         calc::known_side::backup_outside,
         true,
         "Опрессовка колонны: внутри — давление опрессовки на устье и столб жидкости опрессовки, "
         "Pвн(z) = Pоп + ρоп · 9,81 · 0,001 · z (без ρоп — плотность жидкости в скважине); "
         "снаружи — 0,011 МПа/м или пластовое давление, если оно больше. Нагрузка Pвн − Pнар; "
         "каждая колонна, для которой задано Pоп, сравнивается со своим пределом прочности на "
         "разрыв (вкладка 8).",
         nullptr,
         untested,
         calc::plug_pressure},
        {result_tab::gas_filled,
         "gas_filled",
         "Колонна заполнена газом",
         "Колонна заполнена газом",
         check_kind::burst,
         {casing::upper, casing::lower},
         {f::gas_density},
         {n::gas_density},
         {},
         calc::calc_gas_filled,
         calc::draw_gas_filled,
         line_set::burst_per_string,
         own_for_each<&calc::calc_state::gas_filled_mas>,
         calc::known_side::backup_outside,
         true,
         "Колонна заполнена газом до закрытого устья: Pвн(z) = Pпл(D) − ρг · 9,81 · 0,001 · "
         "(D − z); в верхней колонне — не более того, что держит порода у ее башмака, "
         "Pгрп(H) − ρг · 9,81 · 0,001 · (H − z). Снаружи — 0,011 МПа/м или пластовое давление, "
         "если оно больше. С пределом прочности на разрыв сравниваются обе колонны (вкладка 9)."},
        {result_tab::tubing_leak,
         "tubing_leak",
         "Утечка НКТ под пакером",
         "Утечка НКТ под пакером",
         check_kind::burst,
         {casing::lower},
         {f::gas_density, f::packer_depth, f::packer_fluid_density},
         {n::gas_density, n::packer_depth, n::packer_fluid_density},
         {},
         calc::calc_tubing_leak,
         calc::draw_tubing_leak,
         line_set::burst_per_string,
         own_for_each<&calc::calc_state::tubing_leak_mas>,
         calc::known_side::backup_outside,
         true,
         "Утечка НКТ у подвески: давление газа на устье Pу = Pпл(D) − ρг · 9,81 · 0,001 · D "
         "передается надпакерной жидкости; выше пакера Pвн(z) = Pу + ρпж · 9,81 · 0,001 · z, "
         "ниже — столб газа Pпл(D) − ρг · 9,81 · 0,001 · (D − z). Снаружи — 0,011 МПа/м или "
         "пластовое давление, если оно больше. С пределом прочности на разрыв сравнивается "
         "нижняя колонна (вкладка 10)."},
        {result_tab::triaxial,
         "triaxial",
         "Трехосная проверка",
         "Трехосная проверка (эквивалентное напряжение)",
         check_kind::triaxial,
         {casing::upper, casing::lower},
         {f::triaxial_factor},
         {},
         {},
         calc_triaxial,
         calc::draw_triaxial,
         line_set::triaxial,
         triaxial_stress,
         calc::known_side::backup_outside,
         true,
         "Трехосная проверка по Мизесу: в каждом узле каждой колонны для каждого включенного "
         "случая давлений — его Pвн и Pнар и осевая сила F случая растяжения (при опрессовке — "
         "с силой на пробку ΔF = Pоп · π/4 · d² · 0,001, d — внутренний диаметр нижней "
         "секции). На внутренней стенке σa = 1000 · F / A, σr = −Pвн, σh = [Pвн · (D² + d²) − "
         "2 · Pнар · D²] / (D² − d²), σэкв = √(½ · [(σa − σh)² + (σh − σr)² + (σr − σa)²]). "
         "Запас σт / σэкв сравнивается с n4 (если не задан — 1,25) по случаю с наименьшим "
         "запасом в узле; секция без диаметра, стенки или σт не проверяется (вкладка 11)."},
    };
}

} // namespace

// The static local is built on the first call and lives to the end of the program, so references
// to its rows, such as those load_case_of returns, stay valid.
const std::vector<load_case>& load_cases() {
    static const std::vector<load_case> cases = make_cases();
    return cases;
}

// A tab without a row throws instead of returning a default, so a new result_tab value needs its
// row before it is used here.
const load_case& load_case_of(result_tab tab) {
    for (const load_case& c : load_cases()) {
        if (c.tab == tab)
            return c;
    }
    throw std::out_of_range("no load case for the tab");
}

// A case that is not optional is in whatever the well says; an optional one needs its id in
// cases_on. The order comes from the table and not from cases_on: a well that lists "gas_filled"
// and then "evacuation" gets general, upper, cementing, operation, tension, evacuation,
// gas_filled. Repeated or unknown ids change nothing.
std::vector<result_tab> cases_of(const calc::well_inputs& in) {
    std::vector<result_tab> tabs;
    for (const load_case& c : load_cases()) {
        const bool on = std::find(in.cases_on.begin(), in.cases_on.end(), c.id) != in.cases_on.end();
        if (!c.optional || on)
            tabs.push_back(c.tab);
    }
    return tabs;
}

// These are the strings that cases_of compares with cases_on, so changing an id in the table
// switches the case off in wells that hold the old one.
std::vector<std::string> optional_case_ids() {
    std::vector<std::string> ids;
    for (const load_case& c : load_cases()) {
        if (c.optional)
            ids.push_back(c.id);
    }
    return ids;
}

// Found by its kind of check and not by its tab; the first such row is taken, and the table has
// one.
const load_case& tension_case() {
    for (const load_case& c : load_cases()) {
        if (c.check == check_kind::tension)
            return c;
    }
    throw std::out_of_range("no tension case");
}

// Every index but calc::upper_string gives the lower string, so the argument must be one of the
// two known indices.
casing casing_of(std::size_t string) {
    return string == calc::upper_string ? casing::upper : casing::lower;
}

// The inverse of casing_of for the two strings.
std::size_t index_of(casing string) {
    return string == casing::lower ? calc::lower_string : calc::upper_string;
}

// The string must be listed in the row and must not be left out by the well. The pointer is tested
// first, since it is null for rows that check all their strings on every well. With a test
// pressure given for the lower string alone, the pressure test is true for the lower string and
// false for the upper.
bool checks_string(const load_case& c, const calc::well_inputs& in, std::size_t string) {
    const casing wanted = casing_of(string);
    return std::find(c.strings.begin(), c.strings.end(), wanted) != c.strings.end() &&
           !(c.string_left_out && c.string_left_out(in, string));
}

// Walks the row's own list, so the result keeps the order of the records. It can be empty, as for
// the general case or a pressure test with no pressure entered.
std::vector<casing> strings_checked(const load_case& c, const calc::well_inputs& in) {
    std::vector<casing> strings;
    for (const casing string : c.strings) {
        if (checks_string(c, in, index_of(string)))
            strings.push_back(string);
    }
    return strings;
}

// Starting from cases_of keeps the triaxial tab out unless the well has switched it on. With it
// on, either string gets tension and then triaxial.
std::vector<result_tab> factor_tabs(const calc::well_inputs& in, std::size_t string) {
    std::vector<result_tab> tabs;
    for (const result_tab tab : cases_of(in)) {
        const load_case& c = load_case_of(tab);
        const bool factor = c.check == check_kind::tension || c.check == check_kind::triaxial;
        if (factor && checks_string(c, in, string))
            tabs.push_back(tab);
    }
    return tabs;
}

// False for the gauge, tension and triaxial kinds, whose results do not come from a КЗП-reduced
// burst or collapse strength.
bool is_pressure_case(const load_case& c) {
    return c.check == check_kind::burst || c.check == check_kind::collapse;
}

// A well with no optional case on gives upper, cementing and operation for the upper string, but
// only cementing and operation for the lower, since the upper tab's row does not list it.
std::vector<result_tab> pressure_tabs(const calc::well_inputs& in, std::size_t string) {
    std::vector<result_tab> tabs;
    for (const result_tab tab : cases_of(in)) {
        const load_case& c = load_case_of(tab);
        if (is_pressure_case(c) && checks_string(c, in, string))
            tabs.push_back(tab);
    }
    return tabs;
}

} // namespace checks
