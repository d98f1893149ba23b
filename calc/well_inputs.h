#pragma once

#include "calc/input_number.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace calc {

// The cell texts of one string grid, row 0 holding the headings.
struct grid_texts {
    std::vector<std::vector<std::string>> rows;

    int row_count() const { return static_cast<int>(rows.size()); }

    // A cell outside the grid reads as empty, as an unused grid cell does.
    const std::string& cell(int col, int row) const;
    void set_cell(int col, int row, std::string text);
};

// Columns shared by both tables: the interval's top and bottom depth.
constexpr int col_zmin = 1;
constexpr int col_zmax = 2;
// Gradient table: the formation, fracture and overburden gradients, each followed by its
// derived pressure.
constexpr int col_formation_grad = 3;
constexpr int col_fracture_grad = 5;
constexpr int col_overburden_grad = 7;
// Gauge table: the pressure gradient and the wellhead gauge reading, each derived from the
// other.
constexpr int col_gauge_gradient = 3;
constexpr int col_gauge_reading = 6;

// One pipe of a casing string, from its top down to the top of the section below it, or to the
// string depth for the lowest section.
struct pipe_section {
    // Depth of the section's top, m. The highest section reaches up to the wellhead, and its
    // top is not read.
    std::string top;
    // Catalogue label of the chosen pipe (ComboBox1, ComboBox2); none when no pipe is chosen.
    std::optional<std::string> pipe;
    // Outer diameter and wall of the chosen pipe as its catalogue row gives them, mm.
    std::string diameter;
    std::string wall;
    std::string collapse;       // Edit21 / Edit23, MPa
    std::string burst;          // Edit22 / Edit24, MPa
    std::string weight;         // Edit26 / Edit31, kg/m with couplings
    std::optional<int> thread;  // ComboBox3 / ComboBox4: the joint's thread_kind
    std::string joint_strength; // Edit27 / Edit32, kN
    std::string body_yield;     // Edit28 / Edit33, kN
    std::string yield_strength; // Edit29 / Edit34, MPa
    // The strength limits the chosen pipe's catalogue row gives, which the typed ones are held
    // against; none when no pipe is chosen or the catalogue in use does not list it. With them
    // the yield strength the row gives (empty for none): the typed limits are held against the
    // ratings it gives the pipe too, whatever yield strength the tension check is given.
    struct listed_strengths {
        std::string collapse;
        std::string burst;
        std::string yield_strength;
    };
    std::optional<listed_strengths> listed;
};

// A catalogue pipe as a section choosing its row (with one thread) gets it, and the row's
// position in the catalogue.
struct catalogue_pipe {
    std::size_t row = 0;
    pipe_section section;
};

// The threads a joint strength is given for, in the order of the thread lists.
enum class thread_kind { short_round, long_round, buttress };
// Their names as the thread lists show them.
constexpr std::array<const char*, 3> thread_names = {"короткая", "удлиненная", "трапецеидальная"};

// The most sections the program's design may give a string: the design dialog's limit, which
// the command line and a stored design keep to as well.
constexpr std::size_t max_design_sections = 10;

// The parameters of the program's design of a string's sections, with their defaults.
struct design_choice {
    std::string diameter;     // mm, as the catalogue writes it
    std::vector<int> threads; // thread_kind indices allowed, all when empty
    double min_section = 200; // m, the shortest section
    std::size_t max_sections = 4;
    double step = 10; // m, section tops lie on multiples of it
    // The rules of a design office: every check keeps this extra share over its required factor
    // (load ≤ allowed ÷ (1 + margin/100)); a catalogue row stands in at most one section; each
    // section beyond the first costs as much as this weight of string.
    double margin = 0; // %
    bool no_returns = true;
    double crossover_cost = 0; // kN
};

struct casing_string {
    std::string depth;          // Edit2 / Edit4, m
    std::string kzp;            // Edit3 / Edit5, %
    std::string tension_factor; // n3, Edit30 / Edit35
    // Lowest first, numbered from the shoe upward; never empty. The lowest section reaches down
    // to the string depth.
    std::vector<pipe_section> sections = std::vector<pipe_section>(1);
    // Set while the sections are those the program's design chose; none once entered by hand.
    std::optional<design_choice> designed;

    pipe_section& lowest() { return sections.front(); }
    const pipe_section& lowest() const { return sections.front(); }
};

