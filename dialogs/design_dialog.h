#pragma once

#include "calc/well_inputs.h"
#include "checks/string_design.h"
#include "io/casing_catalogue.h"

#include <QDialog>

#include <memory>

namespace Ui {
class design_dialog;
}

namespace dialogs {

// The lightest sections of catalogue pipes that pass every check of one string: the user sets
// the diameter, the threads allowed, the shortest section, the most sections and the depth
// step of the tops, runs the search and accepts the design it shows.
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

    // Runs the search with the parameters as set and shows its result.
    void run_design();

private:
    // The parameters as set; a text that is not a positive number is said and gives none.
    std::optional<checks::design_request> request();

    std::unique_ptr<Ui::design_dialog> ui;
    calc::well_inputs inputs_;
    std::size_t string_ = 0;
    io::casing_catalogue catalogue_;
    checks::design_result design_;
    calc::design_choice choice_;
};

} // namespace dialogs
