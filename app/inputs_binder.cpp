/*
 * Keeps a set of controls and two tables in step with the document, in both directions. Edits
 * reach the document through put() and commit_tables(); its changed signal comes back to show(),
 * which writes the controls. A control's position in inputs_ is also its position in the
 * document's texts, so the two orders must agree. shown_ remembers the last datum shown for each
 * control.
 */
#include "app/inputs_binder.h"

#include "widgets/string_grid.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Entry t must name the same table as tables_[t], or gauges would be stored as gradients.
constexpr document::input_table table_parts[] = {&document::input_tables::gradients,
                                                 &document::input_tables::gauges};

} // namespace

// shown_ starts as the document's inputs without any control being written, so the controls are
// expected to hold those values already. The document is kept by reference and must outlive the
// binder.
inputs_binder::inputs_binder(document::well_document& well,
                             std::vector<widgets::stored_input> inputs,
                             std::array<widgets::string_grid*, 2> tables)
    : well_(well), inputs_(std::move(inputs)), tables_(tables), shown_(well.parts().inputs) {
    connect(&well_, &document::well_document::changed, this,
            [this](document::part what) { show(what); });
}

document::input_texts inputs_binder::control_texts() const {
    document::input_texts texts;
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        texts.texts[i] = widgets::control_state(inputs_[i].control).toStdString();
    return texts;
}

std::size_t inputs_binder::index_of(const QWidget* control) const {
    const auto it =
        std::find_if(inputs_.begin(), inputs_.end(), [control](const widgets::stored_input& input) {
            return input.control == control;
        });
    if (it == inputs_.end())
        throw std::logic_error("a control that holds no input");
    return static_cast<std::size_t>(it - inputs_.begin());
}

const std::string& inputs_binder::datum(const QWidget* control) const {
    return well_.parts().inputs.texts[index_of(control)];
}

void inputs_binder::put(QWidget* control, const QString& state) {
    well_.set_input(index_of(control), state.toStdString());
}

bool inputs_binder::edited(const QWidget* control) const {
    return widgets::control_state(control).toStdString() != datum(control);
}

std::vector<std::pair<std::size_t, QString>> inputs_binder::edited_inputs() const {
    std::vector<std::pair<std::size_t, QString>> edited;
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const QString state = widgets::control_state(inputs_[i].control);
        if (state.toStdString() != well_.parts().inputs.texts[i])
            edited.emplace_back(i, state);
    }
    return edited;
}

bool inputs_binder::commit_tables() {
    bool changed = false;
    // set_table stands left of the ||, so the second table is committed even when the first has
    // changed; the other way round it would be skipped.
    for (std::size_t t = 0; t < tables_.size(); ++t)
        changed = well_.set_table(table_parts[t], tables_[t]->texts()) || changed;
    return changed;
}

void inputs_binder::show(document::part what) {
    if (what == document::part::inputs) {
        const document::input_texts& now = well_.parts().inputs;
        // Compared with what was last shown, not with the control: if the datum is 100 and the
        // user has typed 120 without committing, a change to another input leaves the 120 in
        // place.
        for (std::size_t i = 0; i < inputs_.size(); ++i) {
            if (now.texts[i] == shown_.texts[i])
                continue;
            // Noted before the control is written, so a signal from it that leads back here finds
            // this datum already shown.
            shown_.texts[i] = now.texts[i];
            widgets::show_state(inputs_[i].control, QString::fromStdString(now.texts[i]));
        }
        return;
    }
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        const calc::grid_texts& now = well_.parts().tables.*table_parts[t];
        widgets::string_grid* table = tables_[t];
        if (what != document::part_of(table_parts[t]) || table->texts().rows == now.rows)
            continue;
        // The rows are fitted first so that each text has a cell to go to; the column count stays.
        table->set_size(table->col_count(), now.row_count());
        table->set_texts(now);
    }
}
