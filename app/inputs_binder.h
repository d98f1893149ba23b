#pragma once

#include "document/well_document.h"
#include "widgets/input_settings.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <vector>

namespace widgets {
class string_grid;
}

// The controls of the inputs file and the two input tables as views of the document's inputs.
// A control is written when its datum changes, with the signals of a program change and none
// of a user's (textEdited, activated, clicked); what the user typed, chose or ticked, and what
// they changed in a table, becomes the document's when it is committed.
class inputs_binder : public QObject {
public:
    // The tables in the order of document::input_tables' members.
    inputs_binder(document::well_document& well, std::vector<widgets::stored_input> inputs,
                  std::array<widgets::string_grid*, 2> tables);

    const std::vector<widgets::stored_input>& inputs() const { return inputs_; }
    // The inputs as the controls hold them.
    document::input_texts control_texts() const;

    // The document's datum of a control of the inputs file, as input_texts holds it.
    const std::string& datum(const QWidget* control) const;
    // The control's datum set: a field's text, a list's index or a button's check.
    void put(QWidget* control, const QString& state);
    // The user changed the control since its datum was last shown or committed.
    bool edited(const QWidget* control) const;
    // The controls the user changed, each with its state.
    std::vector<std::pair<std::size_t, QString>> edited_inputs() const;
    // The tables the user changed (paste, Delete, a typed cell, a row added), each as a change
    // of the document's table; whether either changed.
    bool commit_tables();

private:
    // Each control whose datum changed since it was last shown, and each table that differs.
    void show(document::part what);
    std::size_t index_of(const QWidget* control) const;

    document::well_document& well_;
    std::vector<widgets::stored_input> inputs_;
    std::array<widgets::string_grid*, 2> tables_;
    document::input_texts shown_;
};
