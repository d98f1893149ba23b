/*
 * Collects a report as a chain of rich texts with long tables between them and turns it into a
 * PDF. The block methods append at cursor_, which stands in the last text; long_table ends that
 * text and opens the next. write then walks texts and tables in turn, handing the page and the
 * height reached from one to the other, and stores what each page has to draw. Only when the page
 * count is known are the pages painted, each with its footer. The PDF is built in memory and goes
 * to the file at the very end.
 */
#include "report/report_document.h"

#include "calc/number_format.h"
#include "io/ini_file.h"
#include "report/chart_object.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <qcustomplot.h>

#include <cmath>

namespace report {
namespace {

// Page geometry in millimetres; the PDF works at screen resolution so the charts' fonts
// and pens come out as on the screen.
constexpr int dpi = 96;
constexpr double left_mm = 20.0;
constexpr double right_mm = 15.0;
constexpr double top_mm = 15.0;
constexpr double bottom_mm = 12.0;
constexpr double footer_mm = 10.0;
constexpr double text_width_mm = 210.0 - left_mm - right_mm;

QString number(int value) {
    return QString::fromStdString(calc::format_general(value));
}

// At 96 dpi, 25.4 mm make 96 pixels, so the text width of 175 mm comes to about 661.
double pixels(double mm) {
    return mm * dpi / 25.4;
}

QFont report_font(double points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Arial")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat text_format(double points, bool bold = false, const QColor& colour = Qt::black) {
    QTextCharFormat format;
    format.setFont(report_font(points, bold));
    format.setForeground(colour);
    return format;
}

const QColor alarm_red(200, 0, 0);

QTextBlockFormat block_format(double space_before_mm, double space_after_mm,
                              bool page_break = false) {
    QTextBlockFormat format;
    format.setTopMargin(pixels(space_before_mm));
    format.setBottomMargin(pixels(space_after_mm));
    if (page_break)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

// A text after a long table starts where the table ends: its first block is an empty line
// as high as the table leaves of the page's top. (The layout leaves out the top margin of a
// text's first block.)
void start_at(QTextDocument& text, double top) {
    QTextBlockFormat spacer;
    spacer.setLineHeight(top, QTextBlockFormat::FixedHeight);
    // A new cursor stands at the start of the text, so the format reaches the first block and not
    // the one last written.
    QTextCursor(&text).setBlockFormat(spacer);
}

// The footer's text in the room left of the page number: the end kept whole while the start
// can still show a few letters, else the whole text shortened at its end.
QString fitted_footer(const document_identity& identity, const QFontMetricsF& metrics,
                      double room) {
    const QString whole = identity.footer + identity.footer_end;
    if (metrics.horizontalAdvance(whole) <= room)
        return whole;
    // The end is paid for first and the start gets what is left.
    const double for_start = room - metrics.horizontalAdvance(identity.footer_end);
    const QString start = metrics.elidedText(identity.footer, Qt::ElideRight, for_start);
    // One character or none means that no letter of the start survived beside the ellipsis, so the
    // whole text is shortened instead.
    if (start.size() > 1)
        return start + identity.footer_end;
    return metrics.elidedText(whole, Qt::ElideRight, room);
}

} // namespace

report_document::report_document(document_identity identity)
    : charts_(std::make_unique<chart_object>()), identity_(std::move(identity)) {
    start_text();
}

report_document::~report_document() = default;

void report_document::start_text() {
    auto text = std::make_unique<QTextDocument>();
    text->setDefaultFont(report_font(10));
    text->setDocumentMargin(0);
    // The layout is made only when the document is written: a layout present while the text
    // is built would lay the whole table out again after every cell.
    cursor_ = std::make_unique<QTextCursor>(text.get());
    // Moving the pointer leaves the document where it is, so the cursor made above stays valid.
    texts_.push_back(std::move(text));
}

void report_document::start_block(const QTextBlockFormat& format) {
    // The first text starts with its first block; a later one keeps it for start_at.
    if (texts_.size() == 1 && texts_.back()->isEmpty())
        cursor_->setBlockFormat(format);
    else
        cursor_->insertBlock(format);
}

void report_document::title(const QString& text) {
    heading_block(text, 16, block_format(0, 4));
}

void report_document::heading(const QString& text, bool new_page) {
    heading_block(text, 13, block_format(6, 3, new_page));
}

void report_document::subheading(const QString& text) {
    heading_block(text, 11, block_format(4, 2));
}

void report_document::heading_block(const QString& text, double points,
                                    const QTextBlockFormat& format) {
    start_block(format);
    cursor_->insertText(text, text_format(points, true));
}

void report_document::paragraph(const QString& text) {
    start_block(block_format(0, 1.5));
    cursor_->insertText(text, text_format(10));
}

void report_document::banner(const QString& text, bool alarm) {
    start_block(block_format(2, 3));
    cursor_->insertText(text, text_format(20, true, alarm ? alarm_red : Qt::black));
}

void report_document::table(const QStringList& heading_row, const std::vector<QStringList>& rows,
                            const std::vector<double>& widths, const std::vector<bool>& alarmed) {
    start_block(block_format(0, 0));
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorder(0.5);
    format.setBorderBrush(Qt::gray);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> constraints;
    for (double width : widths)
        constraints.append(QTextLength(QTextLength::PercentageLength, width));
    format.setColumnWidthConstraints(constraints);
    const int columns = static_cast<int>(heading_row.size());
    QTextTable* table = cursor_->insertTable(static_cast<int>(rows.size()) + 1, columns, format);
    // Row 0 is the heading, so the data row r goes to table row r + 1. A row with more cells than
    // the heading would ask for cells the table does not have.
    const auto fill = [table](int row, const QStringList& cells, const QTextCharFormat& look) {
        for (int col = 0; col < cells.size(); ++col)
            table->cellAt(row, col).firstCursorPosition().insertText(cells[col], look);
    };
    fill(0, heading_row, text_format(9, true));
    for (int col = 0; col < columns; ++col) {
        // The cell's own format is read, changed and set again, so that only its background
        // differs.
        QTextCharFormat shade = table->cellAt(0, col).format();
        shade.setBackground(QColor(230, 230, 230));
        table->cellAt(0, col).setFormat(shade);
    }
    const QTextCharFormat plain = text_format(9);
    const QTextCharFormat alarm = text_format(9, true, alarm_red);
    // alarmed may be shorter than rows, and rows beyond its end are plain: with {false, true} and
    // three rows only the second is red. The size has to be tested before the element is read.
    for (std::size_t r = 0; r < rows.size(); ++r)
        fill(static_cast<int>(r) + 1, rows[r], r < alarmed.size() && alarmed[r] ? alarm : plain);
    // insertTable leaves the cursor in the first cell. Without this step the next block would land
    // inside the table.
    cursor_->movePosition(QTextCursor::End);
}

void report_document::long_table(const QStringList& heading_row,
                                 const std::vector<QStringList>& rows,
                                 const std::vector<double>& widths) {
    // Each long table is followed by a new text, so there is one more text than there are tables;
    // write relies on this when it pairs them by index.
    long_tables_.emplace_back(heading_row, rows, widths, report_font(9), report_font(9, true));
    start_text();
}

void report_document::chart(drawing draw, double height_mm) {
    start_block(block_format(1, 1));
    // The chart sits in the text as a single replacement character. Its format carries the object
    // type, by which the layout finds the handler that write registers, along with the stored
    // drawing and its size. A height of 150 mm becomes about 567 pixels.
    QTextCharFormat object;
    object.setObjectType(chart_object::type);
    object.setProperty(chart_object::drawing_property, charts_->add(std::move(draw)));
    object.setProperty(chart_object::size_property,
                       QSizeF(pixels(text_width_mm) - 2, pixels(height_mm)));
    cursor_->insertText(QString(QChar::ObjectReplacementCharacter), object);
}

void report_document::check_lines(const std::vector<check_line>& lines) {
    for (const check_line& line : lines) {
        start_block(block_format(0, 0.5));
        cursor_->insertText(QString::fromStdString(line.text),
                            line.exceeded ? text_format(10, true, alarm_red) : text_format(10));
    }
}

void report_document::check_section(const QString& title, const std::vector<check_line>& lines) {
    heading(title);
    check_lines(lines);
}

void report_document::write(const QString& path) const {
    QByteArray bytes;
    {
        // The inner scope ends the writer and the buffer before bytes is handed to the file.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Has to equal the dpi that pixels() converts with, and to be set before the writer's
        // height is read or any font is measured on it.
        writer.setResolution(dpi);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(left_mm, top_mm, right_mm, bottom_mm),
                              QPageLayout::Millimeter);
        writer.setCreator(identity_.creator);
        writer.setTitle(identity_.title);
        // The footer's strip comes off the printable height: 297 mm less the margins of 15 and 12
        // leaves 270, and the body gets about 260.
        const QRectF body(0, 0, pixels(text_width_mm), writer.height() - pixels(footer_mm));
        const double page_height = body.height();

        // The chart library's painter draws the text as well, so the charts inside the text
        // get the painter they need.
        QCPPainter painter(&writer);
        charts_->set_painter(&painter);

        // What each page shows, placed first, so every footer can give the page count.
        std::vector<std::vector<std::function<void()>>> pages(1);
        // Grows the list up to the page asked for. The reference holds only until the next growth,
        // so it is used at once and not kept.
        const auto on_page = [&pages](int page) -> std::vector<std::function<void()>>& {
            if (pages.size() <= static_cast<std::size_t>(page))
                pages.resize(static_cast<std::size_t>(page) + 1);
            return pages[static_cast<std::size_t>(page)];
        };
        // Sized in full before the loop, because the stored drawing calls refer to its elements;
        // growing it later could move them and leave those references dangling.
        std::vector<page_table::placement> placements(long_tables_.size());
        int page = 0;
        double top = 0.0; // where the next text or table starts on page
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            QTextDocument* text = texts_[i].get();
            // An empty text, as between two long tables in a row, is passed over and leaves page
            // and top as they were.
            if (!text->isEmpty()) {
                if (i > 0)
                    start_at(*text, top);
                // Handler, device and page size come before pageCount, which needs the finished
                // layout: charts get their room from the handler, and lines break by the PDF's
                // font metrics.
                text->documentLayout()->registerHandler(chart_object::type, charts_.get());
                text->documentLayout()->setPaintDevice(&writer);
                text->setPageSize(body.size());
                const int count = text->pageCount();
                for (int k = 0; k < count; ++k) {
                    on_page(page + k).push_back([&painter, text, k, body] {
                        painter.save();
                        // The layout stacks its pages in one tall strip. With a body of 900
                        // pixels, page 2 is the band from 1800 to 2700, moved up by 1800 and
                        // limited to that band.
                        painter.translate(0, -k * body.height());
                        text->drawContents(&painter, body.translated(0, k * body.height()));
                        painter.restore();
                    });
                }
                const double end =
                    text->documentLayout()->blockBoundingRect(text->lastBlock()).bottom();
                // The end is measured through all the text's pages. An end of 2150 on pages of 900
                // gives two whole pages and a top of 350 for what follows. An end exactly at a
                // page's foot moves on to the next page at 0, which comes into being only if
                // something is drawn there.
                const double whole_pages = std::floor(end / page_height);
                page += static_cast<int>(whole_pages);
                top = end - whole_pages * page_height;
            }
            if (i == long_tables_.size())
                break;
            const page_table& table = long_tables_[i];
            page_table::placement& placed = placements[i];
            placed = table.place(&writer, body.width(), top, page_height);
            // Slice pages count from the table's first page, hence the offset. The slice is copied
            // into the call, since the loop's reference is gone by the time it runs.
            for (const page_table::slice& slice : placed.slices)
                on_page(page + slice.page).push_back([&painter, &table, &placed, slice] {
                    table.draw(painter, placed, slice);
                });
            // Can be 1 even for a single slice, when the table did not fit under the text and
            // moved to the next page whole.
            page += placed.last_page;
            top = placed.bottom;
        }

