/*
 * Writes the check results as JSON text straight to a stream, without building a document in
 * memory. The outer function lays out the tabs and findings through a shared list writer, which
 * calls back for each item, and each record becomes one object on its own line. Small helpers turn
 * strings, numbers, flags and enum values into JSON tokens, so the callers add only keys and
 * punctuation.
 */
#include "cli/check_json.h"

#include "checks/memo_text.h"
#include "checks/load_case.h"
#include "checks/notice_names.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace cli {
namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Plain char may be signed; without the cast, the bytes of a UTF-8 Cyrillic letter could
        // be negative, compare below 0x20 and be escaped as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string number(std::optional<double> value) {
    // JSON has no notation for NaN or infinity, so these become null like an absent value.
    if (!value || !std::isfinite(*value))
        return "null";
    // The shortest form of a double takes at most 24 characters, so the buffer suffices and the
    // error code is not examined.
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), *value).ptr;
    return std::string(text, end);
}

const char* boolean(bool value) {
    return value ? "true" : "false";
}

const char* kind_name(checks::check_kind kind) {
    switch (kind) {
    case checks::check_kind::missing_input:
        return "missing_input";
    case checks::check_kind::warning:
        return "warning";
    case checks::check_kind::burst:
        return "burst";
    case checks::check_kind::collapse:
        return "collapse";
    case checks::check_kind::tension:
        return "tension";
    case checks::check_kind::triaxial:
        return "triaxial";
    case checks::check_kind::gauge:
        break;
    }
    return "gauge";
}

// Returns a finished JSON token, quotes included, because null must stand without quotes.
std::string string_name(checks::casing string) {
    switch (string) {
    case checks::casing::upper:
        return quoted("upper");
    case checks::casing::lower:
        return quoted("lower");
    case checks::casing::none:
        break;
    }
    return "null";
}

void write_record(std::ostream& out, const checks::check_record& r) {
    // Only evaluations other than gauge ones carry with_kzp and section; elsewhere both are null.
    const bool strength = r.is_evaluation() && r.kind != checks::check_kind::gauge;
    out << "{\"kind\": " << quoted(kind_name(r.kind))
        << ", \"string\": " << string_name(checks::string_named(r))
        << ", \"with_kzp\": " << (strength ? boolean(r.with_kzp) : "null")
        << ", \"limit\": " << number(r.limit) << ", \"depth\": " << number(r.depth)
        << ", \"value\": " << number(r.value) << ", \"exceeded\": " << boolean(r.exceeded)
        << ", \"severity\": "
        << quoted(r.level() == checks::severity::critical ? "critical" : "warning")
        << ", \"text\": " << quoted(checks::memo_text(r))
        << ", \"section\": " << (strength && r.section ? std::to_string(*r.section) : "null");
    if (!r.is_evaluation())
        out << ", \"notice\": " << quoted(checks::notice_id(r.about));
    if (r.load_tab)
        out << ", \"load_case\": "
            << quoted(checks::load_case_of(checks::tab_numbered(*r.load_tab)).id);
    out << '}';
}

// Items of a list at nesting level `level`, one per line, separated by commas.
template <typename Items, typename Write>
void write_list(std::ostream& out, const Items& items, std::size_t level, Write write) {
    const std::string indent(2 * level, ' ');
    out << '[';
    // The first item is preceded by a bare newline and later ones by a comma, so no comma trails
    // the last.
    const char* separator = "\n";
    for (const auto& item : items) {
        out << separator << indent;
        write(item);
        separator = ",\n";
    }
    // The closing bracket sits one level out: items at level 2 are indented four spaces, the
    // bracket two. The level must be at least 1 for a non-empty list, since substr(2) throws on an
    // empty indent. An empty list prints as [].
    if (!items.empty())
        out << '\n' << indent.substr(2);
    out << ']';
}

} // namespace

void write_check_json(std::ostream& out, const std::string& folder,
                      const std::vector<checks::tab_run>& runs,
                      const std::vector<std::string>& findings) {
    out << "{\n  \"version\": 2,\n  \"folder\": " << quoted(folder) << ",\n  \"tabs\": ";
    write_list(out, runs, 2, [&](const checks::tab_run& run) {
        const checks::load_case& c = checks::load_case_of(run.tab);
        out << "{\"tab\": " << checks::tab_number(run.tab) << ", \"case\": " << quoted(c.id)
            << ", \"caption\": " << quoted(c.caption) << ", \"records\": ";
        write_list(out, run.records, 3,
                   [&](const checks::check_record& r) { write_record(out, r); });
        out << '}';
    });
    out << ",\n  \"findings\": ";
    write_list(out, findings, 2, [&](const std::string& finding) { out << quoted(finding); });
    out << "\n}\n";
}

} // namespace cli
