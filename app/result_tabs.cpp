/*
 * Builds a page for each load case, runs the calculation for a tab and shows the outcome. A run
 * clears the memo, draws into the chart through a sink, then turns the check records into coloured
 * messages, a tab icon and marks on the chart. The runs share arrays_, which also decides how a
 * chart is scaled, while charts_ holds pointers to controls that the pages own. A tab's place in
 * the bar, its entry in views_ and its chart all go by tab_index, so these must keep one order.
 */
#include "app/result_tabs.h"

#include "app/error_report.h"
#include "app/naming_inputs.h"
#include "app/proportional_layout.h"
#include "app/result_page.h"
#include "app/tab_status_icon.h"
#include "charts/chart_scaling.h"
#include "charts/exceedance_marks.h"
#include "charts/series_setup.h"
#include "checks/load_case.h"
#include "checks/memo_text.h"
#include "checks/message_tone.h"
#include "checks/strength_check.h"
#include "checks/tab_run.h"
#include "checks/tab_status.h"
#include "document/well_document.h"
#include "widgets/equal_tab_bar.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTextCursor>
#include <qcustomplot.h>

#include <algorithm>

namespace {

// Tones without a colour of their own take the caller's plain text colour, so they follow the
// palette.
QColor tone_colour(checks::message_tone tone, const QColor& plain) {
    switch (tone) {
    case checks::message_tone::exceeded:
        return {200, 0, 0};
    case checks::message_tone::not_exceeded:
        return {0, 128, 0};
    case checks::message_tone::warning:
        return {170, 110, 0};
    default:
        return plain;
    }
}

} // namespace

// The initializers depend on the order of the members in the header: charts_ is collected from the
// pages in views_, and chart_control_ takes charts_. In the body the tab bar comes first because
// show_current_tab asks it for the current index. The commands are connected last, so changes of
// the current tab while the bar is being filled call nothing.
result_tabs::result_tabs(QWidget* tab_area, QPlainTextEdit* readout_box, const program_paths& paths,
                         const document::well_document& well,
                         std::function<calc::well_inputs()> inputs, QSize reference_size)
    : tab_area_(tab_area), well_(well), inputs_(std::move(inputs)), reference_size_(reference_size),
      views_(make_pages(tab_area)), charts_(chart_set_of(views_)),
      chart_control_(charts_, tab_area, readout_box, paths) {
    set_up_tab_bar();
    show_current_tab();
    connect_commands();
}

result_tabs::result_views result_tabs::make_pages(QWidget* tab_area) {
    result_views views;
    for (const checks::result_tab tab : checks::result_tabs)
        views[checks::tab_index(tab)].page = new result_page(checks::load_case_of(tab), tab_area);
    return views;
}

// Copies pointers only: the set and the pages refer to the same charts and fields.
charts::chart_set result_tabs::chart_set_of(const result_views& views) {
    charts::chart_set set;
    for (const checks::result_tab tab : checks::result_tabs) {
        set.charts[checks::tab_index(tab)] = views[checks::tab_index(tab)].page->chart;
        set.range_fields[checks::tab_index(tab)] = views[checks::tab_index(tab)].page->range_fields;
    }
    return set;
}

void result_tabs::set_up_charts() {
    charts::series_setup(charts_);
}

void result_tabs::set_up_tab_bar() {
    tab_bar_ = new widgets::equal_tab_bar(tab_area_);
    for (const checks::result_tab tab : checks::result_tabs)
        tab_bar_->addTab(QString::fromUtf8(checks::load_case_of(tab).caption));
    show_case_tabs();
    // Every tab in view: a caption that does not fit is shortened, and shows in full as its
    // tooltip.
    tab_bar_->setExpanding(false);
    tab_bar_->setUsesScrollButtons(false);
    tab_bar_->setElideMode(Qt::ElideRight);
    for (int tab = 0; tab < tab_bar_->count(); ++tab)
        tab_bar_->setTabToolTip(tab, tab_bar_->tabText(tab));
    // It scales with the window in width only.
    tab_bar_->setGeometry(0, 0, tab_area_->width(), 24);
    tab_bar_->setFixedHeight(24);
    tab_bar_->setCurrentIndex(0);
}

