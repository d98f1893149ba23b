// The table of a string's sections among the report's inputs.
#include "calc/string_sections.h"
#include "io/startup_well.h"
#include "report/section_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rows = std::vector<std::vector<std::string>>;

// A lower string of two sections meeting at 1 200,5 m, the upper one without a weight.
calc::well_inputs two_sections(const std::string& depth) {
    calc::well_inputs in = io::startup_inputs();
    in.lower().depth = depth;
    calc::pipe_section& lowest = in.lower().lowest();
    lowest.pipe = "нижняя";
    lowest.top = "1200,5";
    lowest.weight = "43,16";
    lowest.collapse = "58,81";
    in.lower().sections.push_back({});
    in.lower().sections[1].collapse = "37,30";
    return in;
}

TEST(SectionRows, EachSectionFromItsTopDownLowestFirst) {
    const std::string none = "—";
    EXPECT_EQ(report::section_rows(two_sections("3000"), calc::lower_string),
              (rows{{"1", "1200,5–3000", "нижняя", "1799,5", "43,16", "761,9076", "58,81", none,
                     none, none, none},
                    {"2", "0–1200,5", "не выбрана", "1200,5", none, none, "37,30", none, none, none,
                     none}}));
    // Without the string's depth the sections have no place yet, and the report still goes on.
    EXPECT_EQ(report::section_rows(two_sections(""), calc::lower_string)[0],
              (std::vector<std::string>{"1", none, "нижняя", none, "43,16", none, "58,81", none,
                                        none, none, none}));
    // A string of one section keeps its pipe in the inputs list alone.
    EXPECT_TRUE(report::section_rows(two_sections("3000"), calc::upper_string).empty());
}

} // namespace
