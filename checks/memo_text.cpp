/*
 * Turns check records into the Russian lines of the memo. memo_text sorts a record by its kind:
 * missing inputs and warnings get the sentence of their notice, gauge records one of two fixed
 * lines, and strength checks a sentence from the table for their check and string. An exceedance
 * is then extended with the section, the depth, the load with its unit and, in the triaxial check,
 * the case behind the stress. Nothing is judged here: the wording follows the flags already set in
 * the record, and the optional values it prints must be filled in wherever exceeded is set.
 */
#include "checks/memo_text.h"

#include "calc/number_format.h"
#include "checks/load_case.h"

namespace checks {
namespace {

// Engineers' files and habits keep these texts letter for letter. The "z" of "гл.z=", the
// "P" of "со значением P=" and the "c" of "c учетом" in the exceedance texts are Latin
// letters; everything else is Cyrillic.
const char* notice_text(notice about) {
    // There is no default branch, so a compiler that warns of unhandled enumerators can point here
    // when a notice is added. A notice without a case of its own would come out as an empty line.
    switch (about) {
    case notice::bottom_depth:
        return "Крит: не введена глубина забоя";
    case notice::upper_string:
        return "Крит: не выбрана ОК верх";
    case notice::lower_string:
        return "Крит: не выбрана ОК низ";
    case notice::upper_burst:
        return "Крит: отсутствует прочность на разрыв колонны";
    case notice::upper_collapse:
        return "Крит: отсутствует прочность на смятие ОК верх";
    case notice::lower_collapse:
        return "Крит: отсутствует прочность на смятие ОК низ";
    case notice::upper_depth:
        return "Крит: не указана глубина ОК вверх";
    case notice::lower_depth:
        return "Крит: не указана глубина ОК низ";
    // The "Крит" or "Предупр." prefix is part of the text and is not derived from the record, so a
    // notice moved between the needs and the wants of a load case needs its text changed as well.
    case notice::cement1:
        return "Крит.: не указаны параметры цемента №1";
    case notice::cement2:
        return "Предупр.: не указаны параметры цемента №2";
    case notice::upper_kzp:
        return "Предупр.: не указано КЗП ОК вверх";
    case notice::lower_kzp:
        return "Предупр.: не указано КЗП ОК низ";
    case notice::fluid_density:
        return "Предупр.: не введена плотность жидкости в скв.";
    case notice::level_drop:
        return "Предупр.: не введена глубина снижения уровня жидкости";
    case notice::negative_gauge:
        return "Предупр.: Отрицательное давление на манометре, перепроверить плотность жидк. в "
               "скважине";
    case notice::bop_pressure:
        return "Предупр.:возможно не введено давление оппресовки ПВО";
    case notice::gauge_row_number:
        return "Крит: не указан номер строки манометра, учитываемой в расчете";
    case notice::gauge_bop_pressure:
        return "Крит: не введено давление опрессовки ПВО, проверка манометра не выполнена";
    case notice::gauge_row_absent:
    case notice::gauge_row_incomplete:
        break; // they name the row: notice_line
    case notice::upper_weight:
        return "Крит: отсутствует вес 1 м ОК верх";
    case notice::lower_weight:
        return "Крит: отсутствует вес 1 м ОК низ";
    case notice::upper_tension_strength:
        return "Крит: отсутствует прочность на растяжение ОК верх";
    case notice::lower_tension_strength:
        return "Крит: отсутствует прочность на растяжение ОК низ";
    case notice::upper_tension_factor:
        return "Крит: не указан запас n3 ОК верх, проверка с учетом n3 не выполнена";
    case notice::lower_tension_factor:
        return "Крит: не указан запас n3 ОК низ, проверка с учетом n3 не выполнена";
    case notice::upper_yield_strength:
        return "Предупр.: нет предела текучести ОК верх, смятие без учета растяжения";
    case notice::lower_yield_strength:
        return "Предупр.: нет предела текучести ОК низ, смятие без учета растяжения";
    case notice::upper_weight_collapse:
        return "Предупр.: отсутствует вес 1 м ОК верх, снижение прочности на смятие от "
               "растяжения занижено";
    case notice::lower_weight_collapse:
        return "Предупр.: отсутствует вес 1 м ОК низ, снижение прочности на смятие от "
               "растяжения занижено";
    // Reports the same blank field as notice::fluid_density, but as critical: the level after the
    // losses cannot be found without the density.
    case notice::loss_fluid_density:
        return "Крит: не введена плотность жидкости в скв., уровень после поглощения не определен";
    case notice::no_loss:
        return "Предупр.: давление в зоне поглощения удерживает жидкость выше устья — поглощения "
               "нет, колонна заполнена";
    case notice::test_pressure:
        return "Крит: не введено давление опрессовки ни одной колонны, опрессовка не рассчитана";
    case notice::upper_not_tested:
        return "Предупр.: не введено давление опрессовки ОК верх, колонна не опрессовывается";
    case notice::lower_not_tested:
        return "Предупр.: не введено давление опрессовки ОК низ, колонна не опрессовывается";
    case notice::gas_density:
        return "Крит: не введена плотность газа, давление газа в колонне не определено";
    case notice::packer_depth:
        return "Крит: не введена глубина пакера";
    case notice::packer_fluid_density:
        return "Крит: не введена плотность надпакерной жидкости";
    case notice::upper_triaxial_body:
        return "Предупр.: нет диаметра, стенки или предела текучести ОК верх, трехосная проверка "
               "не выполнена";
    case notice::lower_triaxial_body:
        return "Предупр.: нет диаметра, стенки или предела текучести ОК низ, трехосная проверка "
               "не выполнена";
    case notice::none:
        break;
    }
    // Reached for notice::none and the two gauge row notices. notice_line words those two itself
    // before it would call this function, so their empty text does not get into the memo.
    return "";
}

// The four texts of a string's evaluation against its strength.
struct evaluation_texts {
    // Ends in "z=", since strength_text appends the depth, the load and the unit straight after
    // it.
    const char* exceeded;
    const char* exceeded_with_kzp;
    // A finished line: strength_text returns it as it stands, with no section or numbers added.
    const char* not_exceeded;
    const char* not_exceeded_with_kzp;
};

// For burst records that name no string. naming_section puts the section after "разрыв" here, so
// that word has to stay in both exceedance texts.
constexpr evaluation_texts burst_texts = {
    "Крит.: превышена прочность на разрыв на гл.z=",
    "Крит.: превышена прочность на разрыв c учетом КЗП на гл.z=",
    "Крит: прочность на разрыв не превышена",
    "Крит: прочность на разрыв с учетом КЗП не превышена"};
// The string's name comes before "c учетом КЗП" in the exceedance text and after "с учетом КЗП" in
// the other. naming_section searches for the name, so its place in the sentence is free, but its
// spelling is not.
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

// For burst records with names_string set; they differ from burst_texts by the string's name,
// which is also where the section goes.
constexpr evaluation_texts upper_burst_texts = {
    "Крит.: превышена прочность на разрыв ОК верх на гл.z=",
    "Крит.: превышена прочность на разрыв ОК верх c учетом КЗП на гл.z=",
    "Крит: прочность на разрыв ОК верх не превышена",
    "Крит: прочность на разрыв с учетом КЗП ОК верх не превышена"};
constexpr evaluation_texts lower_burst_texts = {
    "Крит.: превышена прочность на разрыв ОК низ на гл.z=",
    "Крит.: превышена прочность на разрыв ОК низ c учетом КЗП на гл.z=",
    "Крит: прочность на разрыв ОК низ не превышена",
    "Крит: прочность на разрыв с учетом КЗП ОК низ не превышена"};

// In tension the "n" of "n3", the "z" and the "Q" are Latin letters.
constexpr evaluation_texts upper_tension_texts = {
    "Крит.: превышена прочность на растяжение ОК верх на гл.z=",
    "Крит.: превышена прочность на растяжение с учетом n3 ОК верх на гл.z=",
    "Крит: прочность на растяжение ОК верх не превышена",
    "Крит: прочность на растяжение с учетом n3 ОК верх не превышена"};
constexpr evaluation_texts lower_tension_texts = {
    "Крит.: превышена прочность на растяжение ОК низ на гл.z=",
    "Крит.: превышена прочность на растяжение с учетом n3 ОК низ на гл.z=",
    "Крит: прочность на растяжение ОК низ не превышена",
    "Крит: прочность на растяжение с учетом n3 ОК низ не превышена"};

// The triaxial check holds the von Mises stress σэкв against the yield strength σт.
constexpr evaluation_texts upper_triaxial_texts = {
    "Крит.: превышен предел текучести (трехосная проверка) ОК верх на гл.z=",
    "Крит.: превышен предел текучести с учетом n4 ОК верх на гл.z=",
    "Крит: предел текучести (трехосная проверка) ОК верх не превышен",
    "Крит: предел текучести с учетом n4 ОК верх не превышен"};
constexpr evaluation_texts lower_triaxial_texts = {
    "Крит.: превышен предел текучести (трехосная проверка) ОК низ на гл.z=",
    "Крит.: превышен предел текучести с учетом n4 ОК низ на гл.z=",
    "Крит: предел текучести (трехосная проверка) ОК низ не превышен",
    "Крит: предел текучести с учетом n4 ОК низ не превышен"};

// The burst texts without a string are tried first, because names_string changes the table for
// burst alone. Collapse is what remains for the last return, and a string other than casing::lower
// gets the upper texts.
const evaluation_texts& texts_of(const check_record& r) {
    if (r.kind == check_kind::burst && !r.names_string)
        return burst_texts;
    if (r.kind == check_kind::burst)
        return r.string == casing::lower ? lower_burst_texts : upper_burst_texts;
    if (r.kind == check_kind::tension)
        return r.string == casing::lower ? lower_tension_texts : upper_tension_texts;
    if (r.kind == check_kind::triaxial)
        return r.string == casing::lower ? lower_triaxial_texts : upper_triaxial_texts;
    return r.string == casing::lower ? lower_collapse_texts : upper_collapse_texts;
}

// A text about a string of several sections names the section after the string, or after
// "разрыв" in the burst texts that name no string.
std::string naming_section(const check_record& r, std::string text) {
    // On a string of one section the number would tell the reader nothing, so the text stays as it
    // is. The same goes for a record that holds no section.
    if (!r.several_sections || !r.section)
        return text;
    const char* after = !r.names_string             ? "разрыв"
                        : r.string == casing::lower ? "ОК низ"
                                                    : "ОК верх";
    // The position is the end of the phrase found, in bytes, which suits Cyrillic text because
    // size() counts bytes too. The phrase must be in the text, letter for letter. With section 2,
    // "прочность на разрыв на гл.z=" becomes "прочность на разрыв (секция 2) на гл.z=".
    const std::size_t at = text.find(after) + std::string(after).size();
    return text.insert(at, " (секция " + calc::format_general(*r.section) + ")");
}

// A notice, with the gauge row or the section it names. The "P" of the gauge table's headings
// is Latin, as the table shows it.
std::string notice_line(const check_record& r) {
    // Prints 0 if the record holds no row number; check_gauge_row fills it in for both notices
    // that use it.
    const auto row = [&r] { return calc::format_general(r.gauge_row.value_or(0)); };
    if (r.about == notice::gauge_row_absent)
        return "Крит: строки манометра №" + row() + ", учитываемой в расчете, нет в таблице";
    if (r.about == notice::gauge_row_incomplete)
        return "Крит: строка манометра №" + row() +
               ", учитываемая в расчете, не заполнена (нужны Zmin, Zmax, P град и P на маном.)";
    // Notices about the whole well pass through unchanged, as their records carry no section.
    return naming_section(r, notice_text(r.about));
}

// The case a triaxial record's stress comes from: ", случай «Опрессовка колонны»".
std::string case_named(const check_record& r) {
    // check_against_factor sets load_tab for triaxial records alone, so lines of the other checks
    // end at the unit.
    if (!r.load_tab)
        return std::string();
    // load_tab holds a tab's number, not its index, and tab_numbered takes 1 to 11: 8 picks
    // result_tabs[7], the pressure test, whose summary name is then quoted.
    return std::string(", случай «") + load_case_of(tab_numbered(*r.load_tab)).summary_name + "»";
}

// Builds the line of a burst, collapse, tension or triaxial record. with_kzp stands for the
// reduced limit in general: КЗП in the pressure checks, n3 in tension and n4 in the triaxial
// check.
std::string strength_text(const check_record& r) {
    const evaluation_texts& texts = texts_of(r);
    // Depth and value are read below without a test, so a record that is not exceeded has to leave
    // here; the checks fill in both just for exceedances.
    if (!r.exceeded)
        return r.with_kzp ? texts.not_exceeded_with_kzp : texts.not_exceeded;
    // The load against the plain strength is given to four decimals, against the reduced
    // one as it is.
    const std::string value =
        r.with_kzp ? calc::format_general(*r.value) : calc::format_fixed(*r.value);
    // Tension is a force and is given in kN; the other three checks compare pressures or stresses
    // in MPa.
    const bool tension = r.kind == check_kind::tension;
    const char* named = tension                          ? " со значением Q="
                        : r.kind == check_kind::triaxial ? " со значением σэкв="
                                                         : " со значением P=";
    // The section is inserted before the numbers are appended, so the search sees the fixed text
    // alone. A tension line thus runs: text up to "z=", depth, " со значением Q=", force, "кН",
    // with no space before the unit.
    return naming_section(r, r.with_kzp ? texts.exceeded_with_kzp : texts.exceeded) +
           calc::format_general(*r.depth) + named + value + (tension ? "кН" : "МПа") +
           case_named(r);
}

} // namespace

// The switch has no default, so each kind is placed on purpose; the four strength checks leave it
// with break and share strength_text.
std::string memo_text(const check_record& record) {
    switch (record.kind) {
    case check_kind::missing_input:
    case check_kind::warning:
        return notice_line(record);
    case check_kind::gauge:
        // The reading and its limit are in the record, but the line states just the verdict, so
        // neither is printed.
        return record.exceeded ? "Крит.: Превышение давления на манометре над Р опресс ПВО*80%"
                               : "Крит.: Давления на манометре не превышает Р опресс ПВО*80%";
    case check_kind::burst:
    case check_kind::collapse:
    case check_kind::tension:
    case check_kind::triaxial:
        break;
    }
    return strength_text(record);
}

// Gives one line per record in the same order, so a line can be matched to its record by index.
std::vector<std::string> memo_lines(const std::vector<check_record>& records) {
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (const check_record& record : records)
        lines.push_back(memo_text(record));
    return lines;
}

} // namespace checks