void result_tabs::connect_commands() {
    QWidget* window = tab_area_->window();
    connect(tab_bar_, &QTabBar::currentChanged, this,
            reporting_errors(window, [this] { show_current_tab(); }));
    for (const checks::result_tab tab : checks::result_tabs) {
        connect(view(tab).page->run, &QPushButton::clicked, this,
                reporting_errors(window, [this, tab] { run(tab); }));
    }
    // The shortcuts belong to the window, so the keys work whichever of its controls has the
    // focus. Errors thrown by a command pass through the same wrapper as those of the buttons.
    const auto on_key = [this, window](const QKeySequence& keys,
                                       const std::function<void()>& command) {
        connect(new QShortcut(keys, window), &QShortcut::activated, this,
                reporting_errors(window, command));
    };
    // As the shown tab's "Расчет" button.
    on_key(QKeySequence(Qt::Key_F9),
           [this] { run(checks::tab_numbered(tab_bar_->currentIndex() + 1)); });
    // Every tab of the well in turn; bad input stops at the first tab with one message.
    on_key(QKeySequence(Qt::CTRL | Qt::Key_F9), [this] {
        for (const checks::result_tab tab : checked_tabs())
            run(tab);
    });
}

// Only cases_on is filled in, as that is what selects the cases here. The input fields are not
// read, so a bad entry in one cannot keep the tabs from being shown.
std::vector<checks::result_tab> result_tabs::checked_tabs() const {
    calc::well_inputs cases;
    cases.cases_on = well_.parts().cases_on;
    return checks::cases_of(cases);
}

void result_tabs::show_case_tabs() {
    const std::vector<checks::result_tab> checked = checked_tabs();
    for (const checks::result_tab tab : checks::result_tabs) {
        const bool on = std::find(checked.begin(), checked.end(), tab) != checked.end();
        // Tabs are hidden, not removed, so the indexes of the others stay equal to their
        // tab_index.
        tab_bar_->setTabVisible(static_cast<int>(checks::tab_index(tab)), on);
    }
}

// Changes the state for later runs only; charts and memos keep what they show.
void result_tabs::take_default_gradients() {
    arrays_.default_grad = well_.parts().default_gradients;
}

void result_tabs::show_current_tab() {
    const QWidget* window = tab_area_->window();
    // At 1,5 times the reference size both ways, a page goes to y = 36 and measures 1106 × 1130:
    // 1105,5 and 1129,5 are halves and go to the even neighbour.
    const double kx = static_cast<double>(window->width()) / reference_size_.width();
    const double ky = static_cast<double>(window->height()) / reference_size_.height();
    for (const result_view& result : views_) {
        result.page->setGeometry(0, round_half_even(24 * ky), round_half_even(737 * kx),
                                 round_half_even(753 * ky));
    }
    // The readout describes a point clicked on the chart as it was placed before, so it does not
    // outlast a resize or a change of tab.
    chart_control_.hide_readout();
    const int shown = tab_bar_->currentIndex();
    for (const checks::result_tab tab : checks::result_tabs)
        view(tab).page->setVisible(static_cast<int>(checks::tab_index(tab)) == shown);
}

void result_tabs::run(checks::result_tab tab) {
    // Emptied first: a run that stops on bad input leaves no verdict of an earlier run.
    view(tab).page->memo->clear();
    view(tab).calculated = true;
    show_out_of_date(tab, false);
    // The guard lives until run is left, by return or by exception. It therefore fires after the
    // catch block below, and listeners already find the out-of-date mark set there.
    const auto announce = qScopeGuard([this] { emit ran(); });
    const calc::well_inputs in = inputs_();
    try {
        naming_inputs([this, tab, &in] {
            const int mode = checks::tab_number(tab);
            charts::chart_sink sink(charts_, mode);
            // The chart is rescaled only when the calculation reports success; the strength check
            // gives its messages in either case.
            if (checks::calculate_tab(tab, in, arrays_, sink))
                charts::scale_chart(charts_, mode, checks::has_result(tab, arrays_));
            show_messages(tab, checks::strength_check(tab, in, arrays_));
        });
    } catch (...) {
        // Whatever the chart still shows is not the result of these inputs.
        show_out_of_date(tab, true);
        // Passed on so that the wrapper around the command can report it, and so that Ctrl+F9
        // leaves its loop.
        throw;
    }
}

