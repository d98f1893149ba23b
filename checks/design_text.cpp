/*
 * Words a finished string design in Russian: a heading with the section count and weight, a line
 * per section with the check that governs it, a progress line for the search, and a note on the
 * rules the design kept. design_lines builds each line from governing_text and others_text, while
 * design_note draws on checks_of and rules_of. Factors are not stored as such; they are worked out
 * from each check's strength and load when the text is made.
 */
#include "checks/design_text.h"

#include "calc/number_format.h"
#include "calc/string_sections.h"
#include "checks/design_limits.h"
#include "checks/load_case.h"
#include "checks/strength_summary.h"

#include <algorithm>
#include <array>

namespace checks {

namespace {

// Weights in kN to a hundredth of a kN at most, as the sections dialog shows them.
constexpr int weight_digits = 6;
// The design factor to two decimals, as the report's summary gives it.
constexpr int factor_decimals = 2;

// The words begin with a space so that they can follow a check's name directly. Burst and collapse
// both fall through to КЗП; check_at_depth uses the same wording and should change with this.
std::string factor_words(const governing_check& g) {
    if (!g.with_factor)
        return "";
    if (g.kind == check_kind::tension)
        return " с учетом n3";
    return g.kind == check_kind::triaxial ? " с учетом n4" : " с учетом КЗП";
}

// The strength checks a string's design passes, each once: burst, collapse, tension and the
// triaxial check, of those the well's cases make on the string.
std::string checks_of(const calc::well_inputs& in, std::size_t string) {
    // The list in the loop fixes the order of the names, and any_of folds several tabs of one kind
    // into one name: two burst cases and one collapse case give "burst, collapse" in the words of
    // check_name.
    std::string names;
    for (const check_kind check :
         {check_kind::burst, check_kind::collapse, check_kind::tension, check_kind::triaxial}) {
        const std::vector<result_tab> tabs = cases_of(in);
        const bool made = std::any_of(tabs.begin(), tabs.end(), [&](result_tab tab) {
            const load_case& c = load_case_of(tab);
            return c.check == check && checks_string(c, in, string);
        });
        if (made)
            names += std::string(names.empty() ? "" : ", ") + check_name(check);
    }
    return names;
}

std::string sections_word(std::size_t count) {
    // Russian endings follow the last digit except for 11–14, hence the two remainders: 1 and 21
    // take "секция", 2 and 24 "секции", while 5, 11, 12 and 111 take "секций". Zero also takes
    // "секций".
    const std::size_t last_two = count % 100;
    const std::size_t last = count % 10;
    if (last == 1 && last_two != 11)
        return "секция";
    if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14))
        return "секции";
    return "секций";
}

} // namespace

std::string governing_text(const governing_check& governing) {
    // design_factor can return nothing, and a dash then stands in place of the number; the
    // required factor is printed either way.
    const std::optional<double> factor = design_factor(governing.strength, governing.load);
    return std::string(check_name(governing.kind)) + factor_words(governing) + ", вкладка " +
           calc::format_general(tab_number(governing.tab)) + ", Кз " +
           (factor ? calc::format_fixed(*factor, factor_decimals) : std::string("—")) +
           " (требуется " + calc::format_fixed(governing.required, factor_decimals) + ") на гл. " +
           calc::format_general(governing.depth) + " м";
}

std::string design_heading(std::size_t string, const design_result& design) {
    const std::string name = calc::string_name(string);
    // A design without sections means that the search found none, so there is no weight to report.
    if (design.sections.empty())
        return name + ": подбор не найден";
    return name + ": " + calc::format_general(static_cast<double>(design.sections.size())) + " " +
           sections_word(design.sections.size()) + ", вес в воздухе " +
           calc::format_general(design.total_weight, weight_digits) + " кН";
}

std::string search_progress(std::size_t string, int percent) {
    return std::string(calc::string_name(string)) + ": подбор, " + calc::format_general(percent) +
           " %";
}

