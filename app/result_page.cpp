/*
 * Builds the controls of one result page at fixed coordinates and keeps pointers to those that
 * other code fills or connects. The controls are children of the page, so they are destroyed with
 * it. Nothing is calculated or connected here, and the coordinates hold for the reference size
 * only.
 */
#include "app/result_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <qcustomplot.h>

namespace {

// The rectangles of the designed page, 737 × 753 at the reference size.
const QRect chart_rect(0, 0, 737, 569);
// Starts at 568 while the chart ends at 569: the two share one row of pixels, where the memo,
// created later, lies on top.
const QRect memo_rect(0, 568, 737, 81);
const QRect run_rect(8, 656, 137, 81);
constexpr int button_left = 152;
constexpr int button_width = 137;
constexpr int button_height = 25;
// Three buttons of 25 with gaps of 3 fill the height of the run button beside them: 712 + 25 = 656
// + 81 = 737.
constexpr std::array<int, 3> button_tops = {656, 684, 712};
constexpr std::array<int, 2> field_lefts = {376, 496};
constexpr std::array<int, 2> field_tops = {672, 708};
constexpr std::array<int, 2> caption_tops = {676, 708};

// Returns the control it was given, so that creating, naming and storing fit in one expression.
template <typename Control>
Control* named(Control* control, const char* role, const checks::load_case& c) {
    control->setObjectName(QString::fromLatin1(role) + u'_' + QString::fromLatin1(c.id));
    return control;
}

QLabel* caption(const QString& text, const QRect& rect, QWidget* page) {
    auto* label = new QLabel(text, page);
    label->setGeometry(rect);
    return label;
}

} // namespace

result_page::result_page(const checks::load_case& c, QWidget* parent) : QFrame(parent) {
    named(this, "page", c);
    setFrameShape(QFrame::NoFrame);
    // The top 24 pixels of the tab area are left to the tab bar.
    setGeometry(0, 24, 737, 753);

    chart = named(new QCustomPlot(this), "chart", c);
    chart->setGeometry(chart_rect);
    memo = named(new QPlainTextEdit(this), "memo", c);
    memo->setGeometry(memo_rect);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setReadOnly(true);

    run = named(new QPushButton(QStringLiteral("Расчет"), this), "run", c);
    run->setGeometry(run_rect);
    QFont bold = run->font();
    bold.setBold(true);
    run->setFont(bold);
    // Addresses of the members, so the loop below can store each new button in its own pointer.
    const std::array<std::pair<QPushButton**, const char*>, 3> buttons = {
        {{&report, "report"}, {&save, "save"}, {&load, "load"}}};
    const std::array<QString, 3> texts = {QStringLiteral("ОТЧЕТ"), QStringLiteral("Сохранить"),
                                          QStringLiteral("Загрузить")};
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        *buttons[b].first = named(new QPushButton(texts[b], this), buttons[b].second, c);
        (*buttons[b].first)->setGeometry(button_left, button_tops[b], button_width, button_height);
    }

    // "Х" of the pressure axis is the Cyrillic letter, "Y" of the depth axis the Latin one.
    const std::array<QString, 2> axis_captions = {QStringLiteral("Х от:"), QStringLiteral("Y от:")};
    const std::array<const char*, 4> field_roles = {"pressure_from", "pressure_to", "depth_from",
                                                    "depth_to"};
    for (std::size_t axis = 0; axis < 2; ++axis) {
        const int top = field_tops[axis];
        caption(axis_captions[axis], QRect(345, caption_tops[axis], 24, 13), this);
        caption(QStringLiteral("до:"), QRect(474, caption_tops[axis], 17, 13), this);
        for (std::size_t end = 0; end < 2; ++end) {
            auto* field = named(new QLineEdit(this), field_roles[2 * axis + end], c);
            field->setGeometry(field_lefts[end], top, 81, 21);
            // The depth axis is 1 and its upper end 1, so "depth_to" lands at 2 * 1 + 1 = 3, the
            // order the header gives.
            range_fields[2 * axis + end] = field;
        }
    }
}
