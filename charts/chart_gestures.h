#pragma once

#include <QObject>
#include <QPoint>
#include <qcustomplot.h>

#include <optional>
#include <utility>

class QRubberBand;

namespace charts {

// The mouse gestures an engineer expects of a depth chart:
// - drag a rectangle down and to the right with the left button: zoom into it;
// - drag up and to the left with the left button, or double-click: undo the zoom;
// - drag with the right button, or turn the wheel (depth; with Shift, pressure): scroll;
// - click on a shown data line without dragging: the line, its nearest point and the button.
// - right click on an empty part of the chart: the position, for the chart's own menu.
// A right click opens the line editor, so only a right drag that really moves scrolls.
class chart_gestures : public QObject {
    Q_OBJECT
public:
    explicit chart_gestures(QCustomPlot* chart);

    // Forgets the range an undo would bring back on a chart with gestures: its axes were set
    // anew (fitted to the lines or typed), so earlier limits must not return.
    static void forget_zoom(const QCustomPlot* chart);

signals:
    void zoomed();
    void zoom_undone();
    void scrolled();
    void line_clicked(QCPGraph* line, int point_index, Qt::MouseButton button, QPoint position);
    void background_right_clicked(QPoint position);

private:
    void press(QMouseEvent* event);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);
    void wheel(QWheelEvent* event);
    void undo_zoom();
    bool dragged(const QPoint& position) const;
    // The shown data line nearest to a pixel within the click tolerance, and its point.
    QCPGraph* nearest_shown_line(const QPoint& position, int* point_index) const;

    using axis_ranges = std::pair<QCPRange, QCPRange>; // pressure, depth
    axis_ranges current_ranges() const;
    void set_ranges(const axis_ranges& ranges);

    QCustomPlot* chart_;
    QRubberBand* band_;
    Qt::MouseButton button_ = Qt::NoButton;
    QPoint press_position_;
    axis_ranges press_ranges_;
    bool scrolling_ = false;
    std::optional<axis_ranges> before_zoom_;
};

} // namespace charts
