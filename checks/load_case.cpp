#include "checks/load_case.h"

#include "calc/axial.h"
#include "calc/load_cases.h"

#include <algorithm>
#include <stdexcept>

namespace checks {
namespace {

const std::vector<double>& upper_difference(const calc::calc_state& state) {
    return state.upper_mas[calc::upper_difference];
}

const std::vector<double>& cementing_difference(const calc::calc_state& state) {
    return state.cement_mas[0];
}

const std::vector<double>& operation_difference(const calc::calc_state& state) {
    return state.exploit_mas[0];
}

const std::vector<double>& evacuation_difference(const calc::calc_state& state) {
    return state.evacuation_mas;
}

const std::vector<double>& lost_returns_difference(const calc::calc_state& state) {
    return state.lost_returns_mas;
}

notice lost_returns_warning(const calc::calc_state& state) {
    const bool level_found = !state.lost_returns_mas.empty();
    return level_found && state.lost_returns_level <= 0.0 ? notice::no_loss : notice::none;
}

std::vector<load_case> make_cases() {
    using n = notice;
    return {
        {result_tab::general,
         "wellhead",
         "Общее распределение давления",
         "Давление на устье",
         check_kind::gauge,
         {},
         {},
         {n::fluid_density},
         nullptr,
         calc::draw_general,
         nullptr,
         false},
        {result_tab::upper,
         "upper_burst",
         "Избыточные давления на верхнюю колонну",
         "Внутреннее давление в ОК верх",
         check_kind::burst,
         {casing::upper},
         {},
         {n::fluid_density},
         calc::calc_upper,
         calc::draw_upper,
         upper_difference,
         false},
        {result_tab::cementing,
         "cementing",
         "Избыточные давления Цементаж в момент стоп",
         "Цементирование, момент «стоп»",
         check_kind::collapse,
         {casing::upper, casing::lower},
         {n::cement1},
         {n::fluid_density, n::cement2},
         calc::calc_cement,
         calc::draw_cement,
         cementing_difference,
         false},
        {result_tab::operation,
         "operation",
         "Избыточные давления при эксплуатации",
         "Эксплуатация, снижение уровня",
         check_kind::collapse,
         {casing::upper, casing::lower},
         {},
         {n::fluid_density, n::level_drop},
         calc::calc_exploit,
         calc::draw_exploit,
         operation_difference,
         false},
        {result_tab::tension,
         "tension",
         "Растяжение",
         "Растяжение от веса колонны",
         check_kind::tension,
         {casing::upper, casing::lower},
         {},
         {},
         calc::calc_tension,
         calc::draw_tension,
         nullptr,
         false},
        {result_tab::evacuation,
         "evacuation",
         "Полное опорожнение",
         "Полное опорожнение колонны",
         check_kind::collapse,
         {casing::upper, casing::lower},
         {},
         {},
         calc::calc_evacuation,
         calc::draw_evacuation,
         evacuation_difference,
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
         {n::loss_fluid_density},
         {},
         calc::calc_lost_returns,
         calc::draw_lost_returns,
         lost_returns_difference,
         true,
         "Поглощение на забое: уровень в колонне падает, пока столб жидкости не уравновесит "
         "пластовое давление на забое, L = D − Pпл(D) / (ρж · 9,81 · 0,001). Нагрузка — как при "
         "эксплуатации со сниженным уровнем, с уровнем L; при L ≤ 0 поглощения нет, колонна "
         "заполнена (уровень на устье). С пределом прочности на смятие сравниваются обе колонны "
         "(вкладка 7).",
         lost_returns_warning},
    };
}

} // namespace

const std::vector<load_case>& load_cases() {
    static const std::vector<load_case> cases = make_cases();
    return cases;
}

const load_case& load_case_of(result_tab tab) {
    for (const load_case& c : load_cases()) {
        if (c.tab == tab)
            return c;
    }
    throw std::out_of_range("no load case for the tab");
}

std::vector<result_tab> cases_of(const calc::well_inputs& in) {
    std::vector<result_tab> tabs;
    for (const load_case& c : load_cases()) {
        const bool on = std::find(in.cases_on.begin(), in.cases_on.end(), c.id) != in.cases_on.end();
        if (!c.optional || on)
            tabs.push_back(c.tab);
    }
    return tabs;
}

std::vector<std::string> optional_case_ids() {
    std::vector<std::string> ids;
    for (const load_case& c : load_cases()) {
        if (c.optional)
            ids.push_back(c.id);
    }
    return ids;
}

const load_case& tension_case() {
    for (const load_case& c : load_cases()) {
        if (c.check == check_kind::tension)
            return c;
    }
    throw std::out_of_range("no tension case");
}

bool checks_string(const load_case& c, std::size_t string) {
    const casing wanted = string == calc::upper_string ? casing::upper : casing::lower;
    return std::find(c.strings.begin(), c.strings.end(), wanted) != c.strings.end();
}

std::vector<result_tab> pressure_tabs(const calc::well_inputs& in, std::size_t string) {
    std::vector<result_tab> tabs;
    for (const result_tab tab : cases_of(in)) {
        const load_case& c = load_case_of(tab);
        const bool pressure = c.check == check_kind::burst || c.check == check_kind::collapse;
        if (pressure && checks_string(c, string))
            tabs.push_back(tab);
    }
    return tabs;
}

} // namespace checks
