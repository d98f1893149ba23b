#include "xlsx/sheet_xml.h"

#include "xlsx/xml_nodes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace xlsx {

namespace {

// Entity references are neither decoded on reading nor re-encoded on writing, so the
// untouched parts of the sheet go back byte for byte and our own texts are written
// exactly as escape_cell_text made them. No end-of-line or attribute whitespace
// normalisation for the same reason.
constexpr unsigned parse_options = pugi::parse_cdata | pugi::parse_comments | pugi::parse_pi |
                                   pugi::parse_declaration | pugi::parse_doctype |
                                   pugi::parse_ws_pcdata;
constexpr unsigned format_options =
    pugi::format_raw | pugi::format_no_escapes | pugi::format_no_declaration;

struct string_writer : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

bool has_element_children(const pugi::xml_node& node) {
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element)
            return true;
    return false;
}

// "12" -> 12; 0 when the text is not a plain positive number within `limit`.
int parse_index(std::string_view text, int limit) {
    if (text.empty() || text.size() > 7)
        return 0;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return 0;
        value = value * 10 + (ch - '0');
    }
    return value <= limit ? value : 0;
}

int row_index(const pugi::xml_node& row) {
    return parse_index(row.attribute("r").value(), max_rows);
}

int cell_column(const pugi::xml_node& cell) {
    cell_pos pos;
    return parse_cell_ref(cell.attribute("r").value(), pos) ? pos.column : 0;
}

// Rows and cells may leave r= out, meaning "one after the previous". Spelling every
// position out first lets the sorted insertion below compare plain numbers.
void fill_in_positions(pugi::xml_node sheet_data) {
    int previous_row = 0;
    for (pugi::xml_node row : sheet_data.children()) {
        if (!is_element(row, "row"))
            continue;
        int index = row_index(row);
        if (index == 0) {
            index = previous_row + 1;
            if (index > max_rows)
                throw sheet_xml_error("в листе больше строк, чем допускает Excel");
            pugi::xml_attribute r = row.attribute("r");
            if (!r)
                r = row.prepend_attribute("r");
            r.set_value(std::to_string(index).c_str());
        }
        previous_row = index;

        int previous_column = 0;
        for (pugi::xml_node cell : row.children()) {
            if (!is_element(cell, "c"))
                continue;
            int column = cell_column(cell);
            if (column == 0) {
                column = previous_column + 1;
                if (column > max_columns)
                    throw sheet_xml_error("в строке листа больше столбцов, чем допускает Excel");
                pugi::xml_attribute r = cell.attribute("r");
                if (!r)
                    r = cell.prepend_attribute("r");
                r.set_value(cell_ref(index, column).c_str());
            }
            previous_column = column;
        }
    }
}

// The children of <worksheet> that come before <sheetData>, in schema order.
constexpr const char* before_sheet_data[] = {"sheetPr", "dimension", "sheetViews", "sheetFormatPr",
                                             "cols"};

pugi::xml_node find_or_add_sheet_data(pugi::xml_node worksheet, const std::string& prefix) {
    if (pugi::xml_node found = child_named(worksheet, "sheetData"))
        return found;
    pugi::xml_node after;
    for (pugi::xml_node child : worksheet.children())
        for (const char* name : before_sheet_data)
            if (is_element(child, name))
                after = child;
    const std::string name = prefix + "sheetData";
    return after ? worksheet.insert_child_after(name.c_str(), after)
                 : worksheet.prepend_child(name.c_str());
}

// The block is written top to bottom and left to right, so the search for each row
// (each cell) starts where the previous one ended: `next` is the first sibling not yet
// passed. Every row and cell of the part is passed once in all.

// Finds <row r="index"> from `next` on, or adds one before the first row that comes later.
pugi::xml_node find_or_add_row(pugi::xml_node sheet_data, pugi::xml_node& next, int index,
                               const std::string& prefix) {
    for (; next; next = next.next_sibling()) {
        if (!is_element(next, "row"))
            continue;
        const int r = row_index(next);
        if (r == index)
            return next;
        if (r > index)
            break;
    }
    const std::string name = prefix + "row";
    pugi::xml_node added = next ? sheet_data.insert_child_before(name.c_str(), next)
                                : sheet_data.append_child(name.c_str());
    added.append_attribute("r").set_value(std::to_string(index).c_str());
    return added;
}

