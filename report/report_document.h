#pragma once

#include "report/page_table.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QCPPainter;
class QTextDocument;
class QTextCursor;
class QTextBlockFormat;

namespace report {

class chart_object;

// A report file that could not be written; the message names the file.
class report_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture the document draws inside its text when it is written, width × height pixels from
// the painter's origin, with the painter the whole document is drawn with.
using drawing = std::function<void(QCPPainter& painter, int width, int height)>;

// A line of a check block and whether it reports an exceedance.
struct check_line {
    std::string text;
    bool exceeded = false;
};

// What a document says about itself: the PDF's title and creator metadata, and the text every
// page's footer starts with: footer, shortened at its end where the page number needs the room
// (a long well name), then footer_end whole (the revision and the date).
struct document_identity {
    QString title;
    QString creator;
    QString footer;
    QString footer_end;
};

// A flowing A4 document: headings, paragraphs, tables, charts drawn as vector graphics and
// check lines; every page gets a footer with the identity's text and "Страница N из M".
class report_document {
public:
    explicit report_document(document_identity identity);
    ~report_document();

    void title(const QString& text);
    void heading(const QString& text, bool new_page = false);
    void subheading(const QString& text);
    void paragraph(const QString& text);
    // A line in large bold type, red when it raises an alarm: the verdict.
    void banner(const QString& text, bool alarm);
    // A table with a heading row; every row has as many cells as the heading. Column widths
    // in per cent of the text width, or none to let the cells decide. Rows marked in alarmed
    // are set in bold red, as exceedances are.
    void table(const QStringList& heading_row, const std::vector<QStringList>& rows,
               const std::vector<double>& widths = {}, const std::vector<bool>& alarmed = {});
    // The same table drawn straight onto the pages, its heading row again on every page: for
    // tables of any length, at a cost in proportion to their rows. Widths as for table, or none
    // for equal columns.
    void long_table(const QStringList& heading_row, const std::vector<QStringList>& rows,
                    const std::vector<double>& widths = {});
    // A chart drawn at write time, the full text width and height_mm high; whatever draw
    // draws must live until the document is written.
    void chart(drawing draw, double height_mm);
    // Lines as a memo shows them; exceedances in bold red.
    void check_lines(const std::vector<check_line>& lines);
    // A titled block of check lines: the way any further list of findings joins the report.
    void check_section(const QString& title, const std::vector<check_line>& lines);

    // Writes the PDF; an existing file is replaced only by a complete one.
    // Throws report_error naming the file.
    void write(const QString& path) const;

private:
    void heading_block(const QString& text, double points, const QTextBlockFormat& format);
    // A new block, or the empty first block of a text that has none yet.
    void start_block(const QTextBlockFormat& format);
    void start_text();

    // The text flows, a long table between each and the next: texts_[i] comes before
    // long_tables_[i]. The cursor writes into the last text.
    std::vector<std::unique_ptr<QTextDocument>> texts_;
    std::vector<page_table> long_tables_;
    std::unique_ptr<QTextCursor> cursor_;
    std::unique_ptr<chart_object> charts_;
    document_identity identity_;
};

} // namespace report
