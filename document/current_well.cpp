/*
 * Builds the well that is calculated from the parts the document keeps separately. The input texts
 * are first gathered into the calculation's inputs, by position for the text fields and by section
 * name for lists and checks; then the values kept beside the inputs are added. The parts are only
 * read, and the result is a new well on each call.
 */
#include "document/current_well.h"

#include "io/chosen_pipe.h"
#include "io/input_entries.h"

#include <optional>
#include <string>

namespace document {

namespace {

// Each string's pipe list and thread list.
constexpr const char* pipe_lists[][2] = {{"combobox1", "combobox3"}, {"combobox2", "combobox4"}};

calc::well_inputs gathered_inputs(const well_parts& parts) {
    const input_texts& texts = parts.inputs;
    calc::well_inputs in;
    const std::vector<io::input_entry>& entries = io::input_entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The texts follow the order of the entries, so one index serves both.
        if (entries[i].field != calc::input_field::none)
            calc::text_of(in, entries[i].field) = texts.texts[i];
    }
    for (std::size_t string = 0; string < in.strings.size(); ++string) {
        calc::pipe_section& section = in.strings[string].lowest();
        io::set_chosen_pipe(section,
                            io::row_at(parts.catalogue, texts.choice(pipe_lists[string][0])));
        const int thread = texts.choice(pipe_lists[string][1]);
        // Index 0 is a real thread; only a negative one means that none is chosen.
        section.thread = thread >= 0 ? std::optional<int>(thread) : std::nullopt;
        // The further sections above the lowest one of the inputs.
        const string_layout& layout = parts.strings[string];
        std::vector<calc::pipe_section> sections = layout.sections;
        // The layout's first section is the lowest one and supplies only its top; pipe and thread
        // come from the inputs. The top must be read before that section is overwritten, so the
        // layout needs at least one section.
        section.top = sections.front().top;
        sections.front() = std::move(section);
        in.strings[string].sections = std::move(sections);
        in.strings[string].designed = layout.design;
    }
    in.bop_line_checked = texts.checked("radiobutton1");
    in.gauge_row_checked = texts.checked("checkbox1");
    in.fluid_above_cement = texts.checked("checkbox3");
    in.buoyancy = texts.checked("checkbox4");
    in.tension_reduces_collapse = texts.checked("checkbox5");
    in.cases_on = parts.cases_on;
    in.cases = parts.case_inputs;
    in.gradient_table = parts.tables.gradients;
    in.gauge_table = parts.tables.gauges;
    return in;
}

} // namespace

calc::well current_well(const well_parts& parts) {
    calc::well well;
    well.inputs = gathered_inputs(parts);
    well.default_grad = parts.default_gradients;
    well.mpa = parts.unit != 0;
    well.cementing_head_pressure = parts.inputs.of("edit7");
    well.cementing_head_checked = parts.inputs.checked("radiobutton2");
    well.kill_fluid_shown = parts.inputs.checked("checkbox2");
    well.table_file = parts.inputs.of("edit8");
    well.passport = parts.passport;
    return well;
}

} // namespace document
