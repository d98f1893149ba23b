#include "cli/folder_load.h"

#include "checks/load_case.h"
#include "io/case_entries.h"
#include "io/chosen_pipe.h"
#include "io/ini_file.h"
#include "io/input_entries.h"
#include "io/passport_entries.h"
#include "io/section_entries.h"
#include "io/settings_folder.h"
#include "io/settings_groups.h"
#include "io/startup_well.h"
#include "io/well_file.h"

#include <utility>

namespace cli {

namespace {

// The catalogue entry a string list selects after the load: the stored index when it addresses
// an entry, else none.
const io::casing_entry* chosen_row(const io::ini_file& inputs, const char* section,
                                   const io::casing_catalogue& catalogue) {
    return io::row_at(catalogue, io::stored_choice(inputs, io::input_entry_of(section),
                                                   static_cast<int>(catalogue.size())));
}

// The notes of reading one file (lengths cut), as one message naming the file.
void add_message(QStringList* messages, const QString& file, const QStringList& notes) {
    if (messages && !notes.isEmpty())
        *messages << io::incomplete_read_message(file, notes);
}

// What standard error says of a well read without its catalogue.
QString foreign_catalogue_message(const QString& startup_catalogue) {
    const QString missing =
        QStringLiteral("Предупреждение: со скважиной не сохранен каталог труб (") +
        io::catalogue_file + QStringLiteral("); ");
    return startup_catalogue.isEmpty()
               ? missing + QStringLiteral("трубы не выбраны")
               : missing +
                     QStringLiteral("трубы выбраны по сохраненным номерам строк из "
                                    "каталога программы ") +
                     startup_catalogue;
}

// A folder that holds no well is told apart from a file that cannot be read.
io::stored_well read_stored_well(const QString& path) {
    if (!io::names_file(path)) {
        if (const QString problem = io::folder_load_problem(path); !problem.isEmpty())
            throw folder_error(problem.toStdString());
    }
    return io::read_well(path);
}

} // namespace

io::drawn_well load_folder(const QString& path, const QString& startup_catalogue,
                           QStringList* messages, io::casing_catalogue* catalogue_used) {
    const io::stored_well stored = read_stored_well(path);
    io::drawn_well doc;
    QStringList catalogue_notes;
    io::casing_catalogue catalogue;
    // A well without a catalogue keeps the one the window started with, and is told so: its
    // stored list positions may name other pipes there.
    if (stored.catalogue.present()) {
        catalogue = io::catalogue_from_ini(stored.catalogue.settings, &catalogue_notes);
        add_message(messages, stored.catalogue.source, catalogue_notes);
    } else {
        doc.own_catalogue = false;
        if (messages)
            *messages << foreign_catalogue_message(startup_catalogue);
        if (!startup_catalogue.isEmpty()) {
            catalogue =
                io::catalogue_from_ini(io::ini_file::read(startup_catalogue), &catalogue_notes);
            add_message(messages, startup_catalogue, catalogue_notes);
        }
    }
    calc::well_inputs& in = doc.inputs;
    in = io::startup_inputs();
    QStringList table_notes;
    io::tables_from_ini(stored.tables.settings, in.gradient_table, in.gauge_table, &table_notes);
    add_message(messages, stored.tables.source, table_notes);

    const io::ini_file& inputs = stored.inputs.settings;
    const auto text = [&inputs](const char* section) {
        return io::stored_text(inputs, io::input_entry_of(section)).toStdString();
    };
    const auto flag = [&inputs](const char* section) {
        return io::stored_flag(inputs, io::input_entry_of(section));
    };
    io::input_texts_from_ini(inputs, catalogue, in);
    doc.default_grad = io::stored_default_gradients(inputs);
    doc.cementing_head_pressure = text("edit7");
    doc.inputs.bop_line_checked = flag("radiobutton1");
    doc.cementing_head_checked = flag("radiobutton2");
    doc.table_file = text("edit8");
    doc.kill_fluid_shown = flag("checkbox2");
    in.gauge_row_checked = flag("checkbox1");
    in.fluid_above_cement = flag("checkbox3");
    in.buoyancy = flag("checkbox4");
    in.tension_reduces_collapse = flag("checkbox5");
    const std::pair<const char*, const char*> lists[] = {{"combobox1", "combobox3"},
                                                         {"combobox2", "combobox4"}};
    for (std::size_t string = 0; string < in.strings.size(); ++string) {
        const auto& [pipe_list, thread_list] = lists[string];
        calc::pipe_section& section = in.strings[string].lowest();
        io::set_chosen_pipe(section, chosen_row(inputs, pipe_list, catalogue));
        section.thread = io::stored_thread(inputs, io::input_entry_of(thread_list), catalogue);
    }
    QStringList section_notes;
    io::sections_from_ini(inputs, catalogue, in, &section_notes);
    add_message(messages, stored.inputs.source, section_notes);
    doc.passport = io::passport_from_ini(inputs);
    in.cases_on = io::cases_from_ini(inputs, checks::optional_case_ids());
    in.cases = io::case_inputs_from_ini(inputs);
    // Atm is item 0; a file without the unit reads as Atm, no unit at all shows MPa.
    doc.mpa = io::stored_unit(inputs) != 0;

    doc.lines = stored.lines.settings;
    if (catalogue_used)
        *catalogue_used = std::move(catalogue);
    return doc;
}

} // namespace cli
