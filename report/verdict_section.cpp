/*
 * Turns the check records and the summary rows into the part of the report that judges the well,
 * written to report_document in reading order. The two inputs do different work: the records
 * decide the verdict and name the missing inputs, while the rows supply the governing case, the
 * list of checks not made and the summary table. verdict_section drives the rest, and the small
 * formatters choose words, units and decimals by the kind of row. A row with text in missing
 * stands for a check that was not made, and the table shows dashes for its figures.
 */
#include "report/verdict_section.h"

#include "calc/number_format.h"
#include "checks/tab_status.h"
#include "checks/verdict.h"

#include <algorithm>

namespace report {
namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Loads and strengths to two decimals: a hundredth of an MPa (kN) is below any margin read.
QString number(double value) {
    return text(calc::format_fixed(value, 2));
}

// Stands in a table cell or a sentence where there is no value, so that a gap is not taken for a
// 0.
const QString none = QStringLiteral("—");

QString optional_number(std::optional<double> value, int decimals) {
    return value ? text(calc::format_fixed(*value, decimals)) : none;
}

// Loads and strengths are in MPa, in tension in kN.
QString unit_of(const checks::summary_row& row) {
    return row.kind == checks::check_kind::tension ? QStringLiteral("кН") : QStringLiteral("МПа");
}

// The gauge row has no strength and no КЗП in the usual sense, so its names, its limit cell and
// the governing sentence branch on this test.
bool is_gauge(const checks::summary_row& row) {
    return row.kind == checks::check_kind::gauge;
}

// The gauge row compares the reading with the BOP test pressure, which is no strength.
QString load_name(const checks::summary_row& row) {
    return is_gauge(row) ? QStringLiteral("давление на манометре") : QStringLiteral("нагрузка");
}
QString strength_name(const checks::summary_row& row) {
    return is_gauge(row) ? QStringLiteral("давление опрессовки ПВО") : QStringLiteral("прочность");
}

// The field kzp changes its meaning with the kind of check: a percentage for the gauge and the
// pressure checks, a divisor for tension and triaxial. The prefix tells the reader which: 90 in a
// pressure row reads "КЗП 90 %", 2 in a tension row "n3 = 2".
QString kzp_of(const checks::summary_row& row) {
    if (is_gauge(row))
        return QStringLiteral("Допуст. ") + text(calc::format_general(row.kzp)) +
               QStringLiteral(" % давления опрессовки ПВО");
    if (row.kind == checks::check_kind::tension)
        return QStringLiteral("n3 = ") + text(calc::format_general(row.kzp));
    if (row.kind == checks::check_kind::triaxial)
        return QStringLiteral("n4 = ") + text(calc::format_general(row.kzp));
    return QStringLiteral("КЗП ") + text(calc::format_general(row.kzp)) + QStringLiteral(" %");
}

// Where the governing check's load is over the allowed load: the first node, which its record
// and the tab's chart mark, and the last.
QString exceedance_depths(const checks::summary_row& g) {
    // Without both ends there is nothing to state, and the empty string lets governing_case append
    // the result unconditionally. The sentences below begin with a space because they follow its
    // full stop.
    if (!g.first_over_depth || !g.last_over_depth)
        return QString();
    const QString first = text(calc::format_general(*g.first_over_depth));
    const QString tab = text(calc::format_general(checks::tab_number(g.tab)));
    // With a single node over the allowed load both depths are equal, and "from 1500 to 1500"
    // would read as an interval; one depth is named instead.
    if (*g.first_over_depth == *g.last_over_depth)
        return QStringLiteral(" Нагрузка больше допустимой только на глубине ") + first +
               QStringLiteral(" м (отмечена на графике вкладки ") + tab + QStringLiteral(").");
    return QStringLiteral(" Нагрузка больше допустимой от глубины ") + first +
           QStringLiteral(" м (первый узел, отмечен на графике вкладки ") + tab +
           QStringLiteral(") до глубины ") + text(calc::format_general(*g.last_over_depth)) +
           QStringLiteral(" м (последний узел).");
}

} // namespace

