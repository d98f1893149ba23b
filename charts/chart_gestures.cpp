/*
 * Turns mouse events on a chart into zooming, scrolling and clicks. A press records the button,
 * the position and the axis ranges; moves then draw the zoom frame or scroll, and the release
 * decides between a zoom, an undo and a click. The ranges from before the first zoom are kept
 * until an undo or forget_zoom drops them.
 */
#include "charts/chart_gestures.h"

#include "charts/chart_set.h"

#include <QRubberBand>

namespace charts {
namespace {

constexpr int click_tolerance = 4; // pixels a click may wander before it is a drag

} // namespace

// The chart is the Qt parent of this object and of the band, so it deletes both; being a direct
// child is also what lets forget_zoom find this object.
chart_gestures::chart_gestures(QCustomPlot* chart)
    : QObject(chart), chart_(chart), band_(new QRubberBand(QRubberBand::Rectangle, chart)) {
    connect(chart, &QCustomPlot::mousePress, this, &chart_gestures::press);
    connect(chart, &QCustomPlot::mouseMove, this, &chart_gestures::move);
    connect(chart, &QCustomPlot::mouseRelease, this, &chart_gestures::release);
    connect(chart, &QCustomPlot::mouseWheel, this, &chart_gestures::wheel);
    connect(chart, &QCustomPlot::mouseDoubleClick, this, &chart_gestures::undo_zoom);
}

void chart_gestures::forget_zoom(const QCustomPlot* chart) {
    for (chart_gestures* gestures :
         chart->findChildren<chart_gestures*>(QString(), Qt::FindDirectChildrenOnly))
        gestures->before_zoom_.reset();
}

chart_gestures::axis_ranges chart_gestures::current_ranges() const {
    return {chart_->xAxis2->range(), chart_->yAxis->range()};
}

void chart_gestures::set_ranges(const axis_ranges& ranges) {
    set_axis_range(chart_->xAxis2, ranges.first.lower, ranges.first.upper);
    set_axis_range(chart_->yAxis, ranges.second.lower, ranges.second.upper);
    chart_->replot();
}

bool chart_gestures::dragged(const QPoint& position) const {
    // The distance is the sum of both offsets: 2 pixels across and 2 down is still a click, 3 and
    // 2 is a drag.
    return (position - press_position_).manhattanLength() > click_tolerance;
}

void chart_gestures::press(QMouseEvent* event) {
    button_ = event->button();
    press_position_ = event->pos();
    press_ranges_ = current_ranges();
    scrolling_ = false;
}

void chart_gestures::move(QMouseEvent* event) {
    if (button_ == Qt::LeftButton && dragged(event->pos())) {
        band_->setGeometry(QRect(press_position_, event->pos()).normalized());
        band_->show();
    } else if (button_ == Qt::RightButton && (scrolling_ || dragged(event->pos()))) {
        // Once set, this holds until the next press, so a scroll that comes back near its start
        // keeps following the mouse and does not end as a click.
        scrolling_ = true;
        // The axes move with the mouse: the point grabbed stays under it.
        QCPAxis* pressure = chart_->xAxis2;
        QCPAxis* depth = chart_->yAxis;
        // Both positions must be converted on the scale of the press, or the shift from earlier
        // moves would be counted again. If 100 was grabbed and the mouse now stands where 120 was,
        // dx is −20.
        pressure->setRange(press_ranges_.first); // pixels to values as at the grab
        depth->setRange(press_ranges_.second);
        const double dx =
            pressure->pixelToCoord(press_position_.x()) - pressure->pixelToCoord(event->pos().x());
        const double dy =
            depth->pixelToCoord(press_position_.y()) - depth->pixelToCoord(event->pos().y());
        set_ranges({press_ranges_.first + dx, press_ranges_.second + dy});
        emit scrolled();
    }
}

void chart_gestures::release(QMouseEvent* event) {
    const Qt::MouseButton button = button_;
    // Cleared before anything else, so moves after the release neither draw the band nor scroll.
    button_ = Qt::NoButton;
    band_->hide();
    const QPoint end = event->pos();
    if (button == Qt::RightButton && scrolling_)
        return;
    if (button == Qt::LeftButton && dragged(end)) {
        // Only a drag both right and down zooms, which also keeps either span from being zero; any
        // other left drag, a straight one included, undoes the zoom.
        if (end.x() > press_position_.x() && end.y() > press_position_.y()) {
            // Zooming again inside a zoom keeps the first saved ranges, so a single undo returns
            // to the view before them all.
            if (!before_zoom_)
                before_zoom_ = current_ranges();
            const QCPAxis* pressure = chart_->xAxis2;
            const QCPAxis* depth = chart_->yAxis;
            set_ranges(
                {QCPRange(pressure->pixelToCoord(press_position_.x()),
                          pressure->pixelToCoord(end.x())),
                 QCPRange(depth->pixelToCoord(press_position_.y()), depth->pixelToCoord(end.y()))});
            emit zoomed();
        } else {
            undo_zoom();
        }
        return;
    }
    // What remains here is a click; a drag that neither zoomed nor scrolled ends without a signal.
    if (dragged(end))
        return;
    int point_index = -1;
    QCPGraph* line = nearest_shown_line(end, &point_index);
    if (line && point_index >= 0)
        emit line_clicked(line, point_index, button, end);
    else if (button == Qt::RightButton)
        emit background_right_clicked(end);
}

QCPGraph* chart_gestures::nearest_shown_line(const QPoint& position, int* point_index) const {
    // The chart's own hit test also weighs hidden lines, so a line switched off, or the
    // copy in the other unit, could take the click meant for the line under the mouse.
    QCPGraph* nearest = nullptr;
    // Starting from the tolerance makes it the limit for a hit. Each closer line then lowers the
    // bar, and at equal distances the earlier graph wins.
    double nearest_distance = chart_->selectionTolerance();
    for (int k = 0; k < chart_->graphCount(); ++k) {
        QCPGraph* line = chart_->graph(k);
        if (!line->realVisibility() || line->selectable() == QCP::stNone)
            continue;
        QVariant details;
        const double distance = line->selectTest(position, false, &details);
        // selectTest gives a negative distance when there is no hit, which would otherwise win as
        // the smallest.
        if (distance >= 0 && distance < nearest_distance) {
            nearest = line;
            nearest_distance = distance;
            *point_index = details.value<QCPDataSelection>().dataRange().begin();
        }
    }
    return nearest;
}

void chart_gestures::wheel(QWheelEvent* event) {
    // Qt reports 120 units for one step of a common wheel; finer devices give fractions, which
    // scroll proportionally less.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0.0)
        return;
    const bool along_pressure = event->modifiers().testFlag(Qt::ShiftModifier);
    QCPAxis* axis = along_pressure ? chart_->xAxis2 : chart_->yAxis;
    // A tenth of the span per notch; turning towards the user goes deeper.
    const double step = -0.1 * notches * axis->range().size();
    // One notch towards the user is −1, so a range of 0 to 200 moves by 20 to become 20 to 220.
    set_axis_range(axis, axis->range().lower + step, axis->range().upper + step);
    chart_->replot();
    emit scrolled();
}

void chart_gestures::undo_zoom() {
    if (before_zoom_) {
        // set_ranges works on a reference into before_zoom_, so the reset has to come after it.
        set_ranges(*before_zoom_);
        before_zoom_.reset();
    }
    // Sent even when no zoom was saved, so a listener cannot take it as proof that the ranges
    // changed.
    emit zoom_undone();
}

} // namespace charts
