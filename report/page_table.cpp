/*
 * Works out where the rows of a table fall on the pages and paints them one page at a time. place
 * measures through row_height, first the column edges and then the heights that depend on them,
 * and cuts the rows into slices. draw takes that placement back and paints one slice, heading row
 * first, with the grid on top. Neither changes the table, so a placement belongs to the table and
 * the device it was measured with.
 */
#include "report/page_table.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace report {
namespace {

// As the text tables of the report look: padding around the cells, thin grey borders and
// a grey heading row.
constexpr double padding = 2.0;
constexpr double border = 0.5;
const QColor border_colour = Qt::gray;
const QColor heading_shade(230, 230, 230);
constexpr int cell_flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

page_table::page_table(QStringList heading, std::vector<QStringList> rows,
                       std::vector<double> widths, QFont font, QFont heading_font)
    : heading_(std::move(heading)), rows_(std::move(rows)), widths_(std::move(widths)),
      font_(std::move(font)), heading_font_(std::move(heading_font)) {
    // No widths means equal shares, so four headings get 25 each. The max keeps an empty heading
    // from dividing by zero.
    if (widths_.empty())
        widths_.assign(static_cast<std::size_t>(heading_.size()),
                       100.0 / static_cast<double>(std::max<qsizetype>(heading_.size(), 1)));
}

double page_table::row_height(const placement& p, const QStringList& cells, const QFont& font,
                              const QPaintDevice* device) {
    // Measured on the target device, so the heights hold at its resolution. One line is the
    // minimum, which keeps a row of empty cells from collapsing.
    const QFontMetricsF metrics(font, device);
    double text_height = metrics.height();
    for (qsizetype col = 0; col < cells.size(); ++col) {
        const auto c = static_cast<std::size_t>(col);
        const double inner = p.columns[c + 1] - p.columns[c] - 2 * padding;
        // Most cells hold a short number: one line, and no need to lay the text out.
        if (metrics.horizontalAdvance(cells[col]) <= inner)
            continue;
        const QRectF wrapped =
            metrics.boundingRect(QRectF(0, 0, inner, 1e6), cell_flags, cells[col]);
        text_height = std::max(text_height, wrapped.height());
    }
    return text_height + 2 * padding;
}

page_table::placement page_table::place(const QPaintDevice* device, double width, double top,
                                        double page_height) const {
    placement p;
    p.columns.push_back(0.0);
    // Each width counts as a share of the sum, so the widths need not add up to 100: 30 and 30
    // over 600 pixels give edges at 0, 300 and 600.
    const double total = std::accumulate(widths_.begin(), widths_.end(), 0.0);
    for (const double w : widths_)
        p.columns.push_back(p.columns.back() + width * w / total);
    p.heading_height = row_height(p, heading_, heading_font_, device);
    p.heights.reserve(rows_.size());
    for (const QStringList& row : rows_)
        // A row taller than a page is cut at the page's foot rather than never placed.
        p.heights.push_back(
            std::min(row_height(p, row, font_, device), page_height - p.heading_height));

    const double first_row = p.heights.empty() ? 0.0 : p.heights.front();
    // A table already at the top of a page stays there, as moving on would gain no room. With a
    // page of 1000, a top of 950, a heading of 20 and a first row of 40, the sum is 1010, so the
    // table starts on page 1 at 0.
    if (top > 0.0 && top + p.heading_height + first_row > page_height) {
        p.last_page = 1;
        top = 0.0;
    }
    slice current{p.last_page, top, 0, 0};
    double y = top + p.heading_height;
    for (std::size_t r = 0; r < p.heights.size(); ++r) {
        // The row that does not fit closes the slice before it and opens the next one, below a
        // repeated heading.
        if (y + p.heights[r] > page_height) {
            p.slices.push_back(current);
            current = {++p.last_page, 0.0, r, r};
            y = p.heading_height;
        }
        y += p.heights[r];
        current.end = r + 1;
    }
    // Pushed after the loop, so a table without rows still gets one slice that shows its heading.
    p.slices.push_back(current);
    p.bottom = y;
    return p;
}

double page_table::draw_row(QPainter& painter, const placement& p, const QStringList& cells,
                            double top, double height, bool heading) {
    const QRectF row(p.columns.front(), top, p.columns.back() - p.columns.front(), height);
    if (heading)
        painter.fillRect(row, heading_shade);
    for (qsizetype col = 0; col < cells.size(); ++col) {
        const auto c = static_cast<std::size_t>(col);
        const QRectF cell(p.columns[c] + padding, top + padding,
                          p.columns[c + 1] - p.columns[c] - 2 * padding, height - 2 * padding);
        painter.drawText(cell, cell_flags, cells[col]);
    }
    return top + height;
}

void page_table::draw(QPainter& painter, const placement& p, const slice& s) const {
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(heading_font_);
    double y = draw_row(painter, p, heading_, s.top, p.heading_height, true);
    // The row edges are collected while the cells are painted and drawn afterwards; otherwise the
    // heading's shade would cover part of the border.
    std::vector<double> lines{s.top, y};
    painter.setFont(font_);
    for (std::size_t r = s.first; r < s.end; ++r) {
        y = draw_row(painter, p, rows_[r], y, p.heights[r], false);
        lines.push_back(y);
    }
    painter.setPen(QPen(border_colour, border));
    for (const double line : lines)
        painter.drawLine(QPointF(p.columns.front(), line), QPointF(p.columns.back(), line));
    for (const double x : p.columns)
        painter.drawLine(QPointF(x, s.top), QPointF(x, y));
    painter.restore();
}

} // namespace report
