/*
 * Turns gestures on the result charts, entries in their axis range fields and calls from the line
 * editor into changes of the chart set. The constructor gives each chart a readout cross and wires
 * its handlers with the chart's number, called mode, which runs from 1, while the arrays of fields
 * and crosses are indexed from 0. A left click on a line leads to the readout, a right click to
 * the line editor, which must be attached by then. The editor's changes come back through the
 * series methods, addressed by chart number and line index.
 */
#include "app/chart_controller.h"

#include "app/error_report.h"
#include "app/program_paths.h"
#include "charts/axis_range_entry.h"
#include "charts/chart_gestures.h"
#include "charts/chart_picture.h"
#include "charts/chart_scaling.h"
#include "checks/load_case.h"
#include "checks/result_tab.h"
#include "dialogs/form4.h"
#include "dialogs/user_dialogs.h"
#include "widgets/field_events.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <qcustomplot.h>

namespace {

// The axis number also finds the axis's range fields: 2 * axis is the from field and 2 * axis + 1
// the to field, so pressure has fields 0 and 1 and depth has 2 and 3.
constexpr int pressure_axis = 0;
constexpr int depth_axis = 1;

} // namespace

chart_controller::chart_controller(charts::chart_set& charts, QWidget* tab_area,
                                   QPlainTextEdit* readout_box, const program_paths& paths)
    : charts_(charts), tab_area_(tab_area), readout_box_(readout_box), paths_(paths),
      range_field_events_(std::make_unique<widgets::field_events>()) {
    for (std::size_t chart = 0; chart < marker_curv_.size(); ++chart)
        marker_curv_[chart] = charts::add_readout_cross(charts_.charts[chart]);
    for (int mode = 1; mode <= calc::chart_count; ++mode)
        connect_chart(mode);
    readout_box_->viewport()->installEventFilter(this);
}

// Defined here, where widgets::field_events is a complete type, because the unique_ptr member
// needs that to delete the object.
chart_controller::~chart_controller() = default;

void chart_controller::connect_chart(int mode) {
    QWidget* window = tab_area_->window();
    auto* gestures = new charts::chart_gestures(charts_.chart(mode));
    // One handler serves zoom, undo and scroll, since each changes the limits that the range
    // fields show. It holds mode by value because it runs long after the constructor's loop has
    // ended.
    const auto axes_changed =
        reporting_errors(window, [this, mode] { charts::show_axis_limits(charts_, mode); });
    connect(gestures, &charts::chart_gestures::zoomed, this, axes_changed);
    connect(gestures, &charts::chart_gestures::zoom_undone, this, axes_changed);
    connect(gestures, &charts::chart_gestures::scrolled, this, axes_changed);
    connect(gestures, &charts::chart_gestures::line_clicked, this,
            reporting_errors<QCPGraph*, int, Qt::MouseButton, QPoint>(
                window, [this](QCPGraph* line, int point, Qt::MouseButton button, QPoint at) {
                    line_clicked(line, point, button, at);
                }));
    connect(gestures, &charts::chart_gestures::background_right_clicked, this,
            reporting_errors<QPoint>(window, [this, mode](QPoint at) { chart_menu(mode, at); }));

    const auto& fields = charts_.range_fields[static_cast<std::size_t>(mode - 1)];
    for (int f = 0; f < 4; ++f) {
        const int axis = f < 2 ? pressure_axis : depth_axis;
        const bool from_field = f % 2 == 0;
        range_field_events_->watch(fields[static_cast<std::size_t>(f)],
                                   reporting_errors<int>(window,
                                                         [this, mode, axis, from_field](int key) {
                                                             range_field_key(mode, axis, from_field,
                                                                             key);
                                                         }),
                                   [] {});
    }
}

