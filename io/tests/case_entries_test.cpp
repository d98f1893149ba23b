#include "io/case_entries.h"

#include "calc/string_sections.h"

#include <gtest/gtest.h>

namespace {

// A well that switches no case on keeps its file's bytes; one that does writes its cases last,
// after the passport, and reads back the known ones it set, whatever a newer program added.
TEST(CaseEntries, WrittenLastOnlyWhenACaseIsOn) {
    io::ini_file file;
    file.set("edit1", "1", "3000");
    file.set("passport", "well", "7");
    const QByteArray without = file.to_bytes();
    io::cases_to_ini(file, {}, {});
    EXPECT_EQ(file.to_bytes(), without);

    io::cases_to_ini(file, {"evacuation"}, {});
    EXPECT_EQ(file.to_bytes(), without + "[load_cases]\r\nevacuation=1\r\n");
    EXPECT_EQ(io::cases_from_ini(file, {"evacuation", "pressure_test"}),
              std::vector<std::string>{"evacuation"});
    io::cases_to_ini(file, {}, {});
    EXPECT_EQ(file.to_bytes(), without);

    const io::ini_file stored = io::ini_file::from_bytes(
        "[LOAD_CASES]\r\nfuture_case=1\r\npressure_test=0\r\nevacuation=1\r\n");
    EXPECT_EQ(io::cases_from_ini(stored, {"pressure_test", "evacuation"}),
              std::vector<std::string>{"evacuation"});
    EXPECT_TRUE(io::cases_from_ini(io::ini_file{}, {"evacuation"}).empty());
}

// An input of a case is kept under its key whether or not its case is on, and only when given.
TEST(CaseEntries, InputsKeptUnderTheirKeysWhenGiven) {
    io::ini_file file;
    file.set("edit1", "1", "3000");
    const QByteArray without = file.to_bytes();
    calc::case_inputs inputs;
    inputs.test_pressure[calc::lower_string] = "15";
    inputs.gas_density = "0,2";
    io::cases_to_ini(file, {}, inputs);
    EXPECT_EQ(file.to_bytes(),
              without + "[load_cases]\r\ntest_pressure_lower=15\r\ngas_density=0,2\r\n");
    EXPECT_TRUE(io::case_inputs_from_ini(file) == inputs);
    EXPECT_TRUE(io::case_inputs_from_ini(io::ini_file{}) == calc::case_inputs{});
}

} // namespace
