#pragma once

#include "io/casing_catalogue.h"

#include <string>
#include <vector>

namespace io {

// The casing catalogue as a spreadsheet file: one line per entry, its stored fields in order
// (diameter, wall, group, collapse, burst, weight, yield strength, body yield load and the
// three joint strengths), the numbers with the decimal comma.

// UTF-8 with the byte-order mark, so a Russian spreadsheet reads it right; fields separated
// by ";", CRLF line ends; the headings first. A text field that a spreadsheet would take for a
// formula (it starts with "=", "+", "-", "@", a tab, a CR, or the apostrophe itself) gets an
// apostrophe in front; a number, a negative one too, is written as it is.
std::string catalogue_csv(const std::vector<casing_texts>& rows,
                          const std::vector<std::string>& headings);

struct csv_reading {
    std::vector<casing_texts> rows;  // complete only when errors is empty
    std::vector<std::string> errors; // one per bad line, naming it: "строка N: …"
};

// A file a spreadsheet or an editor wrote (UTF-8 text, already decoded): fields separated by
// ";", a tab or ",", chosen by the first line; the decimal comma, or the point; fields may be
// quoted; an apostrophe in front of what would start a formula is taken off. A first line that
// holds no number in any of the numeric fields is headings. Blank lines are skipped.
// Each line needs the five fields every entry has; the axial ones may be missing or empty.
// More entries than the catalogue file holds (io::max_stored_rows) is an error naming that limit.
csv_reading read_catalogue_csv(const std::string& text);

} // namespace io
