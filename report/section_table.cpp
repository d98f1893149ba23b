/*
 * Turns the sections of one casing string into rows of ready text for the report. The string's
 * layout is worked out once, before the loop, and each section then looks up its top and bottom
 * there by its own index. Typed values pass through as text, while the computed cells start as a
 * dash and are replaced only when their inputs are present.
 */
#include "report/section_table.h"

#include "calc/axial.h"
#include "calc/number_format.h"
#include "calc/string_sections.h"

#include <optional>

namespace report {

// The order is that of the cells pushed in section_rows, so a column added or moved here needs the
// same change there.
const std::array<const char*, 11> section_headings = {
    "Секция",      "Интервал, м", "Труба",    "Длина, м", "Вес 1 м, кг/м", "Вес в воздухе, кН",
    "Смятие, МПа", "Разрыв, МПа", "Qстр, кН", "Qт, кН",   "σт, МПа"};

namespace {

const char* none = "—";

std::string typed(const std::string& text) {
    return text.empty() ? none : text;
}

} // namespace

std::vector<std::vector<std::string>> section_rows(const calc::well_inputs& in,
                                                   std::size_t string) {
    const calc::casing_string& pipes = in.strings.at(string);
    std::vector<std::vector<std::string>> rows;
    if (pipes.sections.size() < 2)
        return rows;
    std::optional<calc::section_layout> layout;
    if (!pipes.depth.empty())
        layout = calc::layout_of(in, string);
    for (std::size_t k = 0; k < pipes.sections.size(); ++k) {
        const calc::pipe_section& pipe = pipes.sections[k];
        std::string interval = none;
        std::string length = none;
        std::string in_air = none;
        if (layout) {
            // The highest section's top is the wellhead, 0 in the layout.
            const double top = layout->tops[k];
            const double bottom = layout->bottom(k);
            interval = calc::format_general(top) + "–" + calc::format_general(bottom);
            length = calc::format_general(bottom - top);
            // The weight is converted only here, so a blank one leaves the dash instead of being
            // read as a number. For example, 43,16 kg/m over 3000 − 1200,5 = 1799,5 m gives
            // 761,9076 kN.
            if (!pipe.weight.empty())
                in_air = calc::format_fixed(calc::weight_in_air(
                    calc::read_input(in, calc::fields_of(string).weight, k), bottom - top));
        }
        rows.push_back({calc::format_general(static_cast<double>(k + 1)), interval,
                        pipe.pipe.value_or("не выбрана"), length, typed(pipe.weight), in_air,
                        typed(pipe.collapse), typed(pipe.burst), typed(pipe.joint_strength),
                        typed(pipe.body_yield), typed(pipe.yield_strength)});
    }
    return rows;
}

} // namespace report