// A cement slurry behind the lower string: its density and the interval it fills.
struct slurry {
    std::string density; // g/cm3
    std::string top;     // m
    std::string length;  // m
};

// The inputs of the load cases a well may switch on; each is empty until given.
struct case_inputs {
    // The pressure test of each string (upper, lower): the pressure at the wellhead, MPa (empty:
    // the string is not tested), and the test fluid's density, g/cm3 (empty: the well's fluid).
    std::array<std::string, 2> test_pressure;
    std::array<std::string, 2> test_fluid_density;
    std::string gas_density;          // ρг of the gas-filled string and the tubing leak, g/cm3
    std::string packer_depth;         // Zпк, m
    std::string packer_fluid_density; // ρпж, g/cm3
    std::string loss_depth;           // Zп, m (empty: the bottomhole)
    std::string loss_pressure;        // Pп, MPa (empty: the formation pressure at Zп)
    std::string triaxial_factor;      // n4 of the triaxial check (empty: 1,25)

    bool operator==(const case_inputs& other) const;
    bool operator!=(const case_inputs& other) const { return !(*this == other); }
};

// The texts one calculation reads, exactly as the user left them in the window.
// Each text is converted only at the moment a step needs it.
struct well_inputs {
    std::string bottom_depth; // Edit1, m
    // The upper and the lower string.
    std::array<casing_string, 2> strings;
    std::string bop_test_pressure; // Edit6, MPa
    // "Учитывать в расчете" beside the BOP test pressure.
    bool bop_line_checked = false;
    std::string fluid_density;    // Edit9, g/cm3
    std::string level_drop_depth; // Edit10, m
    // The first slurry (Edit11 density, Edit12 top, Edit13 length) and the second one (Edit15,
    // Edit14, Edit16).
    std::vector<slurry> slurries = std::vector<slurry>(2);
    std::string gauge_row; // Edit25, row number of the gauge table
    // CheckBox1 "Учитывать в расчете строку №:": unticked, no gauge row takes part and
    // gauge_row is not read.
    bool gauge_row_checked = true;
    // CheckBox3: the annulus holds the well's fluid wherever no slurry stands.
    bool fluid_above_cement = false;
    // CheckBox4 "Учитывать плавучесть": the axial force counts the fluid pressure on the
    // pipe's end at the shoe.
    bool buoyancy = false;
    // CheckBox5 "Снижение прочности на смятие от растяжения".
    bool tension_reduces_collapse = false;
    // The identifiers of the load cases the well checks besides those every well checks.
    std::vector<std::string> cases_on;
    case_inputs cases;

    grid_texts gradient_table; // StringGrid1
    grid_texts gauge_table;    // StringGrid2

    casing_string& upper() { return strings[0]; }
    const casing_string& upper() const { return strings[0]; }
    casing_string& lower() { return strings[1]; }
    const casing_string& lower() const { return strings[1]; }
};

// The text of a field of the window's inputs.
std::string& text_of(well_inputs& in, input_field field);
const std::string& text_of(const well_inputs& in, input_field field);
// The text of a pipe field (or the top) of the given section of its string, 0 the lowest; any
// other field only with section 0.
std::string& text_of(well_inputs& in, input_field field, std::size_t section);
const std::string& text_of(const well_inputs& in, input_field field, std::size_t section);

// The string (0 the upper) a pipe field or a section's top belongs to; none for another field.
std::optional<std::size_t> string_of_pipe_field(input_field field);

// input_number of one field of the inputs; a conversion error then names the field.
double read_input(const well_inputs& in, input_field field);
// The same for a field of the given section; a conversion error names the section too.
double read_input(const well_inputs& in, input_field field, std::size_t section);
// The same for the text of that field taken straight from the window, before the inputs are
// gathered.
double read_input_text(const std::string& text, input_field field);
// input_whole_number of one field of the inputs; a conversion error then names the field.
int read_whole_input(const well_inputs& in, input_field field);
// input_number of one cell of a grid holding the given table of the inputs (the inputs' own,
// or a copy being recalculated); a conversion error then names the table, row and column.
// Every reader of a table cell that reports a bad text goes through here.
double read_cell(const grid_texts& grid, input_table table, int col, int row);

// The last data row with a cell in columns 1 … last_col that is not blank by the given rule,
// 0 for none: the rows a table is written or exported up to, gaps before it included.
int last_filled_row(const grid_texts& grid, int last_col, bool (*blank)(const std::string&));

} // namespace calc
