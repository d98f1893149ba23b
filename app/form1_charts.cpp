// The main window's charts: axis range fields, mouse gestures, clicks on a line.
#include "app/form1.h"

#include "app/error_report.h"
#include "calc/chart_lines.h"
#include "charts/axis_range_entry.h"
#include "charts/chart_gestures.h"
#include "charts/chart_readout.h"
#include "charts/chart_scaling.h"
#include "charts/exceedance_marks.h"
#include "dialogs/form4.h"
#include "ui_form1.h"
#include "widgets/field_events.h"

#include <QMouseEvent>

namespace {

constexpr int pressure_axis = 0;
constexpr int depth_axis = 1;

} // namespace

// Wires each chart's gestures and range fields, and is meant to run once: a second call would
// connect them again and run the handlers twice.
void TForm1::connect_chart_events() {
    for (int mode = 1; mode <= calc::chart_count; ++mode) {
        auto* gestures = new charts::chart_gestures(charts_.chart(mode));
        const auto axes_changed =
            reporting_errors(this, [this, mode] { chart_axes_changed(mode); });
        connect(gestures, &charts::chart_gestures::zoomed, this, axes_changed);
        connect(gestures, &charts::chart_gestures::zoom_undone, this, axes_changed);
        connect(gestures, &charts::chart_gestures::scrolled, this, axes_changed);
        // The parameter types are spelled out because reporting_errors cannot deduce them from the
        // lambda; without them the wrapper would take no arguments and could not call the handler.
        connect(gestures, &charts::chart_gestures::line_clicked, this,
                reporting_errors<QCPGraph*, int, Qt::MouseButton, QPoint>(
                    this, [this](QCPGraph* line, int point, Qt::MouseButton button, QPoint at) {
                        Series1Click_1(line, point, button, at);
                    }));
        connect(gestures, &charts::chart_gestures::background_right_clicked, this,
                reporting_errors<QPoint>(this, [this, mode](QPoint at) { chart_menu(mode, at); }));

        const auto& fields = charts_.range_fields[static_cast<std::size_t>(mode - 1)];
        // The fields come in the order pressure from, pressure to, depth from, depth to: f = 2
        // gives the depth axis and, being even, its from field.
        for (int f = 0; f < 4; ++f) {
            const int axis = f < 2 ? pressure_axis : depth_axis;
            const bool from_field = f % 2 == 0;
            field_events_->watch(fields[static_cast<std::size_t>(f)],
                                 reporting_errors<int>(this,
                                                       [this, mode, axis, from_field](int key) {
                                                           range_field_key(mode, axis, from_field,
                                                                           key);
                                                       }),
                                 [] {});
        }
    }
    // Mouse presses on a text box arrive at its viewport, so a filter on the box itself would not
    // see them.
    ui->Memo5->viewport()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Memo5->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Memo5Click();
    return QWidget::eventFilter(watched, event);
}

void TForm1::chart_axes_changed(int mode) {
    charts::show_axis_limits(charts_, mode);
}

void TForm1::range_field_key(int mode, int axis, bool from_field, int key) {
    const auto& fields = charts_.range_fields[static_cast<std::size_t>(mode - 1)];
    QLineEdit* from = fields[static_cast<std::size_t>(2 * axis)];
    QLineEdit* to = fields[static_cast<std::size_t>(2 * axis + 1)];
    widgets::dot_to_comma(from_field ? from : to);
    if (!widgets::is_enter(key) || from->text().isEmpty() || to->text().isEmpty())
        return;
    const charts::range_entry range =
        charts::range_from_fields(from->text().toStdString(), to->text().toStdString(), from_field);
    if (range.from_text)
        from->setText(QString::fromStdString(*range.from_text));
    if (range.to_text)
        to->setText(QString::fromStdString(*range.to_text));
    QCustomPlot* chart = charts_.chart(mode);
    charts::apply_range_entry(axis == pressure_axis ? chart->xAxis2 : chart->yAxis, range);
}

// Finds the address of the clicked graph by its pointer. Modes count from 1 but line indexes from
// 0, so the first line of the first chart is opened in the editor as (1, 0).
void TForm1::Series1Click_1(QCPGraph* line, int point_index, Qt::MouseButton button,
                            QPoint position) {
    for (int mode = 1; mode <= calc::chart_count; ++mode) {
        const auto& curv = charts_.curv(mode);
        for (int index = 0; index < calc::data_line_count(mode); ++index) {
            if (curv[static_cast<std::size_t>(index)] != line)
                continue;
            if (button == Qt::RightButton) {
                form4_->open_for(mode, index,
                                 {line->name(), line->pen().width(), line->pen().color(),
                                  line->pen().style() != Qt::SolidLine, line->visible()});
            } else if (button == Qt::LeftButton) {
                show_readout(mode, line, point_index, position);
            }
            return;
        }
    }
}

