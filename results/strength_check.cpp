/*
 * Turns the inputs and calculated profiles of one tab into message lines. strength_check picks the
 * checks by tab; they add to a critical and a warning list, which are joined at the end. Profiles
 * are compared through check_string and evaluate, the gauge pressure through check_gauge. The
 * lines carry no type: reports_exceedance and reports_missing_input recognise them by their text,
 * so they have to share the constants the checks use.
 */
#include "results/strength_check.h"

#include "calc/input_number.h"
#include "calc/number_format.h"

#include <algorithm>
#include <array>
#include <optional>

namespace results {
namespace {

// The four texts of one evaluation of a profile against a strength limit.
struct evaluation_texts {
    // The two exceeded texts are beginnings that evaluate completes with depth and value; the two
    // not_exceeded texts are whole lines.
    const char* exceeded;
    const char* exceeded_with_kzp;
    const char* not_exceeded;
    const char* not_exceeded_with_kzp;
};

// Engineers' files and habits keep these texts letter for letter. The "z" of "гл.z=", the
// "P" of "со значением P=" and the "c" of "c учетом" in the exceedance texts are Latin
// letters; everything else is Cyrillic.
constexpr const char* no_bottom_depth = "Крит: не введена глубина забоя";
constexpr const char* no_upper_string = "Крит: не выбрана ОК верх";
constexpr const char* no_lower_string = "Крит: не выбрана ОК низ";
constexpr const char* no_upper_burst = "Крит: отсутствует прочность на разрыв колонны";
constexpr const char* no_upper_collapse = "Крит: отсутствует прочность на смятие ОК верх";
constexpr const char* no_lower_collapse = "Крит: отсутствует прочность на смятие ОК низ";
constexpr const char* no_upper_depth = "Крит: не указана глубина ОК вверх";
constexpr const char* no_lower_depth = "Крит: не указана глубина ОК низ";
constexpr const char* no_cement1 = "Крит.: не указаны параметры цемента №1";
// The critical lines that say an input the check needs is not there.
constexpr std::array<const char*, 9> missing_critical_inputs = {
    no_bottom_depth,   no_upper_string, no_lower_string, no_upper_burst, no_upper_collapse,
    no_lower_collapse, no_upper_depth,  no_lower_depth,  no_cement1};
// A whole line with nothing appended, which is why reports_exceedance can match it by equality.
constexpr const char* gauge_above_bop =
    "Крит.: Превышение давления на манометре над Р опресс ПВО*80%";
constexpr const char* gauge_within_bop =
    "Крит.: Давления на манометре не превышает Р опресс ПВО*80%";
constexpr const char* no_upper_kzp = "Предупр.: не указано КЗП ОК вверх";
constexpr const char* no_lower_kzp = "Предупр.: не указано КЗП ОК низ";
constexpr const char* no_fluid_density = "Предупр.: не введена плотность жидкости в скв.";
constexpr const char* no_cement2 = "Предупр.: не указаны параметры цемента №2";
constexpr const char* no_level_drop = "Предупр.: не введена глубина снижения уровня жидкости";
constexpr const char* negative_gauge =
    "Предупр.: Отрицательное давление на манометре, перепроверить плотность жидк. в скважине";
constexpr const char* no_bop_pressure = "Предупр.:возможно не введено давление оппресовки ПВО";
constexpr evaluation_texts burst_texts = {
    "Крит.: превышена прочность на разрыв на гл.z=",
    "Крит.: превышена прочность на разрыв c учетом КЗП на гл.z=",
    "Крит: прочность на разрыв не превышена",
    "Крит: прочность на разрыв с учетом КЗП не превышена"};
constexpr evaluation_texts upper_collapse_texts = {
    "Крит.: превышена прочность на смятие ОК верх на гл.z=",
    "Крит.: превышена прочность на смятие ОК верх c учетом КЗП на гл.z=",
    "Крит: прочность на смятие ОК верх не превышена",
    "Крит: прочность на смятие с учетом КЗП ОК верх не превышена"};
constexpr evaluation_texts lower_collapse_texts = {
    "Крит.: превышена прочность на смятие ОК низ на гл.z=",
    "Крит.: превышена прочность на смятие ОК низ c учетом КЗП на гл.z=",
    "Крит: прочность на смятие ОК низ не превышена",
    "Крит: прочность на смятие с учетом КЗП ОК низ не превышена"};
// Stands between depth and value, as in "гл.z=1200 со значением P=31,2500МПа".
constexpr const char* value_text = " со значением P=";

// Keeps the two kinds apart while the checks run, so that a warning raised early can still be
// listed after the critical lines.
struct message_lists {
    std::vector<std::string> critical;
    std::vector<std::string> warnings;

