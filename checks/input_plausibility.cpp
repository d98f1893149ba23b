#include "checks/input_plausibility.h"

#include "calc/base_profile.h"
#include "calc/input_fields.h"
#include "calc/input_number.h"
#include "calc/number_format.h"
#include "calc/pipe_ratings.h"
#include "calc/string_sections.h"

#include <optional>
#include <utility>

namespace checks {
namespace {

using field_member = calc::input_field;
using table_member = calc::input_table;

constexpr double min_gradient = 0.005;
constexpr double max_gradient = 0.03;
// Below this a КЗП is most likely a factor typed where per cent are meant.
constexpr double min_kzp = 50.0;
// A joint stronger than this share of the pipe body: the joint strength is likely of another
// pipe or thread, as a joint does not outlast the body it joins by more.
constexpr double max_joint_share = 1.2;

constexpr int gradient_cols[] = {calc::col_formation_grad, calc::col_fracture_grad,
                                 calc::col_overburden_grad};

// A text the user gave as a number; an empty text is no value, and one that is not a number
// is the run's to report.
using calc::given_number;

std::string number(double value) {
    return calc::format_general(value);
}

struct labelled_field {
    field_member member;
    std::string label;
};

// A field as the findings name it.
labelled_field labelled(field_member member, std::size_t section = 0) {
    return {member, calc::finding_label(member, section)};
}

struct findings {
    const calc::well_inputs& in;
    std::vector<input_finding> list;
    // The section a pipe field is read from and marked in, 0 the lowest.
    std::size_t section = 0;

    std::optional<double> value(field_member member) const {
        return given_number(calc::text_of(in, member, section));
    }

    void add_field(field_member member, std::string text) {
        list.push_back({input_place{member, nullptr, 0, 0, section}, std::move(text)});
    }
    void add_cell(table_member table, int col, int row, std::string text) {
        list.push_back({input_place{calc::input_field::none, table, col, row}, std::move(text)});
    }

