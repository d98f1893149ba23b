/*
 * Builds the main window and passes the well's changes between its parts. The parts are created in
 * a fixed order, because the inputs panel refers to the result tabs and the file commands refer to
 * both. Start-up then fills the controls, records the layout at the reference size and connects
 * the handlers. After that the document signals which part of the well changed, and show_part has
 * the panels redraw what depends on it.
 */
#include "app/form1.h"

#include "app/click_commands.h"
#include "app/error_report.h"
#include "app/margin_window.h"
#include "app/result_page.h"
#include "dialogs/designed_font.h"
#include "dialogs/user_dialogs.h"
#include "io/settings_folder.h"
#include "ui_form1.h"
#include "widgets/single_line.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>
#include <QStyle>

TForm1::TForm1(const QString& program_folder, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), paths_(program_folder) {
    ui->setupUi(this);
    // The callback reads inputs_ when it is called, not now: the panel is made by the next
    // statement, so the result tabs must not ask for the inputs while they are being constructed.
    results_ = std::make_unique<result_tabs>(
        ui->TabControl1, ui->Memo5, paths_, document_,
        [this] { return inputs_->current_well().inputs; },
        QSize(reference_width, reference_height));
    inputs_ = std::make_unique<inputs_panel>(ui.get(), this, paths_, document_, *results_);
    files_ = std::make_unique<well_files>(this, paths_, document_, *results_, *inputs_);
    FormCreate();
}

// The members still exist in this body but are gone when QWidget's destructor deletes the child
// controls, so the connections are cut here.
TForm1::~TForm1() {
    // Closing the window while a cell editor is open commits the cell after this object is
    // gone; its handlers must not run then.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    // Nor the history's, when the focus leaves a control that goes or the history is emptied.
    qApp->disconnect(this);
    // The document and its history are not children of the window, so the loop above does not
    // reach them.
    document_.history().disconnect(this);
    document_.disconnect(this);
}

void TForm1::FormCreate() {
    // The layout is captured at the end, at the reference size; resizes before that move
    // nothing.
    resize(reference_width, reference_height);
    setFont(dialogs::designed_font(font()));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    ui->Label13->setText(QStringLiteral("Глубина\r\nснижения уровня"));
    ui->Label12->setText(QStringLiteral("Плотность\r\nжидкости в скважине"));
    // The font is set by now, so the labels are measured in the one they are shown with, and the
    // layout captured below takes these sizes.
    ui->Label13->adjustSize();
    ui->Label12->adjustSize();
    setup_glyphs();

    inputs_->show_startup_well();
    results_->set_up_charts();

    const QString catalogue = paths_.startup_catalogue();
    // A missing catalogue is passed over without a message; one that is there but cannot be read
    // is reported.
    if (QFileInfo::exists(catalogue)) {
        // The program still starts: an unreadable catalogue only leaves the lists empty.
        try {
            files_->load_ini(0, catalogue);
        } catch (const io::file_error& e) {
            dialogs::ask().error(this, QString::fromUtf8(e.what()));
        }
    }
    inputs_->show_startup_choices();

    // Connected only after the controls are filled, so the document's changes during start-up do
    // not run show_part.
    connect_handlers();
    widgets::keep_fields_single_line(this);
    ui->Memo5->setMinimumSize(ui->Memo5->size()); // it only grows with a long line title
    ui->Memo5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->Memo5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Until this list is filled FormResize returns at once. The capture follows the changes to the
    // labels and the readout box because later resizes scale from these rectangles.
    ctrl_rects = capture_layout(this);
    setMinimumSize(minimum_width, minimum_height);
}

// Brings the window in line with one changed part. There is no default branch, so a compiler can
// warn when a new part is left out.
void TForm1::show_part(document::part what) {
    switch (what) {
    case document::part::inputs:
    case document::part::unit:
    case document::part::gradient_table:
    case document::part::gauge_table:
        // The inputs panel's own controls follow them.
        break;
    case document::part::catalogue:
        inputs_->fill_string_lists();
        break;
    case document::part::strings:
        inputs_->show_section_counts();
        results_->mark_out_of_date();
        inputs_->mark_implausible_inputs();
        break;
    case document::part::passport:
    case document::part::place:
        // The title names the well by them.
        files_->show_title();
        break;
    case document::part::default_gradients:
        results_->take_default_gradients();
        break;
    case document::part::cases:
        results_->show_case_tabs();
        break;
    }
}

