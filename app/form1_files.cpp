// The main window's settings files and the commands that load and save them.
#include "app/form1.h"

#include "app/error_report.h"
#include "dialogs/form2.h"
#include "dialogs/form3.h"
#include "dialogs/user_dialogs.h"
#include "export/excel_export.h"
#include "io/ini_file.h"
#include "io/settings_groups.h"
#include "results/chart_scaling.h"
#include "ui_form1.h"

#include <QDir>

namespace {

const QString table_filter = QStringLiteral("ini file (*.ini)");
const QString ini_suffix = QStringLiteral("ini");

// The four files of a saved folder.
const QString catalogue_file = QStringLiteral("base_cols.ini");
const QString tables_file = QStringLiteral("tabs.ini");
const QString inputs_file = QStringLiteral("input.ini");
const QString lines_file = QStringLiteral("graphics.ini");

// A button set from a file: "off" must be possible too, which a radio button of an
// exclusive pair does not allow by itself.
void set_checked(QAbstractButton* button, bool on) {
    if (on || !button->isChecked() || !button->autoExclusive()) {
        button->setChecked(on);
        return;
    }
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

// A line keeps the colour code read from a file while it shows that colour, so codes of
// the old program's system colours are written back unchanged.
const char* stored_colour_property = "stored_colour";

int stored_colour(const QCPGraph* line) {
    const QVariant stored = line->property(stored_colour_property);
    if (stored.isValid() && io::colour_from_int(stored.toInt()) == line->pen().color())
        return stored.toInt();
    return io::colour_to_int(line->pen().color());
}

void set_stored_colour(QCPGraph* line, int stored) {
    line->setProperty(stored_colour_property, stored);
    QPen pen = line->pen();
    pen.setColor(io::colour_from_int(stored));
    line->setPen(pen);
}

} // namespace

void TForm1::attach_dialogs(TForm2* form2, TForm3* form3, TForm4* form4) {
    form2_ = form2;
    form3_ = form3;
    form4_ = form4;
}

void TForm1::connect_file_commands() {
    connect_clicks({
        {ui->BitBtn1, &TForm1::BitBtn1Click},
        {ui->BitBtn2, &TForm1::BitBtn2Click},
        {ui->BitBtn3, &TForm1::BitBtn3Click},
        {ui->BitBtn5, &TForm1::BitBtn5Click},
        {ui->BitBtn6, &TForm1::BitBtn6Click},
        {ui->BitBtn7, &TForm1::BitBtn7Click},
        {ui->BitBtn13, &TForm1::BitBtn13Click},
        {ui->BitBtn17, &TForm1::BitBtn13Click},
        {ui->BitBtn21, &TForm1::BitBtn13Click},
        {ui->BitBtn25, &TForm1::BitBtn13Click},
        {ui->BitBtn14, &TForm1::BitBtn14Click},
        {ui->BitBtn18, &TForm1::BitBtn14Click},
        {ui->BitBtn22, &TForm1::BitBtn14Click},
        {ui->BitBtn26, &TForm1::BitBtn14Click},
        {ui->BitBtn29, &TForm1::BitBtn29Click},
    });
    connect(ui->ComboBox1, &QComboBox::activated, this,
            reporting_errors(this, [this] { ComboBox1Select(); }));
    connect(ui->ComboBox2, &QComboBox::activated, this,
            reporting_errors(this, [this] { ComboBox2Select(); }));
}

void TForm1::save_ini(int mode, const QString& file_name) {
    switch (mode) {
    case 0:
        io::catalogue_to_ini(cols_mas_).write(file_name);
        break;
    case 2:
        io::tables_to_ini(ui->StringGrid1->texts(), ui->StringGrid2->texts()).write(file_name);
        break;
    case 3:
        inputs_to_ini().write(file_name);
        break;
    case 4:
        lines_to_ini().write(file_name);
        break;
    default:
        break;
    }
}

void TForm1::load_ini(int mode, const QString& file_name) {
    const io::ini_file file = io::ini_file::read(file_name);
    switch (mode) {
    case 0:
        cols_mas_ = io::catalogue_from_ini(file);
        break;
    case 2: {
        calc::grid_texts gradients = ui->StringGrid1->texts();
        calc::grid_texts gauges = ui->StringGrid2->texts();
        io::tables_from_ini(file, gradients, gauges);
        ui->StringGrid1->set_texts(gradients);
        ui->StringGrid2->set_texts(gauges);
        break;
    }
    case 3:
        inputs_from_ini(file);
        break;
    case 4:
        lines_from_ini(file);
        break;
    default:
        break;
    }
}

std::vector<TForm1::stored_input> TForm1::stored_inputs() const {
    using k = stored_input::kind;
    return {
        {"edit1", k::text, ui->Edit1},
        {"combobox1", k::choice, ui->ComboBox1},
        {"combobox2", k::choice, ui->ComboBox2},
        {"edit21", k::kept_text, ui->Edit21},
        {"edit22", k::kept_text, ui->Edit22},
        {"edit23", k::text, ui->Edit23},
        {"edit24", k::text, ui->Edit24},
        {"edit2", k::text, ui->Edit2},
        {"edit4", k::text, ui->Edit4},
        {"edit3", k::text, ui->Edit3},
        {"edit5", k::text, ui->Edit5},
        {"edit6", k::text, ui->Edit6},
        {"edit7", k::text, ui->Edit7},
        {"radiobutton1", k::flag, ui->RadioButton1},
        {"radiobutton2", k::flag, ui->RadioButton2},
        {"edit8", k::text, ui->Edit8},
        {"checkbox1", k::flag, ui->CheckBox1},
        {"checkbox2", k::flag, ui->CheckBox2},
        {"edit25", k::text, ui->Edit25},
        {"edit9", k::text, ui->Edit9},
        {"edit10", k::text, ui->Edit10},
        {"edit11", k::text, ui->Edit11},
        {"edit12", k::text, ui->Edit12},
        {"edit13", k::text, ui->Edit13},
        {"edit14", k::text, ui->Edit14},
        {"edit15", k::text, ui->Edit15},
        {"edit16", k::text, ui->Edit16},
        {"radigroup1", k::unit, ui->RadioGroup1},
    };
}

io::ini_file TForm1::inputs_to_ini() const {
    io::ini_file file;
    const QString key = QStringLiteral("1");
    for (const stored_input& input : stored_inputs()) {
        const QString section = QString::fromLatin1(input.section);
        switch (input.type) {
        case stored_input::kind::text:
        case stored_input::kind::kept_text:
            file.set(section, key, static_cast<QLineEdit*>(input.control)->text());
            break;
        case stored_input::kind::choice:
            file.set(section, key, static_cast<QComboBox*>(input.control)->currentIndex());
            break;
        case stored_input::kind::flag:
            file.set(section, key,
                     static_cast<QAbstractButton*>(input.control)->isChecked() ? 1 : 0);
            break;
        case stored_input::kind::unit:
            file.set(section, key, static_cast<radio_group*>(input.control)->item_index());
            break;
        }
    }
    return file;
}

void TForm1::inputs_from_ini(const io::ini_file& file) {
    const QString key = QStringLiteral("1");
    for (const stored_input& input : stored_inputs()) {
        const QString section = QString::fromLatin1(input.section);
        switch (input.type) {
        case stored_input::kind::text:
            static_cast<QLineEdit*>(input.control)->setText(file.text(section, key, QString()));
            break;
        case stored_input::kind::kept_text: {
            // The strength fields keep their text when the file does not have it.
            auto* field = static_cast<QLineEdit*>(input.control);
            field->setText(file.text(section, key, field->text()));
            break;
        }
        case stored_input::kind::choice: {
            // An index beyond the list selects nothing rather than a missing entry.
            auto* list = static_cast<QComboBox*>(input.control);
            const int index = file.integer(section, key, 0);
            list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
            break;
        }
        case stored_input::kind::flag:
            set_checked(static_cast<QAbstractButton*>(input.control),
                        file.boolean(section, key, true));
            break;
        case stored_input::kind::unit: {
            auto* units = static_cast<radio_group*>(input.control);
            const int last_unit = 1;
            const int unit = std::clamp(file.integer(section, key, 0), -1, last_unit);
            // Another unit is taken as the user's click would take it.
            if (unit != units->item_index()) {
                units->set_item_index(unit);
                RadioGroup1Click();
            }
            break;
        }
        }
    }
}

io::ini_file TForm1::lines_to_ini() const {
    return io::lines_to_ini(line_settings());
}

io::chart_line_settings TForm1::line_settings() const {
    io::chart_line_settings lines;
    for (int mode = 1; mode <= 4; ++mode) {
        auto& stored = lines[static_cast<std::size_t>(mode - 1)];
        for (int k = 0; k < io::stored_line_counts[static_cast<std::size_t>(mode - 1)]; ++k) {
            const QCPGraph* line = charts_.curv(mode)[static_cast<std::size_t>(k)];
            io::line_settings s;
            s.colour = stored_colour(line);
            s.width = line->pen().width();
            s.dashed = line->pen().style() != Qt::SolidLine;
            s.title = line->name();
            s.visible = line->visible();
            stored.push_back(s);
        }
    }
    return lines;
}

void TForm1::lines_from_ini(const io::ini_file& file) {
    const io::chart_line_settings lines = io::lines_from_ini(file);
    for (int mode = 1; mode <= 4; ++mode) {
        const auto& stored = lines[static_cast<std::size_t>(mode - 1)];
        for (std::size_t k = 0; k < stored.size(); ++k) {
            QCPGraph* line = charts_.curv(mode)[k];
            const io::line_settings& s = stored[k];
            set_stored_colour(line, s.colour);
            QPen pen = line->pen();
            pen.setWidth(s.width);
            pen.setStyle(s.dashed ? Qt::DashLine : Qt::SolidLine);
            line->setPen(pen);
            line->setName(s.title);
            results::set_line_active(charts_, mode, static_cast<int>(k), s.visible);
        }
        charts_.chart(mode)->replot(QCustomPlot::rpQueuedReplot);
    }
}

void TForm1::BitBtn5Click() {
    const QString path =
        dialogs::ask().open_file_name(this, program_folder_, table_filter, ini_suffix);
    if (path.isEmpty())
        return;
    ui->Edit8->setText(path);
    BitBtn8Click();
    BitBtn9Click();
    load_ini(2, path);
    recalc_tab_plast();
    recalc_tab_manom();
    dialogs::ask().information(this, QStringLiteral("загружен файл ") + path);
}

void TForm1::BitBtn6Click() {
    const QString path =
        dialogs::ask().save_file_name(this, program_folder_, table_filter, ini_suffix);
    if (path.isEmpty())
        return;
    recalc_tab_plast();
    recalc_tab_manom();
    save_ini(2, path);
    ui->Edit8->setText(path);
    dialogs::ask().information(this, QStringLiteral("сохранен файл ") + path);
}

void TForm1::BitBtn7Click() {
    form3_->FormCreate();
    dialogs::ask().exec(form3_);
}

void TForm1::BitBtn13Click() {
    const QString chosen = dialogs::ask().folder(this, QStringLiteral("Выберете папку сохранения"));
    if (chosen.isEmpty())
        return;
    const QDir folder(chosen);
    save_ini(0, folder.filePath(catalogue_file));
    save_ini(2, folder.filePath(tables_file));
    save_ini(3, folder.filePath(inputs_file));
    save_ini(4, folder.filePath(lines_file));
    dialogs::ask().information(this, QStringLiteral("сохранено"));
}

void TForm1::BitBtn14Click() {
    const QString chosen = dialogs::ask().folder(this, QStringLiteral("Выберете папку загрузки"));
    if (chosen.isEmpty())
        return;
    const QDir folder(chosen);
    load_ini(0, folder.filePath(catalogue_file));
    fill_string_lists();
    ComboBox1Select();
    ComboBox2Select();
    load_ini(2, folder.filePath(tables_file));
    load_ini(3, folder.filePath(inputs_file));
    load_ini(4, folder.filePath(lines_file));
    dialogs::ask().information(this, QStringLiteral("загружено"));
}

void TForm1::BitBtn29Click() {
    const QString workbook_template =
        QDir(program_folder_).filePath(QStringLiteral("obj_plast.xlsx"));
    const QString path = dialogs::ask().save_file_name(
        this, program_folder_, QStringLiteral("xlsx file (*.xlsx)"), QStringLiteral("xlsx"));
    if (path.isEmpty())
        return;
    xlsx::excel_export(workbook_template.toStdString(), path.toStdString(),
                       ui->StringGrid1->texts(), ui->StringGrid2->texts());
    dialogs::ask().information(this, QStringLiteral("сохранен файл ") + path);
}