// Finds the cell of `column` from `next` on. When it is missing and `style` is given,
// adds one in column order carrying that style (none when empty); else returns null.
pugi::xml_node find_or_add_cell(pugi::xml_node row, pugi::xml_node& next, cell_pos pos,
                                const std::string& prefix, const char* style) {
    for (; next; next = next.next_sibling()) {
        // Cells after <extLst> would break the schema's order.
        if (is_element(next, "extLst"))
            break;
        if (!is_element(next, "c"))
            continue;
        const int c = cell_column(next);
        if (c == pos.column)
            return next;
        if (c > pos.column)
            break;
    }
    if (!style)
        return {};
    const std::string name = prefix + "c";
    pugi::xml_node added =
        next ? row.insert_child_before(name.c_str(), next) : row.append_child(name.c_str());
    added.append_attribute("r").set_value(cell_ref(pos.row, pos.column).c_str());
    if (*style)
        added.append_attribute("s").set_value(style);
    return added;
}

bool is_true(const pugi::xml_attribute& attribute) {
    const std::string_view value = attribute.value();
    return value == "1" || value == "true";
}

// The style a new cell takes in each column of the block, from <cols>; "" for none.
std::vector<std::string> column_styles(const pugi::xml_node& worksheet, int first, int count) {
    std::vector<std::string> styles(static_cast<std::size_t>(count));
    const pugi::xml_node cols = child_named(worksheet, "cols");
    for (pugi::xml_node col : cols.children()) {
        const char* style = col.attribute("style").value();
        if (!is_element(col, "col") || !*style)
            continue;
        const int min = std::max(parse_index(col.attribute("min").value(), max_columns), first);
        const int max =
            std::min(parse_index(col.attribute("max").value(), max_columns), first + count - 1);
        for (int column = min; column <= max; ++column)
            styles[static_cast<std::size_t>(column - first)] = style;
    }
    return styles;
}

// Drops the cell's value, formula and the attributes that describe them; keeps its style.
void clear_value(pugi::xml_node cell) {
    for (const char* attribute : {"t", "cm", "vm"})
        cell.remove_attribute(attribute);
    for (pugi::xml_node child = cell.first_child(); child;) {
        pugi::xml_node next = child.next_sibling();
        if (is_element(child, "f") || is_element(child, "v") || is_element(child, "is"))
            cell.remove_child(child);
        child = next;
    }
}

bool only_reference_left(const pugi::xml_node& cell) {
    for (pugi::xml_attribute attribute : cell.attributes())
        if (std::strcmp(attribute.name(), "r") != 0)
            return false;
    return !has_element_children(cell);
}

bool row_is_bare(const pugi::xml_node& row) {
    for (pugi::xml_attribute attribute : row.attributes())
        if (std::strcmp(attribute.name(), "r") != 0)
            return false;
    return !has_element_children(row);
}

// A value's element goes before the cell's <extLst>, as the schema orders them.
pugi::xml_node add_value_element(pugi::xml_node cell, const std::string& name) {
    pugi::xml_node ext = child_named(cell, "extLst");
    return ext ? cell.insert_child_before(name.c_str(), ext) : cell.append_child(name.c_str());
}

// The cell's value as escape_cell_text or number_text made it; an empty text clears it.
void set_value(pugi::xml_node cell, const std::string& content, bool is_number,
               const std::string& prefix) {
    clear_value(cell);
    if (is_number) {
        add_value_element(cell, prefix + "v")
            .append_child(pugi::node_pcdata)
            .set_value(content.c_str());
        return;
    }
    if (content.empty())
        return;
    cell.append_attribute("t").set_value("inlineStr");
    pugi::xml_node t = add_value_element(cell, prefix + "is").append_child((prefix + "t").c_str());
    t.append_attribute("xml:space").set_value("preserve");
    t.append_child(pugi::node_pcdata).set_value(content.c_str());
}

struct cell_box {
    cell_pos first;
    cell_pos last;
};

bool parse_box(std::string_view ref, cell_box& box) {
    const auto colon = ref.find(':');
    if (colon == std::string_view::npos) {
        if (!parse_cell_ref(ref, box.first))
            return false;
        box.last = box.first;
        return true;
    }
    return parse_cell_ref(ref.substr(0, colon), box.first) &&
           parse_cell_ref(ref.substr(colon + 1), box.last);
}

