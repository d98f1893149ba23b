#include "io/pipe_search.h"

#include <gtest/gtest.h>

namespace {

const io::casing_catalogue catalogue = {
    io::make_casing_entry("177,80", "9,19", "P110", "60", "70"),
    io::make_casing_entry("177,80", "8,05", "N80", "40", "50"),
    io::make_casing_entry("168,30", "8,94", "P110", "55", "65"),
    io::make_casing_entry("114,30", "5,69", "J55", "27", "33"),
    io::make_casing_entry("", "", "", "", ""),
};

} // namespace

TEST(PipeSearch, TypedWordsFindTheirRows) {
    const struct {
        const char* typed;
        std::vector<int> rows;
    } cases[] = {
        {"178", {0, 1}},        // the diameter rounded to whole millimetres
        {"177", {0, 1}},        // as the label writes it
        {"177,8", {0, 1}},      //
        {"P110", {0, 2}},       // the strength group
        {"p110", {0, 2}},       // in any case
        {"178 p110", {0}},      // every word must fit
        {"  168  ", {2}},       // blanks around do not count
        {"9,19", {0}},          // the wall
        {"", {0, 1, 2, 3, 4}},  // nothing typed: every row
        {"179", {}},            //
        {"99999999999999", {}}, // too long to be a diameter
    };
    for (const auto& c : cases)
        EXPECT_EQ(io::matching_pipe_rows(catalogue, c.typed), c.rows) << c.typed;
}