// The other checks at the governing node, each with its factor and the one it requires.
std::string others_text(const std::vector<governing_check>& others) {
    // The first check brings in the "там же" opening and later ones a comma, so an empty list adds
    // nothing to the section's line.
    std::string text;
    for (const governing_check& g : others) {
        const std::optional<double> factor = design_factor(g.strength, g.load);
        text += (text.empty() ? "; там же: " : ", ") + std::string(check_name(g.kind)) +
                factor_words(g) + " (вкладка " + calc::format_general(tab_number(g.tab)) + ") Кз " +
                (factor ? calc::format_fixed(*factor, factor_decimals) : "—") + " (требуется " +
                calc::format_fixed(g.required, factor_decimals) + ")";
    }
    return text;
}

std::vector<std::string> design_lines(const design_result& design, double depth) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < design.sections.size(); ++k) {
        const designed_section& s = design.sections[k];
        // Sections run from the lowest up and each stores only its top, so a bottom is the top of
        // the section before. With a depth of 3000 and a first top of 2000, two sections print as
        // 2000–3000 and 0–2000; the last one's stored top is not read, as it ends at the wellhead.
        const std::string top = k + 1 < design.sections.size() ? s.section.top : "0";
        const std::string bottom =
            k == 0 ? calc::format_general(depth) : design.sections[k - 1].section.top;
        // The thread is optional and its value is an index into thread_names; at() throws on an
        // index outside that table instead of reading past it.
        const std::string thread =
            s.section.thread
                ? std::string(", резьба ") +
                      calc::thread_names.at(static_cast<std::size_t>(*s.section.thread))
                : std::string();
        lines.push_back("секция " + calc::format_general(static_cast<double>(k + 1)) + ": " + top +
                        "–" + bottom + " м, " + s.section.pipe.value_or("—") + thread + ", " +
                        calc::format_general(s.weight, weight_digits) +
                        " кН; определяет: " + governing_text(s.governing) + others_text(s.others));
    }
    return lines;
}

// The design office's rules the design kept, each stated where it is not nothing.
std::string rules_of(const calc::design_choice& choice) {
    std::string rules;
    // A margin of 10 prints a divisor of 1.1, the inverse of design_loads::limit_share for the
    // same margin, so the two formulas must stay in step.
    if (choice.margin > 0)
        rules += "; каждая проверка с запасом " + calc::format_general(choice.margin) +
                 " % сверх требуемого коэффициента (нагрузка не больше допустимой ÷ " +
                 calc::format_general(1 + choice.margin / 100) + ")";
    // This rule is stated in both cases, so the returned text is never empty; the margin and the
    // crossover cost appear only when above zero.
    rules += choice.no_returns ? "; труба каталога не более чем в одной секции"
                               : "; труба каталога может повторяться в секциях";
    if (choice.crossover_cost > 0)
        rules += "; каждая секция сверх первой считается как " +
                 calc::format_general(choice.crossover_cost) + " кН веса колонны";
    return rules;
}

std::string design_note(const calc::well_inputs& in, std::size_t string,
                        const calc::design_choice& choice) {
    std::string threads;
    for (std::size_t kind = 0; kind < calc::thread_names.size(); ++kind) {
        // An empty selection means that every thread is allowed, so the note then lists them all.
        // Otherwise the position in thread_names is the number looked for in choice.threads.
        const bool allowed =
            choice.threads.empty() || std::find(choice.threads.begin(), choice.threads.end(),
                                                static_cast<int>(kind)) != choice.threads.end();
        if (allowed)
            threads += std::string(threads.empty() ? "" : ", ") + calc::thread_names[kind];
    }
    return std::string("Секции ") + calc::string_name(string) +
           " подобраны программой: самая легкая по весу в воздухе колонна из труб каталога "
           "наружным диаметром " +
           choice.diameter + " мм (резьбы: " + threads +
           "), проходящая все проверки прочности этой колонны (" + checks_of(in, string) +
           ") с ее КЗП и n3; не более " +
           calc::format_general(static_cast<double>(choice.max_sections)) +
           " секций, каждая не короче " + calc::format_general(choice.min_section) +
           " м, глубина верха секций кратна " + calc::format_general(choice.step) + " м" +
           rules_of(choice) + ".";
}

} // namespace checks
