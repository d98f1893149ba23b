#include "app/form1.h"

#include "app/error_report.h"
#include "app/result_page.h"
#include "calc/well_calc.h"
#include "dialogs/designed_font.h"
#include "dialogs/user_dialogs.h"
#include "io/chosen_pipe.h"
#include "io/ini_file.h"
#include "io/settings_folder.h"
#include "io/startup_well.h"
#include "ui_form1.h"
#include "widgets/field_events.h"
#include "widgets/single_line.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>

#include <iterator>

TForm1::TForm1(const QString& program_folder, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), paths_(program_folder) {
    ui->setupUi(this);
    results_ = std::make_unique<result_tabs>(
        ui->TabControl1, ui->Memo5, paths_, document_, [this] { return gather_inputs(); },
        QSize(reference_width, reference_height));
    files_ = std::make_unique<well_files>(this, paths_, document_, *results_,
                                          static_cast<window_inputs&>(*this));
    inputs_ = widgets::bind_inputs(*this);
    FormCreate();
}

TForm1::~TForm1() {
    // Closing the window while a cell editor is open commits the cell after this object is
    // gone; its handlers must not run then.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    // Nor the history's, when the focus leaves a control that goes or the history is emptied.
    qApp->disconnect(this);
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
    ui->Label13->adjustSize();
    ui->Label12->adjustSize();
    setup_glyphs();

    show_startup_well();
    document_.load(startup_parts());
    for (int string = 0; string < string_count; ++string)
        show_section_count(string);
    const int grid1_widths[] = {39, 52, 53, 60, 58, 53, 53, 53, 53};
    for (int col = 0; col < static_cast<int>(std::size(grid1_widths)); ++col)
        ui->StringGrid1->setColumnWidth(col, grid1_widths[col]);
    const int grid2_widths[] = {45, 53, 53, 53, 53, 53, 86};
    for (int col = 0; col < static_cast<int>(std::size(grid2_widths)); ++col)
        ui->StringGrid2->setColumnWidth(col, grid2_widths[col]);

    results_->set_up_charts();

    const QString catalogue = paths_.startup_catalogue();
    if (QFileInfo::exists(catalogue)) {
        // The program still starts: an unreadable catalogue only leaves the lists empty.
        try {
            files_->load_ini(0, catalogue);
        } catch (const io::file_error& e) {
            dialogs::ask().error(this, QString::fromUtf8(e.what()));
        }
    }
    for (int string = 0; string < string_count; ++string) {
        for (const char* thread : io::thread_names)
            pipe_of(string).thread->addItem(QString::fromUtf8(thread));
    }
    fill_string_lists();
    ui->ComboBox1->setCurrentIndex(0);
    ComboBox1Select();
    ui->ComboBox2->setCurrentIndex(0);
    ComboBox2Select();

    ui->RadioGroup1->set_items({QString::fromUtf8(calc::atm_unit_name), QStringLiteral("МПа")});
    ui->RadioGroup1->set_item_index(1);
    RadioGroup1Click();
    RadioButton1Click();

    connect_handlers();
    widgets::keep_fields_single_line(this);
    // The strength group ends a casing label, so a label cut in its list shows in full as the
    // tooltip.
    for (QComboBox* list : {ui->ComboBox1, ui->ComboBox2})
        connect(list, &QComboBox::currentTextChanged, list, &QWidget::setToolTip);
    ui->Memo5->setMinimumSize(ui->Memo5->size()); // it only grows with a long line title
    ui->Memo5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->Memo5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ctrl_rects = capture_layout(this);
    setMinimumSize(minimum_width, minimum_height);
}

void TForm1::show_startup_well() {
    const calc::well_inputs start = io::startup_inputs();
    for (const auto& [member, field] : input_fields())
        field->setText(QString::fromStdString(calc::text_of(start, member)));
    ui->CheckBox1->setChecked(start.gauge_row_checked);
    ui->CheckBox3->setChecked(start.fluid_above_cement);
    ui->CheckBox4->setChecked(start.buoyancy);
    ui->CheckBox5->setChecked(start.tension_reduces_collapse);
    ui->StringGrid1->lay_out(start.gradient_table);
    ui->StringGrid2->lay_out(start.gauge_table);
    // The window may have shown a well before.
    ui->StringGrid1->clear_cells();
    ui->StringGrid2->clear_cells();
}

document::well_parts TForm1::startup_parts() const {
    const calc::well_inputs start = io::startup_inputs();
    document::well_parts parts;
    for (std::size_t string = 0; string < parts.strings.size(); ++string)
        parts.strings[string].sections = start.strings[string].sections;
    parts.catalogue = document_.parts().catalogue;
    parts.default_gradients = document_.parts().default_gradients;
    return parts;
}

void TForm1::show_part(document::part what) {
    switch (what) {
    case document::part::catalogue:
        fill_string_lists();
        break;
    case document::part::strings:
        for (int string = 0; string < string_count; ++string)
            show_section_count(string);
        results_->mark_out_of_date();
        mark_implausible_inputs();
        break;
    case document::part::passport:
    case document::part::place:
        // The title names the well by them.
        files_->show_title();
        break;
    case document::part::default_gradients:
        results_->take_default_gradients();
        break;
    case document::part::cases_on:
        results_->show_case_tabs();
        break;
    }
}