void TForm1::setup_glyphs() {
    struct glyph {
        QPushButton* button;
        const char* theme_icon;
        QStyle::StandardPixmap fallback;
    };
    const glyph glyphs[] = {
        {ui->BitBtn1, "edit-clear", QStyle::SP_LineEditClearButton},
        {ui->BitBtn2, "edit-clear", QStyle::SP_LineEditClearButton},
        {ui->BitBtn5, "document-open", QStyle::SP_DialogOpenButton},
        {ui->BitBtn6, "document-save", QStyle::SP_DialogSaveButton},
        {ui->BitBtn7, "document-revert", QStyle::SP_BrowserReload},
        {ui->BitBtn8, "edit-clear", QStyle::SP_LineEditClearButton},
        {ui->BitBtn9, "edit-clear", QStyle::SP_LineEditClearButton},
        {ui->BitBtn10, "edit-clear", QStyle::SP_LineEditClearButton},
        {ui->BitBtn27, "list-add", QStyle::SP_ArrowDown},
        {ui->BitBtn28, "list-add", QStyle::SP_ArrowDown},
        {ui->BitBtn29, "x-office-spreadsheet", QStyle::SP_FileDialogDetailedView},
    };
    for (const glyph& g : glyphs) {
        // The style's standard icon stands in when the desktop's icon theme has none of that name.
        g.button->setIcon(
            QIcon::fromTheme(QString::fromLatin1(g.theme_icon), style()->standardIcon(g.fallback)));
        g.button->setIconSize(QSize(20, 20));
    }
}

void TForm1::connect_handlers() {
    connect(
        &document_, &document::well_document::changed, this,
        reporting_errors<document::part>(this, [this](document::part what) { show_part(what); }));
    // The inputs' findings follow every run.
    connect(results_.get(), &result_tabs::ran, this,
            [this] { inputs_->mark_implausible_inputs(); });
    connect_file_commands();
    inputs_->connect_commands();
    // Last: the well shown is then a new one, with an empty history.
    connect_well_commands();
}

void TForm1::connect_file_commands() {
    // Every page's report, save and load buttons do the same for the whole well.
    for (const checks::result_tab tab : checks::result_tabs) {
        const result_page* page = results_->page(tab);
        // The commands run on files_, which is therefore the context of the connections: they end
        // when files_ is destroyed, before the buttons go.
        connect_clicks(this, files_.get(),
                       {{page->report, &well_files::write_report},
                        {page->save, &well_files::save_folder},
                        {page->load, &well_files::load_folder}});
    }
    connect_clicks(this, files_.get(),
                   {
                       {ui->BitBtn5, &well_files::load_tables},
                       {ui->BitBtn6, &well_files::save_tables},
                       {ui->BitBtn29, &well_files::export_tables},
                       {ui->BitBtn36, &well_files::edit_passport},
                   });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated,
            files_.get(), reporting_errors(this, [this] { files_->write_report(); }));
}

void TForm1::attach_dialogs(TForm2* form2, TForm3* form3, TForm4* form4) {
    inputs_->attach_dialogs(form2, form3);
    results_->chart_control().attach_line_editor(form4);
}

void TForm1::connect_well_commands() {
    connect_clicks(
        this, this,
        {{ui->cases_button, &TForm1::edit_cases}, {ui->margins_button, &TForm1::show_margins}});
    // setMenu does not take ownership, so the button is made the menu's parent and deletes it.
    auto* menu = new QMenu(ui->BitBtn37);
    files_->add_well_commands(menu);
    connect(menu->addAction(QStringLiteral("Расчетные случаи…")), &QAction::triggered, this,
            reporting_errors(this, [this] { edit_cases(); }));
    connect(menu->addAction(QStringLiteral("Запас прочности…")), &QAction::triggered, this,
            reporting_errors(this, [this] { show_margins(); }));
    files_->add_recent_wells(menu->addMenu(QStringLiteral("Недавние скважины")));
    ui->BitBtn37->setMenu(menu);
    files_->start_new_well();
}

void TForm1::show_margins() {
    // Made on first use and kept. A later call gives the same window the well as it stands now,
    // and raise and activateWindow bring it forward if it was open behind others.
    if (!margin_window_)
        margin_window_ = new margin_window(this);
    margin_window_->show_well(inputs_->current_well());
    margin_window_->show();
    margin_window_->raise();
    margin_window_->activateWindow();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Starts as false because reporting_errors swallows the exception: a save that throws leaves
    // it unset, and the close is ignored. The wrapper is called at once, so holding this local by
    // reference is valid.
    bool go_on = false;
    // A save that fails keeps the window open with its message, so nothing is lost.
    reporting_errors(this, [this, &go_on] {
        go_on = files_->settle_unsaved_changes(dialogs::save_answer::save);
    })();
    if (go_on)
        event->accept();
    else
        event->ignore();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize() {
    if (ctrl_rects.empty())
        return;
    // The factors are taken against the reference size, not the last size, so successive resizes
    // do not compound. At the minimum of 1310 by 740, kx is about 0.955 and ky about 0.890.
    const double kx = static_cast<double>(width()) / reference_width;
    const double ky = static_cast<double>(height()) / reference_height;
    scale_layout(ctrl_rects, kx, ky);
}
