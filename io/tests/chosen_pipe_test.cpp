#include "io/chosen_pipe.h"

#include <gtest/gtest.h>

namespace {

// A catalogue row: diameter 114,30 and wall 5,69 with the given axial texts (weight, yield
// strength, body yield, short round, long round, buttress joint strength).
io::casing_entry row(const char* yield, const char* body, const char* short_round,
                     const char* long_round, const char* buttress) {
    return io::make_casing_entry(io::casing_texts{"114,30", "5,69", "J55", "27,65", "33,03",
                                                  "15,63", yield, body, short_round, long_round,
                                                  buttress});
}

// Choosing a pipe selects its first thread with a joint strength and enables only the threads
// it gives one for; without a body yield load the row's yield strength gives it.
TEST(ChosenPipe, ThePipeChoiceFillsTheSectionFromTheRow) {
    const struct {
        const char* name;
        io::casing_entry row;
        std::array<bool, 3> threads;
        std::optional<int> first;
        const char* joint_strength;
        const char* body_yield;
    } cases[] = {
        {"every thread",
         row("379,2", "738", "587", "650", "903"),
         {true, true, true},
         0,
         "587",
         "738"},
        {"long round first",
         row("551,6", "1188", "", "943", "1294"),
         {false, true, true},
         1,
         "943",
         "1188"},
        {"buttress only",
         row("379,2", "738", "", "", "903"),
         {false, false, true},
         2,
         "903",
         "738"},
        {"no thread",
         row("379,2", "738", "", "", ""),
         {false, false, false},
         std::nullopt,
         "",
         "738"},
        // π/4·(114,3² − 102,92²)·379,2, rounded as published to 166 000 lbf
        {"body yield from the yield strength",
         row("379,2", "", "587", "", ""),
         {true, false, false},
         0,
         "587",
         "738"},
        {"neither", row("", "", "587", "", ""), {true, false, false}, 0, "587", ""},
        {"a yield strength that is no number",
         row("x", "", "", "", ""),
         {false, false, false},
         std::nullopt,
         "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int thread = 0; thread < 3; ++thread)
            EXPECT_EQ(io::has_joint_strength(c.row, thread),
                      c.threads[static_cast<std::size_t>(thread)])
                << thread;
        EXPECT_EQ(io::first_thread(c.row), c.first);
        const calc::pipe_section section = io::pipe_from_row(&c.row);
        EXPECT_EQ(section.pipe, c.row[io::casing_entry::label]);
        EXPECT_EQ(section.diameter, "114,30");
        EXPECT_EQ(section.wall, "5,69");
        EXPECT_EQ(section.collapse, "27,65");
        EXPECT_EQ(section.burst, "33,03");
        EXPECT_EQ(section.weight, "15,63");
        EXPECT_EQ(section.thread, c.first);
        EXPECT_EQ(section.joint_strength, c.joint_strength);
        EXPECT_EQ(section.body_yield, c.body_yield);
        EXPECT_EQ(section.yield_strength, c.row[io::casing_entry::yield_strength]);
    }
}

// A pipe added by hand with its diameter, wall and yield strength alone gets the ratings they
// give, as strengths and as the limits the typed ones are held against.
TEST(ChosenPipe, ARowWithoutRatingsTakesThoseItsPipeGives) {
    const io::casing_entry pipe = io::make_casing_entry(
        io::casing_texts{"177,80", "9,19", "N80", "", "", "38,69", "551,6", "", "", "", "2620"});
    const calc::pipe_section section = io::pipe_from_row(&pipe);
    EXPECT_EQ(section.collapse, "37,23");
    EXPECT_EQ(section.burst, "49,92");
    EXPECT_EQ(section.body_yield, "2687");
    ASSERT_TRUE(section.listed);
    EXPECT_EQ(section.listed->collapse, "37,23");
    EXPECT_EQ(section.listed->burst, "49,92");
    EXPECT_EQ(section.listed->yield_strength, "551,6");
}

TEST(ChosenPipe, AThreadGivesItsOwnJointStrength) {
    const io::casing_entry pipe = row("379,2", "738", "587", "", "903");
    EXPECT_EQ(io::joint_strength_of(pipe, 2), "903");
    EXPECT_EQ(io::joint_strength_of(pipe, 1), "");
    EXPECT_EQ(io::joint_strength_of(pipe, std::nullopt), "");
    EXPECT_EQ(io::pipe_from_row(&pipe, 2).joint_strength, "903");
}

// Another pipe keeps the section's thread when it gives a joint strength for it.
TEST(ChosenPipe, AnotherPipeKeepsTheThreadItHas) {
    const io::casing_entry pipe = row("379,2", "738", "587", "", "903");
    const struct {
        std::optional<int> kept;
        std::optional<int> thread;
        const char* joint_strength;
    } cases[] = {{2, 2, "903"}, {1, 0, "587"}, {std::nullopt, 0, "587"}};
    for (const auto& c : cases) {
        const calc::pipe_section section = io::pipe_from_row_keeping(&pipe, c.kept);
        EXPECT_EQ(section.thread, c.thread) << c.kept.value_or(-1);
        EXPECT_EQ(section.joint_strength, c.joint_strength) << c.kept.value_or(-1);
    }
    EXPECT_EQ(io::pipe_from_row_keeping(nullptr, 2).thread, std::nullopt);
}

TEST(ChosenPipe, NoRowLeavesTheSectionEmpty) {
    const io::casing_catalogue catalogue = {row("379,2", "738", "587", "", "903")};
    EXPECT_EQ(io::row_at(catalogue, 0), &catalogue[0]);
    for (int index : {-1, 1})
        EXPECT_EQ(io::row_at(catalogue, index), nullptr) << index;
    const calc::pipe_section section = io::pipe_from_row(nullptr);
    EXPECT_EQ(section.pipe, std::nullopt);
    EXPECT_EQ(section.thread, std::nullopt);
    for (const std::string* text : {&section.diameter, &section.wall, &section.collapse,
                                    &section.weight, &section.joint_strength, &section.body_yield})
        EXPECT_EQ(*text, "");
}

} // namespace
