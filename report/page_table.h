#pragma once

#include <QFont>
#include <QStringList>

#include <vector>

class QPainter;
class QPaintDevice;

namespace report {

// A table drawn straight onto the pages row by row, its heading row again at the top of every
// page it goes on to. A text document lays a table out in time that grows with the whole
// document, too slow for the thousands of rows an input table may hold; this one costs the
// same per row however long it is.
class page_table {
public:
    // Every row has as many cells as the heading; widths in per cent of the table's width,
    // or none for equal columns.
    page_table(QStringList heading, std::vector<QStringList> rows, std::vector<double> widths,
               QFont font, QFont heading_font);

    // The rows of one page: [first, end) drawn from top down, under the heading row.
    struct slice {
        int page = 0; // counted from the page the table starts on
        double top = 0.0;
        std::size_t first = 0;
        std::size_t end = 0;
    };
    // Where the rows go, in pixels.
    struct placement {
        std::vector<double> columns; // the left edge of each column, the right edge of the last
        std::vector<double> heights;
        double heading_height = 0.0;
        std::vector<slice> slices;
        int last_page = 0;   // counted as slice::page
        double bottom = 0.0; // on the last page
    };
    // Measures the rows for width pixels on device and places them from top on a page of
    // page_height pixels; a table whose heading and first row do not fit starts a page.
    placement place(const QPaintDevice* device, double width, double top, double page_height) const;
    // Draws one slice of a placement, with the painter at the page's origin.
    void draw(QPainter& painter, const placement& p, const slice& s) const;

private:
    static double row_height(const placement& p, const QStringList& cells, const QFont& font,
                             const QPaintDevice* device);
    static double draw_row(QPainter& painter, const placement& p, const QStringList& cells,
                           double top, double height, bool heading);

    QStringList heading_;
    std::vector<QStringList> rows_;
    std::vector<double> widths_;
    QFont font_;
    QFont heading_font_;
};

} // namespace report