// Gives ten cells, or eleven with the section, in the order of the headings in verdict_section.
// Both branches below must yield the same count, or the columns shift against their headings.
QStringList summary_cells(const checks::summary_row& row, bool with_section) {
    QStringList cells{QString::fromUtf8(checks::load_case_name(row.tab)), text(row.evaluation)};
    // A check not made keeps its name: two cells, seven dashes from the depth to the utilisation,
    // and the conclusion make ten.
    if (!row.missing.empty()) {
        // Why is listed above the table.
        for (int i = 0; i < 7; ++i)
            cells.append(none);
        cells.append(QStringLiteral("не выполнена"));
    } else {
        // A row without a load still shows its strength and its КЗП, since these do not depend on
        // the load; the depth, the load and the allowed load become dashes. The design factor and
        // the utilisation are optional values and turn into dashes by themselves when empty.
        cells << (row.has_load ? text(calc::format_general(row.load_depth)) : none)
              << (row.has_load ? number(row.largest_load) : none)
              << (is_gauge(row) ? QStringLiteral("Давление опрессовки ПВО ") : QString()) +
                     number(row.limit)
              << (row.has_load ? number(row.allowed) : none) << kzp_of(row)
              << optional_number(checks::design_factor(row), 2)
              << optional_number(checks::utilisation(row), 1)
              << (row.exceeded ? QStringLiteral("превышение") : QStringLiteral("норма"));
    }
    // Index 3 is the place right after the depth, the same as for the "Сек." heading in
    // verdict_section; move both together. The insertion comes last so that it serves both
    // branches, and a check not made gets a dash even if its row carries a section.
    if (with_section)
        cells.insert(3, row.section && row.missing.empty()
                            ? text(calc::format_general(*row.section))
                            : none);
    return cells;
}

QString governing_case(const std::vector<checks::summary_row>& rows) {
    const checks::summary_row* g = checks::governing_row(rows);
    // No governing row is an ordinary outcome, for which a sentence of its own is returned before
    // g is read.
    if (!g)
        return QStringLiteral("Ни одна проверка не дала нагрузки больше 0: определяющего случая "
                              "нет.");
    const QString unit = QStringLiteral(" ") + unit_of(*g);
    // The gauge reading belongs to no node of the string, so its sentence goes straight to the
    // figures without a depth.
    const QString where = is_gauge(*g) ? QStringLiteral(": ")
                                       : QStringLiteral(", определяющий узел на глубине ") +
                                             text(calc::format_general(g->load_depth)) +
                                             QStringLiteral(" м: ");
    // arg binds to this first literal before the texts are joined, so a per cent sign in the later
    // parts is never taken for a placeholder. When the governing row is an exceedance, the added
    // words say that the smallest factor was sought among the exceedances.
    return QStringLiteral("Определяющий случай (наименьший коэффициент запаса%1): ")
               .arg(g->exceeded ? QStringLiteral(" среди превышений") : QString()) +
           QString::fromUtf8(checks::load_case_name(g->tab)) + QStringLiteral(" — ") +
           text(g->evaluation) + where + load_name(*g) + QStringLiteral(" ") +
           number(g->largest_load) + unit + QStringLiteral(", ") + strength_name(*g) +
           QStringLiteral(" ") + number(g->limit) + unit + QStringLiteral(", коэффициент запаса ") +
           optional_number(checks::design_factor(*g), 2) +
           QStringLiteral(", использование допустимой нагрузки ") +
           optional_number(checks::utilisation(*g), 1) + QStringLiteral(" %.") +
           exceedance_depths(*g);
}

namespace {

// The rows not made, then every input a memo says is missing: some leave a row made on an
// input read as 0, and no check is done that lacks one.
void checks_not_made(report_document& out, const std::vector<checks::summary_row>& rows,
                     const std::vector<checks::check_record>& records) {
    std::vector<check_line> lines;
    for (const checks::summary_row& row : rows) {
        // A line reads as case, check and reason, for instance "case: check — what is missing",
        // and follows the order of the summary table.
        if (!row.missing.empty())
            lines.push_back({checks::load_case_name(row.tab) + std::string(": ") + row.evaluation +
                             " — " + row.missing});
    }
    const std::string missing = checks::missing_inputs(records);
    // Both sources must be empty before the report may say that all checks were made: a row can be
    // complete while a record still names a missing input.
    if (lines.empty() && missing.empty()) {
        out.paragraph(QStringLiteral("Все проверки выполнены."));
        return;
    }
    if (!lines.empty()) {
        out.paragraph(QStringLiteral("Не выполнены проверки:"));
        out.check_lines(lines);
    }
    if (!missing.empty()) {
        // The text starts in lower case and becomes a sentence here. Reading its first character
        // relies on the test above that it is not empty.
        QString sentence = text(missing) + QStringLiteral(".");
        sentence[0] = sentence[0].toUpper();
        out.paragraph(sentence);
    }
}

} // namespace

