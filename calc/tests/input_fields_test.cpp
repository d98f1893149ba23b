// Each text field of the inputs is one entry of the dictionary of fields: its text is the one
// member of the inputs it names, and every place names it the same way.
#include "calc/input_fields.h"
#include "calc/well_inputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using f = calc::input_field;
using member = std::function<std::string&(calc::well_inputs&)>;

TEST(InputFields, EachFieldNamesItsOwnTextAndIsNamedAsTheReportAndTheFindingsSayIt) {
    const struct {
        f field;
        member text;
        const char* label;
        const char* finding;
        const char* unit;
    } cases[] = {
        {f::bottom_depth, [](calc::well_inputs& in) -> std::string& { return in.bottom_depth; },
         "Забой", "Забой", "м"},
        {f::upper_kzp, [](calc::well_inputs& in) -> std::string& { return in.upper().kzp; },
         "ОК верх: КЗП", "КЗП ОК верх", "%"},
        {f::lower_depth, [](calc::well_inputs& in) -> std::string& { return in.lower().depth; },
         "ОК низ: глубина", "Глуб. ОК низ", "м"},
        {f::upper_burst,
         [](calc::well_inputs& in) -> std::string& { return in.upper().lowest().burst; },
         "ОК верх: разрыв", "Разрыв ОК верх", "МПа"},
        {f::fluid_density, [](calc::well_inputs& in) -> std::string& { return in.fluid_density; },
         "Плотность жидкости в скважине", "Плотность жидкости", "г/см3"},
        {f::cement2_top, [](calc::well_inputs& in) -> std::string& { return in.slurries[1].top; },
         "Цемент 2: верх", "Верх цем. 2", "м"},
        {f::cement2_density,
         [](calc::well_inputs& in) -> std::string& { return in.slurries[1].density; },
         "Плотность цем. 2", "Плотность цем. 2", "г/см3"},
        {f::gauge_row, [](calc::well_inputs& in) -> std::string& { return in.gauge_row; },
         "Номер строки манометра", "Номер строки манометра", ""},
        {f::lower_weight,
         [](calc::well_inputs& in) -> std::string& { return in.lower().lowest().weight; },
         "ОК низ: вес 1 м", "Вес 1 м ОК низ", "кг/м"},
        {f::upper_tension_factor,
         [](calc::well_inputs& in) -> std::string& { return in.upper().tension_factor; },
         "ОК верх: n3", "n3 ОК верх", ""},
    };
    for (const auto& c : cases) {
        calc::well_inputs in;
        EXPECT_EQ(&calc::text_of(in, c.field), &c.text(in)) << c.label;
        EXPECT_EQ(calc::field_label(c.field), c.label);
        EXPECT_EQ(calc::finding_label(c.field), c.finding) << c.label;
        EXPECT_STREQ(calc::entry_of(c.field).unit, c.unit) << c.label;
    }
}

// No two fields share a text, a section of the inputs file or a key of the load cases' section,
// and every field has its entry.
TEST(InputFields, EveryFieldHasATextAndAFileSectionOfItsOwn) {
    calc::well_inputs in;
    in.upper().sections.resize(2);
    in.lower().sections.resize(2);
    std::set<const std::string*> texts;
    std::set<std::string> sections;
    std::size_t shown = 0;
    std::set<std::string> case_keys;
    for (int i = static_cast<int>(f::bottom_depth); i <= static_cast<int>(f::triaxial_factor);
         ++i) {
        const auto field = static_cast<f>(i);
        EXPECT_EQ(calc::entry_of(field).id, field);
        EXPECT_TRUE(texts.insert(&calc::text_of(in, field)).second) << i;
        if (const char* section = calc::entry_of(field).file_section) {
            EXPECT_TRUE(sections.insert(section).second) << section;
            ++shown;
        }
        if (const char* key = calc::entry_of(field).case_key) {
            EXPECT_TRUE(case_keys.insert(key).second) << key;
        }
    }
    EXPECT_EQ(calc::input_field_entries().size(), texts.size());
    // The tops of the sections have no field of their own; the inputs of the cases a well may
    // switch on are kept under keys of the cases' section instead.
    EXPECT_EQ(shown + case_keys.size(), texts.size() - 2);
    EXPECT_THROW(calc::entry_of(f::none), std::logic_error);
    EXPECT_THROW(calc::text_of(in, f::bottom_depth, 1), std::logic_error);
    EXPECT_EQ(&calc::text_of(in, f::lower_collapse, 1), &in.lower().sections[1].collapse);
}

// A pipe field of a section above the lowest, and any section's top, is named with its section.
TEST(InputFields, NameASectionsFieldWithItsSection) {
    EXPECT_EQ(calc::field_place(f::upper_weight), "поле «ОК верх: вес 1 м»");
    EXPECT_EQ(calc::field_place(f::upper_weight, 2), "ОК верх, секция 3: вес 1 м");
    EXPECT_EQ(calc::field_place(f::lower_section_top), "ОК низ, секция 1: глубина верха");
    EXPECT_EQ(calc::finding_label(f::lower_joint_strength, 1), "Qстр ОК низ, секция 2");
}

} // namespace
