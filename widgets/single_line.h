#pragma once

class QLineEdit;
class QWidget;

namespace widgets {

// Keeps a one-line field on one line: a paste of text with line breaks (a column copied
// from a spreadsheet) keeps the pasted text's first line only.
void keep_single_line(QLineEdit* field);
// The same for every one-line field of a window.
void keep_fields_single_line(QWidget* window);

} // namespace widgets
