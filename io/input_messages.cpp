/*
 * Turns a conversion error into the message shown to the user, prefixed with the input it came
 * from. conversion_message asks input_place_name, which tries a named field first, then the two
 * tables, and an empty answer leaves the message bare.
 */
#include "io/input_messages.h"

#include "calc/input_fields.h"
#include "calc/number_format.h"
#include "calc/well_inputs.h"
#include "io/table_headings.h"

#include <array>

namespace io {
namespace {

template <std::size_t n>
std::string cell_place(const char* table, const std::array<const char*, n>& headings, int col,
                       int row) {
    // A negative column wraps to a huge unsigned value, so it fails c < n like a column past the
    // end, and the heading becomes the bare number instead of an out-of-range read.
    const auto c = static_cast<std::size_t>(col);
    const std::string heading = c < n ? headings[c] : calc::format_general(col);
    return std::string(table) + ", строка " + calc::format_general(row) + ", столбец «" + heading +
           "»";
}

// Where a text of the inputs was typed; empty for a text of no input.
std::string input_place_name(const calc::input_place& place) {
    if (place.field != calc::input_field::none)
        return calc::field_place(place.field, place.section);
    if (place.table == &calc::well_inputs::gradient_table)
        return cell_place("таблица градиентов", gradient_headings, place.col, place.row);
    if (place.table == &calc::well_inputs::gauge_table)
        return cell_place("таблица манометра", gauge_headings, place.col, place.row);
    return {};
}

} // namespace

std::string conversion_message(const calc::conversion_error& e) {
    const std::string place = input_place_name(e.place());
    return place.empty() ? e.what() : place + ": " + e.what();
}

} // namespace io
