#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class report_dialog;
}

namespace dialogs {

// Asked before a report's file name: whether its input tables show only the rows the
// calculation reads.
class report_dialog : public QDialog {
    Q_OBJECT
public:
    explicit report_dialog(bool used_rows_only, QWidget* parent = nullptr);
    ~report_dialog() override;

    bool used_rows_only() const;

private:
    std::unique_ptr<Ui::report_dialog> ui;
};

} // namespace dialogs