cell_box united(const cell_box& a, const cell_box& b) {
    return {{std::min(a.first.row, b.first.row), std::min(a.first.column, b.first.column)},
            {std::max(a.last.row, b.last.row), std::max(a.last.column, b.last.column)}};
}

// The box of every cell the sheet holds, for a <dimension> whose old ref cannot be read.
bool cells_box(const pugi::xml_node& sheet_data, cell_box& box) {
    bool any = false;
    for (pugi::xml_node row : sheet_data.children()) {
        if (!is_element(row, "row"))
            continue;
        for (pugi::xml_node cell : row.children()) {
            cell_pos pos;
            if (!is_element(cell, "c") || !parse_cell_ref(cell.attribute("r").value(), pos))
                continue;
            const cell_box one{pos, pos};
            box = any ? united(box, one) : one;
            any = true;
        }
    }
    return any;
}

std::string box_ref(const cell_box& box) {
    const std::string first = cell_ref(box.first.row, box.first.column);
    if (box.first.row == box.last.row && box.first.column == box.last.column)
        return first;
    return first + ":" + cell_ref(box.last.row, box.last.column);
}

// Decodes one UTF-8 sequence at text[i]; 0 for a malformed one (overlong, surrogate,
// beyond U+10FFFF, cut short).
std::size_t decode_utf8(std::string_view text, std::size_t i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        least = 0x80;
        code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        least = 0x800;
        code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        least = 0x10000;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool is_hex(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// Excel reads "_xHHHH_" in a string as the character HHHH.
bool looks_like_escape(std::string_view text, std::size_t i) {
    return i + 7 <= text.size() && text[i] == '_' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
           is_hex(text[i + 2]) && is_hex(text[i + 3]) && is_hex(text[i + 4]) &&
           is_hex(text[i + 5]) && text[i + 6] == '_';
}

void append_excel_escape(std::string& out, char32_t code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "_x%04X_", static_cast<unsigned>(code));
    out += buffer;
}

// Attribute values go back as they were read, entity references and all, but always
// between double quotes: a value read from single quotes may hold a double quote, and
// a lenient parse may have let a "<" through. Both become references.
void quote_attribute_values(pugi::xml_document& doc) {
    for (pugi::xml_node node = doc.first_child(); node;) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view value = attribute.value();
            if (value.find_first_of("\"<") == std::string_view::npos)
                continue;
            std::string escaped;
            for (char ch : value)
                escaped += ch == '"' ? "&quot;" : ch == '<' ? "&lt;" : std::string(1, ch);
            attribute.set_value(escaped.c_str());
        }
        // Depth first without recursion: a deeply nested part must not exhaust the stack.
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling())
            node = node.parent();
        if (node)
            node = node.next_sibling();
    }
}

std::string sheet_size() {
    return "(" + std::to_string(max_rows) + " строк, " + std::to_string(max_columns) + " столбцов)";
}

// A corner that may lie outside the sheet, where no letters name its column.
std::string corner_name(cell_pos corner) {
    return "(строка " + std::to_string(corner.row) + ", столбец " + std::to_string(corner.column) +
           ")";
}

} // namespace

std::string column_name(int column) {
    std::string name;
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return name;
}

std::string cell_ref(int row, int column) {
    return column_name(column) + std::to_string(row);
}

bool parse_cell_ref(std::string_view ref, cell_pos& pos) {
    std::size_t i = 0;
    int column = 0;
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && i < 3) {
        column = column * 26 + (ref[i] - 'A' + 1);
        ++i;
    }
    if (i == 0 || column > max_columns)
        return false;
    const int row = parse_index(ref.substr(i), max_rows);
    if (row == 0)
        return false;
    pos = {row, column};
    return true;
}