void result_tabs::show_unit(bool mpa, bool bop_line) {
    // Set before the loop, because show_exceedance_marks takes the unit of its labels from mpa_.
    mpa_ = mpa;
    chart_control_.show_unit(mpa, bop_line);
    for (const checks::result_tab tab : checks::result_tabs) {
        charts::scale_chart(charts_, checks::tab_number(tab), checks::has_result(tab, arrays_));
        show_exceedance_marks(tab);
    }
}

void result_tabs::mark_out_of_date() {
    for (const checks::result_tab tab : checks::result_tabs) {
        // A tab never run has nothing to grey out, and one already marked need not be marked
        // again.
        if (view(tab).calculated && !view(tab).out_of_date)
            show_out_of_date(tab, true);
    }
}

bool result_tabs::is_out_of_date(checks::result_tab tab) const {
    return view(tab).out_of_date;
}

void result_tabs::show_out_of_date(checks::result_tab tab, bool out_of_date) {
    view(tab).out_of_date = out_of_date;
    // A result that no longer holds, or is about to be replaced, has no verdict to show.
    show_tab_status(tab, nullptr);
    // Emptied before the marks are redrawn, since the redraw takes its marks from this list; in
    // this order the old ones disappear.
    view(tab).exceedances.clear();
    show_exceedance_marks(tab);
    charts::set_title_out_of_date(charts_.titles[checks::tab_index(tab)], out_of_date);
    // Queued replots of one chart are merged into one, so this costs nothing on top of the one
    // queued with the marks.
    charts_.chart(checks::tab_number(tab))->replot(QCustomPlot::rpQueuedReplot);
    if (out_of_date) {
        // Merging one foreground over the whole document also covers the red, green and amber of
        // the verdicts.
        QTextCursor all(view(tab).page->memo->document());
        all.select(QTextCursor::Document);
        QTextCharFormat grey;
        grey.setForeground(
            tab_area_->window()->palette().color(QPalette::Disabled, QPalette::Text));
        all.mergeCharFormat(grey);
    }
}

void result_tabs::show_messages(checks::result_tab tab,
                                const std::vector<checks::check_record>& records) {
    QPlainTextEdit* messages = view(tab).page->memo;
    const QColor plain = messages->palette().color(QPalette::Text);
    for (const checks::check_record& record : records) {
        messages->appendPlainText(QString::fromStdString(checks::memo_text(record)));
        // The record just appended is the last block, so it has to be coloured before the next one
        // is added.
        QTextCursor last(messages->document()->lastBlock());
        last.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat tone;
        tone.setForeground(tone_colour(checks::tone_of(record), plain));
        last.mergeCharFormat(tone);
    }
    show_tab_status(tab, &records);
    // Kept with the tab, so that show_unit can draw the marks again without another check.
    view(tab).exceedances = checks::exceedances_at_nodes(records);
    show_exceedance_marks(tab);
}

void result_tabs::show_tab_status(checks::result_tab tab,
                                  const std::vector<checks::check_record>* records) {
    const int index = static_cast<int>(checks::tab_index(tab));
    const QString caption = QString::fromUtf8(checks::load_case_of(tab).caption);
    if (!records) {
        tab_bar_->setTabIcon(index, QIcon());
        tab_bar_->setTabToolTip(index, caption);
        return;
    }
    const checks::tab_status status = checks::status_of(*records);
    tab_bar_->setTabIcon(index, tab_status_icon(status.state));
    // The caption stays first: a long one is shortened on the tab.
    tab_bar_->setTabToolTip(index,
                            caption + QLatin1Char('\n') + QString::fromStdString(status.reason));
}

void result_tabs::show_exceedance_marks(checks::result_tab tab) {
    const int mode = checks::tab_number(tab);
    QCustomPlot* chart = charts_.chart(mode);
    // Cleared first, otherwise each change of unit would add a second set over the old one.
    charts::clear_exceedance_marks(chart);
    const bool force = mode == calc::tension_chart;
    const QString unit = charts::value_unit(mode, mpa_);
    for (const checks::check_record& record : view(tab).exceedances) {
        // Records keep the value in the check's own unit and only the drawn load is scaled: with a
        // scale of 2, a pressure of 20 is marked at 40, while a tension of 20 stays at 20. Value
        // and depth are read unchecked, so the stored list may hold only records that have both.
        const double load = force ? *record.value : *record.value * charts_.pressure_scale;
        charts::add_exceedance_mark(chart, load, *record.depth,
                                    charts::exceedance_label(*record.depth, load, unit));
    }
    chart->replot(QCustomPlot::rpQueuedReplot);
}
