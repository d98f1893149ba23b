#include "document/well_document.h"

#include "io/chosen_pipe.h"

#include <algorithm>
#include <utility>

namespace document {

namespace {

// Adds the change of one part to the step when the part would differ.
template <typename T> void change_if_other(well_step& step, T& held, T& next, part what) {
    if (!same(held, next))
        step.change(held, std::move(next), what);
}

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

} // namespace

void well_step::exchange() {
    for (const exchange_of& e : exchanges_)
        e.swap();
    // Each part once, though several of its members changed.
    std::vector<part> told;
    for (const exchange_of& e : exchanges_) {
        if (std::find(told.begin(), told.end(), e.what) != told.end())
            continue;
        told.push_back(e.what);
        emit document_.changed(e.what);
    }
}

well_document::well_document(QObject* parent) : QObject(parent) {}

QUndoCommand* well_document::set_strings(std::array<string_layout, 2> strings) {
    well_parts next = parts_;
    next.strings = std::move(strings);
    return change_to(std::move(next));
}

QUndoCommand* well_document::set_passport(calc::well_passport passport) {
    well_parts next = parts_;
    next.passport = std::move(passport);
    return change_to(std::move(next));
}

QUndoCommand* well_document::set_cases(std::vector<std::string> cases_on,
                                       calc::case_inputs inputs) {
    well_parts next = parts_;
    next.cases_on = std::move(cases_on);
    next.case_inputs = std::move(inputs);
    return change_to(std::move(next));
}

QUndoCommand* well_document::set_catalogue(io::casing_catalogue catalogue) {
    well_parts next = parts_;
    next.strings = rechosen(next.strings, catalogue);
    next.catalogue = std::move(catalogue);
    return change_to(std::move(next));
}

QUndoCommand* well_document::set_default_gradients(std::array<double, 3> gradients) {
    well_parts next = parts_;
    next.default_gradients = gradients;
    return change_to(std::move(next));
}

QUndoCommand* well_document::replace(well_parts parts) {
    return pushed(step_to(std::move(parts)));
}

void well_document::push(QUndoCommand* step) {
    history_.push(step);
}

void well_document::load(well_parts parts) {
    step_to(std::move(parts))->redo();
}

void well_document::stored(well_place place, bool opened) {
    well_parts next = parts_;
    next.place = std::move(place);
    load(std::move(next));
    if (opened)
        history_.clear();
    history_.setClean();
}

std::unique_ptr<well_step> well_document::step_to(well_parts next) {
    auto step = std::make_unique<well_step>(*this);
    // The catalogue first: a view of the strings may look their pipes up in it.
    change_if_other(*step, parts_.catalogue, next.catalogue, part::catalogue);
    change_if_other(*step, parts_.strings, next.strings, part::strings);
    change_if_other(*step, parts_.passport, next.passport, part::passport);
    change_if_other(*step, parts_.cases_on, next.cases_on, part::cases);
    change_if_other(*step, parts_.case_inputs, next.case_inputs, part::cases);
    change_if_other(*step, parts_.default_gradients, next.default_gradients,
                    part::default_gradients);
    change_if_other(*step, parts_.place, next.place, part::place);
    return step;
}

QUndoCommand* well_document::change_to(well_parts next) {
    std::unique_ptr<well_step> step = step_to(std::move(next));
    return step->changes_nothing() ? nullptr : pushed(std::move(step));
}

QUndoCommand* well_document::pushed(std::unique_ptr<well_step> step) {
    QUndoCommand* done = step.get();
    history_.push(step.release());
    return done;
}

} // namespace document