std::string escape_cell_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = decode_utf8(text, i, code);
        // A character beyond the basic plane takes two UTF-16 units, as in the sheet.
        units += code >= 0x10000 && length != 0 ? 2 : 1;
        if (units > max_cell_characters)
            break;
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (code == '&')
            out += "&amp;";
        else if (code == '<')
            out += "&lt;";
        else if (code == '>')
            out += "&gt;";
        else if (code == '\r')
            out += "&#13;";
        else if (code == '_' && looks_like_escape(text, i))
            out += "_x005F_";
        else if ((code < 0x20 && code != '\t' && code != '\n') || code == 0xFFFE || code == 0xFFFF)
            append_excel_escape(out, code);
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string number_text(double value) {
    if (!std::isfinite(value))
        throw sheet_xml_error("в ячейку нельзя записать бесконечность или не-число");
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string write_block(const std::string& sheet_xml, cell_pos top_left, const text_block& texts) {
    std::size_t width = 0;
    for (const auto& row : texts)
        width = std::max(width, row.size());
    if (texts.empty() || width == 0)
        return sheet_xml;
    // The corner is checked on its own first, so the room left below and right of it
    // is never negative and the block's last cell is computed without overflow.
    if (top_left.row < 1 || top_left.row > max_rows || top_left.column < 1 ||
        top_left.column > max_columns)
        throw sheet_xml_error("ячейка " + corner_name(top_left) + " лежит за пределами листа " +
                              sheet_size());
    if (texts.size() > static_cast<std::size_t>(max_rows - top_left.row + 1) ||
        width > static_cast<std::size_t>(max_columns - top_left.column + 1))
        throw sheet_xml_error("блок из " + std::to_string(texts.size()) + " строк и " +
                              std::to_string(width) + " столбцов от ячейки " +
                              cell_ref(top_left.row, top_left.column) + " не помещается в лист " +
                              sheet_size());
    const cell_box block{top_left,
                         {top_left.row + static_cast<int>(texts.size()) - 1,
                          top_left.column + static_cast<int>(width) - 1}};

    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(sheet_xml.data(), sheet_xml.size(), parse_options, pugi::encoding_utf8);
    if (!parsed)
        throw sheet_xml_error(std::string("XML листа не читается (") + parsed.description() +
                              ", позиция " + std::to_string(parsed.offset) + ")");
    pugi::xml_node worksheet = doc.document_element();
    if (!is_element(worksheet, "worksheet"))
        throw sheet_xml_error("это не лист с ячейками");

    // New elements take the same namespace prefix as the part's root element.
    const std::string_view root_name = worksheet.name();
    const std::string prefix(root_name.substr(0, root_name.size() - local_name(worksheet).size()));

    quote_attribute_values(doc);
    pugi::xml_node sheet_data = find_or_add_sheet_data(worksheet, prefix);
    fill_in_positions(sheet_data);
    const std::vector<std::string> styles =
        column_styles(worksheet, top_left.column, static_cast<int>(width));

    const cell_value empty;
    pugi::xml_node next_row = sheet_data.first_child();
    for (std::size_t r = 0; r < texts.size(); ++r) {
        const int row_number = top_left.row + static_cast<int>(r);
        pugi::xml_node row = find_or_add_row(sheet_data, next_row, row_number, prefix);
        next_row = row.next_sibling();
        // spans is only a loading hint, and would go stale with cells added.
        row.remove_attribute("spans");
        const bool row_styled = is_true(row.attribute("customFormat"));
        const char* row_style = row.attribute("s").value();
        pugi::xml_node next_cell = row.first_child();
        for (std::size_t c = 0; c < width; ++c) {
            const int column = top_left.column + static_cast<int>(c);
            const cell_value& value = c < texts[r].size() ? texts[r][c] : empty;
            const std::string content =
                value.number ? number_text(*value.number) : escape_cell_text(value.text);
            // Clearing needs no new element where there is none.
            const bool clears = !value.number && content.empty();
            const char* style = clears ? nullptr : row_styled ? row_style : styles[c].c_str();
            pugi::xml_node cell =
                find_or_add_cell(row, next_cell, {row_number, column}, prefix, style);
            if (!cell)
                continue;
            next_cell = cell.next_sibling();
            set_value(cell, content, value.number.has_value(), prefix);
            if (clears && only_reference_left(cell))
                row.remove_child(cell);
        }
        if (row_is_bare(row))
            sheet_data.remove_child(row);
    }

    if (pugi::xml_node dimension = child_named(worksheet, "dimension")) {
        cell_box box;
        pugi::xml_attribute ref = dimension.attribute("ref");
        if (!ref)
            ref = dimension.append_attribute("ref");
        if (parse_box(ref.value(), box) || cells_box(sheet_data, box))
            box = united(box, block);
        else
            box = block;
        ref.set_value(box_ref(box).c_str());
    }

    string_writer writer;
    doc.save(writer, "", format_options, pugi::encoding_utf8);
    return writer.out;
}

} // namespace xlsx
