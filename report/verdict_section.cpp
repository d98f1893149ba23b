#include "report/verdict_section.h"

#include "calc/number_format.h"
#include "checks/tab_status.h"
#include "checks/verdict.h"

namespace report {
namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Loads and strengths to two decimals: a hundredth of an MPa (kN) is below any margin read.
QString number(double value) {
    return text(calc::format_fixed(value, 2));
}

const QString none = QStringLiteral("—");

QString optional_number(std::optional<double> value, int decimals) {
    return value ? text(calc::format_fixed(*value, decimals)) : none;
}

// Loads and strengths are in MPa, in tension in kN.
QString unit_of(const checks::summary_row& row) {
    return row.kind == checks::check_kind::tension ? QStringLiteral("кН") : QStringLiteral("МПа");
}

QString kzp_of(const checks::summary_row& row) {
    if (row.kind == checks::check_kind::tension)
        return QStringLiteral("n3 = ") + text(calc::format_general(row.kzp));
    return QStringLiteral("КЗП ") + text(calc::format_general(row.kzp)) + QStringLiteral(" %");
}

QStringList summary_cells(const checks::summary_row& row, bool with_section) {
    QStringList cells{QString::fromUtf8(checks::load_case_name(row.tab)), text(row.evaluation)};
    if (!row.missing.empty()) {
        // Why is listed above the table.
        for (int i = 0; i < 7; ++i)
            cells.append(none);
        cells.append(QStringLiteral("не выполнена"));
    } else {
        cells << (row.has_load ? text(calc::format_general(row.load_depth)) : none)
              << (row.has_load ? number(row.largest_load) : none) << number(row.limit)
              << (row.has_load ? number(row.allowed) : none) << kzp_of(row)
              << optional_number(checks::design_factor(row), 2)
              << optional_number(checks::utilisation(row), 1)
              << (row.exceeded ? QStringLiteral("превышение") : QStringLiteral("норма"));
    }
    if (with_section)
        cells.insert(3, row.section && row.missing.empty()
                            ? text(calc::format_general(*row.section))
                            : none);
    return cells;
}

void governing_case(report_document& out, const std::vector<checks::summary_row>& rows) {
    const checks::summary_row* g = checks::governing_row(rows);
    if (!g) {
        out.paragraph(QStringLiteral("Ни одна проверка не дала нагрузки больше 0: определяющего "
                                     "случая нет."));
        return;
    }
    const QString unit = QStringLiteral(" ") + unit_of(*g);
    out.paragraph(QStringLiteral("Определяющий случай (наименьший коэффициент запаса%1): ")
                      .arg(g->exceeded ? QStringLiteral(" среди превышений") : QString()) +
                  QString::fromUtf8(checks::load_case_name(g->tab)) + QStringLiteral(" — ") +
                  text(g->evaluation) + QStringLiteral(", глубина ") +
                  text(calc::format_general(g->load_depth)) + QStringLiteral(" м: нагрузка ") +
                  number(g->largest_load) + unit + QStringLiteral(", прочность ") +
                  number(g->limit) + unit + QStringLiteral(", коэффициент запаса ") +
                  optional_number(checks::design_factor(*g), 2) +
                  QStringLiteral(", использование допустимой нагрузки ") +
                  optional_number(checks::utilisation(*g), 1) + QStringLiteral(" %."));
}

// The rows not made, then every input a memo says is missing: some leave a row made on an
// input read as 0, and no check is done that lacks one.
void checks_not_made(report_document& out, const std::vector<checks::summary_row>& rows,
                     const std::vector<checks::check_record>& records) {
    std::vector<check_line> lines;
    for (const checks::summary_row& row : rows) {
        if (!row.missing.empty())
            lines.push_back({checks::load_case_name(row.tab) + std::string(": ") + row.evaluation +
                             " — " + row.missing});
    }
    const std::string missing = checks::missing_inputs(records);
    if (lines.empty() && missing.empty()) {
        out.paragraph(QStringLiteral("Все проверки выполнены."));
        return;
    }
    if (!lines.empty()) {
        out.paragraph(QStringLiteral("Не выполнены проверки:"));
        out.check_lines(lines);
    }
    if (!missing.empty()) {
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
    out.banner(passed ? QStringLiteral("Проверка пройдена")
                      : QStringLiteral("Проверка не пройдена"),
               !passed);
    if (verdict == checks::verdict::incomplete)
        out.paragraph(QStringLiteral("Превышений нет, но не все проверки выполнены: не хватает "
                                     "исходных данных."));
    governing_case(out, rows);
    checks_not_made(out, rows, records);

    out.heading(QStringLiteral("Сводка проверок прочности"));
    out.paragraph(QStringLiteral(
        "Нагрузки и прочность — в МПа, при растяжении — в кН. Глубина — узел с наибольшим "
        "отношением нагрузки к прочности среди нагруженных узлов от устья до глубины колонны. "
        "Допустимая нагрузка — прочность × КЗП ÷ 100, при растяжении — прочность ÷ n3, для "
        "манометра — 80 % давления "
        "опрессовки ПВО. Кз — коэффициент запаса, прочность ÷ нагрузка; использование — нагрузка "
        "÷ допустимая нагрузка × 100 %; «превышение» — нагрузка больше допустимой."));
    if (several_sections)
        out.paragraph(QStringLiteral("«Секция» — секция определяющего узла, секция 1 — нижняя."));
    std::vector<QStringList> cells;
    std::vector<bool> alarmed;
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
    std::vector<double> widths{17, 13, 6, 9, 11, 8, 10, 6, 7, 13};
    if (several_sections) {
        headings.insert(3, QStringLiteral("Сек."));
        widths = {15, 14, 6, 5, 9, 10, 8, 9, 6, 7, 11};
    }
    out.table(headings, cells, widths, alarmed);
}

} // namespace report
