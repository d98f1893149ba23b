#include "io/input_entries.h"

#include "calc/well_inputs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const io::input_entry& entry(const char* section) {
    return io::input_entry_of(section);
}

// The command line takes the calculation's texts as the window's fields take them: a text the
// file lacks is emptied, a strength field it lacks gets the limit of the pipe its list selects;
// section names match in any letter case.
TEST(InputEntries, TextsComeFromTheFileAsTheWindowTakesThem) {
    const io::casing_catalogue catalogue = {io::make_casing_entry("146", "7", "D", "20", "30"),
                                            io::make_casing_entry("168", "8", "E", "25,5", "35")};
    calc::well_inputs in;
    in.bottom_depth = "2500";
    in.upper().lowest().collapse = "99";
    in.lower().lowest().burst = "99";
    io::input_texts_from_ini(io::ini_file::from_bytes("[EDIT9]\r\n1= 1,2 \r\n[edit22]\r\n1=45\r\n"
                                                      "[combobox2]\r\n1=1\r\n"),
                             catalogue, in);
    EXPECT_EQ(in.fluid_density, "1,2");
    EXPECT_EQ(in.bottom_depth, "");
    EXPECT_EQ(in.upper().lowest().collapse, "20"); // no choice stored: the list's first pipe
    EXPECT_EQ(in.upper().lowest().burst, "45");
    EXPECT_EQ(in.lower().lowest().collapse, "25,5");
    EXPECT_EQ(in.lower().lowest().burst, "35");
}

TEST(InputEntries, StrengthFieldsWithoutAPipeAreEmpty) {
    const io::casing_catalogue catalogue = {io::make_casing_entry("146", "7", "D", "20", "30")};
    const io::ini_file file =
        io::ini_file::from_bytes("[combobox1]\r\n1=-1\r\n[combobox2]\r\n1=5\r\n");
    for (const char* section : {"edit21", "edit22", "edit23", "edit24"})
        EXPECT_EQ(io::stored_text(file, entry(section), catalogue), QString()) << section;
    EXPECT_EQ(io::stored_text(io::ini_file(), entry("edit24"), catalogue), QStringLiteral("30"));
}

// A file of the older program lacks the axial inputs: they are what choosing its pipes gives,
// with the stored thread's joint strength; n3 is a new well's.
TEST(InputEntries, AxialInputsAnOlderFileLacksComeFromThePipes) {
    const io::casing_catalogue catalogue = {
        io::make_casing_entry(io::casing_texts{"114,30", "5,69", "J55", "27,65", "33,03", "15,63",
                                               "379,2", "", "", "650", "903"}),
        io::make_casing_entry("168", "8", "E", "25,5", "35")};
    const io::ini_file older = io::ini_file::from_bytes("[combobox1]\r\n1=0\r\n"
                                                        "[combobox2]\r\n1=1\r\n");
    calc::well_inputs in;
    io::input_texts_from_ini(older, catalogue, in);
    const calc::pipe_section& upper = in.upper().lowest();
    EXPECT_EQ(upper.weight, "15,63");
    EXPECT_EQ(upper.joint_strength, "650");
    EXPECT_EQ(upper.body_yield, "738"); // computed from the diameter, wall and yield strength
    EXPECT_EQ(upper.yield_strength, "379,2");
    EXPECT_EQ(in.upper().tension_factor, "1,15");
    EXPECT_EQ(in.lower().lowest().weight, "");
    EXPECT_EQ(in.lower().lowest().joint_strength, "");
    EXPECT_EQ(in.lower().tension_factor, "1,15");
    EXPECT_EQ(io::stored_thread(older, entry("combobox3"), catalogue), 1);
    EXPECT_EQ(io::stored_thread(older, entry("combobox4"), catalogue), std::nullopt);
    EXPECT_FALSE(io::stored_flag(older, entry("checkbox4")));
    EXPECT_FALSE(io::stored_flag(older, entry("checkbox5")));

    // A stored thread without its joint strength (a hand-made file) gets that thread's.
    const io::ini_file buttress = io::ini_file::from_bytes("[combobox1]\r\n1=0\r\n"
                                                           "[combobox3]\r\n1=2\r\n");
    EXPECT_EQ(io::stored_thread(buttress, entry("combobox3"), catalogue), 2);
    EXPECT_EQ(io::stored_text(buttress, entry("edit27"), catalogue), QStringLiteral("903"));
    const io::ini_file none = io::ini_file::from_bytes("[combobox3]\r\n1=-1\r\n");
    EXPECT_EQ(io::stored_thread(none, entry("combobox3"), catalogue), std::nullopt);
    EXPECT_EQ(io::stored_text(none, entry("edit27"), catalogue), QString());
}

// Stored after every other input and only when they differ from the start values, so the
// files of wells that keep those are what older programs wrote.
TEST(InputEntries, DefaultGradientsAreStoredWhenTheyDiffer) {
    io::ini_file kept;
    io::default_gradients_to_ini(kept, {0.01, 0.017, 0.023});
    EXPECT_TRUE(kept.to_bytes().isEmpty());

    io::ini_file changed;
    changed.set(QStringLiteral("checkbox3"), QStringLiteral("1"), 1);
    io::default_gradients_to_ini(changed, {0.01, 0.0185, 0.023});
    EXPECT_EQ(changed.to_bytes(), QByteArray("[checkbox3]\r\n1=1\r\n[default_grad]\r\n"
                                             "1=0,01\r\n2=0,0185\r\n3=0,023\r\n"));
    EXPECT_EQ(io::stored_default_gradients(changed), (std::array<double, 3>{0.01, 0.0185, 0.023}));

    const std::array<double, 3> start{0.01, 0.017, 0.023};
    EXPECT_EQ(io::stored_default_gradients(io::ini_file()), start);
    EXPECT_EQ(io::stored_default_gradients(
                  io::ini_file::from_bytes("[default_grad]\n1=abc\n2=\n3=0,03\n")),
              (std::array<double, 3>{0.01, 0.017, 0.03}));
}

TEST(InputEntries, AnInputsFileHoldsOneOfItsSections) {
    const struct {
        const char* text;
        bool inputs;
    } cases[] = {
        {"[edit1]\n1=3000\n", true},
        {"[RadiGroup1]\n1=0\n", true},
        {"[default_grad]\n1=0,01\n", true},
        {"[tab_plast]\nlength=0\n", false},
        {"1=3000\n", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(io::holds_inputs(io::ini_file::from_bytes(c.text)), c.inputs) << c.text;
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