void TForm1::show_empty_well() {
    show_startup_well();
    // The first pipes with their first threads, as a started window shows them.
    for (int string = 0; string < string_count; ++string) {
        pipe_of(string).list->setCurrentIndex(0);
        pipe_of(string).thread->setCurrentIndex(-1);
    }
    ComboBox1Select();
    ComboBox2Select();
    results_->mark_out_of_date();
    mark_implausible_inputs();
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
    connect(results_.get(), &result_tabs::ran, this, [this] { mark_implausible_inputs(); });
    // Every page's report, save and load buttons do the same for the whole well.
    for (const checks::result_tab tab : checks::result_tabs) {
        const result_page* page = results_->page(tab);
        connect_clicks(files_.get(), {{page->report, &well_files::write_report},
                                      {page->save, &well_files::save_folder},
                                      {page->load, &well_files::load_folder}});
    }
    connect(ui->RadioGroup1, &widgets::radio_group::clicked, this,
            reporting_errors(this, [this] { RadioGroup1Click(); }));
    // Toggled, not clicked: checking the neighbouring button unchecks this one too.
    connect(ui->RadioButton1, &QRadioButton::toggled, this,
            reporting_errors(this, [this] { RadioButton1Click(); }));
    connect_input_rules();
    connect_file_commands();
    watch_input_changes();
    filter_string_lists();
    connect_history();
    // Last: the well shown is then a new one, with an empty history.
    connect_well_commands();
}

void TForm1::connect_well_commands() {
    auto* menu = new QMenu(ui->BitBtn37);
    files_->add_well_commands(menu);
    add_case_switches(menu->addMenu(QStringLiteral("Расчетные случаи")));
    files_->add_recent_wells(menu->addMenu(QStringLiteral("Недавние скважины")));
    ui->BitBtn37->setMenu(menu);
    files_->start_new_well();
}

void TForm1::closeEvent(QCloseEvent* event) {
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
    const double kx = static_cast<double>(width()) / reference_width;
    const double ky = static_cast<double>(height()) / reference_height;
    scale_layout(ctrl_rects, kx, ky);
}

calc::well_inputs TForm1::gather_inputs() const {
    calc::well_inputs in;
    for (const auto& [member, field] : input_fields())
        calc::text_of(in, member) = field->text().toStdString();
    for (int string = 0; string < string_count; ++string) {
        const pipe_controls pipe = pipe_of(string);
        calc::pipe_section& section = in.strings[static_cast<std::size_t>(string)].lowest();
        io::set_chosen_pipe(section, chosen_row(pipe));
        const int thread = pipe.thread->currentIndex();
        section.thread = thread >= 0 ? std::optional<int>(thread) : std::nullopt;
        // The further sections as the dialog left them, above the lowest one of the controls.
        const document::string_layout& layout =
            document_.parts().strings[static_cast<std::size_t>(string)];
        std::vector<calc::pipe_section> sections = layout.sections;
        section.top = sections.front().top;
        sections.front() = std::move(section);
        in.strings[static_cast<std::size_t>(string)].sections = std::move(sections);
        // A hand change not yet a step has forgotten the design already.
        in.strings[static_cast<std::size_t>(string)].designed =
            design_edited_[static_cast<std::size_t>(string)] ? std::nullopt : layout.design;
    }
    in.bop_line_checked = ui->RadioButton1->isChecked();
    in.gauge_row_checked = ui->CheckBox1->isChecked();
    in.fluid_above_cement = ui->CheckBox3->isChecked();
    in.buoyancy = ui->CheckBox4->isChecked();
    in.tension_reduces_collapse = ui->CheckBox5->isChecked();
    in.cases_on = document_.parts().cases_on;
    in.gradient_table = ui->StringGrid1->texts();
    in.gauge_table = ui->StringGrid2->texts();
    return in;
}

calc::well TForm1::current_well() const {
    calc::well doc;
    doc.inputs = gather_inputs();
    doc.default_grad = document_.parts().default_gradients;
    doc.mpa = mpa_shown();
    doc.cementing_head_pressure = ui->Edit7->text().toStdString();
    doc.cementing_head_checked = ui->RadioButton2->isChecked();
    doc.kill_fluid_shown = ui->CheckBox2->isChecked();
    doc.table_file = ui->Edit8->text().toStdString();
    doc.passport = document_.parts().passport;
    return doc;
}

void TForm1::RadioGroup1Click() {
    const QSignalBlocker bop_handler_off(ui->RadioButton1);
    results_->show_unit(mpa_shown(), ui->RadioButton1->isChecked());
}

void TForm1::RadioButton1Click() {
    const QSignalBlocker unit_handler_off(ui->RadioGroup1);
    const QSignalBlocker bop_handler_off(ui->RadioButton1);
    results_->chart_control().show_bop_line(ui->RadioButton1->isChecked());
}
