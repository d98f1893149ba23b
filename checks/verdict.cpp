/*
 * Reduces check records to one verdict: an exceedance in one record outranks missing input in
 * another, and an empty list counts as checked.
 */
#include "checks/verdict.h"

#include <algorithm>

namespace checks {

verdict verdict_of(const std::vector<check_record>& records) {
    const auto any = [&records](auto predicate) {
        return std::any_of(records.begin(), records.end(), predicate);
    };
    if (any([](const check_record& r) { return r.exceeded; }))
        return verdict::exceeded;
    if (any([](const check_record& r) { return r.kind == check_kind::missing_input; }))
        return verdict::incomplete;
    return verdict::checked;
}

} // namespace checks