void TForm1::show_readout(int mode, const QCPGraph* line, int point_index, QPoint position) {
    if (point_index < 0 || point_index >= line->data()->size())
        return;
    Memo5Click();
    const auto point = line->data()->at(point_index);
    // Depth is the graph's key and pressure its value, the reverse of a plot whose key runs
    // horizontally.
    const double pressure = point->value;
    const double depth = point->key;
    charts::place_readout_cross(marker_curv_[static_cast<std::size_t>(mode - 1)], pressure, depth);
    // The click position is shifted by the corner of TabControl1 in its parent: with the tabs at
    // (400, 30), a click at (50, 60) passes (450, 90) for the box.
    charts::show_readout_box(ui->Memo5, charts::readout_text(line->name(), pressure, depth),
                             ui->TabControl1->pos() + position);
}

// The chart number is tested before data_line_count(chart) is asked, so neither that call nor the
// indexing sees a number outside 1 to chart_count.
QCPGraph* TForm1::addressed_line(int chart, int index) const {
    if (chart < 1 || chart > calc::chart_count || index < 0 ||
        index >= calc::data_line_count(chart))
        return nullptr;
    return charts_.curv(chart)[static_cast<std::size_t>(index)];
}

void TForm1::series_active(int chart, int index, bool active) {
    // The pointer serves here only to check the address; set_line_active takes the chart and line
    // numbers themselves.
    if (!addressed_line(chart, index))
        return;
    charts::set_line_active(charts_, chart, index, active);
    charts_.chart(chart)->replot(QCustomPlot::rpQueuedReplot);
}

void TForm1::series_name(int chart, int index, const QString& title) {
    if (QCPGraph* line = addressed_line(chart, index)) {
        line->setName(title);
        charts_.chart(chart)->replot(QCustomPlot::rpQueuedReplot);
    }
}

void TForm1::series_col(int chart, int index, const QColor& colour) {
    change_pen(chart, index, [&colour](QPen& pen) { pen.setColor(colour); });
}

void TForm1::series_style(int chart, int index, bool dashed) {
    change_pen(chart, index,
               [dashed](QPen& pen) { pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine); });
}

void TForm1::series_width(int chart, int index, int width) {
    change_pen(chart, index, [width](QPen& pen) { pen.setWidth(width); });
}

// Shared by the colour, style and width setters. The callback edits a copy of the current pen, so
// a change from solid to dashed keeps the colour and width.
void TForm1::change_pen(int chart, int index, const std::function<void(QPen&)>& change) {
    if (QCPGraph* line = addressed_line(chart, index)) {
        QPen pen = line->pen();
        change(pen);
        line->setPen(pen);
        charts_.chart(chart)->replot(QCustomPlot::rpQueuedReplot);
    }
}

// Rebuilds the marks on one tab's chart from its exceedances. The old marks go first, so repeated
// calls do not pile them up.
void TForm1::show_exceedance_marks(checks::result_tab tab) {
    const int mode = checks::tab_number(tab);
    QCustomPlot* chart = charts_.chart(mode);
    charts::clear_exceedance_marks(chart);
    const bool force = mode == calc::tension_chart;
    const QString unit = charts::value_unit(mode, mpa_shown());
    // Both value and depth are dereferenced below, so a record listed as an exceedance must hold
    // the two.
    for (const checks::check_record& record : view(tab).exceedances) {
        // Values on the tension chart are taken as they stand, while pressures are brought to the
        // scale the chart is drawn in. With a pressure_scale of 0.1 a value of 250 is marked and
        // labelled at 25; on the tension chart it stays 250. The label gets the same scaled number
        // as the mark, so the two agree.
        const double load = force ? *record.value : *record.value * charts_.pressure_scale;
        charts::add_exceedance_mark(chart, load, *record.depth,
                                    charts::exceedance_label(*record.depth, load, unit));
    }
    // Placed after the loop, one replot covers all the marks and also shows the old ones gone when
    // there are no exceedances now.
    chart->replot(QCustomPlot::rpQueuedReplot);
}
