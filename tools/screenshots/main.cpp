// Developer tool: fills the main window with a realistic well, runs every tab and saves a
// picture of each, so the charts can be looked at as an engineer sees them.
//   screenshots OUTPUT_FOLDER
#include "app/margin_window.h"
#include "app/program_windows.h"
#include "calc/string_sections.h"
#include "checks/load_case.h"
#include "dialogs/cases_dialog.h"
#include "dialogs/design_dialog.h"
#include "dialogs/passport_dialog.h"
#include "dialogs/report_dialog.h"
#include "dialogs/sections_dialog.h"
#include "io/chosen_pipe.h"
#include "io/settings_groups.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

void type(TForm1& form, const char* field, const char* text) {
    form.findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromUtf8(text));
}

void fill_realistic_well(TForm1& form) {
    const char* fields[][2] = {
        {"Edit1", "3000"},  {"Edit2", "1200"}, {"Edit4", "3000"},  {"Edit6", "21"},
        {"Edit9", "1,15"},  {"Edit10", "900"}, {"Edit11", "1,85"}, {"Edit12", "900"},
        {"Edit13", "1300"}, {"Edit15", "1,9"}, {"Edit14", "2200"}, {"Edit16", "800"},
        {"Edit3", "90"},    {"Edit5", "85"},
    };
    for (const auto& f : fields)
        type(form, f[0], f[1]);
    // The strengths come with the pipes, as choosing them in the lists gives them: J55 above,
    // the stronger L80 below.
    const std::pair<const char*, int> choices[] = {{"ComboBox1", 0}, {"ComboBox2", 2}};
    for (const auto& [list_name, index] : choices) {
        auto* list = form.findChild<QComboBox*>(QString::fromLatin1(list_name));
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    auto* gradients = form.findChild<widgets::string_grid*>(QStringLiteral("StringGrid1"));
    const char* rows[][6] = {{"0", "1200", "0,0102", "", "0,0165"},
                             {"1200", "2500", "0,0106", "", "0,0175"},
                             {"2500", "3000", "0,0112", "", "0,0182"}};
    for (int r = 0; r < 3; ++r) {
        gradients->set_cell(1, r + 1, QString::fromUtf8(rows[r][0]));
        gradients->set_cell(2, r + 1, QString::fromUtf8(rows[r][1]));
        gradients->set_cell(3, r + 1, QString::fromUtf8(rows[r][2]));
        gradients->set_cell(5, r + 1, QString::fromUtf8(rows[r][4]));
    }
}

// The lower string of 177,8 mm pipe in three sections from the shipped catalogue: P110 at the
// shoe, L80 above it, N80 up to the wellhead.
calc::well_inputs three_section_string(const io::casing_catalogue& catalogue) {
    calc::well_inputs in;
    in.lower().depth = "3000";
    in.lower().sections.clear();
    const std::pair<const char*, const char*> pipes[] = {
        {"Dк=177,80мм dст=10,36мм груп.пр=P110", "2200"},
        {"Dк=177,80мм dст=10,36мм груп.пр=L80", "1200"},
        {"Dк=177,80мм dст=9,19мм груп.пр=N80", ""}};
    for (const auto& [label, top] : pipes) {
        const auto row = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& entry) {
            return entry[io::casing_entry::label] == label;
        });
        calc::pipe_section section = io::pipe_from_row(row == catalogue.end() ? nullptr : &*row);
        section.top = top;
        in.lower().sections.push_back(section);
    }
    return in;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    QDir().mkpath(out.path());
    program_windows windows(QStringLiteral(PROGRAM_FOLDER));
    TForm1& form = windows.form1;
    form.show();
    fill_realistic_well(form);
    QTimer::singleShot(200, [&] {
        // Every load case, those a well switches on included, with their inputs.
        calc::case_inputs inputs;
        inputs.test_pressure = {"20", "30"};
        inputs.test_fluid_density = {"", "1,0"};
        inputs.gas_density = "0,2";
        inputs.packer_depth = "2800";
        inputs.packer_fluid_density = "1,1";
        form.document().set_cases(checks::optional_case_ids(), inputs);
        for (const checks::load_case& c : checks::load_cases()) {
            const int tab = checks::tab_number(c.tab);
            form.results().tab_bar()->setCurrentIndex(tab - 1);
            form.findChild<QPushButton*>(QStringLiteral("run_") + QString::fromLatin1(c.id))
                ->click();
            QApplication::processEvents();
            form.grab().save(out.filePath(QStringLiteral("tab%1.png").arg(tab)));
        }
        // The margins of both strings over the depth and their yield ellipses, a page each.
        form.findChild<QPushButton*>(QStringLiteral("margins_button"))->click();
        auto* margins = form.findChild<margin_window*>();
        auto* pages = margins->findChild<QTabWidget*>();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            margins->grab().save(out.filePath(QStringLiteral("margins%1.png").arg(page + 1)));
        }
        margins->close();
        // A failing check as the window shows it: the tab's mark and the chart's exceedance.
        auto* upper_kzp = form.findChild<QLineEdit*>(QStringLiteral("Edit3"));
        const QString kzp = upper_kzp->text();
        upper_kzp->setText(QStringLiteral("10"));
        form.results().tab_bar()->setCurrentIndex(3);
        form.findChild<QPushButton*>(QStringLiteral("run_operation"))->click();
        QApplication::processEvents();
        form.grab().save(out.filePath(QStringLiteral("tab4_exceeded.png")));
        upper_kzp->setText(kzp);
        // The main window larger and at its smallest, and each dialog at its designed size.
        const std::pair<QSize, const char*> window_sizes[] = {{form.size() * 5 / 4, "larger.png"},
                                                              {form.minimumSize(), "minimum.png"}};
        for (const auto& [size, file] : window_sizes) {
            form.resize(size);
            QApplication::processEvents();
            form.grab().save(out.filePath(QString::fromLatin1(file)));
        }
        const std::pair<QWidget*, const char*> dialogs[] = {{&windows.form2, "form2.png"},
                                                            {&windows.form3, "form3.png"},
                                                            {&windows.form4, "form4.png"}};
        for (const auto& [dialog, file] : dialogs) {
            dialog->show();
            QApplication::processEvents();
            dialog->grab().save(out.filePath(QString::fromLatin1(file)));
            dialog->hide();
        }
        const io::casing_catalogue catalogue = io::catalogue_from_ini(io::ini_file::read(
            QStringLiteral(PROGRAM_FOLDER) + QStringLiteral("/base_cols_default.ini")));
        dialogs::sections_dialog sections;
        sections.edit(three_section_string(catalogue), calc::lower_string, catalogue);
        sections.show();
        QApplication::processEvents();
        sections.grab().save(out.filePath(QStringLiteral("sections_dialog.png")));
        // A search run to its end; and one of 177,8 mm pipes in up to ten sections with tops
        // every metre a second under way, then cancelled.
        dialogs::design_dialog design;
        design.propose(form.inputs().current_well().inputs, calc::lower_string, catalogue);
        design.show();
        QEventLoop ended;
        QObject::connect(&design, &dialogs::design_dialog::design_ended, &ended, &QEventLoop::quit);
        design.run_design();
        if (design.searching())
            ended.exec();
        QApplication::processEvents();
        design.grab().save(out.filePath(QStringLiteral("design_dialog.png")));
        design.findChild<QComboBox*>(QStringLiteral("diameter"))
            ->setCurrentText(QStringLiteral("177,80"));
        design.findChild<QLineEdit*>(QStringLiteral("step"))->setText(QStringLiteral("1"));
        design.findChild<QLineEdit*>(QStringLiteral("min_section"))->setText(QStringLiteral("10"));
        design.findChild<QSpinBox*>(QStringLiteral("max_sections"))->setValue(10);
        design.run_design();
        QEventLoop running;
        QTimer::singleShot(1000, &running, &QEventLoop::quit);
        running.exec();
        design.grab().save(out.filePath(QStringLiteral("design_dialog_running.png")));
        design.cancel_design();
        dialogs::passport_dialog passport;
        calc::well_passport shown;
        shown.field = "Самотлорское";
        shown.pad = "куст 12";
        shown.well = "1234-бис";
        shown.customer = "АО «Нефтегаз»";
        shown.author = "Иванов И. И.";
        shown.revision = "1";
        shown.date = "17.12.2026";
        passport.edit(shown);
        passport.show();
        QApplication::processEvents();
        passport.grab().save(out.filePath(QStringLiteral("passport_dialog.png")));
        dialogs::cases_dialog cases;
        cases.edit(form.document().parts().cases_on, form.document().parts().case_inputs);
        cases.show();
        QApplication::processEvents();
        cases.grab().save(out.filePath(QStringLiteral("cases_dialog.png")));
        dialogs::report_dialog report_options(true);
        report_options.show();
        QApplication::processEvents();
        report_options.grab().save(out.filePath(QStringLiteral("report_dialog.png")));
        // Not quit(): that closes the window, which would ask to save the well filled in.
        QCoreApplication::exit(0);
    });
    return app.exec();
}
