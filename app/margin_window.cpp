/*
 * Calculates the well and draws its charts on two tabs, one chart per string on each. The
 * constructor builds the empty charts, which show_well then redraws at every call. The calculation
 * works on a local state and finishes before the first chart is touched, so nothing is carried
 * from one call to the next.
 */
#include "app/margin_window.h"

#include "app/naming_inputs.h"
#include "charts/margin_charts.h"
#include "checks/margin_profile.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace {

// Follows the order of the addTab calls in the constructor: the margins are page 0, the ellipses
// page 1.
constexpr int ellipse_page = 1;

// A page of the two strings' charts side by side, each named by its kind and string.
QWidget* string_charts_page(std::array<QCustomPlot*, 2>& charts, const char* kind) {
    // The page has no parent yet; addTab gives it to the tab widget, which then owns the charts
    // too.
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    const char* strings[] = {"upper", "lower"};
    for (std::size_t s = 0; s < charts.size(); ++s) {
        charts[s] = new QCustomPlot(page);
        charts[s]->setObjectName(QString::fromLatin1(kind) + QStringLiteral("_") +
                                 QString::fromLatin1(strings[s]));
        row->addWidget(charts[s]);
    }
    return page;
}

} // namespace

margin_window::margin_window(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Запас прочности"));
    pages_ = new QTabWidget(this);
    pages_->addTab(string_charts_page(margins_, "margin"),
                   QStringLiteral("Запас прочности по глубине"));
    pages_->addTab(string_charts_page(ellipses_, "ellipse"), QStringLiteral("Эллипс пластичности"));
    (new QVBoxLayout(this))->addWidget(pages_);
    resize(1300, 860);
}

void margin_window::show_well(const calc::well& well) {
    calc::calc_state state;
    state.default_grad = well.default_grad;
    checks::margin_charts shown;
    naming_inputs([&] {
        checks::calculate_every_case(well.inputs, state);
        shown = checks::margin_charts_of(well.inputs, state);
    });
    // The results index the plot arrays directly, so neither may hold more than two entries.
    for (std::size_t s = 0; s < shown.margins.size(); ++s)
        charts::draw_margin_chart(margins_[s], shown.margins[s]);
    for (std::size_t s = 0; s < shown.ellipses.size(); ++s)
        charts::draw_ellipse_chart(ellipses_[s], shown.ellipses[s]);
    // With no ellipses the loop above redraws nothing, and hiding the page keeps an earlier well's
    // ellipses out of sight.
    pages_->setTabVisible(ellipse_page, !shown.ellipses.empty());
}
