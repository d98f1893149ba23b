/*
 * Builds one table that describes the text fields of the inputs and derives from it the names the
 * report, messages and findings use. Small accessor templates turn member pointers into plain
 * functions, so a table row can reach its text in whichever well_inputs it is given. The rows are
 * gathered in batches (whole well, each string, load cases) and sorted by id once, on first use.
 * entry_of relies on that order to find a row by position, and the three label functions start
 * from entry_of and then choose a wording by the row's string, section and file key.
 */
#include "calc/input_fields.h"

#include "calc/number_format.h"
#include "calc/string_sections.h"
#include "calc/well_inputs.h"

#include <algorithm>
#include <stdexcept>

namespace calc {
namespace {

// The member pointer is a template argument, so each instantiation is an ordinary function that
// fits input_field_entry::text, which could not hold a capturing lambda. The unnamed section
// parameter is there only to match that signature.
template <std::string well_inputs::*text> std::string& of_well(well_inputs& in, std::size_t) {
    return in.*text;
}

template <std::size_t string, std::string casing_string::*text>
std::string& of_string(well_inputs& in, std::size_t) {
    return in.strings.at(string).*text;
}

// The string is fixed at compile time, but the section comes from the caller at run time. This is
// the only accessor here that uses its section argument.
template <std::size_t string, std::string pipe_section::*text>
std::string& of_section(well_inputs& in, std::size_t section) {
    return in.strings.at(string).sections.at(section).*text;
}

template <std::string case_inputs::*text> std::string& of_case(well_inputs& in, std::size_t) {
    return in.cases.*text;
}

// For load-case inputs kept as a pair with one text per string. The parentheses are needed because
// .* binds more loosely than the .at call.
template <std::size_t string, std::array<std::string, 2> case_inputs::*text>
std::string& of_string_case(well_inputs& in, std::size_t) {
    return (in.cases.*text).at(string);
}

// n is zero-based while the field names count from one: cement1 fields use slurry 0 and cement2
// fields use slurry 1.
template <std::size_t n, std::string slurry::*text>
std::string& of_slurry(well_inputs& in, std::size_t) {
    return in.slurries.at(n).*text;
}

constexpr plausible_range kzp_range{0.0, 100.0};               // %
// Shared by the well fluid, the test fluid of both strings and the packer fluid, so a change here
// moves the limits of all of them.
constexpr plausible_range fluid_density_range{0.5, 3.0};       // g/cm3
constexpr plausible_range cement_density_range{1.0, 2.6};      // g/cm3
constexpr plausible_range weight_range{5.0, 250.0};            // kg/m
constexpr plausible_range yield_strength_range{200.0, 1300.0}; // MPa
// Used for n3 of each string and also for n4 of the triaxial check.
constexpr plausible_range tension_factor_range{1.0, 3.0};
constexpr plausible_range test_pressure_range{0.0, 150.0}; // MPa
constexpr plausible_range gas_density_range{0.05, 0.5};    // g/cm3

// The fields of one string; the file sections differ between the two.
struct string_file_sections {
    // These members are filled by position from the lists in all_entries, so "edit2" becomes the
    // upper string's depth and "edit3" its kzp. All are const char*, so a swapped pair would still
    // compile and tie a field to another field's file section.
    const char* depth;
    const char* kzp;
    const char* collapse;
    const char* burst;
    const char* weight;
    const char* joint_strength;
    const char* body_yield;
    const char* yield_strength;
    const char* tension_factor;
};

// s has to be a template parameter because the accessors need the string index at compile time; it
// also becomes the entry's string, which the label functions read.
template <std::size_t s>
std::vector<input_field_entry> string_entries(const string_fields& f,
                                              const string_file_sections& file) {
    using cs = casing_string;
    using ps = pipe_section;
    // Rows are positional and stop at the plausible range, leaving case_key and when_empty at
    // their null defaults. An empty {} in the range's place means no range. The section top is the
    // one row here without a file section, and field_place therefore names its section even for
    // the lowest one.
    return {
        {f.depth, of_string<s, &cs::depth>, s, false, file.depth, "глубина", "Глуб.", "м", {}},
        {f.kzp, of_string<s, &cs::kzp>, s, false, file.kzp, "КЗП", "КЗП", "%", kzp_range},
        {f.collapse,
         of_section<s, &ps::collapse>,
         s,
         true,
         file.collapse,
         "смятие",
         "Смятие",
         "МПа",
         {}},
        {f.burst, of_section<s, &ps::burst>, s, true, file.burst, "разрыв", "Разрыв", "МПа", {}},
        {f.weight, of_section<s, &ps::weight>, s, true, file.weight, "вес 1 м", "Вес 1 м", "кг/м",
         weight_range},
        {f.joint_strength,
         of_section<s, &ps::joint_strength>,
         s,
         true,
         file.joint_strength,
         "Qстр",
         "Qстр",
         "кН",
         {}},
        {f.body_yield,
         of_section<s, &ps::body_yield>,
         s,
         true,
         file.body_yield,
         "Qт",
         "Qт",
         "кН",
         {}},
        {f.yield_strength, of_section<s, &ps::yield_strength>, s, true, file.yield_strength, "σт",
         "σт", "МПа", yield_strength_range},
        {f.tension_factor, of_string<s, &cs::tension_factor>, s, false, file.tension_factor, "n3",
         "n3", "", tension_factor_range},
        {f.top,
         of_section<s, &ps::top>,
         s,
         true,
         nullptr,
         "глубина верха",
         "Глубина верха",
         "м",
         {}},
    };
}

// The file keys do not follow the order of the rows: cement 2 has its density in "edit15" and its
// top in "edit14". Renumbering them to look regular would attach stored texts to the wrong fields.
std::vector<input_field_entry> all_entries() {
    using f = input_field;
    using w = well_inputs;
    using sl = slurry;
    // Left without a value on purpose: an empty string index marks a field of the whole well, and
    // the label functions then add no string name.
    const std::optional<std::size_t> well;
    std::vector<input_field_entry> entries = {
        {f::bottom_depth,
         of_well<&w::bottom_depth>,
         well,
         false,
         "edit1",
         "Забой",
         "Забой",
         "м",
         {}},
        {f::bop_test_pressure,
         of_well<&w::bop_test_pressure>,
         well,
         false,
         "edit6",
         "P опрессовки ПВО",
         "P опрессовки ПВО",
         "МПа",
         {}},
        {f::fluid_density, of_well<&w::fluid_density>, well, false, "edit9",
         "Плотность жидкости в скважине", "Плотность жидкости", "г/см3", fluid_density_range},
        {f::level_drop_depth,
         of_well<&w::level_drop_depth>,
         well,
         false,
         "edit10",
         "Глубина снижения уровня",
         "Глубина снижения уровня",
         "м",
         {}},
        {f::cement1_density, of_slurry<0, &sl::density>, well, false, "edit11", "Плотность цем. 1",
         "Плотность цем. 1", "г/см3", cement_density_range},
        {f::cement1_top,
         of_slurry<0, &sl::top>,
         well,
         false,
         "edit12",
         "Цемент 1: верх",
         "Верх цем. 1",
         "м",
         {}},
        {f::cement1_length,
         of_slurry<0, &sl::length>,
         well,
         false,
         "edit13",
         "Цемент 1: длина",
         "Длина цем. 1",
         "м",
         {}},
        {f::cement2_density, of_slurry<1, &sl::density>, well, false, "edit15", "Плотность цем. 2",
         "Плотность цем. 2", "г/см3", cement_density_range},
        {f::cement2_top,
         of_slurry<1, &sl::top>,
         well,
         false,
         "edit14",
         "Цемент 2: верх",
         "Верх цем. 2",
         "м",
         {}},
        {f::cement2_length,
         of_slurry<1, &sl::length>,
         well,
         false,
         "edit16",
         "Цемент 2: длина",
         "Длина цем. 2",
         "м",
         {}},
        {f::gauge_row,
         of_well<&w::gauge_row>,
         well,
         false,
         "edit25",
         "Номер строки манометра",
         "Номер строки манометра",
         "",
         {}},
    };
    // The two nine-name lists follow the member order of string_file_sections. The order in which
    // the strings are appended does not matter, since the sort below settles it.
    for (const auto& string :
         {string_entries<upper_string>(fields_of(upper_string),
                                       {"edit2", "edit3", "edit21", "edit22", "edit26", "edit27",
                                        "edit28", "edit29", "edit30"}),
          string_entries<lower_string>(fields_of(lower_string),
                                       {"edit4", "edit5", "edit23", "edit24", "edit31", "edit32",
                                        "edit33", "edit34", "edit35"})})
        entries.insert(entries.end(), string.begin(), string.end());
    using ci = case_inputs;
    const std::optional<std::size_t> upper = upper_string;
    const std::optional<std::size_t> lower = lower_string;
    // These rows have no file section and carry a case_key instead. Their of_section is false, so
    // the missing file section does not send field_place into its section wording.
    const std::vector<input_field_entry> case_entries = {
        {f::upper_test_pressure, of_string_case<upper_string, &ci::test_pressure>, upper, false,
         nullptr, "P опрессовки колонны", "P опрессовки", "МПа", test_pressure_range,
         "test_pressure_upper", "не опрессовывается"},
        {f::upper_test_fluid_density, of_string_case<upper_string, &ci::test_fluid_density>, upper,
         false, nullptr, "плотность жидкости опрессовки", "Плотность жидкости опрессовки", "г/см3",
         fluid_density_range, "test_fluid_density_upper", "жидкость в скважине"},
        {f::lower_test_pressure, of_string_case<lower_string, &ci::test_pressure>, lower, false,
         nullptr, "P опрессовки колонны", "P опрессовки", "МПа", test_pressure_range,
         "test_pressure_lower", "не опрессовывается"},
        {f::lower_test_fluid_density, of_string_case<lower_string, &ci::test_fluid_density>, lower,
         false, nullptr, "плотность жидкости опрессовки", "Плотность жидкости опрессовки", "г/см3",
         fluid_density_range, "test_fluid_density_lower", "жидкость в скважине"},
        {f::gas_density, of_case<&ci::gas_density>, well, false, nullptr, "Плотность газа",
         "Плотность газа", "г/см3", gas_density_range, "gas_density"},
        {f::packer_depth,
         of_case<&ci::packer_depth>,
         well,
         false,
         nullptr,
         "Глубина пакера",
         "Глубина пакера",
         "м",
         {},
         "packer_depth"},
        {f::packer_fluid_density, of_case<&ci::packer_fluid_density>, well, false, nullptr,
         "Плотность надпакерной жидкости", "Плотность надпакерной жидкости", "г/см3",
         fluid_density_range, "packer_fluid_density"},
        {f::loss_depth,
         of_case<&ci::loss_depth>,
         well,
         false,
         nullptr,
         "Глубина зоны поглощения",
         "Глубина зоны поглощения",
         "м",
         {},
         "loss_depth",
         "забой"},
        {f::loss_pressure,
         of_case<&ci::loss_pressure>,
         well,
         false,
         nullptr,
         "Давление в зоне поглощения",
         "Давление в зоне поглощения",
         "МПа",
         {},
         "loss_pressure",
         "пластовое давление"},
        {f::triaxial_factor, of_case<&ci::triaxial_factor>, well, false, nullptr,
         "Запас прочности n4 трехосной проверки", "Запас n4", "", tension_factor_range,
         "triaxial_factor", "1,25"},
    };
    entries.insert(entries.end(), case_entries.begin(), case_entries.end());
    // entry_of needs the row whose id has the value n at index n - 1. With ids 1, 2 and 4 only,
    // field 4 would be looked up at index 3, past the end, and rejected; a new field therefore
    // needs both its enumerator and its row.
    std::sort(entries.begin(), entries.end(),
              [](const input_field_entry& a, const input_field_entry& b) { return a.id < b.id; });
    return entries;
}

// Sections are counted from 0 in the data and from 1 in texts: index 1 is shown as section 2.
std::string section_number(std::size_t section) {
    return format_general(static_cast<double>(section + 1));
}

} // namespace

const std::vector<input_field_entry>& input_field_entries() {
    // Built on the first call and kept until the program ends, so references to its entries, such
    // as those entry_of returns, stay valid. The initialization of a local static is thread-safe.
    static const std::vector<input_field_entry> entries = all_entries();
    return entries;
}

const input_field_entry& entry_of(input_field field) {
    const std::vector<input_field_entry>& entries = input_field_entries();
    // Ids count from 1 and the vector from 0. A zero id would wrap round to the largest
    // std::size_t, which the bounds test below also rejects.
    const auto index = static_cast<std::size_t>(field) - 1;
    // The tests run left to right, so entries[index] is read only after index is known to be in
    // range. Comparing the id catches a gap or a duplicate in the table, which would otherwise
    // return another field's row.
    if (field == input_field::none || index >= entries.size() || entries[index].id != field)
        throw std::logic_error("no text of the inputs is named by this field");
    return entries[index];
}

std::string field_label(input_field field) {
    const input_field_entry& entry = entry_of(field);
    // The leading std::string makes each + a string concatenation and gives both branches the same
    // type.
    return entry.string ? std::string(string_name(*entry.string)) + ": " + entry.name
                        : std::string(entry.name);
}

std::string field_place(input_field field, std::size_t section) {
    const input_field_entry& entry = entry_of(field);
    // For the collapse field, section 0 falls through to "поле «ОК верх: смятие»", while section 1
    // gives "ОК верх, секция 2: смятие". Reading entry.string unchecked relies on each of_section
    // row having a string, as the rows from string_entries do.
    if (entry.of_section && (section > 0 || !entry.file_section))
        return std::string(string_name(*entry.string)) + ", секция " + section_number(section) +
               ": " + entry.name;
    // A field that does not belong to a section ends here whatever section was passed, and the
    // number is ignored.
    return "поле «" + field_label(field) + "»";
}

std::string finding_label(input_field field, std::size_t section) {
    const input_field_entry& entry = entry_of(field);
    // Fields of the whole well return before entry.string is dereferenced below.
    if (!entry.string)
        return entry.finding_name;
    // Any section above 0 is appended without looking at of_section, so pass 0 for a field of the
    // string itself, such as its depth. Section 0 adds no suffix, even for the section top, unlike
    // in field_place.
    return std::string(entry.finding_name) + " " + string_name(*entry.string) +
           (section > 0 ? ", секция " + section_number(section) : std::string());
}

} // namespace calc