        const int count = static_cast<int>(pages.size());
        const QFont footer_font = report_font(8);
        for (int p = 0; p < count; ++p) {
            // The writer already stands on its first page, so a new one is needed only from the
            // second on.
            if (p > 0)
                writer.newPage();
            for (const std::function<void()>& draw : pages[static_cast<std::size_t>(p)])
                draw();
            // Takes the lower 6 mm of the 10 mm strip, which leaves 4 mm between the body and the
            // footer's line.
            const QRectF footer(0, writer.height() - pixels(footer_mm) * 0.6, body.width(),
                                pixels(footer_mm) * 0.6);
            painter.setPen(QPen(Qt::gray, 0.5));
            painter.drawLine(footer.topLeft(), footer.topRight());
            painter.setFont(footer_font);
            painter.setPen(Qt::black);
            const QString page_number = QStringLiteral("Страница ") + number(p + 1) +
                                        QStringLiteral(" из ") + number(count);
            // A long well name is shortened rather than run into the page number.
            const QFontMetricsF metrics(footer_font, &writer);
            // Four spaces' width is held back as well, so the text and the page number never
            // touch.
            const double room = footer.width() - metrics.horizontalAdvance(page_number) -
                                metrics.horizontalAdvance(QStringLiteral("    "));
            painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom,
                             fitted_footer(identity_, metrics, room));
            painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, page_number);
        }
        // Ending the painter completes the PDF in the buffer. The chart object and the layouts
        // outlive the painter and the writer, so their pointers to both are cleared before the
        // scope closes.
        painter.end();
        charts_->set_painter(nullptr);
        for (const std::unique_ptr<QTextDocument>& text : texts_)
            text->documentLayout()->setPaintDevice(nullptr);
    }
    try {
        io::write_file(path, bytes);
    } catch (const io::file_error& e) {
        // Passed on as report_error, so a caller need not know the error type of the file layer.
        throw report_error(e.what());
    }
}

} // namespace report
