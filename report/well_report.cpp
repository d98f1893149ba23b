/*
 * Runs the load cases of a well and writes the complete report to a PDF. write_well_report works
 * in two stages: first the cases run one after another on a shared calc_state, leaving their
 * records and charts behind, then the sections are added to one report_document, which is written
 * at the end. The calculation has to be finished first because the verdict, which needs the
 * results of all cases, stands near the front. The helpers add one section each and read the well,
 * the state or the margin data without changing them.
 */
#include "report/well_report.h"

#include "calc/number_format.h"
#include "calc/string_sections.h"
#include "charts/margin_charts.h"
#include "checks/design_text.h"
#include "checks/input_plausibility.h"
#include "checks/load_case.h"
#include "checks/margin_profile.h"
#include "checks/memo_text.h"
#include "checks/strength_summary.h"
#include "report/input_fields.h"
#include "report/key_depth_table.h"
#include "report/model_text.h"
#include "report/report_charts.h"
#include "report/report_document.h"
#include "report/section_table.h"
#include "report/verdict_section.h"

#include <QDateTime>

namespace report {
namespace {

constexpr double chart_height_mm = 165.0;
// A string's chart, whose legend names a line for each case, is given more height.
constexpr double string_chart_height_mm = 200.0;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Cells from UTF-8 texts, C strings or std::string.
template <typename Texts> QStringList cells_of(const Texts& texts) {
    QStringList cells;
    for (const auto& t : texts)
        cells.append(QString::fromUtf8(t));
    return cells;
}

// The sections of each string of several, as a table under the inputs.
void sections_tables(report_document& out, const calc::well_inputs& in) {
    for (const std::size_t string : {calc::upper_string, calc::lower_string}) {
        // An empty result means that this string needs no table, and the subheading is skipped
        // with it.
        const std::vector<std::vector<std::string>> rows = section_rows(in, string);
        if (rows.empty())
            continue;
        out.subheading(QStringLiteral("Секции ") + QString::fromUtf8(calc::string_name(string)) +
                       QStringLiteral(" (секция 1 — нижняя)"));
        std::vector<QStringList> cells;
        for (const std::vector<std::string>& row : rows)
            cells.push_back(cells_of(row));
        // Eleven widths adding up to 100, one for each column; section_headings and the rows from
        // section_rows must keep to the same number and order.
        out.table(cells_of(section_headings), cells, {8, 11, 16, 7, 8, 9, 8, 9, 7, 8, 9});
    }
}

// A line to fill in by hand where the passport leaves an entry empty.
QString or_blank(const std::string& value) {
    return value.empty() ? QStringLiteral("______________________") : text(value);
}

// Entries are recognised by the passport field they point to, not by their label, so a label can
// be reworded freely. A further signatory has to be added here, or it lands in the identification
// table.
bool is_signature(const calc::well_passport::passport_entry& entry) {
    return entry.member == &calc::well_passport::author ||
           entry.member == &calc::well_passport::checker ||
           entry.member == &calc::well_passport::approver;
}

// The title, the passport of the well and the signature lines of who made, checked and
// approved the design.
void title_block(report_document& out, const io::drawn_well& doc) {
    out.title(QStringLiteral("Проверка прочности обсадных колонн"));
    // The identification two entries to a row, so the verdict still fits on the first page.
    std::vector<QStringList> identification;
    std::vector<QStringList> signatures;
    // The order of the passport's entries sets the order in both tables; the signatures may stand
    // anywhere among them, as they are sorted out here.
    for (const calc::well_passport::passport_entry& entry : calc::well_passport::entries) {
        const QString label = QString::fromUtf8(entry.label);
        const QString value = or_blank(doc.passport.*entry.member);
        if (is_signature(entry)) {
            signatures.push_back(
                {label, value, QStringLiteral("______________"), QStringLiteral("__________")});
        } else if (identification.empty() || identification.back().size() == 4) {
            // A row is opened when there is none yet or the last one holds two entries, that is
            // four cells; otherwise the entry fills the right half of the last row.
            identification.push_back({label, value});
        } else {
            identification.back() << label << value;
        }
    }
    // An odd number of entries leaves the last row half full: five give rows of 4, 4 and 2 cells,
    // and the last is filled up to the table's four columns. back() requires that at least one
    // passport entry is not a signature.
    while (identification.back().size() < 4)
        identification.back().append(QString());
    out.table({QStringLiteral("Паспорт скважины"), QString(), QString(), QString()}, identification,
              {24, 26, 18, 32});
    out.table({QString(), QStringLiteral("Фамилия И. О."), QStringLiteral("Подпись"),
               QStringLiteral("Дата")},
              signatures, {24, 36, 22, 18});
    // The time is that of writing the report, so two reports of an unchanged well differ in this
    // line.
    out.paragraph(QStringLiteral("Расчет: ") + program_title() + QStringLiteral(", ") +
                  QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")) +
                  QStringLiteral(". Файл таблиц: ") +
                  (doc.table_file.empty() ? QStringLiteral("—") : text(doc.table_file)));
}

// The PDF's title is the well's name; every page's footer names the well, the revision and the
// date of the design, as far as the passport gives them; a long well name gives way to the rest.
document_identity identity_of(const io::drawn_well& doc) {
    const calc::well_passport& passport = doc.passport;
    // Holds the revision and the date as far as they are given; an empty one leaves no stray
    // separator behind, because join puts separators between entries only.
    QStringList rest;
    if (!passport.revision.empty())
        rest.append(QStringLiteral("ревизия ") + text(passport.revision));
    if (!passport.date.empty())
        rest.append(text(passport.date));
    const QString separator = QStringLiteral(" · ");
    const QString report_title = QStringLiteral("Проверка прочности обсадных колонн");
    document_identity identity{passport.well.empty() ? report_title : text(passport.well),
                               program_title(), QString(), QString()};
    // Without a well name the footer falls back on the revision and the date, and without these on
    // the program's name, so it is never empty.
    if (passport.well.empty()) {
        identity.footer = rest.isEmpty() ? program_title() : rest.join(separator);
    } else {
        // The name and the rest stay in two parts so that a long name can be shortened without
        // losing the rest. Well "12" with revision "2" and no date gives "Скважина 12" and " ·
        // ревизия 2"; the leading separator belongs to the second part and is absent with it.
        identity.footer = QStringLiteral("Скважина ") + text(passport.well);
        if (!rest.isEmpty())
            identity.footer_end = separator + rest.join(separator);
    }
    return identity;
}

void inputs_section(report_document& out, const io::drawn_well& doc,
                    const calc::calc_state& state) {
    out.heading(QStringLiteral("Исходные данные"), true);
    out.paragraph(QStringLiteral("Таблицы градиентов и манометра — в приложении."));
    std::vector<QStringList> rows;
    for (const input_field& field : input_fields(doc, state))
        rows.push_back({text(field.label), text(field.value), text(field.unit)});
    out.table({QStringLiteral("Параметр"), QStringLiteral("Значение"), QStringLiteral("Ед.")}, rows,
              {50, 40, 10});
    sections_tables(out, doc.inputs);
}

// The summary table has one section column for both strings, so a single string of two or more
// sections is enough to switch it on for the whole table.
bool has_several_sections(const calc::well_inputs& in) {
    for (const calc::casing_string& string : in.strings) {
        if (string.sections.size() > 1)
            return true;
    }
    return false;
}

// A section of one chart per string, each drawn from its data by draw.
template <typename Chart>
void string_charts(report_document& out, report_charts& charts, const QString& heading,
                   const QString& explanation, const std::vector<Chart>& data,
                   void (*draw)(QCustomPlot*, const Chart&)) {
    // Chart is deduced from both data and draw, so a drawing function for another kind of chart
    // does not compile.
    out.heading(heading, true);
    out.paragraph(explanation);
    for (const Chart& chart : data) {
        // The lambda refers to the element of data and does not copy it, so data has to outlive
        // the drawing. In write_well_report the margins live until after the document is written.
        out.chart(charts.picture([&chart, draw](QCustomPlot* plot) { draw(plot, chart); }),
                  string_chart_height_mm);
    }
}

// The margins of every check over the depth and, with the triaxial check, the yield ellipses.
void margin_sections(report_document& out, report_charts& charts,
                     const checks::margin_charts& margins) {
    // The required margin is the КЗП rule turned round: with КЗП 80 the load may reach 0.8 of the
    // strength, so strength divided by load must be at least 100 ÷ 80 = 1.25. That puts every
    // check on one axis, tension and triaxial with their n3 and n4 directly.
    string_charts(
        out, charts, QStringLiteral("Запас прочности по глубине"),
        QStringLiteral("Запас — прочность, деленная на нагрузку, в каждом узле для каждой "
                       "проверки каждого включенного случая (растяжение: Q ÷ F, трехосная "
                       "проверка: σт ÷ σэкв по случаю с наименьшим запасом в узле); "
                       "узлы без нагрузки выше 0 — разрывы линии. Вертикальные линии — "
                       "требуемый запас: 100 ÷ КЗП, n3, n4; кружок — наименьший запас."),
        margins.margins, &charts::draw_margin_chart);
    // There are no ellipses while the triaxial case is off; returning here also keeps their
    // heading and explanation out of the report.
    if (margins.ellipses.empty())
        return;
    string_charts(out, charts, QStringLiteral("Эллипс пластичности"),
                  QStringLiteral("Разность давлений ΔP = Pвн − Pнар против осевой силы F: эллипс "
                                 "σэкв = σт ÷ n4 трубы каждой секции, прямоугольник пределов "
                                 "разрыва и смятия с КЗП и растяжения Q ÷ n3, нагрузки каждого "
                                 "случая давлений по глубине колонны."),
                  margins.ellipses, &charts::draw_ellipse_chart);
}

void plausibility_section(report_document& out, const io::drawn_well& doc) {
    std::vector<check_line> lines;
    // The findings are taken by non-const reference because their texts are moved into the lines;
    // the list is not used again after the loop.
    for (std::string& finding : checks::plausibility_lines(doc))
        lines.push_back({std::move(finding)});
    // The section is printed even without findings, and this line shows the reader that the inputs
    // were looked at.
    if (lines.empty())
        lines.push_back({"Замечаний нет."});
    out.check_section(QStringLiteral("Проверка исходных данных"), lines);
}

void model_section(report_document& out, const calc::well_inputs& in) {
    out.heading(QStringLiteral("Модель расчета"), true);
    // The notes on designed strings come before the general model text. The loop counts by index
    // because design_note needs the string's number besides its design; a string without a design
    // gets no note.
    for (std::size_t string = 0; string < in.strings.size(); ++string) {
        if (const std::optional<calc::design_choice>& design = in.strings[string].designed)
            out.paragraph(text(checks::design_note(in, string, *design)));
    }
    for (const model_block& block : model_text(in.fluid_above_cement, in.cases_on)) {
        // A block kind without a case here would drop out of the report silently, so a new kind
        // needs its own branch.
        switch (block.type) {
        case model_block::kind::heading:
            out.subheading(text(block.text));
            break;
        case model_block::kind::paragraph:
            out.paragraph(text(block.text));
            break;
        case model_block::kind::item:
            out.paragraph(QStringLiteral("• ") + text(block.text));
            break;
        }
    }
}

} // namespace

QString program_title() {
    // Both macros must expand to plain string literals, as the compiler joins them with the space
    // into a single literal.
    return QStringLiteral(APP_NAME_RU " " CASING_CHECK_VERSION);
}

// Keep the order of the two stages: the runs fill state and charts, and nearly everything added to
// the document afterwards draws on them.
void write_well_report(const io::drawn_well& doc, const QString& path, table_rows rows) {
    calc::calc_state state;
    // Set before the loop, because the first run already works with this state.
    state.default_grad = doc.default_grad;
    report_charts charts(doc);
    std::vector<checks::tab_run> runs;
    std::vector<checks::check_record> records;
    for (const checks::result_tab tab : checks::cases_of(doc.inputs)) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements; it is used within this pass alone. The run itself is kept, since its memo
        // lines are printed much later than the verdict.
        const checks::tab_run& run = runs.emplace_back(charts.run(tab, doc, state));
        // Copied, not moved: the verdict needs the records of all cases in one list, and the
        // section of each case prints its own again.
        records.insert(records.end(), run.records.begin(), run.records.end());
    }
    // Taken after the loop, when the state has been through all the cases that are switched on.
    const checks::margin_charts margins = checks::margin_charts_of(doc.inputs, state);

