#pragma once

#include <QDialog>

#include <array>
#include <memory>

namespace Ui {
class TForm3;
}

// The default gradients (MPa/m) used at depths the gradient table does not cover:
// formation pressure, fracture, overburden.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(std::array<double, 3>& default_grad, QWidget* parent = nullptr);
    ~TForm3() override;

    // Shows the current values with four decimals.
    void FormCreate();
    // Takes the three fields over and closes with OK; a text that is not a number is
    // reported and the dialog stays open on that field.
    void Button1Click();
    // Closes with cancel; the values are unchanged.
    void Button2Click();

private:
    std::unique_ptr<Ui::TForm3> ui;
    std::array<double, 3>& default_grad_;
};
