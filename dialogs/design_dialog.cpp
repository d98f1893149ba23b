/*
 * Runs a long search on a worker thread while the dialog stays usable. run_design() turns the
 * widgets into a request and hands the thread its own copies; the thread posts progress and its
 * end as queued calls, which the GUI thread handles in show_progress() and end_search(). search_
 * is set exactly while a search counts as running, and each search has a number, so late posts of
 * a cancelled one are ignored. Whichever way a search ends, its thread is joined before its search
 * object is destroyed.
 */
#include "dialogs/design_dialog.h"

#include "calc/number_format.h"
#include "calc/string_sections.h"
#include "calc/well.h"
#include "checks/design_text.h"
#include "dialogs/designed_font.h"
#include "dialogs/user_dialogs.h"
#include "io/input_messages.h"
#include "io/pipe_candidates.h"
#include "ui_design_dialog.h"

#include <QCheckBox>
#include <QPushButton>

#include <atomic>
#include <exception>
#include <thread>

namespace dialogs {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The progress bar's steps: tenths of a per cent, so a search that takes hours still moves it.
constexpr int progress_steps = 1000;

} // namespace

// What the dialog and the thread share during one search. Only stop is touched by both at once,
// hence atomic; design and error need no lock because the join orders the thread's writes before
// the dialog's reads.
struct design_dialog::search {
    std::uint64_t id = 0;
    calc::design_choice choice;
    std::atomic<bool> stop{false};
    // Written by the thread; read once it is joined.
    checks::design_result design;
    std::exception_ptr error;
    std::thread thread;
};

