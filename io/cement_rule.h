#pragma once

#include <optional>
#include <string>

namespace io {

// The second cement slurry proposed right below the first, down to the bottomhole, in the
// general format, as a user types a number ("2600", "400,5").
struct second_slurry {
    std::string top;    // top 1 + length 1
    std::string length; // bottomhole minus that top, 0 when the first slurry reaches deeper
};

// Nothing while a density, top 1, length 1 or the bottomhole is empty; the densities are
// not parsed. Throws calc::conversion_error for a top, length or depth that is no number.
std::optional<second_slurry> propose_second_slurry(const std::string& density1,
                                                   const std::string& top1,
                                                   const std::string& length1,
                                                   const std::string& density2,
                                                   const std::string& bottom_depth);

} // namespace io
