#include "io/section_entries.h"

#include "io/chosen_pipe.h"

#include <gtest/gtest.h>

namespace {

io::casing_catalogue catalogue() {
    return {io::make_casing_entry({"177,8", "9,19", "N80", "37,3", "49,92", "38,69", "551,6",
                                   "2687", "", "2309", "2967"}),
            io::make_casing_entry({"177,8", "8,05", "J55", "22,55", "30,06", "34,23", "379,2",
                                   "1628", "1263", "1392", "1922"})};
}

calc::pipe_section chosen(const io::casing_catalogue& rows, std::size_t row, const char* top) {
    calc::pipe_section section = io::pipe_from_row(&rows[row]);
    section.top = top;
    return section;
}

// A string of three sections comes back as it was written, the lowest section's values left to
// the older keys; the other string, of one section, writes nothing.
TEST(SectionEntries, ThreeSectionsRoundTrip) {
    const io::casing_catalogue rows = catalogue();
    calc::well_inputs in;
    in.lower().lowest().top = "2000";
    in.lower().sections.push_back(chosen(rows, 0, "800"));
    in.lower().sections.push_back(chosen(rows, 1, ""));
    in.lower().sections[2].thread = 0;
    in.lower().sections[2].joint_strength = "1263";
    in.lower().sections[2].weight = "35"; // typed over the catalogue's
    io::ini_file file;
    io::sections_to_ini(file, in);
    const QByteArray bytes = file.to_bytes();
    EXPECT_FALSE(bytes.contains("upper_section"));
    EXPECT_TRUE(bytes.startsWith("[lower_section1]\r\ntop=2000\r\n[lower_section2]\r\ntop=800\r\n"
                                 "pipe="));
    EXPECT_TRUE(
        bytes.endsWith("[lower_section3]\r\npipe=D\xEA=177,8\xEC\xEC d\xF1\xF2=8,05\xEC\xEC "
                       "\xE3\xF0\xF3\xEF.\xEF\xF0=J55\r\nthread=0\r\ncollapse=22,55\r\n"
                       "burst=30,06\r\nweight=35\r\njoint_strength=1263\r\n"
                       "body_yield=1628\r\nyield_strength=379,2\r\n"));

    calc::well_inputs back;
    back.lower().lowest().collapse = "58,81"; // the older keys' part stays
    io::sections_from_ini(io::ini_file::from_bytes(bytes), rows, back);
    EXPECT_EQ(back.upper().sections.size(), 1u);
    ASSERT_EQ(back.lower().sections.size(), 3u);
    EXPECT_EQ(back.lower().lowest().collapse, "58,81");
    EXPECT_EQ(back.lower().lowest().top, "2000");
    for (std::size_t k = 1; k < 3; ++k) {
        const calc::pipe_section& a = in.lower().sections[k];
        const calc::pipe_section& b = back.lower().sections[k];
        EXPECT_EQ(std::tie(a.top, a.pipe, a.diameter, a.wall, a.collapse, a.burst, a.weight,
                           a.thread, a.joint_strength, a.body_yield, a.yield_strength),
                  std::tie(b.top, b.pipe, b.diameter, b.wall, b.collapse, b.burst, b.weight,
                           b.thread, b.joint_strength, b.body_yield, b.yield_strength))
            << k;
    }
}

// What an older or hand-made file lacks: no sections read as one section per string (whatever
// the well held before); a value or thread missing is what choosing the labelled pipe gives; a
// label the catalogue lacks is kept, without the catalogue's diameter and wall; the sections
// end at the first number missing.
TEST(SectionEntries, WhatTheFileLacks) {
    const io::casing_catalogue rows = catalogue();
    calc::well_inputs in;
    in.upper().sections.resize(4);
    io::sections_from_ini(io::ini_file::from_bytes("[edit1]\r\n1=3000\r\n"), rows, in);
    EXPECT_EQ(in.upper().sections.size(), 1u);
    EXPECT_EQ(in.lower().sections.size(), 1u);

    io::sections_from_ini(
        io::ini_file::from_bytes("[upper_section1]\r\ntop=500\r\n[upper_section2]\r\npipe=" +
                                 QString::fromStdString(rows[0][io::casing_entry::label]).toUtf8() +
                                 "\r\ncollapse=30\r\n[lower_section2]\r\npipe=старая труба\r\n"
                                 "[upper_section4]\r\npipe=\r\n"),
        rows, in);
    ASSERT_EQ(in.upper().sections.size(), 2u);
    const calc::pipe_section& upper = in.upper().sections[1];
    EXPECT_EQ(upper.collapse, "30");
    EXPECT_EQ(upper.burst, "49,92");
    EXPECT_EQ(upper.thread, 1); // the pipe's first thread with a joint strength
    EXPECT_EQ(upper.joint_strength, "2309");
    EXPECT_EQ(upper.diameter, "177,8");
    // The typed collapse stands beside the pipe's own, which it is held against.
    ASSERT_TRUE(upper.listed);
    EXPECT_EQ(upper.listed->collapse, rows[0][io::casing_entry::collapse]);
    EXPECT_EQ(upper.listed->burst, "49,92");
    ASSERT_EQ(in.lower().sections.size(), 2u);
    const calc::pipe_section& gone = in.lower().sections[1];
    EXPECT_EQ(gone.pipe, std::optional<std::string>("старая труба"));
    EXPECT_EQ(gone.diameter, "");
    EXPECT_EQ(gone.collapse, "");
    EXPECT_EQ(gone.thread, std::nullopt);
    EXPECT_FALSE(gone.listed);
}

// A stored number of sections the design cannot lay keeps the default and is named; one it can
// lay is taken without a word.
TEST(SectionEntries, AStoredMaxSectionsOutOfRangeIsNamed) {
    const struct {
        const char* stored;
        std::size_t taken;
        bool noted;
    } cases[] = {
        {"6", 6, false}, {"10", 10, false}, {"1e300", 4, true}, {"11", 4, true},
        {"0", 4, true},  {"2,5", 4, true},  {"-3", 4, true},    {"x", 4, true},
    };
    for (const auto& c : cases) {
        calc::well_inputs in;
        QStringList notes;
        io::sections_from_ini(
            io::ini_file::from_bytes(QByteArray("[upper_design]\r\ndiameter=244,48\r\n"
                                                "max_sections=") +
                                     c.stored + "\r\n"),
            catalogue(), in, &notes);
        ASSERT_TRUE(in.upper().designed) << c.stored;
        EXPECT_EQ(in.upper().designed->max_sections, c.taken) << c.stored;
        ASSERT_EQ(notes.size(), c.noted ? 1 : 0) << c.stored;
        if (c.noted) {
            EXPECT_EQ(notes[0], QStringLiteral("в разделе [upper_design] max_sections=") +
                                    QString::fromLatin1(c.stored) +
                                    QStringLiteral(" не целое число от 1 до 10, взято 4"));
        }
    }
}

} // namespace

