// The main window's report: the "ОТЧЕТ" buttons and Ctrl+P, and the passport of the well the
// report names.
#include "app/form1.h"

#include "app/error_report.h"
#include "charts/chart_scaling.h"
#include "dialogs/passport_dialog.h"
#include "dialogs/report_dialog.h"
#include "dialogs/user_dialogs.h"
#include "report/well_report.h"
#include "ui_form1.h"

#include <QDir>
#include <QShortcut>

namespace {

// The report is named after the well, so the reports of several wells stand side by side:
// the well's folder, else its table file, else a general name.
QString report_file_name(const QString& well_folder, const QString& table_file) {
    // A folder /wells/A12 gives A12.pdf, whatever the table file is. A root folder has an empty
    // dirName and falls through to the table file.
    QString name = well_folder.isEmpty() ? QString() : QDir(well_folder).dirName();
    // completeBaseName cuts at the last dot only: pad.7.ini gives pad.7, and so pad.7.pdf.
    if (name.isEmpty() && !table_file.isEmpty())
        name = QFileInfo(table_file).completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("отчет");
    return name + QStringLiteral(".pdf");
}

} // namespace

void TForm1::connect_report_commands() {
    connect_clicks({
        {ui->BitBtn36, &TForm1::BitBtn36Click},
    });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, this,
            reporting_errors(this, [this] { BitBtn12Click(); }));
}

// Draws on two sources: the default gradients and the passport come from the document, while the
// unit, the head pressure, the check marks and the table file are read from the controls as they
// stand.
calc::well TForm1::current_well() const {
    calc::well doc;
    doc.inputs = gather_inputs();
    doc.default_grad = document_.parts().default_gradients;
    doc.mpa = mpa_shown();
    // Passed on as typed, so an empty or unreadable number raises no error here.
    doc.cementing_head_pressure = ui->Edit7->text().toStdString();
    doc.cementing_head_checked = ui->RadioButton2->isChecked();
    doc.kill_fluid_shown = ui->CheckBox2->isChecked();
    doc.table_file = ui->Edit8->text().toStdString();
    doc.passport = document_.parts().passport;
    return doc;
}

io::drawn_well TForm1::report_document() const {
    return {current_well(), charts::lines_to_ini(chart_lines(), mpa_shown())};
}

void TForm1::BitBtn12Click() {
    dialogs::report_dialog options(report_used_rows_only_, this);
    if (dialogs::ask().exec(&options) != QDialog::Accepted)
        return;
    // Kept as soon as the options are accepted, so cancelling the file dialog that follows does
    // not lose the choice for the next report.
    report_used_rows_only_ = options.used_rows_only();
    // An empty folder, or one deleted since the last report, fails isDir(), and the documents
    // folder is proposed instead.
    const QString folder = QFileInfo(last_report_folder_).isDir()
                               ? last_report_folder_
                               : program_paths::documents_folder();
    const QString proposed =
        QDir(folder).filePath(report_file_name(document_.parts().place.folder, ui->Edit8->text()));
    const QString path = dialogs::ask().save_file_name(
        this, proposed, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // If writing throws, the folder is not remembered and the message that the file was saved is
    // not shown.
    report::write_well_report(report_document(), path,
                              report_used_rows_only_ ? report::table_rows::used
                                                     : report::table_rows::all);
    last_report_folder_ = QFileInfo(path).absolutePath();
    dialogs::ask().information(this, QStringLiteral("сохранен файл ") + path);
}

void TForm1::BitBtn36Click() {
    // Made on first use and then reused; as a child of the window it is deleted with it.
    if (!passport_dialog_)
        passport_dialog_ = new dialogs::passport_dialog(this);
    // A reused dialog still holds its last entries, so it is filled from the document at each
    // opening.
    passport_dialog_->edit(document_.parts().passport);
    if (dialogs::ask().exec(passport_dialog_) == QDialog::Accepted)
        document_step([this] { return document_.set_passport(passport_dialog_->passport()); });
}