    void not_negative(field_member member) {
        const auto v = value(member);
        if (v && *v < 0)
            add_field(member, calc::finding_label(member, section) + " " + number(*v) + " " +
                                  calc::entry_of(member).unit + " меньше нуля");
    }
    // A value outside the field's plausible range; a unit of none (a factor) is left out of the
    // text.
    void within(field_member member) {
        const calc::input_field_entry& entry = calc::entry_of(member);
        const auto v = value(member);
        const std::string unit = entry.unit;
        const std::string after = unit.empty() ? std::string() : " " + unit;
        const double low = entry.plausible->low;
        const double high = entry.plausible->high;
        if (v && (*v < low || *v > high))
            add_field(member, calc::finding_label(member, section) + " " + number(*v) + after +
                                  " вне пределов от " + number(low) + " до " + number(high) +
                                  after);
    }
    // A depth that is negative or below the bottomhole, marked on the given field.
    void depth_in_well(const labelled_field& f, std::optional<double> depth, field_member marked) {
        if (!depth)
            return;
        const std::optional<double> bottom = value(calc::input_field::bottom_depth);
        if (*depth < 0)
            add_field(marked, f.label + " " + number(*depth) + " м меньше нуля");
        else if (bottom && *bottom >= 0 && *depth > *bottom)
            add_field(marked, f.label + " " + number(*depth) + " м больше глубины забоя " +
                                  number(*bottom) + " м");
    }
};

struct table_row {
    int row;
    double zmin;
    double zmax;
};

// The data rows whose Zmin and Zmax are both numbers; a row upside down is a finding.
std::vector<table_row> depth_rows(findings& out, table_member table, const char* name) {
    const calc::grid_texts& grid = out.in.*table;
    std::vector<table_row> rows;
    for (int row = 1; row < grid.row_count(); ++row) {
        const auto zmin = given_number(grid.cell(calc::col_zmin, row));
        const auto zmax = given_number(grid.cell(calc::col_zmax, row));
        if (!zmin || !zmax)
            continue;
        if (*zmin > *zmax)
            out.add_cell(table, calc::col_zmin, row,
                         std::string(name) + ", строка " + std::to_string(row) + ": Zmin " +
                             number(*zmin) + " м больше Zmax " + number(*zmax) + " м");
        else
            rows.push_back({row, *zmin, *zmax});
    }
    return rows;
}

void check_gradient_table(findings& out) {
    constexpr table_member table = &calc::well_inputs::gradient_table;
    const char* name = "Таблица градиентов";
    const std::vector<table_row> rows = depth_rows(out, table, name);
    // The lookup takes the first row holding a depth, so a later row that overlaps it is
    // partly ignored.
    for (std::size_t later = 0; later < rows.size(); ++later) {
        for (std::size_t first = 0; first < later; ++first) {
            const table_row& a = rows[first];
            const table_row& b = rows[later];
            if (b.zmin < a.zmax && a.zmin < b.zmax)
                out.add_cell(table, calc::col_zmin, b.row,
                             std::string(name) + ": строки " + std::to_string(a.row) + " и " +
                                 std::to_string(b.row) + " перекрываются (" + number(a.zmin) + "–" +
                                 number(a.zmax) + " м и " + number(b.zmin) + "–" + number(b.zmax) +
                                 " м), действует строка " + std::to_string(a.row));
        }
    }
    const calc::grid_texts& grid = out.in.*table;
    for (int row = 1; row < grid.row_count(); ++row) {
        for (const int col : gradient_cols) {
            const auto gradient = given_number(grid.cell(col, row));
            if (gradient && (*gradient < min_gradient || *gradient > max_gradient))
                out.add_cell(table, col, row,
                             std::string(name) + ", строка " + std::to_string(row) + ": " +
                                 grid.cell(col, 0) + " " + number(*gradient) +
                                 " МПа/м вне пределов от " + number(min_gradient) + " до " +
                                 number(max_gradient) + " МПа/м");
        }
    }
}

// A cell every reader of the table stops at: neither blank nor a number.
void check_cells_are_numbers(findings& out, table_member table, const char* name) {
    const calc::grid_texts& grid = out.in.*table;
    for (int row = 1; row < grid.row_count(); ++row) {
        const int cols = static_cast<int>(grid.rows[static_cast<std::size_t>(row)].size());
        for (int col = 1; col < cols; ++col) {
            const std::string& text = grid.cell(col, row);
            if (calc::is_blank_cell(text) || given_number(text))
                continue;
            const std::string& heading = grid.cell(col, 0);
            out.add_cell(table, col, row,
                         std::string(name) + ", строка " + std::to_string(row) + ": " +
                             (heading.empty() ? "столбец " + std::to_string(col) : heading) + " «" +
                             text + "» — не число");
        }
    }
}

// The cell that gives the formation pressure at a depth: the gradient of the gauge row in use
// where that row holds the depth, else the first gradient row holding it with a formation
// gradient; the default gradient has no cell, so the bottomhole field stands for it.
input_place formation_source(const calc::well_inputs& in, double depth) {
    using w = calc::well_inputs;
    const auto holds = [depth](const calc::grid_texts& grid, int row) {
        const auto zmin = given_number(grid.cell(calc::col_zmin, row));
        const auto zmax = given_number(grid.cell(calc::col_zmax, row));
        return zmin && zmax && *zmin <= depth && depth <= *zmax;
    };
    const int gauge_row = calc::gauge_row_in_use(in);
    if (gauge_row > 0 && holds(in.gauge_table, gauge_row))
        return {calc::input_field::none, &w::gauge_table, calc::col_gauge_gradient, gauge_row};
    for (int row = 1; row < in.gradient_table.row_count(); ++row) {
        if (holds(in.gradient_table, row) &&
            !calc::is_blank_cell(in.gradient_table.cell(calc::col_formation_grad, row)))
            return {calc::input_field::none, &w::gradient_table, calc::col_formation_grad, row};
    }
    return {field_member::bottom_depth, nullptr, 0, 0};
}

// A formation pressure above the fracture pressure would fracture the rock it is held in:
// the depth where it is highest above it, on the profile the run would draw.
void check_formation_below_fracture(findings& out, const std::array<double, 3>& default_grad) {
    if (!out.value(calc::input_field::bottom_depth))
        return;
    calc::calc_state state;
    state.default_grad = default_grad;
    try {
        calc::calc_base_profile(out.in, state);
    } catch (const calc::calc_error&) {
        return; // the run says what stops it
    }
    const std::vector<double>& formation = state.base_mas[calc::base_formation];
    const std::vector<double>& fracture = state.base_mas[calc::base_fracture];
    constexpr double tolerance = 1e-6; // MPa, below any pressure shown
    std::optional<std::size_t> worst;
    for (std::size_t i = 0; i < formation.size(); ++i) {
        const double excess = formation[i] - fracture[i];
        if (excess > tolerance && (!worst || excess > formation[*worst] - fracture[*worst]))
            worst = i;
    }
    if (!worst)
        return;
    const double depth = state.depth_mas[*worst];
    out.list.push_back({formation_source(out.in, depth),
                        "Пластовое давление " + calc::format_general(formation[*worst], 8) +
                            " МПа больше давления ГРП " +
                            calc::format_general(fracture[*worst], 8) + " МПа на глубине " +
                            number(depth) + " м"});
}

// A strength field that is not the chosen pipe's: the list then names one pipe and the
// check uses another; or one that departs from what the chosen pipe's diameter, wall and
// yield strength give, as a value typed for another pipe or grade does. Every section of both
// strings; the lowest one's are the window's fields.
void check_pipe_strengths(findings& out) {
    for (std::size_t string = 0; string < out.in.strings.size(); ++string) {
        const calc::string_fields& f = calc::fields_of(string);
        const std::vector<calc::pipe_section>& sections = out.in.strings[string].sections;
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const calc::pipe_section& section = sections[k];
            out.section = k;
            // The pipe's own yield strength: the field's may be lowered for the tension check.
            const std::optional<calc::pipe_ratings> ratings =
                section.listed ? calc::typed_pipe_ratings(section.diameter, section.wall,
                                                          section.listed->yield_strength)
                               : std::nullopt;
            const struct {
                labelled_field field;
                calc::rating rating;
                std::string calc::pipe_section::listed_strengths::*listed;
            } strengths[] = {{labelled(f.collapse, k), calc::rating::collapse,
                              &calc::pipe_section::listed_strengths::collapse},
                             {labelled(f.burst, k), calc::rating::burst,
                              &calc::pipe_section::listed_strengths::burst}};
            for (const auto& [field, rating, listed] : strengths) {
                const auto typed = out.value(field.member);
                if (!typed)
                    continue;
                const auto catalogue =
                    section.listed ? given_number((*section.listed).*listed) : std::nullopt;
                if (catalogue && *typed != *catalogue)
                    out.add_field(field.member, field.label + " " + number(*typed) +
                                                    " МПа не совпадает со значением " +
                                                    number(*catalogue) + " МПа выбранной трубы " +
                                                    section.pipe.value_or(std::string()));
                if (!ratings)
                    continue;
                const double computed = ratings->of(rating);
                // The texts are numbers, or there would be no ratings.
                const auto shown = [](const std::string& text) {
                    return number(*given_number(text));
                };
                if (calc::departs_from_rating(*typed, computed))
                    out.add_field(field.member,
                                  field.label + " " + number(*typed) +
                                      " МПа отличается более чем на " +
                                      number(calc::rating_tolerance * 100) + " % от расчетного " +
                                      calc::rating_text(rating, computed) + " МПа по D " +
                                      shown(section.diameter) + " мм, t " + shown(section.wall) +
                                      " мм и σт " + shown(section.listed->yield_strength) + " МПа");
            }
        }
    }
    out.section = 0;
}

void check_joint_strength(findings& out, const labelled_field& joint_strength,
                          field_member body_yield) {
    const auto joint = out.value(joint_strength.member);
    const auto body = out.value(body_yield);
    // Relative to the limit: 1,2 × Qт typed as its decimal stays in range despite rounding.
    constexpr double tolerance = 1e-12;
    if (joint && body && *joint > max_joint_share * *body * (1 + tolerance))
        out.add_field(joint_strength.member, joint_strength.label + " " + number(*joint) +
                                                 " кН больше " + number(max_joint_share) +
                                                 " × Qт " + number(*body) + " кН");
}

void check_tension_inputs(findings& out, const calc::string_fields& f) {
    out.within(f.weight);
    out.within(f.yield_strength);
    out.within(f.tension_factor);
    check_joint_strength(out, labelled(f.joint_strength), f.body_yield);
}

// The sections of a string above its lowest one, whose fields the window does not show, by the
// rules of the lowest one's.
void check_further_sections(findings& out) {
    for (std::size_t string = 0; string < out.in.strings.size(); ++string) {
        const calc::string_fields& f = calc::fields_of(string);
        for (std::size_t k = 1; k < out.in.strings[string].sections.size(); ++k) {
            out.section = k;
            out.not_negative(f.collapse);
            out.not_negative(f.burst);
            out.within(f.weight);
            out.within(f.yield_strength);
            check_joint_strength(out, labelled(f.joint_strength, k), f.body_yield);
        }
    }
    out.section = 0;
}

} // namespace

