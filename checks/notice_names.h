#pragma once

#include "checks/check_record.h"

namespace checks {

// A notice's stable identifier, as scripts read it: "upper_depth", "cement1".
const char* notice_id(notice about);

// The string a record is about: its own, else the string its notice names ("upper_depth"
// names the upper string); none for a record about no string.
casing string_named(const check_record& record);

} // namespace checks