design_dialog::design_dialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::design_dialog>()) {
    ui->setupUi(this);
    ui->max_sections->setMaximum(static_cast<int>(calc::max_design_sections));
    ui->progress->setMaximum(progress_steps);
    setFont(designed_font(font()));
    show_searching(false);
    connect(ui->run_button, &QPushButton::clicked, this,
            [this] { searching() ? cancel_design() : run_design(); });
    connect(ui->ok_button, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    // A parameter changed: the design shown is not the one they give.
    const auto stale = [this] { ui->ok_button->setEnabled(false); };
    connect(ui->diameter, &QComboBox::currentIndexChanged, this, stale);
    for (QCheckBox* thread : {ui->short_round, ui->long_round, ui->buttress})
        connect(thread, &QCheckBox::toggled, this, stale);
    for (QLineEdit* field : {ui->min_section, ui->step, ui->margin, ui->crossover_cost})
        connect(field, &QLineEdit::textChanged, this, stale);
    connect(ui->no_returns, &QCheckBox::toggled, this, stale);
    connect(ui->max_sections, &QSpinBox::valueChanged, this, stale);
}

// The thread posts to this object and uses the search it owns, so it must be joined while the
// members still exist; destroying a joinable std::thread would also terminate the program.
design_dialog::~design_dialog() {
    cancel_design();
}

void design_dialog::propose(const calc::well_inputs& in, std::size_t string,
                            const io::casing_catalogue& catalogue) {
    cancel_design();
    inputs_ = in;
    string_ = string;
    catalogue_ = catalogue;
    design_ = {};
    setWindowTitle(QStringLiteral("Подбор секций ") + QString::fromUtf8(calc::string_name(string)));
    ui->diameter->clear();
    for (const std::string& diameter : io::catalogue_diameters(catalogue))
        ui->diameter->addItem(text(diameter));
    const std::optional<double> chosen =
        calc::given_number(in.strings.at(string).lowest().diameter);
    // Compares the diameters as numbers, so a difference in spelling alone does not prevent a
    // match. Without a match the box stays on its first item.
    for (int i = 0; chosen && i < ui->diameter->count(); ++i) {
        if (calc::given_number(ui->diameter->itemText(i).toStdString()) == chosen)
            ui->diameter->setCurrentIndex(i);
    }
    ui->result->clear();
    ui->ok_button->setEnabled(false);
}

std::optional<checks::design_request> design_dialog::request() {
    checks::design_request r;
    r.string = string_;
    // Ties each field to its label, for the message, and to the member of the request it fills. A
    // margin or crossover cost of 0 is valid, while the shortest section and the step must be
    // above 0.
    const struct {
        QLineEdit* field;
        const QLabel* label;
        double* value;
        bool zero_allowed;
    } numbers[] = {{ui->min_section, ui->min_section_label, &r.min_section, false},
                   {ui->step, ui->step_label, &r.step, false},
                   {ui->margin, ui->margin_label, &r.margin, true},
                   {ui->crossover_cost, ui->crossover_cost_label, &r.crossover_cost, true}};
    for (const auto& n : numbers) {
        const std::optional<double> number = calc::given_number(n.field->text().toStdString());
        if (!number || !(n.zero_allowed ? *number >= 0 : *number > 0)) {
            ask().error(this, QStringLiteral("«") + n.field->text() +
                                  (n.zero_allowed
                                       ? QStringLiteral("» — не число не меньше 0 в поле «")
                                       : QStringLiteral("» — не положительное число в поле «")) +
                                  n.label->text() + QStringLiteral("»."));
            return std::nullopt;
        }
        *n.value = *number;
    }
    r.no_returns = ui->no_returns->isChecked();
    r.max_sections = static_cast<std::size_t>(ui->max_sections->value());
    std::vector<int> threads;
    const QCheckBox* boxes[] = {ui->short_round, ui->long_round, ui->buttress};
    // A thread is identified by the position of its box, so the order of the boxes matters: short
    // round and buttress ticked give {0, 2}.
    for (int thread = 0; thread < static_cast<int>(std::size(boxes)); ++thread) {
        if (boxes[thread]->isChecked())
            threads.push_back(thread);
    }
    if (threads.empty()) {
        ask().error(this, QStringLiteral("Не выбрано ни одной резьбы."));
        return std::nullopt;
    }
    r.diameter = ui->diameter->currentText().toStdString();
    r.threads = threads;
    // Comes last because the candidates are picked by the diameter and threads just set.
    r.pipes = io::pipe_candidates(catalogue_, r.diameter, r.threads);
    return r;
}

void design_dialog::run_design() {
    if (searching())
        return;
    // The old design goes before the parameters are checked, so a refused parameter leaves no
    // design to accept.
    ui->ok_button->setEnabled(false);
    ui->result->clear();
    design_ = {};
    std::optional<checks::design_request> r = request();
    if (!r)
        return;
    auto started = std::make_unique<search>();
    search* const s = started.get();
    s->id = ++searches_;
    // Kept now because the request itself is moved into the thread below; end_search publishes it
    // together with the design.
    s->choice = *r;
    // The thread reads its own copies of the inputs and the request; it speaks to the dialog
    // only by posting, and the dialog joins it before it goes.
    s->thread = std::thread([this, s, id = s->id, in = inputs_, r = std::move(*r)] {
        int posted = -1;
        const auto progress = [&](double share) {
            // Posts only when the whole step changes, which keeps the event queue short: shares
            // 0.1231 and 0.1234 both give step 123, so the second posts nothing.
            const int done = static_cast<int>(share * progress_steps);
            if (done != posted) {
                posted = done;
                QMetaObject::invokeMethod(
                    this, [this, id, done] { show_progress(id, done); }, Qt::QueuedConnection);
            }
            return !s->stop;
        };
        try {
            s->design = checks::design_string(in, r, progress);
        } catch (...) {
            s->error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            this, [this, id] { end_search(id); }, Qt::QueuedConnection);
    });
    // Set after the thread has started, yet in time: its queued calls run only when control is
    // back in the event loop.
    search_ = std::move(started);
    show_searching(true);
}

// Blocks the GUI thread until the worker returns. The worker sees the flag the next time it
// reports progress, and as its posts are queued it never waits for the GUI thread, so the join
// cannot deadlock.
void design_dialog::cancel_design() {
    if (!searching())
        return;
    search_->stop = true;
    search_->thread.join();
    search_.reset();
    show_searching(false);
}

// QDialog's accept() and reject() both end here, so OK, Отмена and Escape all stop a running
// search first.
void design_dialog::done(int result) {
    cancel_design();
    QDialog::done(result);
}

void design_dialog::show_searching(bool on) {
    ui->parameters_box->setEnabled(!on);
    ui->run_button->setText(on ? QStringLiteral("Отменить подбор") : QStringLiteral("Подобрать"));
    ui->progress->setVisible(on);
    show_done(0);
}

void design_dialog::show_done(int done) {
    ui->progress->setValue(done);
    // Whole per cents, rounded down: step 123 of 1000 shows as 12.
    ui->progress->setFormat(text(checks::search_progress(string_, done * 100 / progress_steps)));
}

void design_dialog::show_progress(std::uint64_t id, int done) {
    if (searching() && search_->id == id)
        show_done(done);
}

void design_dialog::end_search(std::uint64_t id) {
    if (!searching() || search_->id != id)
        return;
    // The end is posted as the thread's last act, so this join is short.
    search_->thread.join();
    // Taken out of search_ first, so searching() is already false while a result or message is
    // shown and while design_ended is handled.
    const std::unique_ptr<search> ended = std::move(search_);
    show_searching(false);
    try {
        if (ended->error)
            std::rethrow_exception(ended->error);
        design_ = std::move(ended->design);
        choice_ = ended->choice;
        show_design();
    } catch (const calc::conversion_error& e) {
        ask().error(this, text(io::conversion_message(e)));
    } catch (const calc::calc_error& e) {
        ask().error(this, text(e.what()));
    }
    emit design_ended();
}

void design_dialog::show_design() {
    QStringList lines{text(checks::design_heading(string_, design_))};
    if (design_.sections.empty()) {
        lines << text(design_.failure);
    } else {
        const double depth = calc::read_input(inputs_, calc::fields_of(string_).depth);
        for (const std::string& line : checks::design_lines(design_, depth))
            lines << text(line);
    }
    ui->result->setPlainText(lines.join(QLatin1Char('\n')));
    // A search that found nothing shows its reason but cannot be accepted.
    ui->ok_button->setEnabled(!design_.sections.empty());
}

} // namespace dialogs