std::vector<input_finding> check_plausibility(const calc::well_inputs& in,
                                              const plausibility_context& context) {
    using w = calc::well_inputs;
    findings out{in, {}};

    out.not_negative(field_member::bottom_depth);
    for (const field_member depth :
         {field_member::upper_depth, field_member::lower_depth, field_member::level_drop_depth,
          field_member::cement1_top, field_member::cement2_top, field_member::packer_depth,
          field_member::loss_depth})
        out.depth_in_well(labelled(depth), out.value(depth), depth);

    const struct {
        field_member length;
        field_member top;
        const char* bottom_label;
    } slurries[] = {{field_member::cement1_length, field_member::cement1_top, "Низ цем. 1"},
                    {field_member::cement2_length, field_member::cement2_top, "Низ цем. 2"}};
    for (const auto& slurry : slurries) {
        out.not_negative(slurry.length);
        const auto top = out.value(slurry.top);
        const auto length = out.value(slurry.length);
        const auto bottom = out.value(field_member::bottom_depth);
        // A top already below the bottomhole has said so; its bottom adds nothing.
        const bool top_in_well = top && *top >= 0 && !(bottom && *top > *bottom);
        if (top_in_well && length && *length >= 0)
            out.depth_in_well({slurry.length, slurry.bottom_label}, *top + *length, slurry.length);
    }

    // The fields of the whole well with a plausible range, and those of the load cases; the
    // other fields of a string are checked with its other inputs below.
    for (const calc::input_field_entry& entry : calc::input_field_entries()) {
        if (entry.plausible && (!entry.string || entry.case_key))
            out.within(entry.id);
    }
    for (const field_member pressure :
         {field_member::bop_test_pressure, field_member::upper_collapse, field_member::upper_burst,
          field_member::lower_collapse, field_member::lower_burst})
        out.not_negative(pressure);
    for (const labelled_field& kzp :
         {labelled(field_member::upper_kzp), labelled(field_member::lower_kzp)}) {
        out.within(kzp.member);
        const auto v = out.value(kzp.member);
        if (v == 0.0)
            out.add_field(kzp.member, kzp.label + " 0 %: с учетом КЗП у колонны нет прочности");
        else if (v && *v > 0.0 && *v < min_kzp)
            out.add_field(kzp.member, kzp.label + " " + number(*v) +
                                          " %: КЗП задается в процентах: " + number(*v * 100.0) +
                                          ", а не " + number(*v));
    }
    // Stored list positions of another catalogue choose other pipes: the findings below then
    // name the strengths that are not theirs.
    if (!context.own_catalogue)
        out.list.push_back({input_place{},
                            "Каталог труб не сохранен со скважиной: трубы выбраны по сохраненным "
                            "номерам строк из каталога программы и могут быть не теми, с "
                            "которыми скважина сохранялась"});
    check_pipe_strengths(out);
    for (const std::size_t string : {calc::upper_string, calc::lower_string})
        check_tension_inputs(out, calc::fields_of(string));
    check_further_sections(out);

    const auto upper = out.value(field_member::upper_depth);
    const auto lower = out.value(field_member::lower_depth);
    if (upper && lower && *lower < *upper)
        out.add_field(field_member::lower_depth,
                      calc::finding_label(field_member::lower_depth) + " " + number(*lower) +
                          " м меньше глубины ОК верх " + number(*upper) + " м");

    check_gradient_table(out);
    depth_rows(out, &w::gauge_table, "Таблица манометра");
    check_cells_are_numbers(out, &w::gradient_table, "Таблица градиентов");
    check_cells_are_numbers(out, &w::gauge_table, "Таблица манометра");
    check_formation_below_fracture(out, context.default_grad);
    return std::move(out.list);
}

std::vector<input_finding> check_plausibility(const calc::well& well) {
    return check_plausibility(well.inputs, {well.default_grad, well.own_catalogue});
}

std::vector<std::string> plausibility_lines(const calc::well& well) {
    std::vector<std::string> lines;
    for (const input_finding& finding : check_plausibility(well))
        lines.push_back(finding.text);
    return lines;
}

} // namespace checks
