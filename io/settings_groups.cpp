/*
 * Turns the casing catalogue, the two input tables and the chart lines into ini_file sections and
 * back. The catalogue and the tables share one scheme: a section with a length, then a numbered
 * section per row, and a reader passes the length through stored_length before it asks for rows.
 * Chart lines have one section per chart and a fixed number of series, so they need no length.
 * Writing, reading and recognising a section build its name from the same constants, which keeps
 * the three in step.
 */
#include "io/settings_groups.h"

#include "calc/input_number.h"
#include "calc/number_format.h"
#include "io/table_headings.h"

#include <QStringEncoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

namespace io {

namespace {

const QString catalogue_section = QStringLiteral("cols_mas");
const QString length_key = QStringLiteral("length");

// A damaged or hostile "length" must not make the program allocate without bound: a length
// beyond max_stored_rows is cut to it, one that is no whole number from 0 reads no rows, and the
// note says so. A missing or empty length is no rows.
int stored_length(const ini_file& file, const QString& section, QStringList* notes) {
    // Read as text, so a bad value can be quoted in the note and an empty one passed over without
    // a note.
    const QString stored = file.text(section, length_key, QString());
    const std::optional<double> length = calc::given_number(stored.toStdString());
    const QString where =
        QStringLiteral("в разделе [") + section + QStringLiteral("] указана длина ");
    // 2.5 fails because its floor is 2, and NaN would fail because it does not equal itself. An
    // infinite length would pass here and be cut below.
    if (!length || *length < 0 || *length != std::floor(*length)) {
        if (notes && !stored.isEmpty())
            *notes << where + stored + QStringLiteral(", а не целое число от 0 до ") +
                          QString::fromStdString(calc::format_general(max_stored_rows)) +
                          QStringLiteral(", строки не прочитаны");
        return 0;
    }
    // Compared while still a double: a length such as 1e12 does not fit an int, and casting it
    // would be undefined behaviour.
    if (*length <= max_stored_rows)
        return static_cast<int>(*length);
    if (notes)
        *notes << where + QString::fromStdString(calc::format_general(*length)) +
                      QStringLiteral(", прочитаны только первые ") +
                      QString::fromStdString(calc::format_general(max_stored_rows)) +
                      QStringLiteral(" строк");
    return max_stored_rows;
}

// The keys "first", "first + 1", … of the row and catalogue sections, made once per file: a
// large file asks for them hundreds of thousands of times.
std::vector<QString> number_keys(int first, int count) {
    // The second argument is a count, not the last number: number_keys(5, 6) gives "5" to "10".
    std::vector<QString> keys;
    for (int number = first; number < first + count; ++number)
        keys.push_back(QString::number(number));
    return keys;
}

QString qtext(const std::string& s) {
    return QString::fromStdString(s);
}

// toStdString without its intermediate QByteArray: for the cells of a large table that is a
// fifth of the allocations of reading it.
std::string std_text(const QString& text) {
    // requiredSpace is an upper bound, and appendToBuffer returns the position after the last byte
    // written, so the string takes exactly the bytes used. The buffer needs the heap only beyond
    // 64 bytes.
    QStringEncoder utf8(QStringEncoder::Utf8);
    QVarLengthArray<char, 64> bytes(utf8.requiredSpace(text.size()));
    return std::string(bytes.data(), utf8.appendToBuffer(bytes.data(), text));
}

// Where a table lives in the file. Rows are sections named row_prefix plus a number from 0;
// columns leaves out grid column 0, which is not stored.
struct table_layout {
    QString section;
    QString row_prefix;
    int columns;
};

const table_layout gradient_layout{QStringLiteral("tab_plast"), QStringLiteral("tab_plast_row "),
                                   gradient_data_columns};
const table_layout gauge_layout{QStringLiteral("tab_manom"), QStringLiteral("tab_manom_row "),
                                gauge_data_columns};
const table_layout* const table_layouts[] = {&gradient_layout, &gauge_layout};

// Data rows up to the last one holding any stored text: a cell of blanks is stored as it is.
int stored_rows(const calc::grid_texts& grid, int columns) {
    return calc::last_filled_row(grid, columns,
                                 [](const std::string& text) { return text.empty(); });
}

void table_to_ini(ini_file& file, const table_layout& layout, const calc::grid_texts& grid) {
    const int n = stored_rows(grid, layout.columns);
    file.set(layout.section, length_key, n);
    const std::vector<QString> keys = number_keys(1, layout.columns);
    // Sections count from 0 but grid rows from 1, since grid row 0 holds the headings: with row 3
    // the last one filled, n is 3 and the sections are 0, 1 and 2.
    for (int j = 0; j < n; ++j) {
        const QString section = layout.row_prefix + QString::number(j);
        for (int col = 1; col <= layout.columns; ++col)
            file.set(section, keys[static_cast<std::size_t>(col - 1)],
                     qtext(grid.cell(col, j + 1)));
    }
}

void table_from_ini(const ini_file& file, const table_layout& layout, calc::grid_texts& grid,
                    QStringList* notes) {
    const int n = stored_length(file, layout.section, notes);
    // row_count includes the headings row. A grid of 50 rows takes up to 49 data rows as it is;
    // for n = 60 it grows to 62 rows: headings, 60 data rows and a spare blank one.
    if (n > grid.row_count() - 1) {
        // Added rows as wide as the headings row, so the grid stays rectangular.
        const std::size_t width = grid.rows.empty() ? static_cast<std::size_t>(layout.columns) + 1
                                                    : grid.rows.front().size();
        grid.rows.resize(static_cast<std::size_t>(n) + 2, std::vector<std::string>(width));
    }
    const std::vector<QString> keys = number_keys(1, layout.columns);
    for (int j = 0; j < n; ++j) {
        const std::vector<QString> row =
            file.texts(layout.row_prefix + QString::number(j), keys, QString());
        for (int col = 1; col <= layout.columns; ++col)
            grid.set_cell(col, j + 1, std_text(row[static_cast<std::size_t>(col - 1)]));
    }
}

QString chart_section(std::size_t chart) {
    return QString::fromLatin1(calc::stored_chart_names[chart]);
}

// The values index the names in line_key, so both must list the properties in the same order, and
// line_property_count must match their number.
enum class line_property { color, width, style, title, visible };
constexpr std::size_t line_property_count = 5;

// "curv " + series + "_" + property, made once: every load and save of the lines asks for all.
const QString& line_key(int series, line_property property) {
    // Sized for the chart with the most stored series. The lookup below has no range check, so
    // callers keep series under their chart's stored_line_counts.
    constexpr int most_series =
        *std::max_element(stored_line_counts.begin(), stored_line_counts.end());
    // Filled on the first call and kept until the program ends, which is why a reference can be
    // returned. Series 3 with width gives "curv 3_width".
    static const auto keys = [] {
        const char* const names[line_property_count] = {"color", "width", "style", "title",
                                                        "visible"};
        std::array<std::array<QString, line_property_count>, most_series> made;
        for (int k = 0; k < most_series; ++k)
            for (std::size_t p = 0; p < line_property_count; ++p)
                made[static_cast<std::size_t>(k)][p] =
                    QStringLiteral("curv ") + QString::number(k) + u'_' + QLatin1String(names[p]);
        return made;
    }();
    return keys[static_cast<std::size_t>(series)][static_cast<std::size_t>(property)];
}

// The name itself, or the name followed by a row number: "tab_plast", "tab_plast_row 12".
bool is_named(const QString& name, const QString& section, const QString& row_prefix) {
    if (name.compare(section, Qt::CaseInsensitive) == 0)
        return true;
    // The bare prefix is turned away here because all_of over no characters is true.
    // "tab_plast_row 12" passes the digit test below, "tab_plast_row 1a" does not.
    if (!name.startsWith(row_prefix, Qt::CaseInsensitive) || name.size() == row_prefix.size())
        return false;
    return std::all_of(name.begin() + row_prefix.size(), name.end(),
                       [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

} // namespace

ini_file catalogue_to_ini(const casing_catalogue& catalogue) {
    ini_file file;
    file.set(catalogue_section, length_key, static_cast<int>(catalogue.size()));
    const std::vector<QString> keys = number_keys(0, casing_entry::stored_count);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const QString section = catalogue_section + u' ' + QString::number(i);
        // The index is both the key and the place in fields, so reordering the fields would change
        // the file format.
        for (std::size_t f = 0; f < keys.size(); ++f) {
            const std::string& text = catalogue[i].fields[f];
            // An axial value the catalogue does not give is left out, so catalogues without
            // them stay as they were.
            if (f < casing_entry::required_count || !text.empty())
                file.set(section, keys[f], qtext(text));
        }
    }
    return file;
}

casing_catalogue catalogue_from_ini(const ini_file& file, QStringList* notes) {
    casing_catalogue catalogue;
    const int n = stored_length(file, catalogue_section, notes);
    const std::vector<QString> required_keys = number_keys(0, casing_entry::required_count);
    // Asked for apart from the required texts because the default differs: an absent axial text
    // must stay empty, not become "0.0".
    const std::vector<QString> axial_keys = number_keys(
        casing_entry::required_count, casing_entry::stored_count - casing_entry::required_count);
    for (int i = 0; i < n; ++i) {
        const QString section = catalogue_section + u' ' + QString::number(i);
        std::vector<QString> texts = file.texts(section, required_keys, QStringLiteral("0.0"));
        const std::vector<QString> axial = file.texts(section, axial_keys, QString());
        // Appended after the required texts, so position f holds key f again. The transform below
        // writes all of them into stored, which must have room for stored_count texts.
        texts.insert(texts.end(), axial.begin(), axial.end());
        casing_texts stored;
        std::transform(texts.begin(), texts.end(), stored.begin(), std_text);
        catalogue.push_back(make_casing_entry(stored));
    }
    return catalogue;
}

ini_file tables_to_ini(const calc::grid_texts& gradient_table,
                       const calc::grid_texts& gauge_table) {
    ini_file file;
    table_to_ini(file, gradient_layout, gradient_table);
    table_to_ini(file, gauge_layout, gauge_table);
    return file;
}

void tables_from_ini(const ini_file& file, calc::grid_texts& gradient_table,
                     calc::grid_texts& gauge_table, QStringList* notes) {
    table_from_ini(file, gradient_layout, gradient_table, notes);
    table_from_ini(file, gauge_layout, gauge_table, notes);
}

QString incomplete_read_message(const QString& file_name, const QStringList& notes) {
    return QStringLiteral("Файл ") + file_name + QStringLiteral(" прочитан не полностью: ") +
           notes.join(QStringLiteral("; ")) + u'.';
}

ini_file lines_to_ini(const chart_line_settings& lines, const chart_line_settings& first_looks) {
    ini_file file;
    for (std::size_t chart = 0; chart < lines.size(); ++chart) {
        // Whole series lists are compared, so one changed width gets every stored series of the
        // chart written, not just the changed one.
        if (chart >= static_cast<std::size_t>(calc::charts_always_stored) &&
            lines[chart] == first_looks[chart])
            continue;
        const QString section = chart_section(chart);
        // Series the caller lacks are left out; reading fills them in from the lines as they are.
        const auto given = static_cast<int>(
            std::min(lines[chart].size(), static_cast<std::size_t>(stored_line_counts[chart])));
        for (int k = 0; k < given; ++k) {
            const line_settings& line = lines[chart][static_cast<std::size_t>(k)];
            file.set(section, line_key(k, line_property::color), line.colour);
            file.set(section, line_key(k, line_property::width), line.width);
            file.set(section, line_key(k, line_property::style), line.dashed ? 1 : 0);
            file.set(section, line_key(k, line_property::title), line.title);
            file.set(section, line_key(k, line_property::visible), line.visible ? 1 : 0);
        }
    }
    return file;
}

ini_file lines_to_ini(const chart_line_settings& lines) {
    // An empty first look equals only a chart without series, which has nothing to write anyway,
    // so no chart with lines is skipped.
    return lines_to_ini(lines, chart_line_settings{});
}

chart_line_settings lines_from_ini(const ini_file& file, const chart_line_settings& current) {
    chart_line_settings lines;
    for (std::size_t chart = 0; chart < lines.size(); ++chart) {
        const QString section = chart_section(chart);
        for (int k = 0; k < stored_line_counts[chart]; ++k) {
            const auto at = static_cast<std::size_t>(k);
            // The present line serves as the default of each read below, so a file with only "curv
            // 0_width" changes that width and nothing else.
            line_settings line = at < current[chart].size() ? current[chart][at] : line_settings{};
            line.colour = file.integer(section, line_key(k, line_property::color), line.colour);
            line.width = file.integer(section, line_key(k, line_property::width), line.width);
            line.dashed =
                file.integer(section, line_key(k, line_property::style), line.dashed ? 1 : 0) != 0;
            line.title = file.text(section, line_key(k, line_property::title), line.title);
            line.visible = file.boolean(section, line_key(k, line_property::visible), line.visible);
            lines[chart].push_back(line);
        }
    }
    return lines;
}

chart_line_settings lines_from_ini(const ini_file& file) {
    return lines_from_ini(file, chart_line_settings{});
}

bool holds_catalogue(const ini_file& file) {
    // The section with the length decides. Numbered sections alone do not count, since without a
    // length none of them would be read.
    return file.has_section(catalogue_section);
}

bool holds_tables(const ini_file& file) {
    return file.has_section(gradient_layout.section) || file.has_section(gauge_layout.section);
}

bool holds_lines(const ini_file& file) {
    for (std::size_t chart = 0; chart < stored_line_counts.size(); ++chart) {
        if (file.has_section(chart_section(chart)))
            return true;
    }
    return false;
}

bool is_catalogue_section(const QString& name) {
    // The space is part of the prefix: "cols_mas 7" belongs to the catalogue, "cols_mas7" does
    // not.
    return is_named(name, catalogue_section, catalogue_section + u' ');
}

bool is_tables_section(const QString& name) {
    return std::any_of(std::begin(table_layouts), std::end(table_layouts),
                       [&name](const table_layout* layout) {
                           return is_named(name, layout->section, layout->row_prefix);
                       });
}

bool is_lines_section(const QString& name) {
    for (std::size_t chart = 0; chart < stored_line_counts.size(); ++chart) {
        // The whole name must match, as a chart has no numbered sections.
        if (name.compare(chart_section(chart), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int drawn_width(int stored) {
    // 0 is drawn as 1 and 5000 as 10.
    return std::clamp(stored, min_drawn_width, max_drawn_width);
}

int colour_to_int(const QColor& colour) {
    // Converted first, so a colour given as HSV is also stored by its RGB parts. Red 255, green
    // 128 and blue 0 give 255 + 128 * 256 = 33023. Alpha is dropped and the high byte stays zero.
    const QColor rgb = colour.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

QColor colour_from_int(int stored) {
    // Unsigned, so the shifts bring in zeros even for a negative value: -1 has a high byte of 255
    // and becomes black. 33023 splits back into red 255, green 128 and blue 0.
    const auto bits = static_cast<unsigned>(stored);
    if ((bits >> 24) != 0)
        return QColor(Qt::black);
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

} // namespace io
