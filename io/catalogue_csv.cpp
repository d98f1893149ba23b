#include "io/catalogue_csv.h"

#include "calc/input_number.h"
#include "calc/number_format.h"
#include "io/table_headings.h"

#include <algorithm>
#include <array>
#include <optional>

namespace io {
namespace {

constexpr std::size_t field_count = casing_entry::stored_count;
constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

// The fields as a message names them.
constexpr std::array<const char*, field_count> field_names = {"диаметр",
                                                              "толщина стенки",
                                                              "группа прочности",
                                                              "предел на смятие",
                                                              "предел на разрыв",
                                                              "вес 1 м",
                                                              "σт",
                                                              "Qт",
                                                              "Qстр кор.",
                                                              "Qстр удл.",
                                                              "Qстр трап."};

bool is_number_field(std::size_t field) {
    return field != casing_entry::group;
}

std::string quoted_if_needed(const std::string& text, char separator) {
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

bool is_number(const std::string& text) {
    try {
        calc::input_number(text);
        return true;
    } catch (const calc::calc_error&) {
        return false;
    }
}

// A spreadsheet takes a field starting with one of these as a formula; an apostrophe in front
// makes it text, and is not shown. A field that starts with the apostrophe gets one too, so
// that taking one off on reading gives back exactly the text written.
constexpr std::string_view formula_starts = "=+-@\t\r'";

bool starts_formula(const std::string& text) {
    return !text.empty() && formula_starts.find(text.front()) != std::string_view::npos;
}

// A number stays a number for the spreadsheet (a negative one too); any other text that would
// start a formula is kept as text.
std::string spreadsheet_safe(const std::string& text) {
    return starts_formula(text) && !is_number(text) ? "'" + text : text;
}

// The text a field written by spreadsheet_safe stood for.
std::string unprefixed(const std::string& field) {
    return field.size() > 1 && field.front() == '\'' && starts_formula(field.substr(1))
               ? field.substr(1)
               : field;
}

std::string csv_line(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? ";" : "") + quoted_if_needed(spreadsheet_safe(fields[i]), ';');
    return line + "\r\n";
}

// A line break inside quotes belongs to the field.
std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool in_quotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            in_quotes = !in_quotes;
        if (!in_quotes && (text[i] == '\r' || text[i] == '\n')) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += text[i];
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The fields of a line; none when a quote is left open.
std::optional<std::vector<std::string>> split_fields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    bool in_quotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (in_quotes) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                in_quotes = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            in_quotes = true;
        } else if (c == separator) {
            fields.push_back(trimmed(field));
            field.clear();
        } else {
            field += c;
        }
    }
    if (in_quotes)
        return std::nullopt;
    fields.push_back(trimmed(field));
    return fields;
}

char separator_of(const std::string& first_line) {
    for (char separator : {';', '\t'}) {
        if (first_line.find(separator) != std::string::npos)
            return separator;
    }
    return ',';
}

bool is_blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// The entry's texts from a line's fields, or what is wrong with them.
std::optional<casing_texts> entry_texts(const std::vector<std::string>& fields,
                                        std::string& fault) {
    if (fields.size() < casing_entry::required_count) {
        fault = "нужны не менее 5 полей: диаметр, толщина стенки, группа прочности, пределы на "
                "смятие и на разрыв";
        return std::nullopt;
    }
    if (std::any_of(fields.begin() + std::min(fields.size(), field_count), fields.end(),
                    [](const std::string& f) { return !is_blank(f); })) {
        fault = "полей больше " + std::to_string(field_count);
        return std::nullopt;
    }
    casing_texts texts;
    for (std::size_t field = 0; field < std::min(fields.size(), field_count); ++field) {
        const std::string given = unprefixed(fields[field]);
        const std::string text = is_number_field(field) ? calc::dot_to_comma(given) : given;
        if (is_number_field(field) && !text.empty() && !is_number(text)) {
            fault = "«" + given + "» в поле «" + field_names[field] + "» — не число";
            return std::nullopt;
        }
        texts[field] = text;
    }
    // A rating left empty is one the pipe's diameter, wall and yield strength give.
    const casing_entry entry = make_casing_entry(texts);
    for (std::size_t field = 0; field < casing_entry::required_count; ++field) {
        if (text_or_rating(entry, static_cast<casing_entry::field>(field)).empty()) {
            fault = std::string("не заполнено поле «") + field_names[field] + "»";
            return std::nullopt;
        }
    }
    return texts;
}

// Headings hold no number where an entry has one; a first line with a number there is an
// entry, even one with a fault, which is then named rather than dropped.
bool is_headings(const std::vector<std::string>& fields) {
    for (std::size_t field = 0; field < std::min(fields.size(), field_count); ++field) {
        if (is_number_field(field) && is_number(calc::dot_to_comma(unprefixed(fields[field]))))
            return false;
    }
    return true;
}

} // namespace

std::string catalogue_csv(const std::vector<casing_texts>& rows,
                          const std::vector<std::string>& headings) {
    std::string text(utf8_bom);
    text += csv_line(headings);
    for (const casing_texts& row : rows) {
        std::vector<std::string> fields(row.begin(), row.end());
        for (std::size_t field = 0; field < fields.size(); ++field) {
            if (is_number_field(field))
                fields[field] = calc::dot_to_comma(fields[field]);
        }
        text += csv_line(fields);
    }
    return text;
}

csv_reading read_catalogue_csv(const std::string& text) {
    std::string_view content(text);
    if (content.substr(0, utf8_bom.size()) == utf8_bom)
        content.remove_prefix(utf8_bom.size());
    const std::vector<std::string> lines = split_lines(content);
    csv_reading reading;
    std::optional<char> separator;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (is_blank(lines[i]))
            continue;
        const std::string where = "строка " + std::to_string(i + 1) + ": ";
        const bool first = !separator;
        if (first)
            separator = separator_of(lines[i]);
        const std::optional<std::vector<std::string>> fields = split_fields(lines[i], *separator);
        if (!fields) {
            reading.errors.push_back(where + "кавычка не закрыта");
            continue;
        }
        if (first && is_headings(*fields))
            continue;
        std::string fault;
        if (std::optional<casing_texts> texts = entry_texts(*fields, fault))
            reading.rows.push_back(*texts);
        else
            reading.errors.push_back(where + fault);
    }
    if (reading.rows.size() > static_cast<std::size_t>(max_stored_rows))
        reading.errors.push_back("в файле " + calc::format_general(static_cast<double>(reading.rows.size())) +
                                 " труб, а каталог хранит не больше " +
                                 calc::format_general(max_stored_rows));
    if (!reading.errors.empty())
        reading.rows.clear();
    return reading;
}

} // namespace io