void verdict_section(report_document& out, const std::vector<checks::check_record>& records,
                     const std::vector<checks::summary_row>& rows, bool several_sections) {
    const checks::verdict verdict = checks::verdict_of(records);
    out.heading(QStringLiteral("Заключение"));
    // A check that could not be made is not passed: the reviewer cannot sign it either.
    const bool passed = verdict == checks::verdict::checked;
    // The banner knows two states: an exceedance and an incomplete set of checks both read as not
    // passed and both set its second argument. The paragraph after it tells the incomplete case
    // apart.
    out.banner(passed ? QStringLiteral("Проверка пройдена")
                      : QStringLiteral("Проверка не пройдена"),
               !passed);
    if (verdict == checks::verdict::incomplete)
        out.paragraph(QStringLiteral("Превышений нет, но не все проверки выполнены: не хватает "
                                     "исходных данных."));
    out.paragraph(governing_case(rows));
    checks_not_made(out, rows, records);

    out.heading(QStringLiteral("Сводка проверок прочности"));
    // By these formulas a strength of 50 at КЗП 80 allows 40; a load of 40 then gives Кз 1.25 and
    // a use of 100 %, and is no exceedance, as that takes a load above the allowed one. The
    // gauge's 80 % is written out here, while its cell prints the row's own kzp, so a change of
    // that share must reach this text too.
    out.paragraph(QStringLiteral(
        "Нагрузки и прочность — в МПа, при растяжении — в кН. Глубина — узел с наибольшим "
        "отношением нагрузки к прочности среди нагруженных узлов от устья до глубины колонны. "
        "Допустимая нагрузка — прочность × КЗП ÷ 100, при растяжении — прочность ÷ n3. Для "
        "манометра нагрузка — давление на манометре, вместо прочности — давление опрессовки ПВО, "
        "допустимое — 80 % его. Кз — коэффициент запаса, прочность ÷ нагрузка; использование — "
        "нагрузка ÷ допустимая нагрузка × 100 %; «превышение» — нагрузка больше допустимой."));
    // The kind alone decides, so the explanation also appears when the triaxial check is listed
    // but was not made.
    if (std::any_of(rows.begin(), rows.end(), [](const checks::summary_row& row) {
            return row.kind == checks::check_kind::triaxial;
        }))
        out.paragraph(QStringLiteral(
            "В трехосной проверке нагрузка — эквивалентное напряжение σэкв на внутренней стенке "
            "(МПа) в случае с наименьшим запасом в узле, прочность — предел текучести σт, "
            "допустимая — σт ÷ n4."));
    if (several_sections)
        out.paragraph(QStringLiteral("«Секция» — секция определяющего узла, секция 1 — нижняя."));
    std::vector<QStringList> cells;
    std::vector<bool> alarmed;
    // cells and alarmed run in parallel, one entry for a row in the same order, so a row skipped
    // in one must be skipped in both.
    for (const checks::summary_row& row : rows) {
        cells.push_back(summary_cells(row, several_sections));
        alarmed.push_back(row.exceeded);
    }
    QStringList headings{QStringLiteral("Расчетный случай"),
                         QStringLiteral("Проверка"),
                         QStringLiteral("z, м"),
                         QStringLiteral("Нагрузка"),
                         QStringLiteral("Прочность"),
                         QStringLiteral("Допуст."),
                         QStringLiteral("КЗП (n3)"),
                         QStringLiteral("Кз"),
                         QStringLiteral("Исп., %"),
                         QStringLiteral("Вывод")};
    // The gauge row's "КЗП (n3)" cell names 80 % of the BOP test pressure in words.
    std::vector<double> widths{16, 12, 6, 9, 11, 8, 12, 6, 7, 13};
    // The eleven-column layout replaces the widths as a whole instead of inserting one, so that
    // they still add up to 100 like the ten above. Headings, widths and the cells of summary_cells
    // must agree in number.
    if (several_sections) {
        headings.insert(3, QStringLiteral("Сек."));
        widths = {15, 13, 6, 5, 9, 11, 8, 11, 6, 6, 10};
    }
    out.table(headings, cells, widths, alarmed);
}

} // namespace report
