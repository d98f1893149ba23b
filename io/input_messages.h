#pragma once

#include "calc/input_number.h"

#include <string>

namespace io {

// The conversion message with the place its text was read from in front: the field as
// calc::field_place names it, or the table, row and column of a cell; the message alone when it
// was read from no input.
std::string conversion_message(const calc::conversion_error& e);

} // namespace io
