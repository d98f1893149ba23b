#pragma once

#include <optional>
#include <string>

class QCPAxis;

namespace charts {

// An axis range typed into a pair of range fields and confirmed with Enter in one of them.
struct range_entry {
    double from = 0.0;
    double to = 0.0;
    // The partner field's new text when the typed limits were out of order.
    std::optional<std::string> from_text;
    std::optional<std::string> to_text;
};

// A "from" above "to" moves the partner of the typed field a tenth of their distance beyond
// it, so the typed limit stands and the range keeps a sensible width. Throws
// calc::conversion_error for a text that is not a number, calc::non_finite_error when the
// partner's new limit overflows (nothing is to change then).
range_entry range_from_fields(const std::string& from_text, const std::string& to_text,
                              bool typed_in_from);

// Puts typed limits on an axis and redraws its chart; undoing a zoom made before keeps them.
void apply_range_entry(QCPAxis* axis, const range_entry& range);

} // namespace charts
