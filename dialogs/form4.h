#pragma once

#include "charts/series_operations.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TForm4;
}

// A line's look as the editor shows it when opened.
struct line_look {
    QString title;
    int width = 2;
    QColor colour;
    bool dashed = false;
    bool active = true;
};

// The line editor of the charts. Created once and modeless; closing only hides it. Every
// change goes to the chart line at once, there is no cancel.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(charts::series_operations& lines, QWidget* parent = nullptr);
    ~TForm4() override;

    // Sets the fixed window size.
    void FormCreate();
    // Targets the line and fills the controls from its look without touching the line,
    // then shows the editor; an editor already on screen just takes the new target.
    void open_for(int chart, int index, const line_look& look);
    int target_chart() const { return chart_; }
    int target_index() const { return index_; }

    // Enter applies the title; other keys only edit the text.
    void Edit2KeyPress(int key);
    void ColorBox1Select();
    void CheckBox2Click();
    // A dashed pen is always 1 pixel wide.
    void CheckBox1Click();
    // step is +1 or -1 from the arrows; the width stays within the widths a line is drawn with
    // and a width above the least ends the dashed pen.
    void UpDown1Changing(int step);
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select_colour(const QColor& colour);

    std::unique_ptr<Ui::TForm4> ui;
    charts::series_operations& lines_;
    int chart_ = 0;
    int index_ = 0;
};
