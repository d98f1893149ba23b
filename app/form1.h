#pragma once

#include "app/inputs_panel.h"
#include "app/program_paths.h"
#include "app/proportional_layout.h"
#include "app/result_tabs.h"
#include "app/well_files.h"
#include "document/well_document.h"

#include <QWidget>

#include <memory>
#include <vector>

class TForm2;
class TForm3;
class TForm4;
class margin_window;
namespace Ui {
class TForm1;
}
namespace dialogs {
class cases_dialog;
}

// The main window: the well's inputs on the left, the result tabs on the right. It creates its
// parts, arranges them at any size and passes the changes of the well between them.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // program_folder holds the executable; program_paths says where its files are.
    explicit TForm1(const QString& program_folder, QWidget* parent = nullptr);
    ~TForm1() override;

    // Reference size: every proportional layout computation divides by it.
    static constexpr int reference_width = 1372;
    static constexpr int reference_height = 831;
    // Below this a caption, which keeps its designed size while the fields beside it shrink,
    // would run into them.
    static constexpr int minimum_width = 1310;
    static constexpr int minimum_height = 740;

    bool has_unsaved_changes() const { return document_.unsaved(); }
    // "Расчетные случаи…": the load cases the well checks besides those of every well, and their
    // inputs; what the dialog accepts is one step of the well.
    void edit_cases();
    // "Запас прочности…": the margins of both strings over the depth, in a window beside this
    // one, from the well as it stands.
    void show_margins();

    // The dialogs are created after the main window.
    void attach_dialogs(TForm2* form2, TForm3* form3, TForm4* form4);
    // The well shown, with its parts no control holds and its history.
    document::well_document& document() { return document_; }
    const QString& program_folder() const { return paths_.program_folder(); }

    // The well's inputs and their history.
    inputs_panel& inputs() { return *inputs_; }
    // The result tabs with their charts.
    result_tabs& results() { return *results_; }
    // The well's files, the report and the passport it names.
    well_files& files() { return *files_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Unsaved changes are saved, dropped or keep the window open, as the user answers.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    // What the window shows of a part of the well, redrawn after it changed.
    void show_part(document::part what);
    void FormResize();
    void setup_glyphs();
    void connect_handlers();
    void connect_file_commands();
    void connect_well_commands();

    std::unique_ptr<Ui::TForm1> ui;
    program_paths paths_;
    // Every part of the well no control holds, and the well's one history of changes: clean
    // where the well was last opened or saved, so it also tells whether there are unsaved
    // changes.
    document::well_document document_;
    // Destroyed before the controls, so no handler of theirs runs while they go.
    std::unique_ptr<result_tabs> results_;
    std::unique_ptr<inputs_panel> inputs_;
    std::unique_ptr<well_files> files_;
    std::vector<ctrl_rect> ctrl_rects;
    dialogs::cases_dialog* cases_dialog_ = nullptr;
    margin_window* margin_window_ = nullptr;
};