    report_document out(identity_of(doc));
    title_block(out, doc);
    verdict_section(out, records, checks::strength_summary(doc.inputs, state),
                    has_several_sections(doc.inputs));
    inputs_section(out, doc, state);
    // The sections follow the order in which the cases ran. The number in a heading is the tab's
    // own and not a running count, so it can jump where a case is switched off.
    for (const checks::tab_run& run : runs) {
        out.heading(text(calc::format_general(checks::tab_number(run.tab))) + QStringLiteral(". ") +
                        QString::fromUtf8(checks::load_case_of(run.tab).caption),
                    true);
        out.chart(charts.chart(run.tab), chart_height_mm);
        std::vector<check_line> lines;
        // The exceeded flag travels with the memo text, so an exceedance can be told apart in the
        // printed list.
        for (const checks::check_record& record : run.records)
            lines.push_back({checks::memo_text(record), record.exceeded});
        out.check_lines(lines);
        key_depth_table(out, run.tab, doc.inputs, state);
    }
    margin_sections(out, charts, margins);
    plausibility_section(out, doc);
    model_section(out, doc.inputs);
    out.heading(QStringLiteral("Приложение. Таблицы исходных данных"), true);
    input_tables(out, doc, state, rows);
    // Comes last, after the appendix, so that the file receives the complete document.
    out.write(path);
}

} // namespace report
