#pragma once

#include "calc/well_inputs.h"
#include "checks/string_design.h"
#include "io/casing_catalogue.h"

#include <QDialog>

#include <cstdint>
#include <memory>

namespace Ui {
class design_dialog;
}

namespace dialogs {

// The lightest sections of catalogue pipes that pass every check of one string: the user sets
// the diameter, the threads allowed, the shortest section, the most sections and the depth
// step of the tops, runs the search and accepts the design it shows. The search runs on a
// thread of its own, so the window stays live and the search can be cancelled.
class design_dialog : public QDialog {
    Q_OBJECT
public:
    explicit design_dialog(QWidget* parent = nullptr);
    ~design_dialog() override;

    // Offers designs of the string of the inputs from the catalogue; the diameter starts at
    // that of the string's lowest pipe.
    void propose(const calc::well_inputs& in, std::size_t string,
                 const io::casing_catalogue& catalogue);
    // The design shown when the user accepted it.
    const checks::design_result& design() const { return design_; }
    // The parameters it was found with.
    const calc::design_choice& choice() const { return choice_; }

    // Starts the search with the parameters as set, which are locked until it ends; its
    // result is shown when it does.
    void run_design();
    // Stops the search running and waits for it: the dialog is as it was before the search.
    void cancel_design();
    bool searching() const { return search_ != nullptr; }

    // Closing the dialog cancels the search running.
    void done(int result) override;

signals:
    // A search ran to its end and its result or error was shown; not after a cancel.
    void design_ended();

private:
    struct search;

    // The parameters as set; a text that is not a positive number is said and gives none.
    std::optional<checks::design_request> request();
    // What the search numbered id said: how far it is, and its end.
    void show_progress(std::uint64_t id, int done);
    void end_search(std::uint64_t id);
    void show_design();
    // While a search runs the parameters are locked, the run button cancels and the progress
    // bar shows.
    void show_searching(bool on);
    // done in the progress bar's steps.
    void show_done(int done);

    std::unique_ptr<Ui::design_dialog> ui;
    calc::well_inputs inputs_;
    std::size_t string_ = 0;
    io::casing_catalogue catalogue_;
    checks::design_result design_;
    calc::design_choice choice_;
    std::unique_ptr<search> search_; // the search running, if any
    // Numbers the searches, so what a cancelled one posted before it stopped is not taken for
    // what a later one says.
    std::uint64_t searches_ = 0;
};

} // namespace dialogs
