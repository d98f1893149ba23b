#include "io/input_entries.h"

#include "calc/well_inputs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const io::input_entry& entry(const char* section) {
    return io::input_entry_of(section);
}

// The command line takes the calculation's texts as the window's fields take them: a text the
// file lacks is emptied, a kept text keeps what the field held; section names match in any
// letter case.
TEST(InputEntries, TextsComeFromTheFileAsTheWindowTakesThem) {
    calc::well_inputs in;
    in.bottom_depth = "2500";
    in.upper_collapse = "30";
    in.upper_burst = "40";
    io::input_texts_from_ini(
        io::ini_file::from_bytes("[EDIT9]\r\n1= 1,2 \r\n[edit22]\r\n1=45\r\n"), in);
    EXPECT_EQ(in.fluid_density, "1,2");
    EXPECT_EQ(in.bottom_depth, "");
    EXPECT_EQ(in.upper_collapse, "30");
    EXPECT_EQ(in.upper_burst, "45");
}

// What a missing or out-of-range value reads as depends on the kind of control.
TEST(InputEntries, ChoicesFlagsAndTheUnitFallBackByKind) {
    const io::ini_file file = io::ini_file::from_bytes("[combobox1]\r\n1=2\r\n"
                                                       "[combobox2]\r\n1=-1\r\n"
                                                       "[checkbox1]\r\n1=0\r\n"
                                                       "[radigroup1]\r\n1=7\r\n");
    const io::ini_file empty;
    EXPECT_EQ(io::stored_choice(file, entry("combobox1"), 3), 2);
    EXPECT_EQ(io::stored_choice(file, entry("combobox1"), 2), -1); // beyond the list
    EXPECT_EQ(io::stored_choice(file, entry("combobox2"), 3), -1);
    EXPECT_EQ(io::stored_choice(empty, entry("combobox2"), 3), 0);
    EXPECT_EQ(io::stored_choice(empty, entry("combobox2"), 0), -1);
    EXPECT_FALSE(io::stored_flag(file, entry("checkbox1")));
    EXPECT_TRUE(io::stored_flag(empty, entry("radiobutton1")));
    EXPECT_FALSE(io::stored_flag(empty, entry("checkbox3"))); // newer than older files
    EXPECT_EQ(io::stored_unit(file), 1);
    EXPECT_EQ(io::stored_unit(io::ini_file::from_bytes("[radigroup1]\r\n1=-4\r\n")), -1);
    EXPECT_EQ(io::stored_unit(empty), 0);
    EXPECT_THROW(io::input_entry_of("edit99"), std::logic_error);
}

} // namespace
