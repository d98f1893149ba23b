#include "widgets/single_line.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

namespace widgets {
namespace {

// The field's text after an edit, the caret just behind what was inserted. A line break can
// only have come with that insertion, so everything from the first break up to the caret
// is the pasted text's further lines.
class first_line_only : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& caret) const override {
        const qsizetype line_break = input.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (line_break < 0)
            return Acceptable;
        const qsizetype cut_to = caret > line_break ? caret : input.size();
        input.remove(line_break, cut_to - line_break);
        caret = static_cast<int>(line_break);
        return Acceptable;
    }
};

} // namespace

void keep_single_line(QLineEdit* field) {
    field->setValidator(new first_line_only(field));
}

void keep_fields_single_line(QWidget* window) {
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        keep_single_line(field);
}

} // namespace widgets