// A left press on the readout box dismisses it. The event is still handed on, and the base filter
// returns false, so the box handles the press as usual.
bool chart_controller::eventFilter(QObject* watched, QEvent* event) {
    if (watched == readout_box_->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        hide_readout();
    return QObject::eventFilter(watched, event);
}

void chart_controller::hide_readout() {
    readout_box_->setVisible(false);
    for (std::size_t chart = 0; chart < marker_curv_.size(); ++chart) {
        for (QCPGraph* marker : marker_curv_[chart])
            marker->setVisible(false);
        charts_.charts[chart]->replot(QCustomPlot::rpQueuedReplot);
    }
}

void chart_controller::show_unit(bool mpa, bool bop_line) {
    // The readout's point is in the other unit now.
    hide_readout();
    bop_line_ = bop_line;
    charts::show_unit(charts_, mpa, bop_line);
}

void chart_controller::show_bop_line(bool shown) {
    bop_line_ = shown;
    charts::show_bop_line(charts_, shown);
}

// Runs for a key in one of the chart's four range fields. The edited field gets its dots turned to
// commas on whichever key, but the range is applied only on Enter and with both ends filled. For
// mode 2 and the depth axis the pair is entries 2 and 3 of range_fields[1].
void chart_controller::range_field_key(int mode, int axis, bool from_field, int key) {
    const auto& fields = charts_.range_fields[static_cast<std::size_t>(mode - 1)];
    QLineEdit* from = fields[static_cast<std::size_t>(2 * axis)];
    QLineEdit* to = fields[static_cast<std::size_t>(2 * axis + 1)];
    widgets::dot_to_comma(from_field ? from : to);
    if (!widgets::is_enter(key) || from->text().isEmpty() || to->text().isEmpty())
        return;
    const charts::range_entry range =
        charts::range_from_fields(from->text().toStdString(), to->text().toStdString(), from_field);
    // A field is rewritten only if range_from_fields returned a text for it; otherwise it keeps
    // what the user typed.
    if (range.from_text)
        from->setText(QString::fromStdString(*range.from_text));
    if (range.to_text)
        to->setText(QString::fromStdString(*range.to_text));
    QCustomPlot* chart = charts_.chart(mode);
    charts::apply_range_entry(axis == pressure_axis ? chart->xAxis2 : chart->yAxis, range);
}

// The click brings the graph pointer but not its address, so the chart and line numbers are found
// by comparing it with each chart's data lines. The search stops at the first match; a graph that
// is none of them is ignored, as are buttons other than left and right.
void chart_controller::line_clicked(QCPGraph* line, int point_index, Qt::MouseButton button,
                                    QPoint position) {
    for (int mode = 1; mode <= calc::chart_count; ++mode) {
        const auto& curv = charts_.curv(mode);
        for (int index = 0; index < calc::data_line_count(mode); ++index) {
            if (curv[static_cast<std::size_t>(index)] != line)
                continue;
            if (button == Qt::RightButton) {
                line_editor_->open_for(mode, index,
                                       {line->name(), line->pen().width(), line->pen().color(),
                                        line->pen().style() != Qt::SolidLine, line->visible()});
            } else if (button == Qt::LeftButton) {
                show_readout(mode, line, point_index, position);
            }
            return;
        }
    }
}

void chart_controller::show_readout(int mode, const QCPGraph* line, int point_index,
                                    QPoint position) {
    // A point index outside the line's data is dropped before the old readout is hidden, so such a
    // click leaves the last readout standing. With 10 points the indexes 0 to 9 pass.
    if (point_index < 0 || point_index >= line->data()->size())
        return;
    hide_readout();
    const auto point = line->data()->at(point_index);
    const double pressure = point->value;
    const double depth = point->key;
    charts::place_readout_cross(marker_curv_[static_cast<std::size_t>(mode - 1)], pressure, depth);
    charts::show_readout_box(readout_box_, charts::readout_text(line->name(), pressure, depth),
                             tab_area_->pos() + position);
}

void chart_controller::chart_menu(int mode, QPoint position) {
    QWidget* window = tab_area_->window();
    QCustomPlot* chart = charts_.chart(mode);
    auto* menu = new QMenu(window);
    // popup returns at once, so the menu has to outlive this call; it is on the heap and deletes
    // itself when closed, which keeps menus from gathering under the window with each right click.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Копировать изображение"), this,
                    reporting_errors(window, [chart] { charts::copy_chart_image(chart); }));
    menu->addAction(QStringLiteral("Сохранить изображение…"), this,
                    reporting_errors(window, [this, mode] { save_chart_image(mode); }));
    menu->addAction(QStringLiteral("Показать все линии"), this,
                    [this, mode] { charts::show_all_lines(charts_, mode, bop_line_); });
    menu->popup(chart->mapToGlobal(position));
}

void chart_controller::save_chart_image(int mode) {
    QWidget* window = tab_area_->window();
    const QString path = dialogs::ask().save_file_name(
        window, paths_.dialog_folder(), QString::fromLatin1(charts::chart_image_filter),
        QStringLiteral("png"));
    if (path.isEmpty())
        return;
    charts::save_chart_image(
        charts_.chart(mode), path,
        QString::fromUtf8(checks::load_case_of(checks::tab_numbered(mode)).caption));
    // Reached only when the save did not throw; an exception goes to the reporting_errors wrapper
    // in chart_menu, which shows its message instead.
    dialogs::ask().information(window, QStringLiteral("сохранен файл ") + path);
}

// Charts count from 1 and lines from 0: chart 0, or an index equal to data_line_count(chart),
// gives null. The series methods rely on this check before they touch a chart.
QCPGraph* chart_controller::addressed_line(int chart, int index) const {
    if (chart < 1 || chart > calc::chart_count || index < 0 ||
        index >= calc::data_line_count(chart))
        return nullptr;
    return charts_.curv(chart)[static_cast<std::size_t>(index)];
}

void chart_controller::series_active(int chart, int index, bool active) {
    if (!addressed_line(chart, index))
        return;
    charts::set_line_active(charts_, chart, index, active);
    charts_.chart(chart)->replot(QCustomPlot::rpQueuedReplot);
}

void chart_controller::series_name(int chart, int index, const QString& title) {
    if (QCPGraph* line = addressed_line(chart, index)) {
        line->setName(title);
        charts_.chart(chart)->replot(QCustomPlot::rpQueuedReplot);
    }
}

void chart_controller::series_col(int chart, int index, const QColor& colour) {
    change_pen(chart, index, [&colour](QPen& pen) { pen.setColor(colour); });
}

void chart_controller::series_style(int chart, int index, bool dashed) {
    change_pen(chart, index,
               [dashed](QPen& pen) { pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine); });
}

void chart_controller::series_width(int chart, int index, int width) {
    change_pen(chart, index, [width](QPen& pen) { pen.setWidth(width); });
}

// pen() returns a copy, so the change has to be put back with setPen. Starting from the current
// pen keeps the rest of the look: a new width leaves the colour and dashes alone.
void chart_controller::change_pen(int chart, int index, const std::function<void(QPen&)>& change) {
    if (QCPGraph* line = addressed_line(chart, index)) {
        QPen pen = line->pen();
        change(pen);
        line->setPen(pen);
        charts_.chart(chart)->replot(QCustomPlot::rpQueuedReplot);
    }
}
