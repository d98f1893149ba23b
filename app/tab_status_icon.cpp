/*
 * Paints the status marks in code, as vector strokes on a transparent picture. Each size is drawn
 * anew from the same coordinates, not stretched from another.
 */
#include "app/tab_status_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Drawn on a 16 × 16 grid, scaled to each size asked for.
QPixmap drawn(int side, checks::tab_state state) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates and pen widths are in grid units: at side 32 the 2,6 stroke comes
    // out 5,2 pixels wide.
    painter.scale(side / 16.0, side / 16.0);
    const auto stroke = [&painter](const QColor& colour, double width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
    };
    switch (state) {
    case checks::tab_state::passed:
        stroke(QColor(0, 140, 0), 2.6);
        painter.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
        break;
    case checks::tab_state::exceeded:
        stroke(QColor(210, 0, 0), 2.6);
        painter.drawLine(QPointF(3, 3), QPointF(13, 13));
        painter.drawLine(QPointF(13, 3), QPointF(3, 13));
        break;
    case checks::tab_state::attention: {
        QPainterPath triangle;
        // The first corner is repeated to close the outline. The triangle is filled before the
        // white strokes, which would otherwise be covered.
        triangle.addPolygon(QPolygonF({{8, 1}, {15.5, 14.5}, {0.5, 14.5}, {8, 1}}));
        painter.fillPath(triangle, QColor(230, 150, 0));
        stroke(Qt::white, 2.0);
        painter.drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
        // With the round cap of the pen a point becomes a round dot.
        painter.drawPoint(QPointF(8, 12.3));
        break;
    }
    }
    return picture;
}

} // namespace

QIcon tab_status_icon(checks::tab_state state) {
    QIcon icon;
    for (int side : {16, 32})
        icon.addPixmap(drawn(side, state));
    return icon;
}