namespace {

// Putting the strings into a stored file leaves none of its old sections: a section after a gap,
// which reading ignores, would follow the new ones and be read with them.
TEST(SectionEntries, StringsPutIntoAFileReplaceEveryOldSection) {
    const io::casing_catalogue rows = catalogue();
    io::ini_file file = io::ini_file::from_bytes(
        "[edit1]\r\n1=3000\r\n[lower_section1]\r\ntop=2000\r\n[lower_section2]\r\npipe=\r\n"
        "[Lower_Section5]\r\npipe=\r\n[upper_design]\r\nstep=10\r\n[passport]\r\nwell=1\r\n");
    calc::well_inputs in;
    in.lower().lowest().top = "1000";
    in.lower().sections.push_back(chosen(rows, 0, ""));
    io::strings_to_ini(file, in, rows);
    const QByteArray bytes = file.to_bytes();
    EXPECT_FALSE(bytes.contains("ection5")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("upper_design"));
    EXPECT_TRUE(bytes.contains("[passport]\r\nwell=1\r\n"));
    EXPECT_TRUE(bytes.contains("[lower_section1]\r\ntop=1000\r\n[lower_section2]\r\npipe="))
        << bytes.toStdString();

    calc::well_inputs back;
    io::sections_from_ini(file, rows, back);
    EXPECT_EQ(back.lower().sections.size(), 2u);
}

} // namespace
