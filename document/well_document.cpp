/*
 * Turns each edit of the well into a step holding only the parts that differ, applies it, and
 * decides where it is kept. The setters build a step with new_step() and hand it to done(), which
 * drops it when empty, keeps it off the history during a load, joins it to the gathered step, or
 * pushes it. The counters loading_ and gathering_, raised and lowered by one_step objects, steer
 * that choice. Whole wells go the same way through step_to(), and a new catalogue also moves the
 * lists' choices and the sections' pipes.
 */
#include "document/well_document.h"

#include "document/table_changes.h"
#include "io/chosen_pipe.h"
#include "io/input_entries.h"

#include <algorithm>
#include <string>
#include <utility>

namespace document {

namespace {

// Adds the change of one part to the step when the part would differ.
template <typename T> void change_if_other(well_step& step, T& held, T& next, part what) {
    // A differing `next` is moved from, so a caller must not read it afterwards.
    if (!same(held, next))
        step.change(held, std::move(next), what);
}

// Works on its own copy of the strings. The loop starts at 1 because the lowest section's pipe is
// chosen in the inputs, and the top is carried over because the section is otherwise rebuilt from
// the catalogue row: top "0" with a pipe now listed at collapse "31" becomes "0" and "31".
std::array<string_layout, 2> rechosen(std::array<string_layout, 2> strings,
                                      const io::casing_catalogue& catalogue) {
    for (string_layout& string : strings) {
        string.design.reset();
        for (std::size_t k = 1; k < string.sections.size(); ++k) {
            calc::pipe_section chosen =
                io::pipe_from_row(io::row_labelled(catalogue, string.sections[k].pipe));
            chosen.top = string.sections[k].top;
            string.sections[k] = std::move(chosen);
        }
    }
    return strings;
}

// The place in `after` of the pipe chosen at `chosen` in `before`: the same place while it
// holds the same label, else the first of that label; none when the pipe is gone.
int rechosen_place(int chosen, const io::casing_catalogue& before,
                   const io::casing_catalogue& after) {
    const io::casing_entry* was = io::row_at(before, chosen);
    if (!was)
        return -1;
    const std::string& label = (*was)[io::casing_entry::label];
    // The same place is tried first so that, where a label occurs twice, a choice of the second
    // one does not jump to the first.
    const io::casing_entry* same_place = io::row_at(after, chosen);
    if (same_place && (*same_place)[io::casing_entry::label] == label)
        return chosen;
    const io::casing_entry* found = io::row_labelled(after, label);
    // The found row lies inside `after`, so its distance from the start is its index.
    return found ? static_cast<int>(found - after.data()) : -1;
}

} // namespace

well_document::well_document(QObject* parent) : QObject(parent) {}

// Only the outermost gathering object creates the step; nested ones just raise the count, and
// their changes join it.
well_document::one_step::one_step(well_document& document, bool is_step)
    : document_(document), is_step_(is_step) {
    if (!is_step_)
        ++document_.loading_;
    else if (document_.gathering_++ == 0)
        document_.gathered_ = document_.new_step();
}

well_document::one_step::~one_step() {
    if (!is_step_) {
        --document_.loading_;
        return;
    }
    if (--document_.gathering_ > 0)
        return;
    std::unique_ptr<well_step> step = std::move(document_.gathered_);
    // release() hands the step to the undo stack, which owns its commands.
    if (!step->changes_nothing())
        document_.history_.push(step.release());
}

bool well_document::done(std::unique_ptr<well_step> step) {
    if (step->changes_nothing())
        return false;
    // Applied here because a loaded or gathered change is not pushed on its own.
    // QUndoStack::push() also calls redo(), so a pushed step gets that call after its changes are
    // already in place.
    step->apply();
    // Loading is tested before gathering, so a unit switched while a step is gathered stays out of
    // that step.
    if (loading_ > 0)
        return true;
    if (gathering_ > 0)
        gathered_->join(*step);
    else
        history_.push(step.release());
    return true;
}

bool well_document::set_input(std::size_t input, std::string text) {
    std::unique_ptr<well_step> step = new_step();
    change_if_other(*step, parts_.inputs.texts.at(input), text, part::inputs);
    return done(std::move(step));
}

bool well_document::set_table(input_table table, const calc::grid_texts& texts) {
    // The rows both tables have come first, and what the held one has beyond them is taken out:
    // from 4 rows to 2, `shorter` is 2 and 2 are taken; from 4 to 6, it is 4 and none are.
    const int shorter = std::min((parts_.tables.*table).row_count(), texts.row_count());
    return change_table(table, texts, shorter, (parts_.tables.*table).row_count() - shorter);
}

bool well_document::insert_row(input_table table, int row) {
    calc::grid_texts next = parts_.tables.*table;
    // Keeps the headings at row 0 in place and refuses the index just past the end, so this cannot
    // append. Past this check the table has a headings row, whose width the new row takes.
    if (row < 1 || row >= next.row_count())
        return false;
    next.rows.insert(next.rows.begin() + row, std::vector<std::string>(next.rows.front().size()));
    number_rows_from(next, row);
    return change_table(table, next, row, 0);
}

bool well_document::remove_row(input_table table, int row) {
    calc::grid_texts next = parts_.tables.*table;
    if (row < 1 || row >= next.row_count())
        return false;
    next.rows.erase(next.rows.begin() + row);
    number_rows_from(next, row);
    return change_table(table, next, row, 1);
}

bool well_document::change_table(input_table table, const calc::grid_texts& next, int at,
                                 int taken) {
    std::unique_ptr<well_step> step = new_step();
    // The namespace is spelled out because the member of the same name would otherwise be found
    // instead of the free function.
    document::change_table(*step, part_of(table), parts_.tables.*table, next, at, taken);
    return done(std::move(step));
}

template <typename T> bool well_document::change(T& held, T& next, part what) {
    std::unique_ptr<well_step> step = new_step();
    change_if_other(*step, held, next, what);
    return done(std::move(step));
}

bool well_document::set_strings(std::array<string_layout, 2> strings) {
    return change(parts_.strings, strings, part::strings);
}

bool well_document::set_passport(calc::well_passport passport) {
    return change(parts_.passport, passport, part::passport);
}

// Both changes go into one step under the same part, so a single undo takes back the cases and
// their inputs together.
bool well_document::set_cases(std::vector<std::string> cases_on, calc::case_inputs inputs) {
    std::unique_ptr<well_step> step = new_step();
    change_if_other(*step, parts_.cases_on, cases_on, part::cases);
    change_if_other(*step, parts_.case_inputs, inputs, part::cases);
    return done(std::move(step));
}

bool well_document::set_catalogue(io::casing_catalogue catalogue) {
    std::unique_ptr<well_step> step = new_step();
    input_texts inputs = parts_.inputs;
    // The strings are re-chosen before change_catalogue(), which may move the catalogue away. That
    // call also adjusts the copied inputs, so they are compared only after it.
    std::array<string_layout, 2> strings = rechosen(parts_.strings, catalogue);
    change_catalogue(*step, catalogue, inputs);
    change_inputs(*step, parts_.inputs, inputs);
    change_if_other(*step, parts_.strings, strings, part::strings);
    return done(std::move(step));
}

bool well_document::set_default_gradients(std::array<double, 3> gradients) {
    return change(parts_.default_gradients, gradients, part::default_gradients);
}

void well_document::change_catalogue(well_step& step, io::casing_catalogue& next,
                                     input_texts& inputs) {
    if (same(parts_.catalogue, next))
        return;
    // A list's choice the change leaves as it was follows its pipe into the other catalogue.
    for (const io::input_entry& entry : io::input_entries()) {
        if (entry.kind != io::input_kind::choice)
            continue;
        const char* list = entry.section;
        const int chosen = parts_.inputs.choice(list);
        const int place = rechosen_place(chosen, parts_.catalogue, next);
        // A choice that `inputs` already sets differently is left alone. With choice 1 held and
        // its pipe now at place 0, an incoming 1 becomes 0, while an incoming 2 stays 2.
        if (inputs.choice(list) == chosen && place != chosen)
            inputs.of(list) = std::to_string(place);
    }
    // Comes after the loop, which still looks up pipes in `next`.
    step.change(parts_.catalogue, std::move(next), part::catalogue);
}

bool well_document::set_unit(int unit) {
    const no_step switched(*this);
    return change(parts_.unit, unit, part::unit);
}

void well_document::replace(well_parts parts) {
    std::unique_ptr<well_step> step = step_to(std::move(parts));
    // Without this, done() would drop a step in which no part differs.
    step->make_always();
    done(std::move(step));
}

void well_document::load(well_parts parts) {
    const no_step loading(*this);
    done(step_to(std::move(parts)));
}

void well_document::stored(well_place place, bool opened) {
    well_parts next = parts_;
    next.place = std::move(place);
    // Going through load() reports the new place to the views without making a step, so storing a
    // well cannot be undone.
    load(std::move(next));
    if (opened)
        history_.clear();
    history_.setClean();
}

// Takes the well by value because the differing parts are moved out of it. The order of the
// changes below is the order the tests expect the notifications in.
std::unique_ptr<well_step> well_document::step_to(well_parts next) {
    auto step = new_step();
    // The catalogue first: a view of the strings and of the lists looks their pipes up in it.
    change_catalogue(*step, next.catalogue, next.inputs);
    change_inputs(*step, parts_.inputs, next.inputs);
    for (const input_table table : {&input_tables::gradients, &input_tables::gauges}) {
        const int shorter =
            std::min((parts_.tables.*table).row_count(), (next.tables.*table).row_count());
        document::change_table(*step, part_of(table), parts_.tables.*table, next.tables.*table,
                               shorter, (parts_.tables.*table).row_count() - shorter);
    }
    change_if_other(*step, parts_.unit, next.unit, part::unit);
    change_if_other(*step, parts_.strings, next.strings, part::strings);
    change_if_other(*step, parts_.passport, next.passport, part::passport);
    change_if_other(*step, parts_.cases_on, next.cases_on, part::cases);
    change_if_other(*step, parts_.case_inputs, next.case_inputs, part::cases);
    change_if_other(*step, parts_.default_gradients, next.default_gradients,
                    part::default_gradients);
    // The place belongs to the step, so undoing replace() also brings back the former file or
    // folder.
    change_if_other(*step, parts_.place, next.place, part::place);
    return step;
}

} // namespace document
