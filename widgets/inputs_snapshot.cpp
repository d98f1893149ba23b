/*
 * Copies the state of controls and tables into snapshots, compares them, and puts back what
 * differs between two. States are matched by position, so the snapshots must come from the same
 * sources in the same order. Tables that share one pointer are known to be equal without a look at
 * their cells.
 */
#include "widgets/inputs_snapshot.h"

#include "widgets/input_settings.h"
#include "widgets/string_grid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace widgets {
namespace {

// A control's state as text: the check of a button and the index of a list are numbers.
QString state_of(const QWidget* control) {
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return QString::number(list->currentIndex());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

void put_state(QWidget* control, const QString& state) {
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(state);
    else if (auto* list = qobject_cast<QComboBox*>(control))
        list->setCurrentIndex(state.toInt());
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        set_checked(button, state == QStringLiteral("1"));
}

} // namespace

bool inputs_snapshot::operator==(const inputs_snapshot& other) const {
    if (controls != other.controls || tables.size() != other.tables.size())
        return false;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (tables[t] != other.tables[t] && tables[t]->rows != other.tables[t]->rows)
            return false;
    }
    return true;
}

inputs_snapshot take_snapshot(const snapshot_sources& sources, const inputs_snapshot& earlier) {
    inputs_snapshot snapshot;
    for (const QWidget* control : sources.controls)
        snapshot.controls.push_back(state_of(control));
    for (std::size_t t = 0; t < sources.tables.size(); ++t) {
        const calc::grid_texts& now = sources.tables[t]->texts();
        // An empty `earlier` has no tables, so each one is copied. Sharing is harmless because the
        // stored texts are const.
        const bool unchanged = t < earlier.tables.size() && earlier.tables[t]->rows == now.rows;
        snapshot.tables.push_back(unchanged ? earlier.tables[t]
                                            : std::make_shared<const calc::grid_texts>(now));
    }
    return snapshot;
}

void restore_changes(const snapshot_sources& sources, const inputs_snapshot& from,
                     const inputs_snapshot& to) {
    for (std::size_t c = 0; c < sources.controls.size() && c < to.controls.size(); ++c) {
        // Compares the two snapshots, not what is shown now: a field going from "5" to "7" is set
        // to "7", while one equal in both keeps a later edit.
        if (c >= from.controls.size() || from.controls[c] != to.controls[c])
            put_state(sources.controls[c], to.controls[c]);
    }
    for (std::size_t t = 0; t < sources.tables.size() && t < to.tables.size(); ++t) {
        const calc::grid_texts& texts = *to.tables[t];
        if (t < from.tables.size() &&
            (from.tables[t] == to.tables[t] || from.tables[t]->rows == texts.rows))
            continue;
        string_grid* table = sources.tables[t];
        // The row count is set first so that the texts go into a table of their own height, for
        // example when a step goes back from 12 rows to 10.
        table->set_size(table->col_count(), texts.row_count());
        table->set_texts(texts);
    }
}

} // namespace widgets
