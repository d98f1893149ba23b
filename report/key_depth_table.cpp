/*
 * Prints the loads, strengths and safety factors of the checked strings at the key depths of one
 * load case. key_depth_loads supplies the rows and checked_strings the strings, which fix the
 * columns: two leading ones, three for each string and a verdict. Headings, cells and widths must
 * agree on that layout. Without rows nothing is printed, not even the subheading.
 */
#include "report/key_depth_table.h"

#include "checks/load_case.h"

#include "calc/number_format.h"
#include "calc/string_sections.h"
#include "checks/key_depth_loads.h"

namespace report {
namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

const QString none = QStringLiteral("—");

// Adds three cells in either case, so that the columns after a string with no data do not shift.
void string_cells(QStringList& cells, const std::optional<checks::string_at_node>& at) {
    if (!at) {
        cells << none << none << none;
        return;
    }
    cells << text(calc::format_fixed(at->load, 2)) << text(calc::format_fixed(at->strength, 2))
          << (at->design_factor ? text(calc::format_fixed(*at->design_factor, 2)) : none);
}

} // namespace

void key_depth_table(report_document& out, checks::result_tab tab, const calc::well_inputs& in,
                     const calc::calc_state& state) {
    const std::vector<checks::key_depth_row> rows = checks::key_depth_loads(tab, in, state);
    if (rows.empty())
        return;
    const std::vector<std::size_t> strings = checks::checked_strings(tab, in);
    const QString unit =
        checks::load_case_of(tab).check == checks::check_kind::tension ? QStringLiteral("кН")
                                                                       : QStringLiteral("МПа");
    QStringList headings{QStringLiteral("Глубина, м"), QStringLiteral("Отметка")};
    for (const std::size_t string : strings) {
        const QString name = QString::fromUtf8(calc::string_name(string));
        headings << name + QStringLiteral(": нагрузка, ") + unit
                 << name + QStringLiteral(": прочность, ") + unit << name + QStringLiteral(": Кз");
    }
    headings << QStringLiteral("Вывод");
    std::vector<QStringList> cells;
    std::vector<bool> alarmed;
    for (const checks::key_depth_row& row : rows) {
        QStringList line{text(calc::format_general(row.depth)), text(row.label)};
        // row.strings is indexed by the string's own number, not by its position among the checked
        // ones.
        for (const std::size_t string : strings)
            string_cells(line, row.strings[string]);
        line << (row.exceeded() ? QStringLiteral("превышение") : QStringLiteral("норма"));
        cells.push_back(line);
        // Runs parallel to cells, one flag for each row, taken from the same test as the verdict
        // text.
        alarmed.push_back(row.exceeded());
    }
    out.subheading(QStringLiteral("Нагрузки на характерных глубинах"));
    out.paragraph(QStringLiteral("Кз — коэффициент запаса, прочность ÷ нагрузка; «превышение» — "
                                 "нагрузка больше прочности × КЗП ÷ 100 (при растяжении — "
                                 "прочности ÷ n3, в трехосной проверке — предела текучести ÷ "
                                 "n4); «—» — колонна не доходит до глубины или не "
                                 "проверяется."));
    // One string makes 2 + 3 + 1 = 6 columns, two make 2 + 6 + 1 = 9; both lists add up to 100. A
    // third string would need a list of its own.
    const std::vector<double> widths = strings.size() == 1
                                           ? std::vector<double>{12, 30, 17, 17, 10, 14}
                                           : std::vector<double>{9, 19, 11, 11, 7, 11, 11, 7, 14};
    out.table(headings, cells, widths, alarmed);
}

} // namespace report