    void critical_if(bool condition, const char* text) {
        if (condition)
            critical.emplace_back(text);
    }
    void warning_if(bool condition, const char* text) {
        if (condition)
            warnings.emplace_back(text);
    }
};

// The first node down to the string depth H whose value exceeds the limit.
std::optional<std::size_t> first_exceeding_node(const std::vector<double>& profile,
                                                const std::vector<double>& depth, double limit,
                                                double H) {
    // Stops at the end of the shorter array, so a difference in length does not lead to a read
    // past the end.
    for (std::size_t i = 0; i < profile.size() && i < depth.size(); ++i) {
        // A value equal to the limit still holds, and a node exactly at H still counts. Deeper
        // nodes are skipped without ending the search, so it does not rely on sorted depths.
        if (profile[i] > limit && depth[i] <= H)
            return i;
    }
    return std::nullopt;
}

// Compares a profile with the limit S and with S reduced by the safety factor K (per cent)
// down to the string depth H: always two lines.
void evaluate(const std::vector<double>& profile, const std::vector<double>& depth, double S,
              double K, double H, const evaluation_texts& texts, message_lists& lists) {
    // The two searches are independent and may name different nodes. With S = 40 and K = 90 the
    // second limit is 36, so a profile peaking at 38 above H passes the first and fails the
    // second.
    const auto plain = first_exceeding_node(profile, depth, S, H);
    const auto with_kzp = first_exceeding_node(profile, depth, S * K * 0.01, H);
    const auto report = [&](const char* text, std::size_t i, bool fixed) {
        // The two exceedance lines format the pressure differently, so the same value can look
        // different in them.
        const std::string value =
            fixed ? calc::format_fixed(profile[i]) : calc::format_general(profile[i]);
        lists.critical.push_back(text + calc::format_general(depth[i]) + value_text + value +
                                 "МПа");
    };
    if (plain)
        report(texts.exceeded, *plain, true);
    if (with_kzp)
        report(texts.exceeded_with_kzp, *with_kzp, false);
    // A limit that holds gets its line after any exceedance: in the case of the peak at 38,
    // exceeded_with_kzp comes first, then not_exceeded.
    lists.critical_if(!plain, texts.not_exceeded);
    lists.critical_if(!with_kzp, texts.not_exceeded_with_kzp);
}

void check_gauge(const calc::well_inputs& in, const selection_state& selection,
                 message_lists& lists) {
    // An unticked row number is not read at all, as the calculation does not read it.
    if (!in.gauge_row_checked)
        return;
    // An empty row number becomes 0, the heading row, which the test below turns away together
    // with negative numbers.
    const int r = in.gauge_row.empty() ? 0 : calc::input_whole_number(in.gauge_row);
    const std::string& gauge_text = in.gauge_table.cell(6, r);
    if (calc::is_blank_cell(gauge_text) || r <= 0)
        return;
    const double g = calc::input_number(gauge_text);
    lists.warning_if(g < 0, negative_gauge);
    lists.warning_if(in.bop_test_pressure.empty() && selection.bop_line_checked, no_bop_pressure);
    // A gauge pressure of 0 or less gets no comparison line; a negative one has only its warning.
    if (!in.bop_test_pressure.empty() && g > 0) {
        // A test pressure of 30 gives L = 24, and a gauge pressure of exactly 24 still counts as
        // within the limit.
        const double L = 0.8 * calc::read_input(in, &calc::well_inputs::bop_test_pressure);
        lists.critical.emplace_back(g > L ? gauge_above_bop : gauge_within_bop);
    }
}

// One string's limit against a profile, when the profile, the limit and the string depth
// are there: limit S, then КЗП K (empty reads as 0), then depth H.
void check_string(const std::vector<double>& profile, const calc::calc_state& state,
                  const std::string& limit, const std::string& kzp, const std::string& depth,
                  const evaluation_texts& texts, message_lists& lists) {
    // Returns without a message because strength_check has already added a line for an empty limit
    // or depth. An empty КЗП does not stop the comparison.
    if (profile.empty() || limit.empty() || depth.empty())
        return;
    const double S = calc::input_number(limit);
    const double K = calc::input_number(kzp);
    const double H = calc::input_number(depth);
    evaluate(profile, state.depth_mas, S, K, H, texts, lists);
}

bool starts_with(const std::string& line, const char* prefix) {
    // A backward search from position 0 can match only at the very start, so the rest of the line
    // is not scanned.
    return line.rfind(prefix, 0) == 0;
}

} // namespace

bool reports_exceedance(const std::string& line) {
    if (line == gauge_above_bop)
        return true;
    // Depth and value differ from line to line, so only the fixed beginning is compared.
    for (const evaluation_texts* texts :
         {&burst_texts, &upper_collapse_texts, &lower_collapse_texts}) {
        if (starts_with(line, texts->exceeded) || starts_with(line, texts->exceeded_with_kzp))
            return true;
    }
    return false;
}

bool reports_missing_input(const std::string& line) {
    // With a std::string on the left this compares characters, not pointers, so a copied line
    // still matches.
    return std::any_of(missing_critical_inputs.begin(), missing_critical_inputs.end(),
                       [&line](const char* text) { return line == text; });
}

std::vector<std::string> strength_check(int mode, const calc::well_inputs& in,
                                        const selection_state& selection,
                                        const calc::calc_state& state) {
    if (mode < 1 || mode > 4)
        return {};
    message_lists lists;
    // A missing input does not end the function: it adds its line and the remaining checks still
    // run.
    lists.critical_if(in.bottom_depth.empty(), no_bottom_depth);
    if (mode == 1) {
        lists.warning_if(in.fluid_density.empty(), no_fluid_density);
        check_gauge(in, selection, lists);
    } else if (mode == 2) {
        // The selection only adds this line; whether the comparison below runs depends on the
        // profile and the texts.
        lists.critical_if(!selection.upper_selected, no_upper_string);
        lists.critical_if(in.upper_burst.empty(), no_upper_burst);
        lists.critical_if(in.upper_depth.empty(), no_upper_depth);
        lists.warning_if(in.upper_kzp.empty(), no_upper_kzp);
        lists.warning_if(in.fluid_density.empty(), no_fluid_density);
        check_string(state.upper_mas[calc::upper_difference], state, in.upper_burst, in.upper_kzp,
                     in.upper_depth, burst_texts, lists);
    } else {
        lists.critical_if(!selection.upper_selected, no_upper_string);
        lists.critical_if(!selection.lower_selected, no_lower_string);
        lists.critical_if(in.upper_collapse.empty(), no_upper_collapse);
        lists.critical_if(in.lower_collapse.empty(), no_lower_collapse);
        lists.critical_if(in.upper_depth.empty(), no_upper_depth);
        lists.critical_if(in.lower_depth.empty(), no_lower_depth);
        lists.warning_if(in.upper_kzp.empty(), no_upper_kzp);
        lists.warning_if(in.lower_kzp.empty(), no_lower_kzp);
        lists.warning_if(in.fluid_density.empty(), no_fluid_density);
        if (mode == 3) {
            // One empty field of the three is enough. The first cement is critical, the second
            // only a warning.
            lists.critical_if(in.cement1_density.empty() || in.cement1_top.empty() ||
                                  in.cement1_length.empty(),
                              no_cement1);
            lists.warning_if(in.cement2_density.empty() || in.cement2_top.empty() ||
                                 in.cement2_length.empty(),
                             no_cement2);
        } else {
            lists.warning_if(in.level_drop_depth.empty(), no_level_drop);
        }
        // Both strings are compared with this one profile, each with its own limit, КЗП and depth,
        // so the tab gives up to four comparison lines.
        const std::vector<double>& profile = mode == 3 ? state.cement_mas[0] : state.exploit_mas[0];
        check_string(profile, state, in.upper_collapse, in.upper_kzp, in.upper_depth,
                     upper_collapse_texts, lists);
        check_string(profile, state, in.lower_collapse, in.lower_kzp, in.lower_depth,
                     lower_collapse_texts, lists);
    }
    // On tab 2, for example, an empty КЗП is noted before the comparison but listed after its two
    // lines.
    std::vector<std::string> lines = std::move(lists.critical);
    lines.insert(lines.end(), lists.warnings.begin(), lists.warnings.end());
    return lines;
}

} // namespace results
